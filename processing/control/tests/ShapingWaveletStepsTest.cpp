// "background removal" with the external trace held in the first wavelet buffer (the shaping
// filter from the wavelets is tested through the sequence window).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processing/control/FilterStepRunner.h"
#include "processing/control/StepParameters.h"
#include "processing/control/tests/TraceRunFixture.h"
#include "signal/ProcessingState.h"

namespace processing::runtest {
namespace {

class ShapingWaveletStepsTest : public TraceRunTest {
 protected:
  RunResult RunFilter(const std::string& input, const char* name) {
    Prepare(input, name);
    Step().MenuCode = shell::FilterWindowMenuCode;
    RunResult result;
    bool rescale = false;
    FilterRunOptions options;
    RunFilterProcessingStep(result.failed, platform::CancelProcessing, result.handled, rescale, true, true, options);
    return result;
  }
  // `samples` into slot `slot` as a loaded wavelet.
  static void LoadWavelet(int32_t slot, const std::vector<double>& samples) {
    Wavelets.EnsureAllocated();
    std::copy(samples.begin(), samples.end(), Wavelets.ShapingWavelets[static_cast<std::size_t>(slot)].begin() + 1);
    Wavelets.ShapingWaveletLengths[static_cast<std::size_t>(slot)] = static_cast<int32_t>(samples.size());
  }
};

TEST_F(ShapingWaveletStepsTest, BackgroundRemovalSubtractsTheExternalTrace) {
  const std::string input = Input(3, 6, [](int32_t t, int32_t s) { return static_cast<float>(100 * t + s); });
  LoadWavelet(1, {1, 2, 3, 4, 5, 6});
  Step().IntParams[BackgroundRemovalParams::RangeChoice] = 4;
  ASSERT_FALSE(RunFilter(input, "background removal").failed);
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 3U);
  for (const OutputTrace& trace : output) {
    EXPECT_EQ(trace.samples, std::vector<float>(6, static_cast<float>(100 * trace.number))) << trace.number;
  }
}

}  // namespace
}  // namespace processing::runtest
