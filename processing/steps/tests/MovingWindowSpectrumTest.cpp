// "mov.window spectrum": the time-frequency section of the selected traces, its sizes, window
// positions and units, and the separate profiles of "apply on each trace separately".
#include "processing/steps/MovingWindowSpectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/FileHeaderFile.h"

namespace processing::steptest {
namespace {

using P = MovingWindowSpectrumParams;

// The amplitude grows with the trace number and the phase shifts with it, so no two traces are
// alike. Both t and s count from 1.
float Wave(int32_t t, int32_t s) { return static_cast<float>(std::sin(s * 0.9 + t) * 100 * t); }

// Spectra sets the parameters and runs the step. In the output the traces are frequencies and the
// samples are window positions, so TraceIncrement is a frequency step and TimeIncrement the
// distance between windows.
class MovingWindowSpectrumTest : public StepTest {
 protected:
  // The step over `input` (1 ns samples) with width, every n. sample, start and end time and
  // the resampling factor.
  RunResult Spectra(const std::string& input, std::array<float, 5> floats, int32_t resampling = 1) {
    PrepareStep(input, "mov.window spectrum");
    // The whole array is replaced. Its first element is 0 in every call here, and the four values
    // follow in the order of the comment above.
    Step().FloatParams = floats;
    Step().IntParams[P::FrequencyResampling] = resampling;
    return RunFilter();
  }
};

TEST_F(MovingWindowSpectrumTest, WindowWidthAndResamplingSetTheFrequencyCount) {
  const std::string input = Input(3, 100, Wave);
  struct Case {
    float width;  // ns
    int32_t resampling;
    int32_t frequencies;
  };
  // Below two samples acts as two; beyond twice the trace (200) as 200; factor 3 as 4.
  const Case cases[] = {{0.4F, 1, 1}, {16, 1, 8}, {16, 2, 16}, {16, 3, 32}, {1000, 1, 128}};
  // The width in samples times the factor is raised to a power of two, and half of that is the
  // number of frequencies: 16 * 2 = 32 gives 16, 16 * 3 = 48 goes to 64 and gives 32, and 200 goes
  // to 256 and gives 128.
  for (const Case& c : cases) {
    ASSERT_FALSE(Spectra(input, {0, c.width, 1, 1, 100}, c.resampling).failed) << prompter_.LastMessageText();
    EXPECT_EQ(ReadOutput().size(), static_cast<size_t>(c.frequencies)) << c.width << " ns, factor " << c.resampling;
    // Samples of 1 ns mean a sampling frequency of 1000 MHz, divided here by the transform length:
    // 8 frequencies come from 16 points, 62.5 MHz apart.
    EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1000.0F / (2 * c.frequencies));
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 101) << "windows on samples 1..100 and one slot more";
  }
}

TEST_F(MovingWindowSpectrumTest, WindowsAreCentredOnTheMultiplesOfTheStepWithinTheRange) {
  // A single spike at sample 8: of windows of 4 samples centred on 4, 8 and 12 only the second
  // reaches it; slot 4 of the four has no window.
  const std::string input = Input(2, 20, [](int32_t, int32_t s) { return s == 8 ? 50.0F : 0.0F; });
  // Width and step are both 4, so neighbouring windows don't overlap and the spike can show up in
  // one slot only.
  ASSERT_FALSE(Spectra(input, {0, 4, 4, 1, 12}).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(shell::FileHeader.NumberOfSamples, 4);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 4);
  EXPECT_EQ(shell::FileHeader.StartTime, 0);
  // Frequencies 0 (always 0) and a quarter of the sampling frequency.
  ASSERT_EQ(output.size(), 2U);
  EXPECT_EQ(output[0].samples, std::vector<float>(4, 0.0F));
  EXPECT_EQ(output[1].samples[0], 0);
  // A spike holds all frequencies alike, so the window that contains it must give a value at 250
  // MHz, a quarter of 1000 MHz.
  EXPECT_GT(output[1].samples[1], 0);
  EXPECT_EQ(output[1].samples[2], 0);
  EXPECT_EQ(output[1].samples[3], 0);
}

TEST_F(MovingWindowSpectrumTest, TheFrequencyUnitFollowsTheTimeUnit) {
  struct Case {
    const char* time;
    const char* frequency;
  };
  // The unit is a thousandth of the reciprocal time unit, in line with the factor 1000 in the
  // frequency step: 1/ns is 1000 MHz, 1/ms is 1000 Hz. The micro sign is the single byte B5, and
  // the escape ends there because s is no hex digit.
  for (const Case c : {Case{"ms", "HZ"}, Case{"ns", "MHZ"}, Case{"MSEC", "HZ"}, Case{"\xB5s", "KHZ"}}) {
    // Set before Input is called, so that the input file is written with this unit.
    shell::FileHeader.TimeDimension = c.time;
    const std::string input = Input(2, 32, Wave);
    ASSERT_FALSE(Spectra(input, {0, 8, 1, 1, 32}).failed) << prompter_.LastMessageText();
    ReadOutput();
    EXPECT_EQ(shell::FileHeader.DistanceDimension, c.frequency) << c.time;
  }
}

TEST_F(MovingWindowSpectrumTest, TheSpectralPeakOfAChirpFollowsItsFrequency) {
  // 50 MHz at 0 ns rising to 300 MHz at 1024 ns.
  const auto frequencyAt = [](double ns) { return 50 + 250 * ns / 1024; };
  const std::string input = Input(1, 1024, [](int32_t, int32_t s) {
    const double ns = s - 1;
    // The frequency is the derivative of the phase, so the quadratic term has half the slope, 125
    // instead of 250. Dividing by 1000 turns MHz times ns into cycles. At 512 ns the frequency is
    // 50 + 125 = 175 MHz.
    return static_cast<float>(100 * std::sin(2 * M_PI * (50 * ns + 125 * ns * ns / 1024) / 1000));
  });
  ASSERT_FALSE(Spectra(input, {0, 128, 64, 64, 960}).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  const double df = shell::FileHeader.TraceIncrement;
  ASSERT_EQ(output.size(), 64U);
  for (int32_t slot = 1; slot <= shell::FileHeader.NumberOfSamples; ++slot) {
    size_t peak = 0;
    for (size_t f = 0; f < output.size(); ++f) {
      // The strict comparison keeps the lowest frequency among equal values.
      if (output[f].samples[slot - 1] > output[peak].samples[slot - 1]) peak = f;
    }
    const double centre = shell::FileHeader.StartTime + (slot - 1) * shell::FileHeader.TimeIncrement;
    // The step df is 1000 / 128 = 7.8 MHz. Within a window of 128 ns the chirp rises by 31.25 MHz,
    // about 15.6 to either side of the centre, which is the tolerance of two steps.
    EXPECT_NEAR(static_cast<double>(peak) * df, frequencyAt(centre), 2 * df) << "window at " << centre << " ns";
  }
}

TEST_F(MovingWindowSpectrumTest, EachTraceSeparatelyWritesOneProfilePerTraceWithTheInputsHistoryAndTheStep) {
  // Entered before Input so that it becomes part of the input's history; the step must then add
  // itself at index 2 and leave this entry alone.
  shell::FileHeader.ProcessingHistory[1].StepName = "running average";
  // Unlike Wave this has no phase shift between traces, so their spectra differ by the factor t
  // alone and the peaks can be compared as ratios.
  const std::string input = Input(8, 64, [](int32_t t, int32_t s) { return static_cast<float>(std::sin(s * 0.9) * 100 * t); });
  PrepareStep(input, "mov.window spectrum");
  Step().FloatParams[P::WindowWidth] = 16;
  Step().FloatParams[P::EveryNthSample] = 4;
  Step().FloatParams[P::StartTime] = 1;
  Step().FloatParams[P::EndTime] = 64;
  Step().IntParams[P::EachTraceSeparately] = 1;
  Step().IntParams[TraceRangeParams::Limited] = 1;
  Step().IntParams[TraceRangeParams::First] = 5;
  Step().IntParams[TraceRangeParams::Last] = 7;
  prompter_.QueueText("A");
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  // The base name is asked for once, not once per trace.
  EXPECT_EQ(prompter_.TextPrompts().size(), 1U);

  std::vector<float> peaks;
  for (const char* name : {"A0005", "A0006", "A0007"}) {
    // The output names are pointed at one profile after the other, as ReadOutput reads the file
    // named there. The name is the base followed by the trace number in four digits.
    shell::Globals.OutputFileName = PathOf(std::string("PROCDATA/") + name + ".00T");
    shell::FileHeader.OutputHeaderFileName = PathOf(std::string("PROCDATA/") + name + ".00R");
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 8U) << name;
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "running average") << name;
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[2].StepName, "mov.window spectrum") << name;
    EXPECT_TRUE(shell::FileHeader.ProcessingHistory[3].StepName.Empty()) << name;
    float peak = 0;
    for (const OutputTrace& trace : output) peak = std::max(peak, *std::max_element(trace.samples.begin(), trace.samples.end()));
    peaks.push_back(peak);
  }
  // Traces 4 and 8 lie just outside the range 5 to 7, so a bound that is off by one would leave
  // one of these files.
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/A0004.00T")));
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/A0008.00T")));
  // Trace t's amplitudes are t times those of one wave: each profile holds its own trace.
  EXPECT_NEAR(peaks[1] / peaks[0], 6.0 / 5, 0.05);
  // Neighbouring traces differ by 0.2 in this ratio, so a tolerance of 0.05 still tells them
  // apart.
  EXPECT_NEAR(peaks[2] / peaks[0], 7.0 / 5, 0.05);
}

TEST_F(MovingWindowSpectrumTest, ABaseNameWithAFolderIsRefusedAndACancelWritesNothing) {
  const std::string input = Input(3, 64, Wave);
  // Both kinds of slash are refused on every platform, and so is a bare \"..\", which has no
  // separator but names a folder.
  for (const char* name : {"../A", "sub/A", "a\\b", ".."}) {
    PrepareStep(input, "mov.window spectrum");
    Step().FloatParams[P::WindowWidth] = 16;
    Step().FloatParams[P::EveryNthSample] = 4;
    Step().FloatParams[P::StartTime] = 1;
    Step().FloatParams[P::EndTime] = 64;
    Step().IntParams[P::EachTraceSeparately] = 1;
    prompter_.QueueText(std::string(name));
    EXPECT_TRUE(RunFilter().failed) << name;
    EXPECT_EQ(prompter_.LastMessageText(),
              "entered filename must not contain a folder - please change filename for filesplitting");
  }
  PrepareStep(input, "mov.window spectrum");
  Step().IntParams[P::EachTraceSeparately] = 1;
  // The refusals above have left messages, so the count is compared before and after instead of
  // expecting an empty list.
  const size_t messages = prompter_.Messages().size();
  prompter_.QueueText(std::nullopt);
  // A cancelled prompt ends the step quietly: it is no failure and brings no message.
  EXPECT_FALSE(RunFilter().failed);
  EXPECT_EQ(prompter_.Messages().size(), messages);
  // Checked at the end, this covers the refused names as well as the cancel.
  EXPECT_TRUE(std::filesystem::is_empty(PathOf("PROCDATA")));
}

}  // namespace
}  // namespace processing::steptest
