// "deconvolution/shap.": spikes come back from a minimum-phase wavelet, every kind keeps the
// traces' energy, the mean autocorrelation gives all traces one filter, and the runs, the
// design window, the refusals and a Cancel.
#include "processing/steps/DeconvolutionShaping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

using P = DeconvolutionShapingParams;

// The tests use sample indices as times: the default window end of 255 is the last of the 256
// samples.
constexpr uint16_t kSamples = 256;

// A damped oscillation, a minimum-phase wavelet.
double Wavelet(int32_t k) { return k < 0 || k > 40 ? 0.0 : std::pow(0.8, k) * std::cos(1.5 * k); }

// The spikes of trace t: a first arrival of 1 at the first sample (where the design window
// starts, whose first samples "spiking" takes as the wavelet), then reflections of -0.5..0.5 at
// about one sample in ten.
std::vector<double> Spikes(int32_t t) {
  // Seeding with the trace number makes the spikes repeatable, so a test can call this again to
  // get the expected result for trace t.
  std::mt19937 random(static_cast<unsigned>(t));
  std::uniform_real_distribution<double> uniform(0, 1);
  std::vector<double> spikes(kSamples, 0.0);
  // Starts at 2, so index 1 stays zero and the first arrival has no direct neighbour.
  for (size_t i = 2; i < spikes.size(); ++i) {
    // The second draw happens only on a hit and supplies the amplitude. Changing the number or
    // order of draws changes every later spike of the trace.
    if (uniform(random) < 0.1) spikes[i] = uniform(random) - 0.5;
  }
  spikes[0] = 1;
  return spikes;
}

// Sample s (from 1) of the spikes of trace t through the wavelet, times 1000.
float SpikesThroughWavelet(int32_t t, int32_t s) {
  // Keeps the spikes of each trace, so they are not drawn again for every sample. The loop fills
  // the gaps up to t in order, and the reference is taken only after it, when the vector no longer
  // grows.
  static std::vector<std::vector<double>> cache;
  while (static_cast<int32_t>(cache.size()) < t) cache.push_back(Spikes(static_cast<int32_t>(cache.size()) + 1));
  const std::vector<double>& spikes = cache[static_cast<size_t>(t - 1)];
  double sum = 0;
  // A causal convolution: sample s sums the spikes up to its own position, each weighted by its
  // distance. Sample 1 is 1 * Wavelet(0) * 1000 = 1000; sample 2 is 0.8 * cos(1.5) * 1000, about
  // 57, as spike 1 is zero.
  for (int32_t j = 0; j < s; ++j) sum += spikes[static_cast<size_t>(j)] * Wavelet(s - 1 - j);
  return static_cast<float>(1000 * sum);
}

// Normalised correlation of a with b delayed by shift samples: a[i] meets b[i - shift], and places
// before b count as 0. Scaling either input by a positive factor does not change it, so the step's
// energy balance drops out. The shift must not be negative, and b must reach as far as a does
// after the shift.
double Correlation(const std::vector<float>& a, const std::vector<double>& b, int32_t shift) {
  double ab = 0;
  double aa = 0;
  double bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const int64_t j = static_cast<int64_t>(i) - shift;
    const double y = j >= 0 ? b[static_cast<size_t>(j)] : 0.0;
    ab += a[i] * y;
    aa += static_cast<double>(a[i]) * a[i];
    bb += y * y;
  }
  return ab / std::sqrt(aa * bb);
}

// The input samples of the spike profile: [trace][sample], both from 0.
std::vector<std::vector<float>> SpikeInput(int32_t traces) {
  std::vector<std::vector<float>> input;
  for (int32_t t = 1; t <= traces; ++t) {
    input.emplace_back();
    for (int32_t s = 1; s <= kSamples; ++s) input.back().push_back(SpikesThroughWavelet(t, s));
  }
  return input;
}

double Energy(const std::vector<float>& samples) {
  double sum = 0;
  // Widened to double before multiplying, so the squares are not rounded to float.
  for (const float v : samples) sum += static_cast<double>(v) * v;
  return sum;
}

// The defaults describe spiking over the whole trace in one run, so a test sets only what it
// varies. Times count from 0: a start of 0 is the first sample.
struct Settings {
  int32_t kind = 2;
  float start = 0;
  float end = kSamples - 1;
  float filterLength = 40;
  float lag = 0;
  int32_t mean = 0;
  int32_t runs = 1;
  int32_t filterSpectrum = 0;
};

class DeconvolutionShapingTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    // The desired wavelet of "any signal": a short zero-phase pulse.
    Wavelets.EnsureAllocated();
    // Wavelet 1 is filled from index 1 and is symmetric about k = 5: 1 there, about 0.74 at 4 and
    // 6, and about 0.008 at both ends. Its length has to be set along with it.
    for (int32_t k = 1; k <= 9; ++k) {
      Wavelets.ShapingWavelets[1][static_cast<size_t>(k)] = std::exp(-0.3 * (k - 5) * (k - 5));
    }
    Wavelets.ShapingWaveletLengths[1] = 9;
  }
  // 12 traces of spikes through the wavelet.
  std::string SpikeProfile(int32_t traces = 12) { return Input(traces, kSamples, SpikesThroughWavelet); }

  // Writes each parameter the tests vary on every call, so nothing carries over from an earlier
  // run in the same test.
  RunResult Decon(const std::string& input, const Settings& s) {
    PrepareStep(input, "deconvolution/shap.");
    Step().IntParams[P::Mode] = s.kind;
    Step().IntParams[P::FilterSpectrum] = s.filterSpectrum;
    Step().IntParams[P::MeanAutocorrelation] = s.mean;
    Step().IntParams[P::Runs] = s.runs;
    Step().FloatParams[P::WindowStart] = s.start;
    Step().FloatParams[P::WindowEnd] = s.end;
    Step().FloatParams[P::FilterLength] = s.filterLength;
    Step().FloatParams[P::Lag] = s.lag;
    return RunFilter();
  }
  std::vector<OutputTrace> Output(const std::string& input, const Settings& s) {
    const RunResult result = Decon(input, s);
    // A non-fatal check, because googletest's fatal assertions cannot be used in a function that
    // returns a value.
    EXPECT_FALSE(result.failed) << prompter_.LastMessageText();
    return ReadOutput();
  }
  // Drops the trace headers, so that whole profiles can be compared sample by sample with ==.
  static std::vector<std::vector<float>> Samples(const std::vector<OutputTrace>& traces) {
    std::vector<std::vector<float>> samples;
    for (const OutputTrace& trace : traces) samples.push_back(trace.samples);
    return samples;
  }
};

TEST_F(DeconvolutionShapingTest, SpikingBringsBackTheSpikesOfAMinimumPhaseWavelet) {
  const std::vector<OutputTrace> output = Output(SpikeProfile(), {});
  ASSERT_EQ(output.size(), 12U);
  for (int32_t t = 1; t <= 12; ++t) {
    const std::vector<float>& samples = output[static_cast<size_t>(t - 1)].samples;
    ASSERT_EQ(samples.size(), kSamples);
    // The lag of 0 is the first sample: the spikes come one sample later.
    EXPECT_GE(Correlation(samples, Spikes(t), 1), 0.9) << t;
    // The low value without the shift shows that the delay of one sample is real, and that the 0.9
    // above is not met by just any alignment.
    EXPECT_LT(Correlation(samples, Spikes(t), 0), 0.5) << t;
  }
  EXPECT_EQ(output[4].number, 5);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, kSamples);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "deconvolution/shap.");
}

TEST_F(DeconvolutionShapingTest, AnySignalShapesTheWindowsWaveletIntoTheDesiredOne) {
  // The wavelet alone; the desired wavelet's sample k is the output at delay k.
  const std::string input =
      Input(2, kSamples, [](int32_t, int32_t s) { return static_cast<float>(1000 * Wavelet(s - 1)); });
  Settings settings;
  settings.kind = 3;
  const std::vector<OutputTrace> output = Output(input, settings);
  ASSERT_EQ(output.size(), 2U);
  // Padded with zeros to the trace length, as Correlation reads b at every sample of a. Values go
  // to index k, not k - 1, which is the same delay of one sample as for the spikes.
  std::vector<double> desired(kSamples, 0.0);
  for (size_t k = 1; k <= 9; ++k) desired[k] = Wavelets.ShapingWavelets[1][k];
  for (const OutputTrace& trace : output) EXPECT_GE(Correlation(trace.samples, desired, 0), 0.9);
}

TEST_F(DeconvolutionShapingTest, EveryKindKeepsTheEnergyOfEachTrace) {
  const std::string input = SpikeProfile();
  const std::vector<std::vector<float>> in = SpikeInput(12);
  for (int32_t kind = 1; kind <= 6; ++kind) {
    for (const int32_t filterSpectrum : {0, 1}) {
      Settings settings;
      settings.kind = kind;
      // Only the predictive kind gets a lag here; the others run with 0.
      settings.lag = kind == 6 ? 4 : 0;
      settings.filterSpectrum = filterSpectrum;
      const std::vector<OutputTrace> output = Output(input, settings);
      ASSERT_EQ(output.size(), in.size());
      for (size_t t = 0; t < in.size(); ++t) {
        // The tolerance is relative, one part in ten thousand of each trace's own energy.
        EXPECT_NEAR(Energy(output[t].samples), Energy(in[t]), 1e-4 * Energy(in[t]))
            << kind << " " << filterSpectrum << " " << t;
        // A step that copied its input would keep the energy too, so the samples must also have
        // changed.
        EXPECT_NE(output[t].samples, in[t]) << kind << " " << filterSpectrum << " " << t;
      }
    }
  }
}

TEST_F(DeconvolutionShapingTest, TheMeanAutocorrelationGivesAllTracesOneFilterWithSpikeAndPrediction) {
  // Trace t is trace 1 delayed by 3 (t - 1) samples; the window sees other parts of each.
  const std::string input = Input(6, kSamples, [](int32_t t, int32_t s) {
    // Trace 6 is delayed by 15 samples, so its data end at 165 and no trace is cut off at 256.
    // Outside the 150 samples taken from trace 1 the input is zero.
    const int32_t shifted = s - 3 * (t - 1);
    return shifted >= 1 && shifted <= 150 ? SpikesThroughWavelet(1, shifted) : 0.0F;
  });
  for (const int32_t kind : {1, 6}) {
    Settings settings;
    settings.kind = kind;
    // The window stays at 40 to 100 while the data move under it, so each trace alone would give a
    // different autocorrelation.
    settings.start = 40;
    settings.end = 100;
    settings.filterLength = 20;
    settings.lag = kind == 6 ? 2 : 0;
    settings.mean = 1;
    const std::vector<OutputTrace> output = Output(input, settings);
    ASSERT_EQ(output.size(), 6U);
    const std::vector<float>& first = output[0].samples;
    for (int32_t t = 2; t <= 6; ++t) {
      const int32_t shift = 3 * (t - 1);
      for (int32_t i = shift; i < kSamples; ++i) {
        // With one common filter the delay passes straight through: output trace t is output trace
        // 1, moved by the same 3 (t - 1) samples. The tolerance is scaled by the size of the first
        // trace.
        ASSERT_NEAR(output[static_cast<size_t>(t - 1)].samples[static_cast<size_t>(i)],
                    first[static_cast<size_t>(i - shift)], 1e-3 * std::sqrt(Energy(first)))
            << kind << " " << t << " " << i;
      }
    }
    // Each trace's own window gives each its own filter.
    settings.mean = 0;
    const std::vector<OutputTrace> own = Output(input, settings);
    double largest = 0;
    // Trace 5 is delayed by 3 * 4 = 12 samples. Lined up with trace 1, it must differ by more than
    // ten times the tolerance above, or the mean setting would have had no effect to test.
    for (int32_t i = 12; i < kSamples; ++i) {
      largest = std::max(largest, static_cast<double>(std::abs(own[4].samples[static_cast<size_t>(i)] -
                                                               own[0].samples[static_cast<size_t>(i - 12)])));
    }
    EXPECT_GT(largest, 1e-2 * std::sqrt(Energy(own[0].samples))) << kind;
  }
}

TEST_F(DeconvolutionShapingTest, PredictiveLeavesTheFirstLagSamplesAsTheyAre) {
  const std::string input = SpikeProfile(3);
  const std::vector<std::vector<float>> in = SpikeInput(3);
  Settings settings;
  settings.kind = 6;
  // A prediction for sample i uses samples at least 10 earlier, so the first ten have no past to
  // predict from and nothing is subtracted from them.
  settings.lag = 9;  // 10 samples
  settings.filterLength = 30;
  const std::vector<OutputTrace> output = Output(input, settings);
  ASSERT_EQ(output.size(), 3U);
  for (size_t t = 0; t < 3; ++t) {
    // The same up to the energy balance of the whole trace.
    size_t reference = 0;
    while (in[t][reference] == 0) ++reference;
    ASSERT_LT(reference, 10U);
    // The energy balance scales the whole trace by one factor, which is read from the first
    // non-zero sample and then applied to the rest of the input.
    const double factor = output[t].samples[reference] / in[t][reference];
    for (size_t i = 0; i < 10; ++i) {
      EXPECT_NEAR(output[t].samples[i], factor * in[t][i], 1e-2 * std::abs(factor)) << t << " " << i;
    }
    double changed = 0;
    for (size_t i = 10; i < kSamples; ++i) {
      changed = std::max(changed, std::abs(output[t].samples[i] - factor * in[t][i]));
    }
    // Shows that the filter does act after the lag; without this an unfiltered trace would pass.
    EXPECT_GT(changed, 1.0) << t;
  }
}

TEST_F(DeconvolutionShapingTest, RunsWorkOnThePreviousRunAndZeroRunsAreOne) {
  const std::string input = SpikeProfile(4);
  Settings settings;
  settings.kind = 1;
  settings.runs = 1;
  const std::vector<std::vector<float>> once = Samples(Output(input, settings));
  const std::string firstOutput = PathOf("PROCDATA/LINE1.02T");
  // The runs below write to the same output name, so the first result is copied away before they
  // replace it. The header goes with the traces, as the copy serves as an input profile later.
  ASSERT_TRUE(platform::CopyFile(shell::Globals.OutputFileName, firstOutput, true));
  ASSERT_TRUE(platform::CopyFile(shell::FileHeader.OutputHeaderFileName, PathOf("PROCDATA/LINE1.02R"), true));

  settings.runs = 0;
  EXPECT_EQ(Samples(Output(input, settings)), once);
  // The history records the 1 that was really used, not the 0 that was entered.
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::Runs], 1);

  settings.runs = 2;
  const std::vector<std::vector<float>> twice = Samples(Output(input, settings));
  settings.runs = 1;
  // One run on the stored result of the first must match two runs in one go. The tolerance of 1e-3
  // is small against samples of about 1000.
  const std::vector<std::vector<float>> again = Samples(Output(firstOutput, settings));
  ASSERT_EQ(twice.size(), again.size());
  for (size_t t = 0; t < twice.size(); ++t) {
    for (size_t i = 0; i < kSamples; ++i) ASSERT_NEAR(twice[t][i], again[t][i], 1e-3) << t << " " << i;
  }
  // Makes sure the second run changed something, as otherwise the comparison above would hold
  // trivially.
  EXPECT_NE(twice, once);
}

TEST_F(DeconvolutionShapingTest, AWindowBeforeTheFirstSampleStartsAtTheFirst) {
  const std::string input = SpikeProfile(3);
  Settings settings;
  settings.end = 120;
  const std::vector<std::vector<float>> atStart = Samples(Output(input, settings));
  settings.start = -50;
  EXPECT_EQ(Samples(Output(input, settings)), atStart);
  // A start inside the trace must give another result, which shows that the equality above does
  // not come from ignoring the start.
  settings.start = 10;
  EXPECT_NE(Samples(Output(input, settings)), atStart);
}

TEST_F(DeconvolutionShapingTest, ParametersThatMakeNoDesignAreRefusedWithoutOutput) {
  const std::string input = SpikeProfile(2);
  struct Case {
    float filterLength, lag, end;
    const char* message;
  };
  // Each row breaks one rule. In the second, a lag of 9 means 10 samples, as lag 0 is the first
  // one, and is therefore not smaller than the filter length of 10. In the third, a window of 0 to
  // 30 is shorter than the filter of 40.
  const Case cases[] = {
      {0, 0, 255, "wrong input parameters - correlationlength or filterlength too small"},
      {10, 9, 255, "wrong input parameters - lag must be smaller than filterlength"},
      {40, 0, 30, "wrong input parameters - filterlength must be smaller than correlationlength"},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.filterLength = c.filterLength;
    settings.lag = c.lag;
    settings.end = c.end;
    EXPECT_TRUE(Decon(input, settings).failed) << c.message;
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    // This is the name the output would have had; no earlier run in this test has written it.
    EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE1.01T"))) << c.message;
  }
}

TEST_F(DeconvolutionShapingTest, ACancelLeavesTheOutputThatStoodThere) {
  const std::string input = SpikeProfile(120);
  const std::string earlier = PathOf("PROCDATA/LINE1.01T");
  ASSERT_TRUE(platform::WriteFileAtomically(earlier, "earlier") == 0);
  // Position 50 of 120 traces stops the step midway, after work has been done but before the
  // output is complete.
  progress_.CancelAtPosition(50);
  Decon(input, {});
  EXPECT_TRUE(platform::CancelProcessing);
  std::string content;
  EXPECT_EQ(platform::ReadWholeFile(earlier, content), 0);
  // The earlier file keeps its content, so a cancelled run must not replace it with a partial
  // result.
  EXPECT_EQ(content, "earlier");
}

TEST_F(DeconvolutionShapingTest, TheOutputDoesNotDependOnTheNumberOfThreads) {
  const std::string input = SpikeProfile(120);
  // Both settings are run, as the mean autocorrelation combines values from all traces while the
  // other works trace by trace.
  for (const int32_t mean : {0, 1}) {
    Settings settings;
    settings.kind = 5;
    settings.mean = mean;
    settings.filterSpectrum = 1;
    const std::vector<std::vector<float>> allCores = Samples(Output(input, settings));
    // While the workers serve this run, the step's parts run on its own thread.
    std::vector<std::vector<float>> oneThread;
    platform::RunParallelParts(2, [&](int part) {
      // Only part 0 runs the step; the other part returns at once.
      if (part == 0) oneThread = Samples(Output(input, settings));
    });
    // Compared exactly, without a tolerance: even a different order of summing floats between the
    // two runs could show here.
    EXPECT_EQ(oneThread, allCores) << mean;
  }
}

}  // namespace
}  // namespace processing::steptest
