// The quick-2D edition's fixed filter set: the records it builds in their fixed order, the
// exchange of dewow and first-arrival correction, the topography file, the part extraction, the
// restore from a processing history and the reset to the line's defaults.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/QuickFilterSet.h"
#include "platform/testing/SharedStateTest.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"

namespace analysis {
namespace {

// The builder writes its result into shared global state, not into a return value: records go to
// processing::Sequence, the extracted range to shell::EditValues and the file to
// processing::TopographyFileName. The helpers here read it back from there, and the base class is
// the one meant for tests on such state.
class QuickFilterSetTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    // A line of 21 traces from x 10 at 0.5, 101 samples of 0.2 from t 2, f 100.
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // These values fix the numbers expected below: the last sample is at 2 + 100 * 0.2 = 22, the
    // last trace at 10 + 20 * 0.5 = 20. The time range of 20.2 is 101 * 0.2, so it is one interval
    // longer than the distance between first and last sample.
    h.NumberOfTraces = 21;
    h.NumberOfSamples = 101;
    h.TimeIncrement = 0.2F;
    h.TimeRange = 20.2F;
    h.StartTime = 2;
    h.ProfileStart = 10;
    h.XStart = 10;
    h.TraceIncrement = 0.5F;
    h.NominalFrequency = 100;
  }
  // The names of the built flow, entries 1..SequenceStepCount.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    // The flow counts from 1, and records beyond SequenceStepCount are not part of it even if they
    // still hold something.
    for (int32_t i = 1; i <= processing::Sequence.SequenceStepCount; ++i) {
      names.push_back(Step(i).StepName.Str());
    }
    return names;
  }
  // The reference points into the shared flow, so a later Build changes what it shows.
  static const shell::ProcessingStepRecord& Step(int32_t i) {
    return processing::Sequence.SequenceList[static_cast<std::size_t>(i)];
  }
  static std::vector<float> Floats(const shell::ProcessingStepRecord& step) {
    return {step.FloatParams[1], step.FloatParams[2], step.FloatParams[3], step.FloatParams[4]};
  }
  static std::vector<int> Ints(const shell::ProcessingStepRecord& step) {
    return {step.IntParams[1], step.IntParams[2], step.IntParams[3], step.IntParams[4]};
  }
  // The callback stands in for the file question: it hands back the given name, where an empty one
  // means cancelled, and counts how often it was asked. The 500 is the largest amplitude, which
  // the first-arrival threshold is derived from.
  void Build(const QuickFilterSet& set, const std::string& topography = "") {
    // The count goes back to 0 so that each build starts at record 1; a test can then build
    // several times without the flows running on from each other.
    processing::Sequence.SequenceStepCount = 0;
    BuildQuickFlow(set, 500, [&] {
      ++topographyQuestions_;
      return topography;
    });
  }
  int topographyQuestions_ = 0;
};

TEST_F(QuickFilterSetTest, EveryFilterTickedBuildsTheFixedOrderWithItsParameters) {
  QuickFilterSet set;
  Build(set);
  EXPECT_EQ(processing::Sequence.SequenceStepCount, 0) << "all off: an empty flow";

  // Designated initialisers must follow the order in which the members are declared, so a member
  // moved in the struct has to move here as well. Members not named keep their defaults.
  set = {.SubtractDCShift = true, .DCShiftWindow = 5, .StackTraces = true, .StackTraceCount = 3,
         .StaticCorrection = true, .StaticMode = QuickStaticMode::MaxPhase, .StaticUseMean = true,
         .StaticStartTime = 4, .StaticEndTime = 9, .StaticNegative = true, .SubtractMean = true, .DewowWindow = 15,
         .TimeCut = true, .TimeCutRange = 12, .Compress = true, .CompressX = 2, .CompressY = 3,
         .GainFunction = true, .GainStartTime = 1, .GainLinear = 2, .GainDamping = 3, .GainMaximum = 400,
         .Bandpass = true, .BandpassLower = 25, .BandpassUpper = 400, .BackgroundRemoval = true,
         .RunAverage = true, .RunAverageTraces = 5, .SubAverage = true, .SubAverageTraces = 7,
         .FKMigration = true, .FKVelocity = 0.1F, .CorrectTopography = true, .TopographyVelocity = 0.12F,
         .XFlipProfile = true, .ExtractDataPart = true, .ExtractFirstTrace = 3, .ExtractLastTrace = 9};
  Build(set, "/proj/top1.txt");
  // Fifteen switches give sixteen records, because the static correction produces two: its own
  // step early on and "move starttime" after the band-pass. The order does not follow the struct:
  // XFlipProfile stands near its end and comes first in the flow.
  const std::vector<std::string> order = {
      "XFlipProfile",       "subtract-DC-shift",   "stack traces",  "correct max. phase",   "subtract-mean(dewow)",
      "time cut",           "compress",            "gain function", "bandpassfrequency",    "move starttime",
      "background removal", "running average",     "subtracting average", "extract_2D",   "fk migration (Stolt)",
      "correct 3Dtopography"};
  ASSERT_EQ(Names(), order);
  struct Expected {
    int16_t menuCode;
    std::vector<int> ints;
    std::vector<float> floats;
  };
  // The time of the last of 101 samples: 100 intervals after the start time, so 22 and not 22.2.
  const float lastTime = 2 + 100 * 0.2F;
  // Several parameters are derived and not copied. The DC-shift window of 5 becomes the interval 2
  // to 7, averaging steps receive the times 2 to 22, background removal also gets the coordinates
  // 10 to 20, and the migration takes the time range 20.2.
  const Expected expected[] = {
      {10, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {0, {0, 0, 0, 0}, {2, 7, 0, 0}},
      {0, {0, 0, 0, 0}, {3, 2, lastTime, 0}},
      {10, {-1, 2, 2, 1}, {4, 9, 0.2F, 0}},
      {0, {0, 0, 0, 0}, {15, 0, 0, 0}},
      {10, {0, 0, 0, 0}, {12, 0, 0, 0}},
      {0, {0, 0, 0, 0}, {2, 3, 1, 1}},
      {10, {0, 0, 0, 0}, {1, 2, 3, 400}},
      {0, {2, 2, 0, 0}, {0, 25, 400, 0}},
      {10, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {0, {0, 0, 0, 0}, {2, lastTime, 10, 20}},
      {0, {0, 0, 0, 0}, {5, 2, lastTime, 0}},
      {0, {0, 0, 0, 0}, {7, 2, lastTime, 0}},
      {10, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {0, {1, 0, 0, 0}, {1, 0.1F, 0, 20.2F}},
      {10, {0, 0, 0, 0}, {0, 0, 0, 0.12F}},
  };
  for (int32_t i = 1; i <= 16; ++i) {
    SCOPED_TRACE(order[static_cast<size_t>(i - 1)]);
    // The expected table counts from 0 while the flow counts from 1, hence the shift.
    const Expected& e = expected[i - 1];
    EXPECT_EQ(Step(i).MenuCode, e.menuCode);
    EXPECT_EQ(Ints(Step(i)), e.ints);
    const std::vector<float> floats = Floats(Step(i));
    // The floats are compared one by one with a tolerance, since sums such as 2 + 100 * 0.2F are
    // not exact in single precision.
    for (size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(floats[k], e.floats[k]) << k + 1;
    for (size_t k = 1; k <= 4; ++k) EXPECT_EQ(Step(i).ParamUsed[k], 0);
  }
  // The extracted part travels through the edit-value table; the topography file is kept.
  EXPECT_EQ(shell::EditValues.Count, 1);
  EXPECT_EQ(shell::EditValues.TraceNumbers[1], 3);
  // The last trace is carried as a float in the value belonging to the first trace, so one table
  // entry holds the whole range.
  EXPECT_EQ(shell::EditValues.Values[1], 9.0F);
  EXPECT_EQ(processing::TopographyFileName, "/proj/top1.txt");
  // The name is asked for once per build, so a user would see a single file question.
  EXPECT_EQ(topographyQuestions_, 1);
}

TEST_F(QuickFilterSetTest, StaticCorrectionModesAndTheDewowExchange) {
  struct Case {
    QuickStaticMode mode;
    bool dewow;
    bool dewowBeforeStatic;
    std::vector<std::string> names;
  };
  // The exchange flag matters only for FirstArrival with dewow on. MaxPhase keeps its correction
  // ahead of dewow even with the flag set, and ReadStartTime has no correction step to exchange,
  // leaving just "move starttime", which stays last in every row.
  const Case cases[] = {
      {QuickStaticMode::ReadStartTime, false, false, {"move starttime"}},
      {QuickStaticMode::FirstArrival, false, false, {"correct max. phase", "move starttime"}},
      {QuickStaticMode::MaxPhase, false, false, {"correct max. phase", "move starttime"}},
      {QuickStaticMode::FirstArrival, true, false, {"correct max. phase", "subtract-mean(dewow)", "move starttime"}},
      {QuickStaticMode::FirstArrival, true, true, {"subtract-mean(dewow)", "correct max. phase", "move starttime"}},
      {QuickStaticMode::MaxPhase, true, true, {"correct max. phase", "subtract-mean(dewow)", "move starttime"}},
      {QuickStaticMode::ReadStartTime, true, true, {"subtract-mean(dewow)", "move starttime"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.names));
    QuickFilterSet set{.StaticCorrection = true, .StaticMode = c.mode, .SubtractMean = c.dewow, .DewowWindow = 15};
    set.DewowBeforeStatic = c.dewowBeforeStatic;
    Build(set);
    EXPECT_EQ(Names(), c.names);
  }
  // First arrival: a tenth of the largest amplitude, 1.5 times the nominal frequency, the
  // "use mean" choice.
  QuickFilterSet set{.StaticCorrection = true, .StaticMode = QuickStaticMode::FirstArrival, .StaticUseMean = false};
  Build(set);
  EXPECT_EQ(Ints(Step(1)), (std::vector<int>{0, 2, 0, 1}));
  // The threshold is 500 / 10 = 50 from the amplitude given to Build, the frequency 1.5 * 100 =
  // 150 from the header, and 0.2 is the sample interval.
  EXPECT_EQ(Floats(Step(1)), (std::vector<float>{50, 150, 0.2F, 0}));
}

TEST_F(QuickFilterSetTest, ACancelledTopographyFileTakesItsRecordOffAgain) {
  QuickFilterSet set{.RunAverage = true, .CorrectTopography = true, .TopographyVelocity = 0.1F};
  // A recognisable old name is planted, so that a cancelled question which overwrote it would be
  // noticed.
  processing::TopographyFileName = "before";
  Build(set, "");
  EXPECT_EQ(Names(), std::vector<std::string>{"running average"});
  // Names() stops at the step count and could not see a leftover, so the slot behind the last step
  // is checked directly: it has to be empty as well as uncounted.
  EXPECT_TRUE(Step(2).StepName.Empty());
  EXPECT_EQ(processing::TopographyFileName, "before");
  EXPECT_EQ(topographyQuestions_, 1);
}

TEST_F(QuickFilterSetTest, PartExtractionUpdatesTheStartCoordinateOnlyWhenAskedAndOnlyForward) {
  struct Case {
    bool update;
    int32_t first;
    double xStartBefore;
    float recordedStart;
    double xStartAfter;
  };
  // Trace 5 of a line starting at 10 with 0.5 between traces lies at 10 + 4 * 0.5 = 12. Without
  // the update nothing is recorded and the start stays. With it, 10 moves on to 12, but a start
  // already at 15 is not pulled back, although the record still carries 12.
  for (const Case& c : {Case{false, 5, 10, 0, 10}, Case{true, 5, 10, 12, 12}, Case{true, 5, 15, 12, 15}}) {
    SCOPED_TRACE(c.xStartBefore);
    // Build may change this global, so every case sets its own starting value first.
    shell::FileHeader.XStart = c.xStartBefore;
    QuickFilterSet set{.ExtractDataPart = true, .ExtractFirstTrace = c.first, .ExtractLastTrace = 11,
                       .ExtractUpdateCoordinates = c.update};
    Build(set);
    ASSERT_EQ(Names(), std::vector<std::string>{"extract_2D"});
    EXPECT_FLOAT_EQ(Step(1).FloatParams[1], c.recordedStart);
    EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, c.xStartAfter);
    EXPECT_EQ(shell::EditValues.TraceNumbers[1], c.first);
    // The range reaches the table whether or not the coordinates are updated.
    EXPECT_EQ(shell::EditValues.Values[1], 11.0F);
  }
}

TEST_F(QuickFilterSetTest, RestoreTicksWhatTheBuildAndTheStepsRecordedAndNeverUnticks) {
  // What the build wrote (as a project processing file keeps it) comes back as it was built.
  QuickFilterSet built{.SubtractDCShift = true, .DCShiftWindow = 5, .StackTraces = true, .StackTraceCount = 3,
                       .StaticCorrection = true, .StaticMode = QuickStaticMode::MaxPhase, .StaticUseMean = true,
                       .StaticStartTime = 4, .StaticEndTime = 9, .StaticNegative = true, .SubtractMean = true,
                       .DewowWindow = 15, .TimeCut = true, .TimeCutRange = 12, .Compress = true, .CompressX = 2,
                       .CompressY = 3, .GainFunction = true, .GainStartTime = 1, .GainLinear = 2,
                       .GainDamping = 3, .GainMaximum = 400, .Bandpass = true, .BandpassLower = 25,
                       .BandpassUpper = 400, .BackgroundRemoval = true, .RunAverage = true,
                       .RunAverageTraces = 5, .SubAverage = true, .SubAverageTraces = 7, .FKMigration = true,
                       .FKVelocity = 0.1F, .CorrectTopography = true, .TopographyVelocity = 0.12F,
                       .XFlipProfile = true, .ExtractDataPart = true, .ExtractFirstTrace = 3, .ExtractLastTrace = 9};
  Build(built, "/proj/top1.txt");
  QuickFilterSet restored;
  // The restore has to undo the derivations of the build: the DC-shift record holds 2 and 7, and
  // the window must come back as 5. The 2 passed in is the line's start time, the 21 its number of
  // traces.
  RestoreQuickFilterSet(processing::Sequence.SequenceList, 2, 21, restored);
  QuickFilterSet expected = built;
  expected.ExtractFirstTrace = 1;  // the history keeps no range: the whole line
  expected.ExtractLastTrace = 21;
  // The listed fields are turned into one string, so a single comparison covers them and a
  // mismatch prints both sides in full. Only members listed here are compared, so a new one has to
  // be added by hand.
  const auto fields = [](const QuickFilterSet& s) {
    std::ostringstream out;
    // Braces refuse a narrowing conversion to double from a variable that is a bool or an integer;
    // multiplying by 1.0 makes such members doubles first. Default stream precision also hides the
    // last digits of float rounding.
    for (double v : std::initializer_list<double>{
             1.0 * s.SubtractDCShift, s.DCShiftWindow, 1.0 * s.StackTraces, s.StackTraceCount,
             1.0 * s.StaticCorrection, 1.0 * static_cast<int>(s.StaticMode), 1.0 * s.StaticUseMean, s.StaticStartTime,
             s.StaticEndTime, 1.0 * s.StaticNegative, 1.0 * s.SubtractMean, s.DewowWindow, 1.0 * s.TimeCut,
             s.TimeCutRange, 1.0 * s.Compress, s.CompressX, s.CompressY, 1.0 * s.GainFunction, s.GainStartTime,
             s.GainLinear, s.GainDamping, s.GainMaximum, 1.0 * s.Bandpass, s.BandpassLower, s.BandpassUpper,
             1.0 * s.BackgroundRemoval, 1.0 * s.RunAverage, s.RunAverageTraces, 1.0 * s.SubAverage,
             s.SubAverageTraces, 1.0 * s.FKMigration, s.FKVelocity, 1.0 * s.CorrectTopography, s.TopographyVelocity,
             1.0 * s.XFlipProfile, 1.0 * s.ExtractDataPart, 1.0 * s.ExtractFirstTrace, 1.0 * s.ExtractLastTrace}) {
      out << v << ' ';
    }
    return out.str();
  };
  EXPECT_EQ(fields(restored), fields(expected));

  // As the steps record them: "bandpassbutterworth" with its cut-offs in 1 and 2, "extract";
  // "move starttime" alone is the start-time mode; nothing ticked before goes off.
  shell::ProcessingFlow history{};
  const auto put = [&history](std::size_t i, const char* name, float f1, float f2) {
    history[i].StepName = name;
    history[i].FloatParams[1] = f1;
    history[i].FloatParams[2] = f2;
  };
  // This name keeps its cut-offs in parameters 1 and 2, while "bandpassfrequency" keeps them in 2
  // and 3; the restore has to choose the positions by the step's name.
  put(1, "bandpassbutterworth", 30, 300);
  // The 4 and 8 must not be taken for a trace range: the checks below expect the whole line, 1 to
  // 21.
  put(2, "extract", 4, 8);
  put(3, "move starttime", 0, 0);
  put(4, "Background Removal", 0, 0);  // not the name: case counts
  QuickFilterSet set{.XFlipProfile = true};
  RestoreQuickFilterSet(history, 0, 21, set);
  EXPECT_TRUE(set.Bandpass);
  EXPECT_EQ(set.BandpassLower, 30.0F);
  EXPECT_EQ(set.BandpassUpper, 300.0F);
  EXPECT_TRUE(set.ExtractDataPart);
  EXPECT_EQ(set.ExtractFirstTrace, 1);
  EXPECT_EQ(set.ExtractLastTrace, 21);
  EXPECT_TRUE(set.StaticCorrection);
  EXPECT_EQ(set.StaticMode, QuickStaticMode::ReadStartTime);
  EXPECT_FALSE(set.BackgroundRemoval);
  // The history contains no flip step, so a restore that rebuilt the set from scratch would clear
  // this tick.
  EXPECT_TRUE(set.XFlipProfile);
}

TEST_F(QuickFilterSetTest, ResetTakesTheLinesDefaultsAndSwitchesAllButTheTimeCutOff) {
  // Every switch checked below starts on, and the numbers differ from the defaults, so a value the
  // reset fails to touch would stand out.
  QuickFilterSet set{.SubtractDCShift = true, .StaticCorrection = true, .SubtractMean = true, .DewowWindow = 7,
                     .TimeCut = true, .GainFunction = true, .GainMaximum = 99, .Bandpass = true,
                     .BandpassLower = 1, .BandpassUpper = 2, .FKMigration = true, .XFlipProfile = true,
                     .ExtractDataPart = true, .ExtractFirstTrace = 4};
  ResetQuickFilterSet(set, 100, 20.2F, 0.1F, 21);
  // The defaults scale with the nominal frequency: the dewow window is one and a half periods, 1.5
  // * 1000 / 100 = 15, and the band-pass runs from a quarter of the frequency to four times it, 25
  // to 400.
  EXPECT_FLOAT_EQ(set.DewowWindow, 15);
  EXPECT_FLOAT_EQ(set.BandpassLower, 25);
  EXPECT_FLOAT_EQ(set.BandpassUpper, 400);
  EXPECT_FLOAT_EQ(set.DCShiftWindow, 20.2F);
  EXPECT_FLOAT_EQ(set.FKVelocity, 0.1F);
  EXPECT_FLOAT_EQ(set.TopographyVelocity, 0.1F);
  EXPECT_EQ(set.ExtractFirstTrace, 1);
  EXPECT_EQ(set.ExtractLastTrace, 21);
  // The gain maximum has no default that follows from the line, so the entered value survives
  // although its switch goes off.
  EXPECT_EQ(set.GainMaximum, 99.0F);
  EXPECT_TRUE(set.TimeCut);
  for (bool on : {set.SubtractDCShift, set.StaticCorrection, set.SubtractMean, set.GainFunction, set.Bandpass,
                  set.FKMigration, set.XFlipProfile, set.ExtractDataPart}) {
    EXPECT_FALSE(on);
  }
  // Without a nominal frequency the dewow and band-pass values stay.
  set.DewowWindow = 7;
  set.BandpassLower = 1;
  // A frequency of 0 gives no period to derive a window from, so the values just entered have to
  // survive; the upper cut-off still has the 400 of the reset before.
  ResetQuickFilterSet(set, 0, 20.2F, 0.1F, 21);
  EXPECT_EQ(set.DewowWindow, 7.0F);
  EXPECT_EQ(set.BandpassLower, 1.0F);
  EXPECT_EQ(set.BandpassUpper, 400.0F);
}

}  // namespace
}  // namespace analysis
