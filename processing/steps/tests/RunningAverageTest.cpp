// "running average" and "subtracting average" ("mean1", "mean2") against a slow direct mean over
// the traces of the window that exist.
#include "processing/steps/RunningAverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

using P = RunningAverageParams;

// Samples of the test profiles: an irregular value for every trace and sample.
float Irregular(int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 1.7 + s * 0.31) * 100 + t); }

// The direct output of the step for the whole profile `in` ([trace][sample], from 0): the mean of
// every sample over the traces n - h .. n + h that exist, and for "subtracting average" the
// sample minus that mean ("mean1") or minus the mean smoothed along the profile ("mean2"), within
// samples s1..s2 (1-based).
std::vector<std::vector<float>> DirectAverage(const std::vector<std::vector<float>>& in, int32_t h, int32_t kind,
                                              int32_t s1, int32_t s2) {
  const auto traces = static_cast<int32_t>(in.size());
  const auto samples = static_cast<int32_t>(in[0].size());
  // Starting from a copy of the input leaves the samples outside s1..s2 unchanged, because the
  // loop below skips them.
  std::vector<std::vector<float>> out = in;
  // One running value per sample, carried from trace to trace; the traces therefore have to be
  // visited in ascending order.
  std::vector<double> smoothed(static_cast<size_t>(samples), 0.0);
  for (int32_t n = 1; n <= traces; ++n) {
    for (int32_t i = 1; i <= samples; ++i) {
      double sum = 0;
      int32_t count = 0;
      // The window is cut at both ends of the profile and `count` follows it: for n = 1 and h = 2
      // it covers traces 1 to 3 and the sum is divided by 3, not 5.
      for (int32_t t = std::max(1, n - h); t <= std::min(traces, n + h); ++t, ++count) sum += in[t - 1][i - 1];
      const double mean = sum / count;
      double& c = smoothed[static_cast<size_t>(i - 1)];
      // At n = 1 the divisor is 1, so c becomes the mean itself and the initial 0 has no
      // influence. The divisor then grows with n up to h: for h = 5 it is 3 at trace 3 and stays 5
      // from trace 5 on. With h = 1 the smoothed mean equals the plain mean. h has to be at least
      // 1, or this divides by zero.
      c += (mean - c) / (n < h ? n : h);
      const float own = in[n - 1][i - 1];
      if (i < s1 || i > s2) continue;
      // A negative kind stands for "running average" and writes the mean; 0 subtracts the plain
      // mean and 1 the smoothed one.
      out[n - 1][i - 1] = static_cast<float>(kind < 0 ? mean : own - (kind == 0 ? mean : c));
    }
  }
  return out;
}

class RunningAverageTest : public StepTest {
 protected:
  // The output samples [trace][sample].
  static std::vector<std::vector<float>> OutputSamples() {
    std::vector<std::vector<float>> samples;
    for (const OutputTrace& trace : ReadOutput()) samples.push_back(trace.samples);
    return samples;
  }
  static std::vector<std::vector<float>> InputSamples(int32_t traces, int32_t samples) {
    std::vector<std::vector<float>> in(static_cast<size_t>(traces), std::vector<float>(static_cast<size_t>(samples)));
    for (int32_t t = 1; t <= traces; ++t) {
      for (int32_t s = 1; s <= samples; ++s) in[t - 1][s - 1] = Irregular(t, s);
    }
    return in;
  }
  static void ExpectNear(const std::vector<std::vector<float>>& actual, const std::vector<std::vector<float>>& expected,
                         const std::string& what) {
    // The sizes are asserted first because the loops index `expected` by the size of `actual`. A
    // failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t t = 0; t < actual.size(); ++t) {
      for (size_t s = 0; s < actual[t].size(); ++s) {
        ASSERT_NEAR(actual[t][s], expected[t][s], 2e-3) << what << " trace " << t + 1 << " sample " << s + 1;
      }
    }
  }
};

TEST_F(RunningAverageTest, EveryKindMatchesTheDirectMeanOverTheTracesThatExist) {
  // h is half the width with the fraction dropped, but at least 1: widths 4 and 5 both give 2, and
  // 1 gives 1 instead of 0. Width 40 reaches 20 traces to each side of a profile of 30, so its
  // window is cut on every trace.
  const struct {
    float width;
    int32_t h;
  } widths[] = {{1, 1}, {2, 1}, {4, 2}, {5, 2}, {11, 5}, {40, 20}};
  // Samples 2..8 (times 2 and 8 from a start time of 0) are processed.
  const std::vector<std::vector<float>> in = InputSamples(30, 12);
  // The file is written with the function that also fills `in`, so the direct mean and the step
  // work on equal values.
  const std::string input = Input(30, 12, Irregular);
  for (const auto& w : widths) {
    for (const int32_t kind : {-1, 0, 1}) {
      PrepareStep(input, kind < 0 ? "running average" : "subtracting average");
      Step().FloatParams = {};
      Step().FloatParams[P::Width] = w.width;
      Step().FloatParams[P::StartTime] = 2;
      Step().FloatParams[P::EndTime] = 8;
      // Kind -1 has no averaging mode of its own and is chosen by the step name, so 0 is stored
      // for it.
      Step().IntParams[P::Averaging] = std::max(kind, 0);
      const RunResult result = RunFilter();
      ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
      ExpectNear(OutputSamples(), DirectAverage(in, w.h, kind, 2, 8),
                 "width " + std::to_string(w.width) + " kind " + std::to_string(kind));
      EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, Step().StepName);
    }
  }
}

TEST_F(RunningAverageTest, IdenticalTracesLeaveZeroInsideTheWindowAndBlendBackWithTheTapers) {
  // All traces are alike, so the mean equals each trace, also where the window is cut at the ends,
  // and subtracting it leaves 0.
  const std::string input = Input(8, 20, [](int32_t, int32_t s) { return static_cast<float>(10 + s); });
  PrepareStep(input, "subtracting average");
  Step().FloatParams = {};
  Step().FloatParams[P::Width] = 3;
  Step().FloatParams[P::StartTime] = 4;
  Step().FloatParams[P::EndTime] = 15;  // s1 = 4, s2 = 15
  ASSERT_FALSE(RunFilter().failed);
  for (const OutputTrace& trace : ReadOutput()) {
    for (int32_t s = 1; s <= 20; ++s) {
      const float expected = s < 4 || s > 15 ? static_cast<float>(10 + s) : 0.0F;
      ASSERT_NEAR(trace.samples[static_cast<size_t>(s - 1)], expected, 1e-4) << s;
    }
  }
  PrepareStep(input, "subtracting average");
  Step().FloatParams = {};
  Step().FloatParams[P::Width] = 3;
  Step().FloatParams[P::StartTime] = 4;
  Step().FloatParams[P::EndTime] = 15;
  Step().IntParams[P::StartTaper] = 4;
  Step().IntParams[P::EndTaper] = 3;
  ASSERT_FALSE(RunFilter().failed);
  const std::vector<float> first = ReadOutput()[0].samples;
  for (int32_t s = 4; s <= 15; ++s) {
    // f is the share of the input that remains, with a quarter cosine at each end of the window.
    // At sample 4 it is 1 and the input value 14 stays; at sample 6 it is cos(45 degrees) = 0.707,
    // giving 11.3; from 8 to 12 it is 0. Towards the end it rises again: about 0.5 at sample 13,
    // giving 11.5, and 1 at sample 15.
    double f = 0;
    if (s < 8) f = std::cos((s - 4) / 4.0 * 1.5707);
    else if (s > 12) f = std::cos((15 - s) / 3.0 * 1.5707);
    EXPECT_NEAR(first[static_cast<size_t>(s - 1)], f * (10 + s), 1e-3) << s;
  }
}

TEST_F(RunningAverageTest, RefusalsWidthsAndClampsWrittenBack) {
  const std::string input = Input(6, 8, Irregular);
  PrepareStep(input, "running average");
  Step().FloatParams = {};
  // One more than the largest width that still runs, which is the 1025 used next. Halved as in the
  // widths above, 1026 gives 513 traces to each side and 1025 gives 512. The refusal must come
  // before an output file is created.
  Step().FloatParams[P::Width] = 1026;
  Step().FloatParams[P::StartTime] = 0;
  Step().FloatParams[P::EndTime] = 8;
  EXPECT_TRUE(RunFilter().failed);
  EXPECT_EQ(prompter_.LastMessageText(), "width of 1026 too big (1024 allowed)");
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE1.00T")));

  // 1025 traces take every trace of the profile.
  PrepareStep(input, "running average");
  Step().FloatParams = {};
  Step().FloatParams[P::Width] = 1025;
  Step().FloatParams[P::StartTime] = 0;
  Step().FloatParams[P::EndTime] = 8;
  ASSERT_FALSE(RunFilter().failed);
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 6U);
  // With every window covering the whole profile, the first and last traces hold the same mean.
  EXPECT_NEAR(output[0].samples[4], output[5].samples[4], 1e-3);

  PrepareStep(input, "subtracting average");
  Step().FloatParams = {};
  // Negative width and tapers are not refused but raised to 0. The corrected values must appear in
  // the step's own parameters as well as in the history.
  Step().FloatParams[P::Width] = -3;
  Step().FloatParams[P::StartTime] = 0;
  Step().FloatParams[P::EndTime] = 8;
  Step().IntParams[P::StartTaper] = -2;
  Step().IntParams[P::EndTaper] = -1;
  ASSERT_FALSE(RunFilter().failed);
  EXPECT_EQ(Step().FloatParams[P::Width], 0);
  EXPECT_EQ(Step().IntParams[P::StartTaper], 0);
  EXPECT_EQ(Step().IntParams[P::EndTaper], 0);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].FloatParams[P::Width], 0) << "the history sees the clamp";

  // One sample above the limit of 32750; two traces are enough, since the limit concerns the trace
  // length.
  const std::string longTraces = Input(2, 32751, Irregular);
  PrepareStep(longTraces, "running average");
  EXPECT_TRUE(RunFilter().failed);
  EXPECT_EQ(prompter_.LastMessageText(),
            "run./sub.average filter only available for data with a max.number of samples 32750");
}

TEST_F(RunningAverageTest, ATimeIncrementOfZeroWritesNothingSilently) {
  // The fifth value, 0.0F, is the time increment. The step then has to end without an error, a
  // cancel, a message or an output file, so a caller cannot tell from the flags that nothing was
  // written.
  const std::string input = WriteProfile("LINE1.DAT", {4, 8, 3, 1.0F, 0.0F, 0.0},
                                         [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s[2] = 5; });
  PrepareStep(input, "running average");
  const RunResult result = RunFilter();
  EXPECT_FALSE(result.failed);
  EXPECT_FALSE(platform::CancelProcessing);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
}

}  // namespace
}  // namespace processing::steptest
