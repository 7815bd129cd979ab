// "spectrum spikes": narrow lines removed from noisy traces by notches, pass by pass, against the
// profile's mean amplitude or its mean spectrum.
#include "processing/steps/SpectrumSpikes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/scans/ScanState.h"
#include "signal/Spectra.h"

namespace processing::steptest {
namespace {

using P = SpectrumSpikesParams;

constexpr int32_t kTraces = 20;
// Together with kInterval this spans exactly one second, so a line at a whole frequency completes
// whole cycles and falls on one spectrum index: 50 Hz on index 51.
constexpr int32_t kSamples = 1024;
// 1000 / 1024 ms: the frequencies of the spectra are whole hertz, index k being k - 1 Hz.
constexpr float kInterval = 1000.0F / 1024;

// Lines of a trace: frequency (Hz) and amplitude.
struct Line {
  double hertz;
  double amplitude;
};

class SpectrumSpikesTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    // The fixed seed gives the same noise in every run. The raw 32-bit output is scaled directly,
    // 0 to -1 and 2^31 to 0, which doesn't depend on the library the way its random distributions
    // do.
    std::mt19937 generator(7);
    for (float& n : noise_) n = static_cast<float>(generator() / 4294967296.0 * 2 - 1);
  }

  // Sample s of trace t: uniform noise in -1..1 and the lines that lines(t) gives.
  template <class Lines>
  float Sample(int32_t t, int32_t s, const Lines& lines) const {
    // t and s count from 1. The value depends only on t, s, the lines and the fixed noise, so the
    // tests can compute an input trace again with InputTrace instead of reading it from the file.
    double value = noise_[static_cast<size_t>((t - 1) * kSamples + s - 1)];
    for (const Line& line : lines(t)) {
      // (s - 1) * kInterval / 1000 is the time in seconds. Adding t as a phase in radians puts the
      // same line out of step from trace to trace.
      value += line.amplitude * std::cos(2 * M_PI * line.hertz * (s - 1) * kInterval / 1000 + t);
    }
    return static_cast<float>(value);
  }

  // The profile in ms with the lines, trace t numbered 100 + t with its own marker and distance.
  template <class Lines>
  std::string Profile(const Lines& lines) {
    shell::FileHeader.TimeDimension = "ms";
    return WriteProfile("LINE1.DAT", {kTraces, kSamples, 3, 1.0F, kInterval},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.TraceNumber = 100 + t;
                          header.NumberOfSamples = kSamples;
                          // Marker and distance vary with the trace, so a header that is lost or
                          // swapped shows up when the headers are compared.
                          header.Marker = static_cast<uint16_t>(t % 3);
                          header.Distance = 2.5 * t;
                          for (int32_t s = 1; s <= kSamples; ++s) samples[static_cast<size_t>(s)] = Sample(t, s, lines);
                        });
  }

  // "spectrum spikes" with `passes`, threshold 200 %, `width` Hz and the calculation type.
  RunResult Remove(const std::string& input, float passes, float width, int32_t type) {
    PrepareStep(input, "spectrum spikes");
    Step().FloatParams[P::MaxSpikes] = passes;
    Step().FloatParams[P::ThresholdPercent] = 200;
    Step().FloatParams[P::FilterWidth] = width;
    Step().IntParams[P::CalculationType] = type;
    return RunFilter();
  }

  // Amplitude spectrum of samples (index k + 1 = k Hz).
  static std::vector<float> Spectrum(const std::vector<float>& samples) {
    auto trace = std::make_unique<FilterArray>();
    std::copy(samples.begin(), samples.end(), trace->begin() + 1);
    float df = 0;
    // Input and output are the same array, so the spectrum replaces the samples that were copied
    // in from index 1.
    CalcAmplitudeSpectrum(*trace, *trace, kSamples, kInterval, df);
    // Index 0 is carried along unused so that the indices keep their meaning. The last one, 512,
    // stands for 511 Hz.
    return std::vector<float>(trace->begin(), trace->begin() + kSamples / 2 + 1);
  }

  // -20 dB is a tenth of the amplitude, and 1 dB is a change of about 12 percent. Both arguments
  // must be positive for the logarithm to be finite.
  static double Decibels(float after, float before) { return 20 * std::log10(after / before); }

  // Input trace t's samples.
  template <class Lines>
  std::vector<float> InputTrace(int32_t t, const Lines& lines) const {
    std::vector<float> samples;
    for (int32_t s = 1; s <= kSamples; ++s) samples.push_back(Sample(t, s, lines));
    return samples;
  }

  // Spectrum indices farther than `width` Hz from every one of `hertz` change by less than 1 dB.
  static void ExpectUnchangedAway(const std::vector<float>& before, const std::vector<float>& after,
                                  std::initializer_list<double> hertz, double width, int32_t t) {
    // Starts at index 2, which is 1 Hz, so the zero frequency is not checked.
    for (int32_t k = 2; k <= kSamples / 2; ++k) {
      bool away = true;
      // The comparison is strict: for 50 Hz and a width of 10, the indices of 40 to 60 Hz are
      // skipped while 39 and 61 Hz are checked. With several lines a frequency must be far from
      // all of them.
      for (const double h : hertz) away = away && std::fabs((k - 1) - h) > width;
      if (away) {
        ASSERT_LT(std::fabs(Decibels(after[k], before[k])), 1.0) << "trace " << t << " at " << k - 1 << " Hz";
      }
    }
  }

  std::vector<float> noise_ = std::vector<float>(static_cast<size_t>(kTraces) * kSamples);
};

TEST_F(SpectrumSpikesTest, ALineLosesTwentyDecibelsWhileTheSpectrumAwayFromItAndQuietTracesStay) {
  // Odd traces carry a 50 Hz line in the noise, even traces noise alone.
  const auto lines = [](int32_t t) { return t % 2 == 1 ? std::vector<Line>{{50, 3}} : std::vector<Line>{}; };
  const std::string input = Profile(lines);
  // A count other than zero beforehand, so that the zero expected at the end shows that it was
  // cleared.
  shell::EditValues.Count = 4;
  ASSERT_FALSE(Remove(input, 1, 10, 1).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), static_cast<size_t>(kTraces));
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, kSamples);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, kInterval);
  for (int32_t t = 1; t <= kTraces; ++t) {
    const std::vector<float> in = InputTrace(t, lines);
    const std::vector<float>& out = output[static_cast<size_t>(t - 1)].samples;
    // Exact equality is required here: a trace with no peak above the threshold must not pass
    // through a filter that would alter it even by rounding.
    if (t % 2 == 0) {
      EXPECT_EQ(out, in) << "trace " << t << " stays below the threshold";
      continue;
    }
    const std::vector<float> before = Spectrum(in);
    const std::vector<float> after = Spectrum(out);
    EXPECT_LT(Decibels(after[51], before[51]), -20) << t;
    ExpectUnchangedAway(before, after, {50}, 10, t);
  }
  EXPECT_EQ(shell::EditValues.Count, 0);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "spectrum spikes");
}

TEST_F(SpectrumSpikesTest, EachPassRemovesTheStrongestLineThatIsLeft) {
  const auto lines = [](int32_t) { return std::vector<Line>{{50, 3}, {120, 2}}; };
  const std::string input = Profile(lines);
  struct Case {
    float passes;
    // The line at 120 Hz, which is lower in amplitude, not in frequency.
    bool lowerRemoved;
  };
  // One pass takes 50 Hz and must leave 120 Hz within 1 dB, which is checked by naming 50 alone as
  // the line to stay away from. Three passes take both lines; the pass to spare must not damage
  // the rest of the spectrum.
  for (const Case c : {Case{1, false}, Case{3, true}}) {
    ASSERT_FALSE(Remove(input, c.passes, 10, 1).failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), static_cast<size_t>(kTraces));
    for (int32_t t = 1; t <= kTraces; ++t) {
      const std::vector<float> before = Spectrum(InputTrace(t, lines));
      const std::vector<float> after = Spectrum(output[static_cast<size_t>(t - 1)].samples);
      EXPECT_LT(Decibels(after[51], before[51]), -20) << c.passes << " passes, trace " << t;
      if (c.lowerRemoved) {
        EXPECT_LT(Decibels(after[121], before[121]), -20) << c.passes << " passes, trace " << t;
        ExpectUnchangedAway(before, after, {50, 120}, 10, t);
      } else {
        ExpectUnchangedAway(before, after, {50}, 10, t);
      }
    }
  }
}

TEST_F(SpectrumSpikesTest, NormalizationLooksOnlyForLinesTheProfileDoesNotShareEverywhere) {
  // Every trace carries 50 Hz; trace 3 also a strong 120 Hz line of its own.
  const auto lines = [](int32_t t) {
    // An amplitude of 6 in one of 20 traces adds only about 0.3 to the mean at 120 Hz, so trace 3
    // rises far above the mean spectrum there. At 50 Hz trace and mean are about equally strong.
    return t == 3 ? std::vector<Line>{{50, 3}, {120, 6}} : std::vector<Line>{{50, 3}};
  };
  const std::string input = Profile(lines);
  const std::vector<float> before1 = Spectrum(InputTrace(1, lines));
  const std::vector<float> before3 = Spectrum(InputTrace(3, lines));

  ASSERT_FALSE(Remove(input, 1, 4, P::Normalization).failed) << prompter_.LastMessageText();
  std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), static_cast<size_t>(kTraces));
  EXPECT_EQ(output[0].samples, InputTrace(1, lines)) << "the shared line is part of the mean spectrum";
  const std::vector<float> after3 = Spectrum(output[2].samples);
  EXPECT_LT(Decibels(after3[121], before3[121]), -20);
  ExpectUnchangedAway(before3, after3, {120}, 4, 3);

  // The same input with the other calculation type: trace 1, which came through unchanged above,
  // now loses its 50 Hz line, so the difference is due to the type alone.
  ASSERT_FALSE(Remove(input, 1, 4, 1).failed) << prompter_.LastMessageText();
  output = ReadOutput();
  EXPECT_LT(Decibels(Spectrum(output[0].samples)[51], before1[51]), -20) << "no normalization: 50 Hz stands out";
}

TEST_F(SpectrumSpikesTest, OutputTraceHeadersAreTheInputs) {
  const auto lines = [](int32_t) { return std::vector<Line>{{50, 3}}; };
  const std::string input = Profile(lines);
  PrepareStep(input, "");
  const std::vector<shell::TTraceHeader> inputHeaders = [&] {
    // OutputTraceHeaders reads the file named here, so pointing the name at the input yields the
    // input's headers. They are collected before Remove runs.
    shell::Globals.OutputFileName = input;
    return OutputTraceHeaders();
  }();
  ASSERT_FALSE(Remove(input, 1, 10, 1).failed) << prompter_.LastMessageText();
  const std::vector<shell::TTraceHeader> headers = OutputTraceHeaders();
  ASSERT_EQ(headers.size(), inputHeaders.size());
  for (size_t t = 0; t < headers.size(); ++t) {
    // Comparing the raw bytes also covers header fields that the test doesn't name.
    EXPECT_EQ(std::memcmp(&headers[t], &inputHeaders[t], sizeof(shell::TTraceHeader)), 0) << t;
  }
}

TEST_F(SpectrumSpikesTest, FewerThanOnePassCopiesEveryTraceAndNoSampleIntervalWritesNothing) {
  const auto lines = [](int32_t) { return std::vector<Line>{{50, 3}}; };
  const std::string input = Profile(lines);
  // Both values lie below one pass, one of them negative. Neither may count as an error, and the
  // traces must come out exactly as they went in.
  for (const float passes : {0.4F, -2.0F}) {
    ASSERT_FALSE(Remove(input, passes, 10, 1).failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), static_cast<size_t>(kTraces));
    for (int32_t t = 1; t <= kTraces; ++t) EXPECT_EQ(output[static_cast<size_t>(t - 1)].samples, InputTrace(t, lines));
  }

  // The runs above left an output file behind, which would defeat the check below that none is
  // written.
  std::filesystem::remove(shell::Globals.OutputFileName);
  PrepareStep(input, "spectrum spikes");
  Step().FloatParams[P::MaxSpikes] = 1;
  // Set after PrepareStep and only in the header in memory. Without an interval the spectrum has
  // no frequency scale; the step is expected to end with no failure, no message and no file.
  shell::FileHeader.TimeIncrement = 0;
  const RunResult result = RunFilter();
  EXPECT_FALSE(result.failed);
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST(SpectrumPeakIndexTest, TakesTheFirstOfEqualPeaksAndNoneWithoutAPositiveValue) {
  struct Case {
    std::vector<float> values;  // [0] unused
    int32_t peak;
  };
  // A result of 0 means no peak, which is unambiguous because the values start at index 1. In the
  // first case the 3 at index 2 wins over the equal 3 at index 3; in the last, 0.5 at index 2 is
  // the only positive value.
  const Case cases[] = {{{0, 1, 3, 3, 2}, 2}, {{0, 3, 1, 3}, 1}, {{0, 0, 0}, 0}, {{0, -1, -2}, 0}, {{0, -1, 0.5F}, 2}};
  for (const Case& c : cases) {
    // The count leaves out the unused entry 0, so a list of five elements is passed as 4 values.
    EXPECT_EQ(SpectrumPeakIndex(c.values.data(), static_cast<int32_t>(c.values.size()) - 1), c.peak);
  }
}

}  // namespace
}  // namespace processing::steptest
