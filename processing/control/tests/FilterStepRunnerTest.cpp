#include "processing/control/FilterStepRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/control/tests/TraceRunFixture.h"
#include "shell/profile/ProcessingHistory.h"

namespace processing::runtest {
namespace {

class FilterStepRunnerTest : public TraceRunTest {
 protected:
  RunResult RunFilter() {
    RunResult result;
    bool rescale = false;
    RunFilterProcessingStep(result.failed, platform::CancelProcessing, result.handled, rescale, true, true, filter_);
    return result;
  }
  static void PrepareFilter(const std::string& input, const std::string& name) {
    Prepare(input, name);
    Step().MenuCode = shell::FilterWindowMenuCode;
  }
  FilterRunOptions filter_;
};

float Ramp(int32_t t, int32_t s) { return static_cast<float>(t * 100 + s); }

TEST_F(FilterStepRunnerTest, AMedianThresholdFromASlopeOver100PercentRecordsTheLimit) {
  const std::string input = Input(6, 8, [](int32_t t, int32_t s) { return s == 4 ? 50.0F : static_cast<float>(t); });
  PrepareFilter(input, "medianfilter");
  Step().FloatParams[WindowFilterParams::WindowLength] = 3;
  Step().FloatParams[WindowFilterParams::SlopePercent] = 150;
  const RunResult result = RunFilter();
  ASSERT_TRUE(result.handled);
  ASSERT_FALSE(result.failed);
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 6U);
  const shell::ProcessingStepRecord& entry = shell::FileHeader.ProcessingHistory[1];
  EXPECT_EQ(entry.StepName, "medianfilter");
  EXPECT_EQ(entry.FloatParams[WindowFilterParams::SlopePercent], 100);
  EXPECT_FLOAT_EQ(entry.FloatParams[WindowFilterParams::JumpThreshold], 49)
      << "the largest neighbour difference (50 - 1) at 100 percent";
  EXPECT_EQ(entry.MenuCode, shell::FilterWindowMenuCode);
}

TEST_F(FilterStepRunnerTest, NamesOfOtherRunnersAndRoutineStepsWriteNothing) {
  const std::string input = Input(4, 8, Ramp);
  PrepareFilter(input, "XFlipProfile");
  EXPECT_FALSE(RunFilter().handled);
  PrepareFilter(input, "FD-migration");
  const RunResult routine = RunFilter();
  EXPECT_TRUE(routine.handled);
  EXPECT_TRUE(routine.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "processing step FD-migration is not available in this version");
  EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
}

// The wavelets of "shaping" and the external reference trace of "background removal" (mode
// 4) come from the filter window, which has none loaded here: both refuse before any file.
TEST_F(FilterStepRunnerTest, StepsWithoutTheirLoadedTracesAreRefused) {
  const std::string input = Input(4, 8, Ramp);
  const struct {
    const char* name;
    const char* message;
  } cases[] = {{"shaping", "no wavelets for the shaping filter loaded"},
               {"background removal", "no external reference trace loaded"}};
  for (const auto& c : cases) {
    PrepareFilter(input, c.name);
    Step().IntParams[BackgroundRemovalParams::RangeChoice] = 4;
    const RunResult result = RunFilter();
    EXPECT_TRUE(result.handled) << c.name;
    EXPECT_TRUE(result.failed) << c.name;
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty()) << c.name;
  }
}

TEST_F(FilterStepRunnerTest, CrosscorrelationLeavesOutItsReferenceTraceUnlessKept) {
  const std::string input = Input(8, 10, Ramp);
  for (const auto& [keep, traces] : {std::pair{0, 7U}, std::pair{1, 8U}}) {
    PrepareFilter(input, "crosscorrelation");
    Step().FloatParams[1] = 0;  // the reference window 0 .. 4
    Step().FloatParams[2] = 4;
    Step().FloatParams[CrosscorrelationParams::ReferenceTrace] = 5;
    Step().IntParams[CrosscorrelationParams::KeepReferenceTrace] = keep;
    RunFilter();
    EXPECT_EQ(ReadOutput().size(), traces) << "keep " << keep;
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 10) << "max. time 0 keeps the sample count";
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].FloatParams[CrosscorrelationParams::ReferenceTrace], 5);
  }
}

TEST_F(FilterStepRunnerTest, ASpectrumHasHalfItsPointsInTheFrequencyUnit) {
  const std::string input = Input(2, 500, Ramp);
  for (const auto& [timeUnit, frequencyUnit] : {std::pair{"ns", "MHZ"}, std::pair{"ms", "HZ"}}) {
    PrepareFilter(input, "trace-spectrum");
    shell::FileHeader.TimeDimension = timeUnit;
    Step().FloatParams[TraceSpectrumParams::EndTime] = 499;
    Step().FloatParams[TraceSpectrumParams::MaxFrequency] = 1e6F;
    Step().IntParams[TraceSpectrumParams::FrequencyResampling] = 2;
    RunFilter();
    ASSERT_EQ(ReadOutput().size(), 2U);
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 512);
    EXPECT_EQ(shell::FileHeader.TimeDimension, frequencyUnit);
    EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 1000.0F / 1024);
  }
}

TEST_F(FilterStepRunnerTest, ResamplingUsesAPowerOfTwoRatioAndRefusesTooManySamples) {
  const std::string input = Input(2, 30, Ramp);
  PrepareFilter(input, "resampling");
  shell::FileHeader.TimeIncrement = 0.1F;
  Step().FloatParams[ResamplingParams::SampleInterval] = 0.3F;
  Step().IntParams[ResamplingParams::WorkingRange] = 1;
  RunFilter();
  ReadOutput();
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.4F);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 8);  // 30 * 0.1 / 0.4 = 7.5

  platform::DeleteFile(shell::Globals.OutputFileName);
  PrepareFilter(input, "resampling");
  Step().FloatParams[ResamplingParams::SampleInterval] = 0.0001F;
  Step().IntParams[ResamplingParams::WorkingRange] = 0;
  const RunResult refused = RunFilter();
  EXPECT_TRUE(refused.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "resulting number of samples too big: 300000 - the most are 65500");
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 30) << "the header globals are the input's again";
}

TEST_F(FilterStepRunnerTest, PhaseOfA16BitProfileIsWrittenAsFloats) {
  const std::string input = Input(2, 16, Ramp, shell::DataFormatNew16Bit);
  PrepareFilter(input, "instant.phase/2Pi");
  RunFilter();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 2U);
  EXPECT_EQ(shell::FileHeader.DataFormat, shell::DataFormatNewFloat);
  EXPECT_EQ(shell::FileHeader.ValueDimension, "PHASE");
  const bool fractional = std::any_of(output[0].samples.begin(), output[0].samples.end(),
                                      [](float x) { return x != std::nearbyint(x); });
  EXPECT_TRUE(fractional) << "phases kept as reals";
}

TEST_F(FilterStepRunnerTest, BackgroundRemovalCopiesTracesOutsideTheRangeAndZeroTraces) {
  const std::string input = Input(6, 4, [](int32_t t, int32_t) { return t == 2 ? 0.0F : static_cast<float>(t); });
  PrepareFilter(input, "background removal");
  Step().FloatParams[BackgroundRemovalParams::StartTime] = 0;
  Step().FloatParams[BackgroundRemovalParams::EndTime] = 3;
  Step().FloatParams[BackgroundRemovalParams::StartDistance] = 2;  // distances of traces 3..5
  Step().FloatParams[BackgroundRemovalParams::EndDistance] = 4;
  Step().IntParams[BackgroundRemovalParams::RangeChoice] = 3;
  RunFilter();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 6U);
  EXPECT_EQ(FirstSamples(output), (std::vector<float>{1, 0, -1, 0, 1, 6})) << "mean of traces 3..5 is 4";
}

TEST_F(FilterStepRunnerTest, TheScanEditionDrawsNoPreviewButShowsProgress) {
  const std::string input = Input(100, 4, Ramp);
  int drawn = 0;
  filter_.DrawPreviewTrace = [&drawn](const FilterArray&) { ++drawn; };
  PrepareFilter(input, "absolute");
  RunFilter();
  EXPECT_EQ(drawn, 2);
  filter_.MainFormName = "Snv3DScanForm";
  PrepareFilter(input, "absolute");
  progress_ = {};
  RunFilter();
  EXPECT_EQ(drawn, 2);
  EXPECT_EQ(progress_.Positions(), (std::vector<int>{50, 100}));
}

// Stand-alone steps worked on several traces at once give the profile of one trace after the
// other, byte for byte: over more traces than one batch holds, in both number formats, and with
// the trace range of "multiplication", whose trace numbers run on across the batches. The
// preview gets the input trace it shows.
TEST_F(FilterStepRunnerTest, SeveralTracesAtOnceGiveTheProfileOfOneAfterTheOther) {
  struct Case {
    const char* name;
    int32_t format;
  };
  const Case cases[] = {{"meanfilter", 3}, {"meanfilter", 2}, {"medianfilter", 3}, {"multiplication", 3}};
  const auto sample = [](int32_t t, int32_t s) {
    return std::round(300.0F * std::sin(0.37F * s + 0.011F * t) * static_cast<float>(1 + s % 7));
  };
  std::vector<float> drawn;
  filter_.DrawPreviewTrace = [&drawn](const FilterArray& trace) { drawn.assign(trace.begin() + 1, trace.begin() + 42); };
  for (const Case& c : cases) {
    const std::string input = Input(9000, 40, sample, c.format);
    std::string outputs[2];
    for (const bool atOnce : {false, true}) {
      PrepareFilter(input, c.name);
      Step().FloatParams[WindowFilterParams::WindowLength] = 5;  // samples, or the factor of multiplication
      Step().FloatParams[ArithmeticParams::StartTime] = 0;       // multiplication: times 0 .. 100
      Step().FloatParams[ArithmeticParams::EndTime] = 100;
      Step().IntParams[TraceRangeParams::Limited] = 1;  // not all traces: 10 .. 8500
      Step().IntParams[TraceRangeParams::First] = 10;
      Step().IntParams[TraceRangeParams::Last] = 8500;
      filter_.TracesAtOnce = atOnce;
      ASSERT_FALSE(RunFilter().failed) << c.name;
      outputs[atOnce] = Contents(PathOf("PROCDATA/LINE1.00T")) + Contents(PathOf("PROCDATA/LINE1.00R"));
    }
    EXPECT_EQ(outputs[0].size(), outputs[1].size()) << c.name << " " << c.format;
    EXPECT_TRUE(outputs[0] == outputs[1]) << c.name << " " << c.format;
    ASSERT_EQ(drawn.size(), 41U);
    EXPECT_EQ(drawn[0], sample(9000, 1)) << "the last trace shown is input trace 9000";
    EXPECT_EQ(drawn[40], 0) << "cleared beyond the input samples";
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 9000U) << c.name;
    EXPECT_EQ(output[8999].number, 9000);
    if (std::string_view(c.name) == "multiplication") {
      EXPECT_EQ(output[8499].samples[2], 5 * sample(8500, 3)) << "inside the range";
      EXPECT_EQ(output[8600].samples[2], sample(8601, 3)) << "outside the range";
    }
  }
}

}  // namespace
}  // namespace processing::runtest
