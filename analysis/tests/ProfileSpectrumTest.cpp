// The sum spectrum, histogram and sum trace of a range of traces, checked against direct
// formulas: a discrete Fourier transform summed in double precision, class counting and means.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "analysis/ProfileSpectrum.h"
#include "shell/testing/ScanTestProfile.h"

namespace analysis {
namespace {

using Samples = std::function<float(int32_t t, int32_t i)>;

class ProfileSpectrumTest : public shell::scantest::ScanTest {
 protected:
  // LINE.DAT of `traces` x `samples` float samples, sample interval dt; its header is current.
  std::string Line(int32_t traces, int32_t samples, float dt, const Samples& value) {
    // The sample count goes through uint16_t, so a line made here can have at most 65535 samples;
    // a larger count would wrap to a small one without a word.
    return WriteProfile("LINE.DAT", {.traces = traces, .samples = static_cast<uint16_t>(samples), .timeIncrement = dt},
                        [&](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
                          // Sample arrays count from 1 and element 0 stays unused, so value() is
                          // called with the same 1-based numbers the analysis range uses.
                          for (int32_t i = 1; i <= samples; ++i) s[static_cast<size_t>(i)] = value(t, i);
                        });
  }
};

// Bin j (1-based) of the amplitude spectrum of x[first..last] padded with zeros to n:
// sqrt(2 |X(j - 1)|^2) * 0.001 * dt, 0 for the first bin.
double DirectAmplitude(const std::vector<float>& x, int32_t first, int32_t last, int32_t n, int32_t j, double dt) {
  // The first bin is zero by definition here, whatever the mean of the samples, so an offset added
  // to a trace never shows in it.
  if (j == 1) return 0;
  double re = 0;
  double im = 0;
  for (int32_t i = first; i <= last; ++i) {
    // The phase counts from the first sample of the range, as if the range had been moved to the
    // start of the transform. Zeros would add nothing to the sums, so padding needs no loop: it
    // enters only through the divisor n, which may exceed the number of samples summed.
    const double angle = 2 * std::numbers::pi * (j - 1) * (i - first) / n;
    re += x[static_cast<size_t>(i)] * std::cos(angle);
    im += x[static_cast<size_t>(i)] * std::sin(angle);
  }
  return std::sqrt(2 * (re * re + im * im)) * 0.001 * dt;
}

TEST_F(ProfileSpectrumTest, TransformLengthAndBinsFollowTheSampleCount) {
  // The length is the smallest power of two that holds the trace: 1000 gives 1024, 1024 stays,
  // 1025 already needs 2048. A single sample still gets 2, which leaves one bin instead of none.
  const struct {
    int32_t samples, n;
  } cases[] = {{1000, 1024}, {1024, 1024}, {1025, 2048}, {1, 2}, {500, 512}};
  for (const auto& c : cases) {
    const std::string line = Line(2, c.samples, 1, [](int32_t t, int32_t i) { return static_cast<float>(t * i % 7); });
    const ProfileSpectrumResult r = ComputeProfileSpectrum(line, {1, 2, 1, c.samples}, {});
    EXPECT_EQ(r.FftLength, c.n) << c.samples;
    EXPECT_EQ(r.Bins, c.n / 2) << c.samples;
    // Half the transform length is the number of bins, and the extra element is the unused index
    // 0, so bin j sits at SumSpectrum[j].
    EXPECT_EQ(r.SumSpectrum.size(), static_cast<size_t>(c.n / 2 + 1)) << c.samples;
  }
}

TEST_F(ProfileSpectrumTest, ASampleRangeIsPaddedWithZerosToTheTransformOfTheWholeTrace) {
  const auto value = [](int32_t t, int32_t i) { return static_cast<float>(100 * std::sin(0.37 * i + t) + 10 * t); };
  const std::string line = Line(3, 500, 0.5F, value);
  SpectrumOptions options;
  options.Normalize = false;
  // Samples 101 to 300 are only 200 values and would fit into 256, yet 512 is expected: the length
  // follows the 500 samples of the trace, which keeps the frequency axis the same for every sample
  // range.
  const ProfileSpectrumResult r = ComputeProfileSpectrum(line, {1, 3, 101, 300}, options);
  ASSERT_EQ(r.FftLength, 512);
  // With a sample interval of 0.5 the increment is 1000 / 256 = 3.90625; the factor 1000 turns a
  // frequency per ns into MHz when the interval is in ns.
  EXPECT_FLOAT_EQ(r.FrequencyIncrement, 1000.0F / (0.5F * 512));
  for (const int32_t j : {1, 2, 40, 75, 256}) {
    double expected = 0;
    for (int32_t t = 1; t <= 3; ++t) {
      std::vector<float> x(501);
      for (int32_t i = 1; i <= 500; ++i) x[static_cast<size_t>(i)] = value(t, i);
      // Amplitudes are added, not samples. The sine starts at another phase in each trace, so
      // transforming the sum of the traces would let them partly cancel and give a different
      // spectrum.
      expected += DirectAmplitude(x, 101, 300, 512, j, 0.5);
    }
    // The tolerance is relative to the largest bin, since single-precision error in the transform
    // scales with the strongest amplitude and would swamp a tolerance relative to a weak bin.
    EXPECT_NEAR(r.SumSpectrum[static_cast<size_t>(j)], expected, 1e-4 * r.SumSpectrumMax) << j;
  }
}

TEST_F(ProfileSpectrumTest, ABinCentredSinePeaksAtItsBinWithTheAmplitudeOfItsTransform) {
  constexpr int32_t n = 1024;
  constexpr int32_t bin = 65;  // frequency (bin - 1) * df
  constexpr double dt = 0.25;
  // The sine runs through exactly 64 whole periods in 1024 samples. That is what keeps its energy
  // in one bin; a fractional number of periods would leak into the neighbours checked below.
  const auto value = [](int32_t, int32_t i) { return static_cast<float>(300 * std::sin(2 * std::numbers::pi * (bin - 1) * (i - 1) / n)); };
  const std::string line = Line(4, n, static_cast<float>(dt), value);
  SpectrumOptions raw;
  raw.Normalize = false;
  const ProfileSpectrumResult r = ComputeProfileSpectrum(line, {1, 4, 1, n}, raw);
  std::vector<float> x(n + 1);
  for (int32_t i = 1; i <= n; ++i) x[static_cast<size_t>(i)] = value(1, i);
  // The four traces are identical, so the sum spectrum is four times the spectrum of one.
  const double peak = 4 * DirectAmplitude(x, 1, n, n, bin, dt);
  // This checks the reference itself against the closed form. A sine of amplitude 300 over whole
  // periods has a transform of 300 * 512 = 153600; times sqrt(2) * 0.001 * 0.25 that is about 54.3
  // a trace, or 217.2 for four.
  EXPECT_NEAR(peak, 4 * std::sqrt(2.0) * 300 * n / 2 * 0.001 * dt, 1e-3 * peak);
  EXPECT_NEAR(r.SumSpectrum[bin], peak, 1e-4 * peak);
  EXPECT_DOUBLE_EQ(r.SumSpectrumMax, r.SumSpectrum[bin]);
  EXPECT_LT(r.SumSpectrum[bin - 1], 1e-3 * peak);
  EXPECT_LT(r.SumSpectrum[bin + 1], 1e-3 * peak);

  // Normalised and in decibels: the peak at 0 dB, the first bin (always 0) at the minimum.
  SpectrumOptions decibels;
  decibels.DecibelScale = true;
  decibels.MinDecibel = -60;
  const ProfileSpectrumResult db = ComputeProfileSpectrum(line, {1, 4, 1, n}, decibels);
  // The peak is divided by itself before the logarithm, so it lands at 20 * log10(1) = 0.
  EXPECT_NEAR(db.SumSpectrum[bin], 0.0F, 1e-5);
  // A bin of zero has no logarithm, which is why it must take MinDecibel instead of minus
  // infinity.
  EXPECT_FLOAT_EQ(db.SumSpectrum[1], -60.0F);
  // The expected value comes from the raw pass above, so the two passes must agree on the same
  // maximum; no lower limit is applied to it here.
  EXPECT_NEAR(db.SumSpectrum[bin + 100], 20 * std::log10(r.SumSpectrum[bin + 100] / r.SumSpectrumMax), 1e-3);

  // A further profile scaled with the value given: half of it peaks at 2.
  SpectrumOptions scaled;
  scaled.FollowSumMax = false;
  scaled.SumSpectrumMax = r.SumSpectrumMax / 2;
  EXPECT_NEAR(ComputeProfileSpectrum(line, {1, 4, 1, n}, scaled).SumSpectrum[bin], 2.0F, 1e-5);

  // The single spectra: each scaled to its own peak, for every trace (4 traces: every one).
  std::vector<int32_t> traces;
  SpectrumPassHooks hooks;
  hooks.SingleSpectrum = [&](int32_t t, std::span<const float> single) {
    traces.push_back(t);
    EXPECT_FLOAT_EQ(single[bin], 1.0F);
  };
  // The options passed are the raw ones, with Normalize off, so the 1.0 seen in the hook shows
  // that single spectra are scaled independently of that switch. The hook gets line trace numbers,
  // 2 and 3, not positions within the range.
  ComputeProfileSpectrum(line, {2, 3, 1, n}, raw, hooks);
  EXPECT_EQ(traces, (std::vector<int32_t>{2, 3}));
}

TEST_F(ProfileSpectrumTest, HistogramCountsEverySampleOfTheRangeTheLargestInTheLastClass) {
  // Samples -50..49 and one spike of 250; the smallest sample lies outside the sample range, as
  // the extremes span all samples of the traces.
  const auto value = [](int32_t t, int32_t i) { return i == 2 && t == 2 ? 250.0F : static_cast<float>((t * 37 + i * 11) % 100 - 50); };
  // The minimum of -50 occurs in trace 4 at sample 32: 4 * 37 + 32 * 11 = 500, remainder 0. The
  // range below ends at sample 30, so the minimum is found only if the extremes are taken over
  // whole traces.
  const std::string line = Line(6, 40, 1, value);
  SpectrumOptions options;
  options.Distribution = AmplitudeDistribution::Histogram;
  options.HistogramClasses = 12;
  const ProfileSpectrumResult r = ComputeProfileSpectrum(line, {2, 5, 2, 30}, options);
  ASSERT_FLOAT_EQ(r.Smallest, -50);
  ASSERT_FLOAT_EQ(r.Largest, 250);
  // The span from -50 to 250 is 300, split into 12 classes.
  ASSERT_DOUBLE_EQ(r.ClassWidth, 25);
  std::vector<int32_t> expected(13, 0);
  for (int32_t t = 2; t <= 5; ++t) {
    // Classes are half open: -50 up to just below -25 is class 1. The largest value would give 300
    // / 25 + 1 = 13, one past the end, so it is held in class 12.
    for (int32_t i = 2; i <= 30; ++i) ++expected[static_cast<size_t>(std::min(12, static_cast<int>((value(t, i) + 50) / 25) + 1))];
  }
  EXPECT_EQ(r.ClassCounts, expected);
  // All other samples are at most 49 and reach class 4 at the highest, so the count of 1 can come
  // only from the spike.
  EXPECT_EQ(expected[12], 1);  // the spike of trace 2, the largest sample
  EXPECT_EQ(r.LargestCount, *std::max_element(expected.begin(), expected.end()));
  EXPECT_TRUE(r.MeanTrace.empty());
}

TEST_F(ProfileSpectrumTest, SumTraceIsTheMeanOfEachSampleOverTheTracesWithTheRunningExtremes) {
  const auto value = [](int32_t t, int32_t i) { return static_cast<float>(t % 2 == 0 ? 40 * i : -30 * i + t); };
  // Even traces rise and odd ones fall, so the partial sums move up and down from trace to trace
  // instead of growing steadily.
  const std::string line = Line(5, 20, 1, value);
  SpectrumOptions options;
  options.Distribution = AmplitudeDistribution::SumTrace;
  const ProfileSpectrumResult r = ComputeProfileSpectrum(line, {2, 4, 5, 9}, options);
  // Samples 5 to 9 make five means, stored from index 1; the result is numbered from the start of
  // the range, not by sample number.
  ASSERT_EQ(r.MeanTrace.size(), 6U);
  double low = 0;
  double high = 0;
  std::vector<double> running(6, 0);
  for (int32_t t = 2; t <= 4; ++t) {
    for (int32_t k = 1; k <= 5; ++k) {
      running[static_cast<size_t>(k)] += value(t, k + 4);
      // Extremes are taken after each trace is added, starting from 0. At sample 9 the sum goes
      // 360, 93, 453, so the high is 453 / 3 = 151; no partial sum drops below 0, so the low stays
      // 0.
      low = std::min(low, running[static_cast<size_t>(k)]);
      high = std::max(high, running[static_cast<size_t>(k)]);
    }
  }
  for (size_t k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(r.MeanTrace[k], static_cast<float>(running[k] / 3)) << k;
  EXPECT_DOUBLE_EQ(r.MeanLow, low / 3);
  EXPECT_DOUBLE_EQ(r.MeanHigh, high / 3);
  EXPECT_TRUE(r.ClassCounts.empty());

  // A profile of one value has no class width: neither histogram nor sum trace.
  const std::string flat = Line(3, 20, 1, [](int32_t, int32_t) { return 7.0F; });
  const ProfileSpectrumResult none = ComputeProfileSpectrum(flat, {1, 3, 1, 20}, options);
  // Largest and smallest are equal, so the class width becomes 0, and without a positive width the
  // distribution is left empty even though a sum trace was asked for.
  EXPECT_LE(none.ClassWidth, 0);
  EXPECT_TRUE(none.MeanTrace.empty());
}

TEST_F(ProfileSpectrumTest, RangesAreLimitedToTheProfileAndTheSampleBuffer) {
  // Each number is first brought into the line, then a last value below its first is raised to it:
  // 5 to 3 becomes 5 to 5. A start beyond the end falls back to the last trace or sample. The
  // final row shows a limit of 65500 samples that applies even when the trace is longer.
  const struct {
    AnalysisRange in;
    int32_t traces, samples;
    AnalysisRange out;
  } cases[] = {
      {{0, 0, -3, 0}, 10, 100, {1, 1, 1, 1}},
      {{5, 3, 60, 40}, 10, 100, {5, 5, 60, 60}},
      {{8, 99999, 90, 70000}, 10, 100, {8, 10, 90, 100}},
      {{12, 15, 101, 120}, 10, 100, {10, 10, 100, 100}},
      {{1, 5, 65000, 65535}, 5, 65535, {1, 5, 65000, 65500}},
  };
  for (const auto& c : cases) {
    const AnalysisRange r = LimitedAnalysisRange(c.in, c.traces, c.samples);
    // The four limits are compared as one vector, so a failing case prints the whole range at
    // once.
    EXPECT_EQ((std::vector<int32_t>{r.FirstTrace, r.LastTrace, r.FirstSample, r.LastSample}),
              (std::vector<int32_t>{c.out.FirstTrace, c.out.LastTrace, c.out.FirstSample, c.out.LastSample}));
  }
  // The computation limits what it is given, too.
  const std::string line = Line(4, 30, 1, [](int32_t t, int32_t i) { return static_cast<float>(t - i); });
  SpectrumOptions options;
  options.Distribution = AmplitudeDistribution::SumTrace;
  const ProfileSpectrumResult r = ComputeProfileSpectrum(line, {3, 400, 25, 70000}, options);
  EXPECT_FALSE(r.ReadFailed);
  // Traces 3 to 400 and samples 25 to 70000 shrink to 3 to 4 and 25 to 30: six means plus the
  // unused element 0.
  EXPECT_EQ(r.MeanTrace.size(), 7U);
}

TEST_F(ProfileSpectrumTest, AShortTraceFileFailsAndAHookStopsThePass) {
  const std::string line = Line(1200, 16, 1, [](int32_t t, int32_t i) { return static_cast<float>(t * i % 13); });
  std::vector<int32_t> reports;
  SpectrumPassHooks hooks;
  // Returning false ends the pass, so trace 500 lets it continue and trace 1000 does not.
  hooks.EveryFiveHundredTraces = [&](int32_t t) {
    reports.push_back(t);
    return t < 1000;
  };
  const ProfileSpectrumResult stopped = ComputeProfileSpectrum(line, {1, 1200, 1, 16}, {}, hooks);
  // A line of 1200 traces would report only at 500 and 1000 even if it ran to its end, so the list
  // of reports cannot prove the stop; this flag does.
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_EQ(reports, (std::vector<int32_t>{500, 1000}));

  // Half the bytes are gone while the requested range still runs to trace 1200, so the read must
  // fail partway through the pass.
  std::filesystem::resize_file(line, std::filesystem::file_size(line) / 2);
  EXPECT_TRUE(ComputeProfileSpectrum(line, {1, 1200, 1, 16}, {}).ReadFailed);
  // A file that cannot be opened is reported through the same flag as a truncated one, so callers
  // have a single condition to check.
  EXPECT_TRUE(ComputeProfileSpectrum(PathOf("MISSING.DAT"), {1, 2, 1, 16}, {}).ReadFailed);
}

}  // namespace
}  // namespace analysis
