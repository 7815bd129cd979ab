// "dispersion curve": the phase-velocity image of a shot gather, its axes, its limits and its
// values against the route that transforms every trace once per velocity.
#include "processing/steps/DispersionCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/DispersionPartRoute.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/DataFilesInMemory.h"

namespace processing::steptest {
namespace {

using P = DispersionCurveParams;

// With 1 ns samples the last arrival is at 20 + 23 / 0.1 = 250 ns, well inside the 512 samples.
// 512 is a power of two and serves unpadded as the transform length, so the frequency step is 1000
// / 512 = 1.953 MHz; the row numbers expected below depend on it.
constexpr int32_t kTraces = 24;
constexpr int32_t kSamples = 512;
// The event's phase velocity, m/ns, and the peak frequency of its wavelet, MHz.
constexpr double kVelocity = 0.1;
constexpr double kPeak = 50;

// A Ricker wavelet of kPeak MHz arriving at 20 ns + offset / kVelocity on traces 1 m apart (1 ns
// samples); trace `silent` is all zero.
float Event(int32_t t, int32_t s, int32_t silent) {
  // Traces count from 1, so silent = 0 matches none and leaves the whole gather alive.
  if (t == silent) return 0;
  const double delay = 20 + (t - 1) / kVelocity;
  // kPeak / 1000 turns MHz into cycles per ns, the unit that goes with a delay in ns.
  const double a = M_PI * kPeak / 1000 * ((s - 1) - delay);
  return static_cast<float>(1000 * (1 - 2 * a * a) * std::exp(-a * a));
}

// Runs the step on a synthetic gather whose one event has the same velocity at every frequency, so
// the place of the image's maximum is known beforehand.
class DispersionCurveTest : public StepTest {
 protected:
  // "dispersion curve" of `input` (ns, METER) through the trace-processing runner.
  RunResult Dispersion(const std::string& input, float vMin, float vMax, float dv, float fMax, int32_t slownesses = 0) {
    Prepare(input, "dispersion curve");
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    Step().FloatParams[P::MinVelocity] = vMin;
    Step().FloatParams[P::MaxVelocity] = vMax;
    Step().FloatParams[P::VelocityIncrement] = dv;
    Step().FloatParams[P::MaxFrequency] = fMax;
    Step().IntParams[P::Slownesses] = slownesses;
    return Run();
  }
  std::string Gather(int32_t silent = 0) {
    return Input(kTraces, kSamples, [silent](int32_t t, int32_t s) { return Event(t, s, silent); });
  }
};

// Both modes give 11 samples per trace: (0.15 - 0.05) / 0.01 = 10 steps and the start value.
TEST_F(DispersionCurveTest, VelocitiesOrSlownessesAreTheSamplesAndFrequenciesTheTraces) {
  const std::string input = Gather();
  // Velocities 0.05 .. 0.15 by 0.01 in both modes.
  struct Case {
    int32_t slownesses;
    double start;
    double increment;
    const char* title;
  };
  // The slowness axis ascends too, so it starts at the highest velocity: from 1 / 0.15 = 6.667 to
  // 1 / 0.05 = 20 ns/m in 10 equal steps of 1.333. Its inner samples are therefore not the
  // reciprocals of the velocity samples.
  for (const Case c : {Case{0, 0.05, 0.01, "phase vel. m/ns"}, Case{1, 1 / 0.15, (1 / 0.05 - 1 / 0.15) / 10, "slowness ns/m"}}) {
    ASSERT_FALSE(Dispersion(input, 0.05F, 0.15F, 0.01F, 100, c.slownesses).failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_EQ(h.NumberOfSamples, 11) << c.slownesses;
    EXPECT_NEAR(h.StartTime, c.start, 1e-5 * c.start);
    EXPECT_NEAR(h.TimeIncrement, c.increment, 1e-5 * c.increment);
    EXPECT_EQ(h.YAxisText, c.title);
    // df = 1000 / 512 MHz; 100 MHz is row 51 + 1.
    EXPECT_FLOAT_EQ(h.TraceIncrement, 1000.0F / kSamples);
    ASSERT_EQ(output.size(), 52U);
    EXPECT_EQ(h.DistanceDimension, "MHZ");
    EXPECT_EQ(h.XAxisText, "frequency [MHZ]");
    EXPECT_EQ(output[0].samples, std::vector<float>(11, 0.0F)) << "zero frequency";
    // Row 25 lies at 25 * 1.953 = 48.8 MHz, next to the wavelet's peak frequency, where the image
    // must hold energy.
    EXPECT_GT(*std::max_element(output[25].samples.begin(), output[25].samples.end()), 0);
    EXPECT_EQ(h.ProcessingHistory[1].StepName, "dispersion curve");
  }
}

// Index of the largest value.
size_t PeakOf(const std::vector<float>& values) {
  // On equal values the first one wins, and an empty vector gives 0.
  return static_cast<size_t>(std::max_element(values.begin(), values.end()) - values.begin());
}

TEST_F(DispersionCurveTest, ANonDispersiveEventPeaksAtItsVelocityAtEveryFrequencyAlsoBesideASilentTrace) {
  // The second round silences trace 5, whose largest amplitude is then 0; scaling a trace by its
  // own maximum would divide by zero there.
  for (const int32_t silent : {0, 5}) {
    // 0.05 .. 0.2 by 0.005: kVelocity is sample 11.
    ASSERT_FALSE(Dispersion(Gather(silent), 0.05F, 0.2F, 0.005F, 100).failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    const double df = shell::FileHeader.TraceIncrement;
    int32_t checked = 0;
    for (size_t l = 1; l < output.size(); ++l) {
      const double frequency = static_cast<double>(l) * df;
      // Outside 20 to 90 MHz the 50 MHz wavelet has little energy and the maximum says little
      // about the velocity. Rows 11 to 46 remain, 36 in all.
      if (frequency < 20 || frequency > 90) continue;
      ++checked;
      // Comparisons with NaN are false, so a NaN could leave PeakOf at a meaningless index;
      // finiteness is checked first.
      for (const float value : output[l].samples) ASSERT_TRUE(std::isfinite(value));
      // Index 10 is 0.05 + 10 * 0.005 = 0.1 m/ns; the tolerance of one index allows 0.005 m/ns to
      // either side.
      EXPECT_NEAR(static_cast<double>(PeakOf(output[l].samples)), 10, 1) << frequency << " MHz, silent " << silent;
    }
    // Keeps the test from passing on an image too short to reach the checked band.
    EXPECT_GT(checked, 30);
  }
}

TEST_F(DispersionCurveTest, EqualsTheImageOfTheRouteThatTransformsEveryTraceOncePerVelocity) {
  const std::string input = Gather();
  ASSERT_FALSE(Dispersion(input, 0.05F, 0.2F, 0.005F, 150).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();

  // Both indices start at 1, hence the extra element in each dimension; DispersionByPartRoute
  // expects this layout.
  std::vector<std::vector<float>> traces(kTraces + 1, std::vector<float>(kSamples + 1));
  shell::ReadDataFileHeader(input);
  shell::ReadDataFileIntoMatrix(input, traces);
  // The part route divides each trace by its own largest value and so loses the gather's
  // amplitude. The mean absolute sample over all traces brings its image to the scale of the
  // step's output.
  double absSum = 0;
  for (size_t p = 1; p <= kTraces; ++p) {
    for (size_t i = 1; i <= kSamples; ++i) absSum += std::fabs(traces[p][i]);
  }
  DispersionGrid grid;
  grid.TransformLength = kSamples;
  grid.FrequencyIncrement = 1000.0F / kSamples;
  // 150 / 1.953 = 76.8 rounds to 77, and the zero frequency makes it 78 rows.
  grid.Frequencies = static_cast<int32_t>(std::lround(150 / grid.FrequencyIncrement)) + 1;
  for (int32_t p = 1; p <= kTraces; ++p) grid.Offsets.push_back(p - 1);
  // Slowness per ns of the frequencies' MHz: 1 / (v * 1000).
  for (int32_t j = 0; j <= 30; ++j) {
    // The velocity is summed in double, then rounded to float before the reciprocal is taken. MHz
    // times m times this slowness gives cycles: 50 MHz over 1 m at 0.1 m/ns is 50 / 100 = 0.5.
    grid.Slownesses.push_back(1 / static_cast<double>(static_cast<float>((0.05F + j * static_cast<double>(0.005F)) * 1000)));
  }
  const std::vector<std::vector<float>> oracle = DispersionByPartRoute(grid, traces, kSamples);
  const double meanAmplitude = absSum / (kTraces * kSamples);

  ASSERT_EQ(output.size(), static_cast<size_t>(grid.Frequencies));
  double largest = 0;
  // The tolerance is tied to the largest value of the whole image, because a relative bound on
  // each value would fail where the image is close to zero.
  for (const OutputTrace& trace : output) largest = std::max<double>(largest, *std::max_element(trace.samples.begin(), trace.samples.end()));
  ASSERT_GT(largest, 0);
  for (size_t l = 1; l <= output.size(); ++l) {
    ASSERT_EQ(output[l - 1].samples.size(), 31U);
    for (size_t j = 0; j < 31; ++j) {
      // Oracle rows start at 1 with row 0 unused, output traces at 0; the columns of both start at
      // 0.
      ASSERT_NEAR(output[l - 1].samples[j], oracle[l][j] * meanAmplitude, 1e-5 * largest) << "row " << l << ", column " << j;
    }
  }
}

TEST_F(DispersionCurveTest, TheTopFrequencyStopsBelowNyquistAndZeroVelocitiesOrStepsAreRefused) {
  const std::string input = Gather();
  ASSERT_FALSE(Dispersion(input, 0.05F, 0.2F, 0.005F, 1e6F).failed) << prompter_.LastMessageText();
  // Rows 0 to 255 are kept, so the last lies at 255 * 1.953 = 498 MHz, one step below the Nyquist
  // frequency of 500 MHz.
  EXPECT_EQ(ReadOutput().size(), static_cast<size_t>(kSamples / 2));

  struct Case {
    float vMin, vMax, dv;
    const char* message;
  };
  // Each case zeroes one value and keeps the other two valid, so the message can be traced to that
  // value.
  const Case cases[] = {{0, 0.2F, 0.005F, "min. and max. phase velocity must be greater than 0"},
                        {0.05F, 0, 0.005F, "min. and max. phase velocity must be greater than 0"},
                        {0.05F, 0.2F, 0, "velocity increment must not be 0"}};
  for (const Case& c : cases) {
    // A file left by the successful run above could otherwise be taken for output of the refused
    // one.
    std::filesystem::remove(shell::Globals.OutputFileName);
    const RunResult result = Dispersion(input, c.vMin, c.vMax, c.dv, 100);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
  }
}

}  // namespace
}  // namespace processing::steptest
