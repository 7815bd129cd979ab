/*
 * Runs whole processing steps over small profiles written to disk and checks the traces that
 * arrive in the output file. A test writes an input with Input or WriteProfile, calls Prepare with
 * the step name, fills in edit entries and parameters, calls Run and reads the result with
 * ReadOutput. First samples often carry the input trace number, so the output order shows directly
 * which traces were kept, repeated, moved or padded with zeros. The global file header, second
 * profile, picks and sequence state are shared with the code under test, and several tests also
 * check what the step wrote back there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "pickfiles/PickState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/tests/TraceRunFixture.h"
#include "signal/TraceScans.h"
#include "threed/ThreeDState.h"

namespace processing::runtest {
namespace {

// Adds the set-up for the marker interpolation, which two tests share.
class TraceLoopStepsTest : public TraceRunTest {
 protected:
  // "markerinterpol" on `input` with markers at traces 1, 11 and 31, 1.0 apart, at the wanted
  // trace increment 0.1.
  static void PrepareMarkerIntervals(const std::string& input) {
    Prepare(input, "markerinterpol");
    // Each entry holds a trace and the distance from its marker to the next, so the last one has
    // 0. At increment 0.1 each interval needs 10 traces: the first has exactly 10, the second has
    // 20 and is thinned to half.
    EditEntry(1, 1, 1.0F);
    EditEntry(2, 11, 1.0F);
    EditEntry(3, 31, 0);
    Step().FloatParams[MarkerInterpolParams::TraceIncrement] = 0.1F;
    Step().FloatParams[MarkerInterpolParams::MarkerIncrement] = 1.0F;
  }
};

TEST_F(TraceLoopStepsTest, RemoveDropsMergedRangesAndCountsTheTracesReadAhead) {
  const std::string input = Input(10, 2, TraceNumberValue);
  Prepare(input, "remove");
  EditEntry(1, 8, 8);
  // The backward entry means traces 3..5. The entries are also out of order, and the step has to
  // sort both out before it drops 3, 4, 5 and 8.
  EditEntry(2, 5, 3);  // entered backwards
  ASSERT_FALSE(Run().failed);
  const std::vector<OutputTrace> output = ReadOutput();
  EXPECT_EQ(FirstSamples(output), (std::vector<float>{1, 2, 6, 7, 9, 10}));
  // The remaining traces are renumbered without gaps, whatever their number in the input was.
  for (std::size_t i = 0; i < output.size(); ++i) EXPECT_EQ(output[i].number, static_cast<int32_t>(i + 1));
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[TraceEditParams::DroppedTraces], 2)
      << "traces 4 and 5 read ahead";
}

TEST_F(TraceLoopStepsTest, RemoveCarriesAMarkerOfADroppedTraceWhenAsked) {
  const std::string input = WriteProfile("LINE1.DAT", {8, 2, 3, 1.0F, 1.0F, 0.0},
                                         [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                                           trace[1] = static_cast<float>(t);
                                           // Trace 4 lies inside the dropped range 3..5, so its
                                           // marker has to find another trace.
                                           if (t == 4) header.Marker = 7;
                                         });
  Prepare(input, "remove");
  EditEntry(1, 3, 5);
  Step().IntParams[TraceEditParams::KeepMarkers] = 1;
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 5U);
  EXPECT_EQ(output[2].samples[0], 6);
  // The marker lands on the next trace that is kept, input trace 6, now third in the output.
  EXPECT_EQ(output[2].marker, 7);
}

TEST_F(TraceLoopStepsTest, DuplicateWritesTheCopyWithTheSameTraceNumber) {
  const std::string input = Input(5, 3, TraceNumberValue);
  Prepare(input, "duplicate");
  EditEntry(1, 3, 0);
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  EXPECT_EQ(FirstSamples(output), (std::vector<float>{1, 2, 3, 3, 4, 5}));
  // The copy shares its number with the original, but counting goes on by position: the fifth
  // output trace, input trace 4, has number 5.
  EXPECT_EQ(output[2].number, output[3].number);
  EXPECT_EQ(output[4].number, 5);
}

TEST_F(TraceLoopStepsTest, RangeStepsChangeOnlyTheTracesInTheirRanges) {
  // Values such as 23 for trace 2, sample 3 make both the trace and the sample visible in the
  // result.
  const std::string input = Input(6, 5, [](int32_t t, int32_t s) { return static_cast<float>(10 * t + s); });
  Prepare(input, "swap 2 timeblocks");
  EditEntry(1, 2, 2);
  Run();
  std::vector<OutputTrace> output = ReadOutput();
  // The blocks are two samples long. The fifth output sample continues with c, so the fifth input
  // sample, 25, does not appear in the output.
  EXPECT_EQ(output[1].samples, (std::vector<float>{23, 24, 21, 22, 23})) << "a b c d e gives c d a b c";
  EXPECT_EQ(output[2].samples, (std::vector<float>{31, 32, 33, 34, 35}));

  Prepare(input, "reverse polarity");
  // Traces 5 and 6 change sign; the four before them must come through unchanged.
  EditEntry(1, 5, 6);
  Run();
  output = ReadOutput();
  EXPECT_EQ(FirstSamples(output), (std::vector<float>{11, 21, 31, 41, -51, -61}));
}

TEST_F(TraceLoopStepsTest, InterpolatedTracesLieOnTheLineBetweenTheGoodOnes) {
  // Traces 4..6 hold 99, far off the line, so any input value that slips through is noticed.
  const std::string input = Input(7, 1, [](int32_t t, int32_t) { return t >= 4 && t <= 6 ? 99.0F : static_cast<float>(t); });
  Prepare(input, "interpolate");
  EditEntry(1, 4, 6);
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  EXPECT_EQ(FirstSamples(output), (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(output[6].number, 7);
  // To fill 4..6 the step must read on to trace 7, the next good one: three traces ahead of trace
  // 4.
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[TraceEditParams::DroppedTraces], 3);

  Prepare(input, "interpolate");
  // Trace 1 has no good trace before it to start a line from, so the entry has no effect and all
  // seven traces are written.
  EditEntry(1, 1, 1);
  Run();
  EXPECT_EQ(ReadOutput().size(), 7U) << "the first trace is never interpolated";
}

TEST_F(TraceLoopStepsTest, ExtractRemoveRangeAndZeroTraces) {
  const std::string input = Input(10, 2, [](int32_t t, int32_t) { return t == 3 || t == 4 ? 0.0F : static_cast<float>(t); });
  Prepare(input, "extract");
  EditEntry(1, 1, 5);
  EditEntry(2, 6, 10);
  Run();
  EXPECT_EQ(ReadOutput().size(), 10U) << "adjacent ranges keep every trace";

  Prepare(input, "extract");
  EditEntry(1, 7, 8);
  Run();
  EXPECT_EQ(FirstSamples(ReadOutput()), (std::vector<float>{7, 8}));

  Prepare(input, "remove range");
  // At one unit per trace the front range takes traces 1 and 2 and the back range trace 10. The
  // two zero traces 3 and 4 are ordinary traces here and stay, and the profile now starts at 2.
  Step().FloatParams[RemoveRangeParams::FrontRange] = 2;
  Step().FloatParams[RemoveRangeParams::BackRange] = 1;
  Run();
  EXPECT_EQ(FirstSamples(ReadOutput()), (std::vector<float>{0, 0, 5, 6, 7, 8, 9}));
  EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, 2);

  // Removes traces by content: 3 and 4, whose samples are all zero.
  Prepare(input, "remove zero traces");
  Run();
  EXPECT_EQ(FirstSamples(ReadOutput()), (std::vector<float>{1, 2, 5, 6, 7, 8, 9, 10}));
}

TEST_F(TraceLoopStepsTest, EnsemblesOfAFixedNumberOfTraces) {
  const std::string input = Input(7, 1, TraceNumberValue);
  Prepare(input, "create 3D-ensembles");
  // Seven traces in groups of three leave a last ensemble with a single trace.
  Step().FloatParams[CreateEnsemblesParams::Traces] = 3;
  Run();
  std::vector<int32_t> ensembles;
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, shell::Globals.OutputFileName));
  shell::SampleArray samples{};
  while (shell::ReadTrace(file, samples, 1)) ensembles.push_back(shell::Traces.TraceHeader.EnsembleNumber);
  EXPECT_EQ(ensembles, (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 3}));
}

TEST_F(TraceLoopStepsTest, CutShiftsMoveEveryOtherNamedEnsembleAlongTheLine) {
  const std::string input = WriteProfile("LINE1.DAT", {20, 1, 3, 1.0F, 1.0F, 0.0},
                                         [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                                           trace[1] = static_cast<float>(t);
                                           // Integer division gives ensembles of five traces: 1..5
                                           // is ensemble 1, 6..10 is ensemble 2.
                                           header.EnsembleNumber = (t - 1) / 5 + 1;
                                         });
  // Covers ensembles 2 to 4 in steps of two, with a shift of 2. Ensembles 2 and 4 get two zero
  // traces in front and lose their last two, 9 and 10 or 19 and 20, so each line keeps its five
  // traces. Ensemble 3 in between does not move.
  threed::CutShifts.CutShiftTable[1] = {2, 4, 2.0, 0};
  Prepare(input, "shift_3D-cuts");
  Run();
  EXPECT_EQ(FirstSamples(ReadOutput()),
            (std::vector<float>{1, 2, 3, 4, 5, 0, 0, 6, 7, 8, 11, 12, 13, 14, 15, 0, 0, 16, 17, 18}));
}

// Output of "Shift-3DFile" as (ensemble, first sample) per trace, from runs of traces: data
// traces first..first+count-1 or `count` zero traces (first 0).
struct EnsembleRun {
  int32_t ensemble;
  int32_t first;
  int32_t count;
};

// Turns the short run notation into one pair per trace. A first value of 0 marks padding, so data
// runs have to start at 1 or above.
std::vector<std::pair<int32_t, float>> ExpandEnsembleRuns(const std::vector<EnsembleRun>& runs) {
  std::vector<std::pair<int32_t, float>> traces;
  for (const EnsembleRun& run : runs) {
    for (int32_t i = 0; i < run.count; ++i) traces.emplace_back(run.ensemble, run.first == 0 ? 0.0F : static_cast<float>(run.first + i));
  }
  return traces;
}

TEST_F(TraceLoopStepsTest, ShiftedThreeDFileKeepsEveryTraceAndPadsTheMovedEnsembles) {
  struct ShiftCase {
    const char* label;
    float mode;
    float shift;  // distance; the trace increment is 1
    int32_t storedMode;
    std::vector<EnsembleRun> expected;
  };
  // Ensembles 1, 2, 3 of 10 traces each.
  const std::vector<ShiftCase> cases{
      {"mode 1 moves the even ensembles: zeros after 1 and before 2, none after the last", 1, 2, 1,
       {{1, 1, 10}, {1, 0, 2}, {2, 0, 2}, {2, 11, 10}, {3, 21, 10}}},
      {"a mode outside 0..2 is mode 1; the shift is rounded to traces", 7, 2.4F, 1,
       {{1, 1, 10}, {1, 0, 2}, {2, 0, 2}, {2, 11, 10}, {3, 21, 10}}},
      {"mode 2 moves the odd ensembles", 2, 2, 2,
       {{1, 0, 2}, {1, 1, 10}, {2, 11, 10}, {2, 0, 2}, {3, 0, 2}, {3, 21, 10}}},
      {"mode 0 pads every ensemble at its start", 0, 2, 0,
       {{1, 0, 2}, {1, 1, 10}, {2, 0, 2}, {2, 11, 10}, {3, 0, 2}, {3, 21, 10}}},
      {"mode 0 with a negative shift pads every ensemble at its end, the last one after its last trace", 0, -2, 0,
       {{1, 1, 10}, {1, 0, 2}, {2, 11, 10}, {2, 0, 2}, {3, 21, 10}, {3, 0, 2}}},
  };
  const std::string input = WriteProfile("LINE1.DAT", {30, 2, 3, 1.0F, 1.0F, 0.0},
                                         [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                                           trace[1] = static_cast<float>(t);
                                           // Ten traces per ensemble: 1..10, 11..20 and 21..30.
                                           header.EnsembleNumber = (t - 1) / 10 + 1;
                                         });
  for (const ShiftCase& c : cases) {
    // Puts the case's label into every failure message of this pass, as the comparison below is
    // the same for all cases.
    SCOPED_TRACE(c.label);
    Prepare(input, "Shift-3DFile");
    Step().FloatParams[ShiftThreeDFileParams::Mode] = c.mode;
    Step().FloatParams[ShiftThreeDFileParams::Distance] = c.shift;
    ASSERT_FALSE(Run().failed);
    std::vector<std::pair<int32_t, float>> output;
    for (const OutputTrace& trace : ReadOutput()) output.emplace_back(trace.ensemble, trace.samples[0]);
    EXPECT_EQ(output, ExpandEnsembleRuns(c.expected));
    const shell::ProcessingStepRecord& entry = shell::FileHeader.ProcessingHistory[1];
    // The history keeps the mode really used, so a request for mode 7 is stored as 1.
    EXPECT_EQ(entry.IntParams[ShiftThreeDFileParams::ModeUsed], c.storedMode);
    // Rounded to whole traces with the sign kept: 2.4 is stored as 2, and -2 stays -2.
    EXPECT_EQ(entry.IntParams[ShiftThreeDFileParams::ShiftInTraces], static_cast<int16_t>(std::lround(c.shift)));
  }
}

TEST_F(TraceLoopStepsTest, InsertedZeroTracesAndAFixedProfileLength) {
  const std::string input = Input(4, 2, TraceNumberValue);
  Prepare(input, "insert zero traces");
  EditEntry(1, 0, 2);  // two traces' length before the first
  // Inserts one zero trace after trace 3. Both positions count input traces, so the two inserted
  // at the start do not move this one.
  EditEntry(2, 3, 1);
  Run();
  EXPECT_EQ(FirstSamples(ReadOutput()), (std::vector<float>{0, 0, 1, 2, 3, 0, 4}));

  // A length holds one trace more than it has intervals: 1.0 keeps two traces, and 5.0 needs six,
  // so the four input traces are followed by two zero traces.
  for (const auto& [length, firsts] : {std::pair{1.0F, std::vector<float>{1, 2}},
                                       std::pair{5.0F, std::vector<float>{1, 2, 3, 4, 0, 0}}}) {
    Prepare(input, "fix profile length");
    Step().FloatParams[FixProfileLengthParams::Length] = length;
    Run();
    EXPECT_EQ(FirstSamples(ReadOutput()), firsts) << length;
  }
}

TEST_F(TraceLoopStepsTest, MarkerInterpolationGivesEveryIntervalItsTraces) {
  PrepareMarkerIntervals(Input(40, 2, TraceNumberValue));
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 21U);
  std::vector<float> expected;
  for (int t = 1; t <= 10; ++t) expected.push_back(static_cast<float>(t));
  // The 20 traces of the second interval are halved to the even numbers 12 to 30. The marker trace
  // 11 itself is not among them.
  for (int t = 12; t <= 30; t += 2) expected.push_back(static_cast<float>(t));
  expected.push_back(31);
  EXPECT_EQ(FirstSamples(output), expected);
  EXPECT_EQ(output[0].marker, 1);
  // Input trace 11 carried the second marker but is not written, so the marker goes to trace 12,
  // which opens the interval in the output.
  EXPECT_EQ(output[10].marker, 1) << "first output of the second interval";
  EXPECT_EQ(output[20].marker, 1) << "the trace at marker 3";
  EXPECT_EQ(output[5].marker, 0);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.1F);
  EXPECT_TRUE(prompter_.Messages().empty()) << "21 traces are what the marker distances imply";
}

TEST_F(TraceLoopStepsTest, MarkerInterpolationCarriesTheLastPickOfEveryWrittenTrace) {
  const std::string input = Input(40, 2, TraceNumberValue);
  // Rebuilds parameters and picks from the start, since the first run renumbers the picks and the
  // second one needs the original five.
  const auto setUp = [&] {
    PrepareMarkerIntervals(input);
    picks::PickSets.ActLineGraph.LineGraphValues.clear();
    // Trace 12 becomes output 11, trace 13 is dropped, trace 31 is output 21.
    for (const auto& [trace, time] : std::vector<std::pair<int32_t, double>>{{5, 1}, {12, 2}, {12, 3}, {13, 4}, {31, 5}}) {
      picks::LineGraphValueRecord pick{};
      pick.TraceNumber = trace;
      pick.Time = time;
      picks::PickSets.ActLineGraph.LineGraphValues.push_back(pick);
    }
    // The number of valid picks is kept apart from the vector and has to be set to match it.
    picks::PickSets.ActLineGraphPointCount = 5;
    options_.MarkerInterpolUpdatePicks = true;
  };
  int32_t shown = 0;
  int32_t saveOpened = 0;
  options_.ShowSecondaryPicks = [&] { ++shown; };
  options_.OpenPickSave = [&] { ++saveOpened; };

  setUp();
  ASSERT_FALSE(Run().failed);
  const picks::PickSetGlobals& sets = picks::PickSets;
  ASSERT_EQ(sets.ActLineGraphPointCount, 3);
  // Pairs of output trace and time. The distance follows from the new number: trace 11 lies at 10
  // * 0.1 = 1.0.
  const std::vector<std::pair<int32_t, double>> expected{{5, 1}, {11, 3}, {21, 5}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const picks::LineGraphValueRecord& pick = sets.ActLineGraph.LineGraphValues[i];
    EXPECT_EQ(pick.TraceNumber, expected[i].first);
    EXPECT_DOUBLE_EQ(pick.Time, expected[i].second);
    EXPECT_NEAR(pick.Distance, (expected[i].first - 1) * 0.1, 1e-6);
  }
  // The updated picks also appear in the secondary set, which is then shown once, and saving is
  // offered once.
  EXPECT_EQ(sets.SecLineGraphPointCount, 3);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(saveOpened, 1);

  // A running flow leaves the picks alone and unticks the box.
  setUp();
  Sequence.SequenceRunning = true;
  ASSERT_FALSE(Run().failed);
  EXPECT_FALSE(options_.MarkerInterpolUpdatePicks);
  // All five original picks are still there, and the unchanged counter shows that no save was
  // opened during the flow.
  EXPECT_EQ(sets.ActLineGraphPointCount, 5);
  EXPECT_EQ(saveOpened, 1);
}

TEST_F(TraceLoopStepsTest, TraceIncrementResamplingThinsAndRepeats) {
  const std::string input = Input(101, 2, TraceNumberValue);
  Prepare(input, "traceincr-resampling");
  Step().FloatParams[TraceIncrementParams::TraceIncrement] = 0.2F;
  // Set in the header held in memory, after Prepare. The 101 traces have 100 intervals of 0.1, a
  // profile length of 10, and need 51 traces at the new increment of 0.2.
  shell::FileHeader.TraceIncrement = 0.1F;
  Run();
  std::vector<float> expected;
  // The expected numbers follow n * 101 / 51, rounded: output 25 gives 49.51 and takes trace 50,
  // output 26 gives 51.49 and takes trace 51. That is where the even numbers turn odd.
  for (int t = 2; t <= 50; t += 2) expected.push_back(static_cast<float>(t));
  for (int t = 51; t <= 101; t += 2) expected.push_back(static_cast<float>(t));
  EXPECT_EQ(FirstSamples(ReadOutput()), expected);
  EXPECT_FLOAT_EQ(shell::FileHeader.ProcessingHistory[1].FloatParams[TraceIncrementParams::ProfileLength], 10.0F);

  const std::string shortInput = Input(5, 2, TraceNumberValue);
  Prepare(shortInput, "traceincr-resampling");
  shell::FileHeader.TraceIncrement = 1;
  Step().FloatParams[TraceIncrementParams::TraceIncrement] = 4.0F / 7;  // 8 traces over the same length
  Run();
  // Eight outputs share five inputs. The expected trace is n * 5 / 8 rounded up: n = 2 gives 1.25
  // and takes trace 2, n = 3 gives 1.875 and takes trace 2 again.
  EXPECT_EQ(FirstSamples(ReadOutput()), (std::vector<float>{1, 2, 2, 3, 4, 4, 5, 5}));
}

TEST_F(TraceLoopStepsTest, LinesOfA3DFileAreCutOrPaddedToTheSameLength) {
  // Lines of 25, 15 and 2 traces; the file's last trace only closes the last line.
  const std::string input = WriteProfile("LINE1.DAT", {42, 1, 3, 1.0F, 1.0F, 0.0},
                                         [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                                           trace[1] = static_cast<float>(t);
                                           header.EnsembleNumber = t <= 25 ? 1 : t <= 40 ? 2 : 3;
                                         });
  Prepare(input, "Traceinterpol-3DFile");
  Step().FloatParams[TraceIncrementParams::TraceIncrement] = 0.5F;
  Step().FloatParams[TraceIncrementParams::LineLength] = 10;  // 20 traces a line
  // Lines are cut or filled up, not resampled: trace 20 of the first line is still input trace 20,
  // where a resampled line would have spread its 25 traces over the 20 places.
  Step().IntParams[TraceIncrementParams::CutOrPad] = 1;
  Run();
  const std::vector<float> firsts = FirstSamples(ReadOutput());
  // Three lines of 20 traces each, whatever their input length, so line n starts at index 20 * (n
  // - 1).
  ASSERT_EQ(firsts.size(), 60U);
  EXPECT_EQ(firsts[19], 20) << "the first line loses its last 5 traces";
  EXPECT_EQ(firsts[20], 26);
  EXPECT_EQ(firsts[34], 40);
  // The second line holds input traces 26..40, 15 in all, and is filled with five zero traces to
  // reach 20.
  EXPECT_EQ(std::vector<float>(firsts.begin() + 35, firsts.begin() + 40), std::vector<float>(5, 0)) << "padded";
  EXPECT_EQ(firsts[40], 41);
}

TEST_F(TraceLoopStepsTest, MutingAboveTheCurveTapersWithCosineSquared) {
  const std::string input = Input(2, 30, [](int32_t, int32_t) { return 1.0F; });
  Prepare(input, "muting");
  // The curve has a single point, on trace 1. The test looks at trace 2, so it also shows that the
  // point holds for traces beyond it.
  EditEntry(1, 1, 20);  // muting sample 20 (1 ns from time 0)
  Step().FloatParams[MutingParams::TaperWindow] = 5;
  Step().FloatParams[MutingParams::MutingWindow] = 10;
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 2U);
  const std::vector<float>& samples = output[1].samples;
  for (int s = 1; s <= 30; ++s) {
    float expected = 0;
    // The muting window of 10 samples ends at the curve, so samples up to 10 are untouched again
    // and full amplitude returns at sample 20.
    if (s >= 20 || s <= 10) {
      expected = 1;
    } else if (s >= 15) {
      // The taper runs over the five samples before the curve: cos(pi/10) squared = 0.90 at sample
      // 19, down to 0 at sample 15. Samples 11..14 stay fully muted.
      const double c = std::cos((20 - s) * std::numbers::pi / 10);
      expected = static_cast<float>(c * c);
    }
    EXPECT_NEAR(samples[s - 1], expected, 1e-6) << "sample " << s;
  }
}

TEST_F(TraceLoopStepsTest, ABottomMuteAtZeroOffsetStartsAtTimeZero) {
  const std::string input = Input(1, 20, [](int32_t, int32_t) { return 1.0F; });
  Prepare(input, "surgical muting");
  Step().IntParams[MutingParams::Mode] = 2;  // "Bottom mute"
  Step().FloatParams[MutingParams::TaperWindow] = 4;
  Step().FloatParams[MutingParams::MutingWindow] = 10;
  // At offset 0, distance divided by velocity is 0 for either velocity, so the mute starts at time
  // zero however the two are chosen.
  Step().FloatParams[MutingParams::FirstVelocity] = 0.1F;
  Step().FloatParams[MutingParams::SecondVelocity] = 0.2F;
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 1U);
  for (int s = 1; s <= 20; ++s) {
    double expected = s >= 10 ? 1 : 0;
    // The taper falls from 0.85 at sample 1 to 0 at sample 4. Samples 5..9 are muted, and from
    // sample 10, the end of the window, the input returns.
    if (s <= 4) expected = std::pow(std::cos(s * std::numbers::pi / 8), 2);
    EXPECT_NEAR(output[0].samples[s - 1], expected, 1e-6) << "sample " << s;
  }
}

TEST_F(TraceLoopStepsTest, MaximumPhasesOfLinePartsMoveToTheFilesMeanTime) {
  const std::string input = WriteProfile("LINE1.DAT", {6, 16, 3, 1.0F, 1.0F, 0.0},
                                         [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                                           header.EnsembleNumber = t <= 3 ? 1 : 2;
                                           // The peak is at 4 ns in the first ensemble and at 8 ns
                                           // in the second. Their mean is 6 ns, so the first moves
                                           // two samples later and the second two samples earlier.
                                           trace[t <= 3 ? 5 : 9] = 10;
                                         });
  Prepare(input, "correct max. phase");
  Step().FloatParams[MaxPhaseParams::WindowStart] = 0;
  Step().FloatParams[MaxPhaseParams::WindowEnd] = 15;
  Step().IntParams[MaxPhaseParams::Polarity] = 1;
  Step().IntParams[MaxPhaseParams::UseMean] = 2;  // line parts
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 6U);
  for (const OutputTrace& trace : output) {
    // The output samples are indexed from 0, so index 6 is sample 7, which lies at 6 ns. Read the
    // other sample checks in these tests the same way.
    EXPECT_EQ(trace.samples[6], 10) << "trace " << trace.number << ": the peak at the mean time 6";
  }
}

TEST_F(TraceLoopStepsTest, AStaticCorrectionMovesASpikeExactly) {
  const std::string input = Input(2, 20, [](int32_t, int32_t s) { return s == 5 ? 1.0F : 0.0F; });
  Prepare(input, "static correction");
  EditEntry(1, 1, 0);
  // Trace 1 gets no correction and trace 2 gets 10 ns, so one output shows both a still and a
  // moved spike.
  EditEntry(2, 2, 10);
  Step().IntParams[StaticCorrectionParams::Mode] = 2;  // move to positive times
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  // The traces grow by the largest shift, 20 + 10 samples, so that nothing is pushed off the end.
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 30);
  ASSERT_EQ(output.size(), 2U);
  EXPECT_EQ(output[0].samples[4], 1);
  EXPECT_EQ(output[1].samples[14], 1);
  EXPECT_EQ(output[1].samples[4], 0);
  // The header records the shift with the opposite sign, here -10 for a move of 10 ns to later
  // times.
  EXPECT_FLOAT_EQ(output[1].timeDelay, -10);
}

TEST_F(TraceLoopStepsTest, TwoLayerCorrectionMovesByTheTimeDifferenceOfTheLowerLayer) {
  const std::string input = Input(2, 20, [](int32_t, int32_t s) { return s == 11 ? 1.0F : 0.0F; });
  Prepare(input, "correct for 2 layers");
  EditEntry(1, 1, 4);
  EditEntry(2, 2, 10);
  Step().FloatParams[TwoLayersParams::MinimumTime] = 4;  // the first trace's boundary lies at the minimum time
  Step().FloatParams[TwoLayersParams::UpperVelocity] = 0.1F;
  Step().FloatParams[TwoLayersParams::LowerVelocity] = 0.2F;  // 6 units of time there are 3 in the lower layer
  // The boundary on trace 2 lies 6 ns below the minimum time. At twice the velocity this stretch
  // takes 6 * 0.1 / 0.2 = 3 ns, so the spike moves from sample 11 to sample 8.
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 2U);
  EXPECT_EQ(output[0].samples[10], 1) << "unchanged";
  EXPECT_EQ(output[1].samples[7], 1) << "moved 3 samples earlier";
  EXPECT_EQ(output[1].samples[10], 0);
}

TEST_F(TraceLoopStepsTest, ProfilesNormalisedToACurveOverSeveralProfiles) {
  const std::string input = Input(3, 32, [](int32_t t, int32_t s) { return static_cast<float>(std::sin(0.4 * s) * t); });
  // Loads the profile's header into the global state before the envelope of that file is worked
  // out.
  shell::ReadDataFileHeader(input);
  std::vector<double> envelope(65537, 0.0);
  CalcMeanEnvelopeCurve(input, envelope, 0, false, 1, 3);
  // The target curve is exactly twice the profile's own mean envelope, so each sample must be
  // scaled by 2 at any time. Both curves are indexed from 1.
  for (int s = 1; s <= 32; ++s) Sequence.NormalizingCurve[s] = static_cast<float>(2 * envelope[s]);
  Prepare(input, "normalize profiles");
  Step().IntParams[NormalizeParams::TimeDependent] = 1;
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 3U);
  // Looks at trace 3, whose amplitude is three times that of trace 1: the factor belongs to the
  // whole profile, so the ratio between the traces must survive.
  for (int s : {3, 10, 20}) EXPECT_NEAR(output[2].samples[s - 1], 2 * 3 * std::sin(0.4 * s), 1e-4) << s;
}

TEST_F(TraceLoopStepsTest, LinesOfA3DFileAreScaledToTheFilesMeanEnvelope) {
  const auto amplitude = [](int32_t t) { return t <= 4 ? 1.0 : 4.0; };  // lines of 2 traces: 1, 1, 4
  const std::string input = WriteProfile("LINE1.DAT", {6, 32, 3, 1.0F, 1.0F, 0.0},
                                         [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                                           // Pairs the traces into lines: 1 and 2, 3 and 4, 5 and
                                           // 6.
                                           header.EnsembleNumber = (t + 1) / 2;
                                           for (int32_t s = 1; s <= 32; ++s) trace[s] = static_cast<float>(amplitude(t) * std::sin(0.5 * s));
                                         });
  Prepare(input, "normalize 3D-file");
  Step().FloatParams[NormalizeParams::StartTime] = 0;  // the window from time 0, and a median of one sample
  Step().FloatParams[NormalizeParams::EndTime] = 25;
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 6U);
  for (int32_t t = 1; t <= 6; ++t) {
    // The mean of the line amplitudes 1, 1 and 4 is 2, which gives the factors 2 / 1 and 2 / 4,
    // and all lines end up with amplitude 2.
    const double factor = t <= 4 ? 2.0 : 0.5;  // the file's mean envelope is twice line 1's, half line 3's
    EXPECT_NEAR(output[t - 1].samples[9], factor * amplitude(t) * std::sin(5.0), 1e-4) << "trace " << t;
  }
}

TEST_F(TraceLoopStepsTest, AStaticCorrectionReadsTheLinesCorrectionFile) {
  const std::string input = Input(2, 20, [](int32_t, int32_t s) { return s == 5 ? 1.0F : 0.0F; });
  // The file takes its extension from the input's base name, LINE1. Each line holds a trace number
  // and its correction time, the same values the static correction test above enters by hand.
  folder_.Write("correct.LINE1", "1 0\r\n2 10\r\n");
  Prepare(input, "static correction");
  Step().IntParams[StaticCorrectionParams::Mode] = 2;
  Step().IntParams[StaticCorrectionParams::FromFile] = 1;
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 2U);
  // The spike moved from sample 5 to sample 15 although no edit entry was made, so the times came
  // from the file.
  EXPECT_EQ(output[1].samples[14], 1);
}

TEST_F(TraceLoopStepsTest, AProfileMixedWithItselfSubtractsToZeroInBothDomains) {
  // Gives values from -3 to 3 that differ between traces, so subtracting the wrong trace would
  // leave a remainder.
  const std::string input = Input(3, 16, [](int32_t t, int32_t s) { return static_cast<float>(t * s % 7) - 3; });
  for (const int32_t workingRange : {0, 1}) {
    Prepare(input, "mix profile");
    SecondProfile.SecondProfileFile = input;
    SecondProfile.SecondProfileHeaderFile = PathOf("LINE1.PAR");
    Step().IntParams[SecondProfileParams::Operation] = 1;
    Step().IntParams[SecondProfileParams::FrequencyDomain] = workingRange;
    ASSERT_FALSE(Run().failed);
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 3U);
    for (const OutputTrace& trace : output) {
      // A small tolerance instead of exact zero, because a transform to the frequency domain and
      // back rounds the samples.
      for (const float sample : trace.samples) EXPECT_NEAR(sample, 0, 1e-5) << "working range " << workingRange;
    }
  }
  Prepare(input, "mix profile");
  // Clears the chosen file after Prepare. The run then has to stop with a message and set the
  // cancel flag instead of writing a profile.
  SecondProfile = {};
  Run();
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_EQ(prompter_.LastMessageText(), "no second datafile choosen");
}

TEST_F(TraceLoopStepsTest, ReplacedAndInsertedTracesComeFromTheSecondProfile) {
  const std::string second = WriteProfile("SECOND.DAT", {3, 2, 3, 1.0F, 1.0F, 0.0},
                                          [](int32_t t, shell::TTraceRecord&, shell::SampleArray& trace) {
                                            // Second-profile traces start at 101, so their origin
                                            // shows in the mixed output.
                                            trace[1] = static_cast<float>(100 + t);
                                          });
  const std::string input = Input(7, 2, TraceNumberValue);
  const auto chooseSecond = [&] {
    SecondProfile.SecondProfileFile = second;
    SecondProfile.SecondProfileHeaderFile = PathOf("SECOND.PAR");
  };
  Prepare(input, "replace");
  chooseSecond();
  // The entry names the trace to replace and the trace of the second profile that takes its place:
  // trace 2 by 102, and with the next entry trace 3 by 103.
  EditEntry(1, 2, 2);
  EditEntry(2, 3, 3);
  Run();
  EXPECT_EQ(FirstSamples(ReadOutput()), (std::vector<float>{1, 102, 103, 4, 5, 6, 7}));

  Prepare(input, "insert profile");
  chooseSecond();
  // Appends the second profile directly after the last trace, without any edit entry.
  options_.AttachSecondProfile = true;
  Run();
  EXPECT_EQ(FirstSamples(ReadOutput()), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 101, 102, 103}));

  Prepare(input, "insert profile");
  chooseSecond();
  options_.AttachSecondProfile = false;
  // Position 9 lies past the seven input traces, so places 8 and 9 are filled with zero traces
  // before the second profile begins.
  EditEntry(1, 9, 0);
  Run();
  EXPECT_EQ(FirstSamples(ReadOutput()), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 0, 0, 101, 102, 103}));
}

TEST_F(TraceLoopStepsTest, TracesNormalisedToOneAreWrittenAsFloats) {
  // Starts from a 16-bit file on purpose: values such as 0.25 cannot be kept as integers, so the
  // step has to switch the output to floats.
  const std::string input = Input(3, 4, [](int32_t t, int32_t s) { return t == 2 ? 0.0F : static_cast<float>(t * s); },
                                  shell::DataFormatNew16Bit);
  Prepare(input, "trace normalize");
  Step().IntParams[TraceNormalizeParams::RestrictToOne] = 1;
  Run();
  const std::vector<OutputTrace> output = ReadOutput();
  EXPECT_EQ(shell::FileHeader.DataFormat, shell::DataFormatNewFloat);
  ASSERT_EQ(output.size(), 3U);
  EXPECT_EQ(output[0].samples, (std::vector<float>{0.25F, 0.5F, 0.75F, 1}));
  // A trace of zeros has no maximum to divide by and must stay zero, not turn into invalid
  // numbers.
  EXPECT_EQ(output[1].samples, (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(output[2].samples[3], 1);
}

TEST_F(TraceLoopStepsTest, GainsScaleEveryTraceAndKeepTheInputOutsideTheTraceRange) {
  const std::string input = Input(4, 8, [](int32_t, int32_t) { return 2.0F; });
  Prepare(input, "AGC-Gain");
  Step().FloatParams[AgcGainParams::WindowLength] = 3;
  Step().FloatParams[AgcGainParams::Scaling] = 2;
  Step().FloatParams[AgcGainParams::MaxGain] = 100;
  Step().IntParams[TraceRangeParams::Limited] = 1;
  // The range covers traces 2 and 3. In a constant trace the gain is a plain 2, so their samples
  // go from 2 to 4, while traces 1 and 4 are still written, with their input values.
  Step().IntParams[TraceRangeParams::First] = 2;
  Step().IntParams[TraceRangeParams::Last] = 3;
  Run();
  EXPECT_EQ(FirstSamples(ReadOutput()), (std::vector<float>{2, 4, 4, 2}));
}

}  // namespace
}  // namespace processing::runtest
