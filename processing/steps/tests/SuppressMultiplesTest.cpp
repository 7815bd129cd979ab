// "suppress multiples": the passes over the primary and its multiples, what the step leaves
// behind and what it restores, and its refusals.
#include "processing/steps/SuppressMultiples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/SubSequenceFixture.h"

namespace processing::steptest {
namespace {

using P = SuppressMultiplesParams;

// Samples run from 0 to 159 ns. The latest event, the second multiple at trace 30, lies at 3 *
// 34.5 = 103.5 ns, so every wavelet fits in the section.
constexpr int32_t kTraces = 30;
constexpr int32_t kSamples = 160;

// The primary's time at trace t (ns; sample s lies at s - 1).
double PrimaryTime(int32_t t) { return 20 + 0.5 * (t - 1); }

// A Gaussian of height 1000 that falls to about 368 at 2 ns from the centre and to about 2 at 5
// ns, so a window of 5 ns to either side holds nearly all of it.
float Wavelet(double time, double centre) {
  const double x = (time - centre) / 2;
  return static_cast<float>(1000 * std::exp(-x * x));
}

// The primary, its first multiple at twice its times (half as strong) and its second at three
// times (a quarter).
float Multiples(int32_t t, int32_t s) {
  const double time = s - 1;
  // At trace 1 the peaks are 1000 at 20 ns, 500 at 40 ns and 250 at 60 ns. Events are at least 20
  // ns apart, so each can be measured without its neighbours.
  return Wavelet(time, PrimaryTime(t)) + Wavelet(time, 2 * PrimaryTime(t)) / 2 + Wavelet(time, 3 * PrimaryTime(t)) / 4;
}

class SuppressMultiplesTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    platform::CreateFolder(PathOf("LINEDATA"));
  }
  // LINEDATA/<name>.PCK with the primary's time at every trace.
  static void SavePrimaryPicks(const std::string& name) {
    picks::TotalLineGraphRecord set;
    for (int32_t t = 1; t <= kTraces; ++t) {
      picks::LineGraphValueRecord pick;
      // Distance and trace number must match the headers that Input() writes, so that picks and
      // traces describe the same places.
      pick.Distance = t - 1;
      pick.Time = PrimaryTime(t);
      pick.TraceNumber = t;
      set.LineGraphValues.push_back(pick);
    }
    int32_t count = kTraces;
    bool failed = false;
    picks::SavePickFile(count, set, failed, name);
    // A fatal assertion needs a void function and leaves just this helper; the calling test
    // carries on after it.
    ASSERT_FALSE(failed);
  }
  std::string Input() {
    return WriteProfile("LINE1.DAT", {kTraces, kSamples, 3, 1.0F, 1.0F, 0.0},
                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.TraceNumber = t;
                          header.Distance = static_cast<float>(t - 1);
                          for (int32_t s = 1; s <= kSamples; ++s) samples[s] = Multiples(t, s);
                        });
  }
  // The step with a window 10 ns long from 5 ns before the picks, over the narrowest average.
  RunResult Suppress(const std::string& input, float multiples, bool primary) {
    Prepare(input, "suppress multiples");
    Step().IntParams[P::PrimaryPhase] = primary ? 1 : 0;
    Step().FloatParams[P::TimeRange] = 10;
    // Half of the range, so the pick sits in the middle of the window: a pick at 20 ns gives 15 to
    // 25 ns.
    Step().FloatParams[P::TimeLag] = 5;
    Step().FloatParams[P::Multiples] = multiples;
    Step().FloatParams[P::Traces] = 0;
    return Run();
  }
  // The largest amplitude of trace t of `traces` within 3 ns of `time`.
  static float PeakNear(const std::vector<OutputTrace>& traces, int32_t t, double time) {
    // Absolute values are compared, so a remainder of either sign counts.
    float peak = 0;
    const std::vector<float>& s = traces[static_cast<size_t>(t - 1)].samples;
    // Index i holds the time i ns, as sample s lies at s - 1. There is no bounds check: callers
    // must keep the time at least 3 ns inside the section.
    for (int32_t i = static_cast<int32_t>(time) - 3; i <= static_cast<int32_t>(time) + 3; ++i) {
      peak = std::max(peak, std::fabs(s[static_cast<size_t>(i)]));
    }
    return peak;
  }
};

TEST_F(SuppressMultiplesTest, TheMultiplesLoseTheirAmplitudeAndThePrimaryStaysUnlessAsked) {
  const std::string input = Input();
  SavePrimaryPicks("LINE1");
  for (const bool primary : {false, true}) {
    SCOPED_TRACE(primary ? "with the primary" : "without the primary");
    ASSERT_FALSE(Suppress(input, 2, primary).failed) << prompter_.LastMessageText();
    // Checked apart from the result, because a cancelled run can end without being reported as
    // failed.
    ASSERT_FALSE(platform::CancelProcessing) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), static_cast<size_t>(kTraces));
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, kSamples);
    // Odd traces have primary times in whole ns (22, 27 and 32), so the peaks fall exactly on
    // samples.
    for (const int32_t t : {5, 15, 25}) {
      EXPECT_LT(PeakNear(output, t, 2 * PrimaryTime(t)), 0.2 * 500) << "first multiple, trace " << t;
      EXPECT_LT(PeakNear(output, t, 3 * PrimaryTime(t)), 0.2 * 250) << "second multiple, trace " << t;
      if (primary) {
        EXPECT_LT(PeakNear(output, t, PrimaryTime(t)), 0.2 * 1000) << "primary, trace " << t;
      } else {
        // Without the primary phase at least 900 of its 1000 must survive.
        EXPECT_GT(PeakNear(output, t, PrimaryTime(t)), 0.9 * 1000) << "primary, trace " << t;
      }
    }
    const shell::ProcessingStepRecord& entry = shell::FileHeader.ProcessingHistory[1];
    EXPECT_EQ(entry.StepName, "suppress multiples");
    EXPECT_EQ(static_cast<float>(entry.FloatParams[P::TimeRange]), 10.0F) << "the user's parameters";
    EXPECT_EQ(static_cast<float>(entry.FloatParams[P::Multiples]), 2.0F);
    EXPECT_EQ(entry.IntParams[P::PrimaryPhase], primary ? 1 : 0);
    // However many passes ran, the step adds a single history entry.
    EXPECT_TRUE(shell::FileHeader.ProcessingHistory[2].StepName.View().empty());
  }
}

TEST_F(SuppressMultiplesTest, TheStepLeavesNoScratchAndRestoresTheFlowAndTheCurrentPicks) {
  const std::string input = Input();
  SavePrimaryPicks("LINE1");
  SetUserFlow();
  // Three picks with a marker time of 77 differ from the 30 in the file, so picks left over from
  // the step would show in the count or the time.
  picks::PickSets.ActLineGraph.LineGraphValues.assign(3, picks::LineGraphValueRecord{});
  picks::PickSets.ActLineGraph.LineGraphValues[1].Time = 77;
  picks::PickSets.ActLineGraphPointCount = 3;
  ASSERT_FALSE(Suppress(input, 1, false).failed) << prompter_.LastMessageText();
  ExpectUserFlow();
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 3);
  EXPECT_EQ(static_cast<double>(picks::PickSets.ActLineGraph.LineGraphValues[1].Time), 77);
  EXPECT_TRUE(ScratchPairsLeft().empty());
  // The exact listing also catches pick files the step might leave beside the saved one.
  EXPECT_EQ(platform::FindEntries(PathOf("LINEDATA"), "*"), std::vector<std::string>{"LINE1.PCK"});
}

TEST_F(SuppressMultiplesTest, InsideAFlowThePicksOfTheFlowsInputAreTaken) {
  const std::string input = Input();
  // No LINE1.PCK exists here, so the run can succeed only with picks found by the name of the
  // flow's input.
  SavePrimaryPicks("SURVEY");
  Sequence.SequenceRunning = true;
  Sequence.SequenceInputFile = PathOf("SURVEY.DAT");
  ASSERT_FALSE(Suppress(input, 1, false).failed) << prompter_.LastMessageText();
  ASSERT_FALSE(platform::CancelProcessing) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), static_cast<size_t>(kTraces));
  EXPECT_LT(PeakNear(output, 15, 2 * PrimaryTime(15)), 0.2 * 500);
  EXPECT_EQ(Sequence.SequenceInputFile, PathOf("SURVEY.DAT"));
}

TEST_F(SuppressMultiplesTest, ANumberOfMultiplesThatRunsNoPassOrMissingPicksGiveNoOutput) {
  const std::string input = Input();
  SavePrimaryPicks("LINE1");
  // The picks are present, so the count of 0 alone causes this refusal.
  EXPECT_TRUE(Suppress(input, 0, false).failed);
  EXPECT_EQ(prompter_.LastMessageText(), "nr. of multiples must be at least 1");
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));

  // Now the count is valid and the picks are gone, which isolates the second cause.
  platform::DeleteFile(PathOf("LINEDATA/LINE1.PCK"));
  EXPECT_TRUE(Suppress(input, 1, false).failed);
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
  EXPECT_TRUE(ScratchPairsLeft().empty());
}

}  // namespace
}  // namespace processing::steptest
