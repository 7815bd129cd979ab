// "XFlipProfile", "XFlip-3DFile", "resort-traceheader", "resort-group" and "XY-Exchange": the
// order of the traces written, the header fields set, the derived parameters, the refusals and
// the rewrite of a file in place.
#include "processing/steps/ReorderTraces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"

namespace processing::steptest {
namespace {

using P = ReorderParams;

// Sample s of trace t: t * 1000 + s.
float TraceAndSample(int32_t t, int32_t s) { return static_cast<float>(t * 1000 + s); }

using HeaderFiller = std::function<void(int32_t, shell::TTraceRecord&)>;

class ReorderTracesTest : public StepTest {
 protected:
  // `traces` traces of `samples` samples t * 1000 + s, trace increment 0.5 from 10, sample
  // interval 2; `fill` sets further header fields of trace t.
  std::string Profile(int32_t traces, uint16_t samples, const HeaderFiller& fill = {}, int32_t format = 3) {
    // The history is emptied before the file is written, so a step that runs on this profile finds
    // its own entry at ProcessingHistory[1], which is where the tests look for it.
    shell::ClearProcessingFlow(shell::FileHeader.ProcessingHistory);
    return WriteProfile("LINE1.DAT", {traces, samples, format, 0.5F, 2.0F, 10.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          // The default `fill` is an empty std::function; calling it would throw
                          // std::bad_function_call, hence the check.
                          if (fill) fill(t, header);
                          for (int32_t s = 1; s <= samples; ++s) trace[s] = TraceAndSample(t, s);
                        });
  }
  // Runs `name` with FloatParams 1 and 2 and IntParams[1] through the trace-processing runner.
  std::vector<OutputTrace> RunStep(const std::string& input, const std::string& name, float f1 = 0, float f2 = 0,
                                   int32_t i1 = 0) {
    Prepare(input, name);
    Step().FloatParams[1] = f1;
    Step().FloatParams[2] = f2;
    Step().IntParams[1] = i1;
    const RunResult result = Run();
    // A refusal by the step shows up in platform::CancelProcessing while `failed` stays false, as
    // the XY-Exchange refusal below demonstrates, so both flags have to be tested here.
    EXPECT_FALSE(result.failed || platform::CancelProcessing) << prompter_.LastMessageText();
    return ReadOutput();
  }
  // The input trace behind every output trace (its first sample).
  static std::vector<int32_t> Order(const std::vector<OutputTrace>& traces) {
    std::vector<int32_t> order;
    // Integer division undoes TraceAndSample: 7001 / 1000 gives trace 7. This holds as long as the
    // first sample still starts with the trace's own value, and at(0) throws if a trace has no
    // samples.
    for (const OutputTrace& trace : traces) order.push_back(static_cast<int32_t>(trace.samples.at(0)) / 1000);
    return order;
  }
  // "XFlipProfile" in place, as the import and the 3D export call it.
  void FlipInPlace(const std::string& input, int32_t memoryLimit) {
    // The step is called directly instead of through the runner. Output and input share one file
    // name, which makes the run a rewrite in place, and the header name is derived from the same
    // path. A `memoryLimit` below the number of traces selects the route that works from the file.
    Prepare(input, "XFlipProfile");
    shell::Globals.OutputFileName = input;
    shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(input);
    std::array<int32_t, 9> ints{};
    std::array<float, 5> floats{};
    ReorderRequest request{platform::CancelProcessing, "XFlipProfile", ints, floats, false, memoryLimit};
    ProcessReorderTraces(request);
  }
};

// Seven traces from 10 with increment 0.5 end at 10 + 6 * 0.5 = 13, and both ends must survive the
// flip. Only the traces change places, each with its own header, so the first output trace still
// carries number 7.
TEST_F(ReorderTracesTest, XFlipProfileReversesTheTracesAndTwiceRestoresThem) {
  const std::string input = Profile(7, 3);
  std::vector<OutputTrace> out = RunStep(input, "XFlipProfile");
  EXPECT_EQ(Order(out), (std::vector<int32_t>{7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(out[0].number, 7) << "headers travel with their traces";
  EXPECT_EQ(out[0].samples, (std::vector<float>{7001, 7002, 7003}));
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "XFlipProfile");
  // A line running forwards keeps its start and end.
  EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, 10);
  EXPECT_DOUBLE_EQ(shell::FileHeader.XEnd, 13);

  // The second run takes the first run's output as its input. Its history entry is expected at
  // index 2, behind the first flip at index 1, so the history has to travel with the data.
  Sequence.ProcessingLabel = 2;
  out = RunStep(shell::Globals.OutputFileName, "XFlipProfile");
  EXPECT_EQ(Order(out), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[2].StepName, "XFlipProfile");
}

TEST_F(ReorderTracesTest, XFlipProfileOfABackwardLineExchangesStartAndEndOnBothAxes) {
  // A line running backwards as a direct caller holds it: a negative increment.
  const std::string input = Profile(4, 2);
  // The header globals are changed after Prepare and the step is then called without the runner,
  // so that these values are the ones it works on. `h` is a reference to the globals, which lets
  // the checks at the end read what the step left there.
  Prepare(input, "XFlipProfile");
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Four traces from 20 with increment -5 lie at 20, 15, 10 and 5, so start and end agree with the
  // negative increment. After the flip X has to run from 5 to 20 and Y from 2 to 1, while Z and
  // the increment keep their values.
  h.TraceIncrement = -5;
  h.ProfileStart = h.XStart = 20;
  h.ProfileEnd = h.XEnd = 5;
  h.YStart = 1;
  h.YEnd = 2;
  h.ZStart = 7;
  shell::Globals.OutputFileName = PathOf("PROCDATA/FLIP.DAT");
  h.OutputHeaderFileName = PathOf("PROCDATA/FLIP.PAR");
  std::array<int32_t, 9> ints{};
  std::array<float, 5> floats{};
  ReorderRequest request{platform::CancelProcessing, "XFlipProfile", ints, floats};
  ProcessReorderTraces(request);
  EXPECT_FALSE(platform::CancelProcessing) << prompter_.LastMessageText();
  EXPECT_DOUBLE_EQ(h.XStart, 5);
  EXPECT_DOUBLE_EQ(h.XEnd, 20);
  EXPECT_DOUBLE_EQ(h.YStart, 2);
  EXPECT_DOUBLE_EQ(h.YEnd, 1);
  EXPECT_DOUBLE_EQ(h.ZStart, 7) << "the third axis stays";
  EXPECT_FLOAT_EQ(h.TraceIncrement, -5) << "the signed increment is kept";
  EXPECT_EQ(Order(ReadOutput()), (std::vector<int32_t>{4, 3, 2, 1}));
}

TEST_F(ReorderTracesTest, ResortTraceheaderSortsStablyByTheChosenKeyWithUnsortableKeysLast) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Distances, times collected and ensemble numbers of traces 1..7.
  const std::vector<double> distances = {3, 1, 2e20, 1, nan, 0.5, 1.00000001};
  const std::vector<double> times = {5, 4, 3, 2, 1, 0, -1};
  const std::vector<int32_t> ensembles = {2, 2, 1, 1, 3, 1, 2};
  // Trace numbers count from 1 and the vectors from 0, so each key list needs one entry for every
  // trace of the profile.
  const std::string input = Profile(7, 2, [&](int32_t t, shell::TTraceRecord& h) {
    h.Distance = distances[static_cast<size_t>(t - 1)];
    h.TimeCollect = times[static_cast<size_t>(t - 1)];
    h.EnsembleNumber = ensembles[static_cast<size_t>(t - 1)];
  });
  struct Case {
    int32_t key;
    std::vector<int32_t> order;
  };
  // For key 0, trace 6 (0.5) comes first. Traces 2, 4 and 7 tie at 1, because 1.00000001 becomes 1
  // as a single, and keep their input order. Trace 1 (3) follows, then the unsortable 3 and 5. Key
  // 1 falls steadily from 5 to -1 and so reverses the line. Key 2 gathers the ensembles: 3, 4, 6,
  // then 1, 2, 7, then 5.
  const Case cases[] = {
      // Keys equal as singles keep the input order; 2e20 and NaN follow in input order.
      {0, {6, 2, 4, 7, 1, 3, 5}},
      {1, {7, 6, 5, 4, 3, 2, 1}},
      {2, {3, 4, 6, 1, 2, 7, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Order(RunStep(input, "resort-traceheader", 0, 0, c.key)), c.order);
  }
}

// With k traces combined at a difference of d, output trace n comes from input trace g + j * d,
// where g = (n - 1) / k + 1 and j = (n - 1) % k. For k = 2 and d = 3, output 4 has g = 2 and j = 1
// and takes input 5. The value g is also the ensemble number written.
TEST_F(ReorderTracesTest, ResortGroupTakesTheGthTraceOfEveryGroupWithTheDerivedParameters) {
  struct Case {
    int32_t traces;
    float k;
    float d;
    std::vector<int32_t> order;
    std::vector<int32_t> ensembles;
    int32_t kUsed;
    int32_t dUsed;
  };
  // A zero parameter is derived from the other one: 7 traces with k = 2 give d = 7 / 2 = 3, and 6
  // traces with d = 2 give k = 3. With both zero, k and d become 1 and the order stays. The output
  // has as many traces as the input, so in the second case output 7 has g = 4 and j = 0 and takes
  // input 4. A k of 2.4 counts as 2.
  const Case cases[] = {
      {6, 2, 3, {1, 4, 2, 5, 3, 6}, {1, 1, 2, 2, 3, 3}, 2, 3},
      {7, 2, 0, {1, 4, 2, 5, 3, 6, 4}, {1, 1, 2, 2, 3, 3, 4}, 2, 3},
      {6, 0, 2, {1, 3, 5, 2, 4, 6}, {1, 1, 1, 2, 2, 2}, 3, 2},
      {4, 0, 0, {1, 2, 3, 4}, {1, 2, 3, 4}, 1, 1},
      {5, 2.4F, 3, {1, 4, 2, 5, 3}, {1, 1, 2, 2, 3}, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.traces * 100 + c.k * 10 + c.d);
    const std::vector<OutputTrace> out = RunStep(Profile(c.traces, 2), "resort-group", c.k, c.d);
    EXPECT_EQ(Order(out), c.order);
    EXPECT_EQ(Ensembles(out), c.ensembles);
    // The float parameters hold what was asked for; the values really used, after rounding and
    // derivation, are read from the integer parameters in the history.
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::TracesCombinedUsed], c.kUsed);
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::TraceDifferenceUsed], c.dUsed);
  }
}

TEST_F(ReorderTracesTest, XFlip3DFileFlipsTheEnsemblesOfTheMode) {
  // Ensembles 1, 2, 3, 4 of two traces each; ensemble 3 has field record 32000.
  const std::string input = Profile(8, 2, [](int32_t t, shell::TTraceRecord& h) {
    // Integer division pairs the traces: 1 and 2 give ensemble 1, 3 and 4 give ensemble 2, up to 7
    // and 8 in ensemble 4.
    h.EnsembleNumber = (t + 1) / 2;
    h.FieldRecordNumber = h.EnsembleNumber == 3 ? 32000 : 1;
  });
  struct Case {
    float mode;
    std::vector<int32_t> order;
  };
  // Mode 1 flips the even ensembles, mode 2 the odd ones, mode 3 those whose field record is 32000
  // (here just ensemble 3, traces 5 and 6) and mode 0 every ensemble. The mode is rounded, so 2.2
  // acts as 2. Ensembles keep their places; only the traces inside them change order.
  const Case cases[] = {
      {1, {1, 2, 4, 3, 5, 6, 8, 7}},
      {2.2F, {2, 1, 3, 4, 6, 5, 7, 8}},
      {3, {1, 2, 3, 4, 6, 5, 7, 8}},
      {0, {2, 1, 4, 3, 6, 5, 8, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(Order(RunStep(input, "XFlip-3DFile", c.mode)), c.order);
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::FlipModeUsed], static_cast<int32_t>(std::lround(c.mode)));
  }
  // One ensemble in mode 0 is the whole line reversed; the header coordinates stay.
  const std::string single = Profile(5, 2, [](int32_t, shell::TTraceRecord& h) { h.EnsembleNumber = 9; });
  EXPECT_EQ(Order(RunStep(single, "XFlip-3DFile", 0)), (std::vector<int32_t>{5, 4, 3, 2, 1}));
  EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, 10);
}

TEST_F(ReorderTracesTest, XYExchangeWritesTheRowsOfTheSampleMatrixAsTraces) {
  const std::string input = Profile(100, 512, [](int32_t t, shell::TTraceRecord& h) {
    // The marker of trace 3 is there to be lost: each output header is taken from the last input
    // trace, so a 5 in the output would show that another header had been used.
    h.Marker = static_cast<uint16_t>(t == 3 ? 5 : 0);
    h.EnsembleNumber = t;
  });
  const std::vector<OutputTrace> out = RunStep(input, "XY-Exchange");
  ASSERT_EQ(out.size(), 512U);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 512);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 100);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.5) << "the old trace increment";
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 2);
  EXPECT_DOUBLE_EQ(shell::FileHeader.StartTime, 10) << "the old profile start";
  // The 512 output traces span 511 intervals, and the old sample interval of 2 is now the distance
  // between traces.
  EXPECT_DOUBLE_EQ(shell::FileHeader.ProfileEnd, shell::FileHeader.ProfileStart + 511 * 2);
  for (const size_t n : {0U, 200U, 511U}) {
    EXPECT_EQ(out[n].number, static_cast<int32_t>(n) + 1);
    // Output trace n + 1 collects sample n + 1 of every input trace. For n = 200 its first sample
    // is 1201, from trace 1, and its hundredth is 100201, from trace 100.
    EXPECT_EQ(out[n].samples[0], TraceAndSample(1, static_cast<int32_t>(n) + 1));
    EXPECT_EQ(out[n].samples[99], TraceAndSample(100, static_cast<int32_t>(n) + 1));
    EXPECT_EQ(out[n].marker, 0);
    EXPECT_EQ(out[n].ensemble, 100) << "the header of the last input trace";
  }
}

TEST_F(ReorderTracesTest, XYExchangeOfMoreThan65500TracesAndOfAFileBeyondMemoryIsRefused) {
  const std::string input = Profile(6, 2);
  Prepare(input, "XY-Exchange");
  // The file holds 6 traces; only the header count is raised to one above the limit. Traces become
  // samples in this step, so the trace count is what the limit on samples applies to.
  shell::FileHeader.NumberOfTraces = 65501;
  EXPECT_FALSE(Run().failed);
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_EQ(prompter_.LastMessageText(), "max. number of samples 65500 reached");
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE1.01T")));

  Prepare(input, "XY-Exchange");
  shell::Globals.OutputFileName = PathOf("PROCDATA/XY.DAT");
  // A flag of its own, false before the call, shows that the refusal is reported through the flag
  // the caller handed in.
  bool stop = false;
  std::array<int32_t, 9> ints{};
  std::array<float, 5> floats{};
  // The memory limit of 5 is one below the 6 traces of the file. The refusal must also empty the
  // output file name and leave no file behind.
  ReorderRequest request{stop, "XY-Exchange", ints, floats, true, 5};
  ProcessReorderTraces(request);
  EXPECT_TRUE(stop);
  EXPECT_EQ(prompter_.LastMessageText(), "not enough disk space available");
  EXPECT_TRUE(shell::Globals.OutputFileName.empty());
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/XY.DAT")));
}

TEST_F(ReorderTracesTest, AFileIsRewrittenInPlaceFromMemoryAndFromTheFile) {
  // The memory limit and the data format (16-bit traces are held in 16-bit records).
  for (const auto& [memoryLimit, format] : {std::pair{shell::MaxRamTraces, 3}, {60, 3}, {shell::MaxRamTraces, 2}}) {
    SCOPED_TRACE(memoryLimit * 10 + format);
    const std::string input = Profile(120, 3, {}, format);
    // The flag is set beforehand, so the run has to end with it cleared; a leftover cancel from
    // earlier work must not stop the rewrite.
    platform::CancelProcessing = true;
    FlipInPlace(input, memoryLimit);
    EXPECT_FALSE(platform::CancelProcessing) << prompter_.LastMessageText();
    EXPECT_EQ(shell::Globals.OutputFileName, input);
    const std::vector<OutputTrace> out = ReadOutput();
    ASSERT_EQ(out.size(), 120U);
    // Output trace n comes from input trace 121 - n, so index 89 (trace 90) holds input 31 and
    // index 119 holds input 1. Their values, 31003 at most, fit into signed 16 bits and can be
    // compared in both formats, whereas input trace 120, which comes out first, starts at 120001.
    EXPECT_EQ(out[89].samples, (std::vector<float>{31001, 31002, 31003}));
    EXPECT_EQ(out[119].samples, (std::vector<float>{1001, 1002, 1003}));
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "XFlipProfile");
    EXPECT_EQ(ProcessingStatus.LogLines.back(), "") << "no file names shown";
  }
}

TEST_F(ReorderTracesTest, TheImportsInPlaceFlipOfA3DFileFlipsTheEnsemblesOfItsMode) {
  // Meandering lines whose start lies beyond their end: mode 2, the odd ensembles flipped.
  const std::string input = Profile(6, 2, [](int32_t t, shell::TTraceRecord& h) { h.EnsembleNumber = (t + 1) / 2; });
  Prepare(input, "XFlip-3DFile");
  shell::Globals.OutputFileName = input;
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(input);
  std::array<int32_t, 9> ints{};
  // Parameters count from 1, so the 2 in the second place is FloatParams[1], the mode. Ensembles 1
  // and 3 are flipped and ensemble 2 keeps its order.
  std::array<float, 5> floats{0, 2, 0, 0, 0};
  ReorderRequest request{platform::CancelProcessing, "XFlip-3DFile", ints, floats, false};
  ProcessReorderTraces(request);
  EXPECT_FALSE(platform::CancelProcessing) << prompter_.LastMessageText();
  // The step writes the mode it used into the caller's own array, which can therefore be read
  // after the call.
  EXPECT_EQ(ints[P::FlipModeUsed], 2);
  EXPECT_EQ(Order(ReadOutput()), (std::vector<int32_t>{2, 1, 3, 4, 6, 5}));
}

TEST_F(ReorderTracesTest, ACancelledRewriteInPlaceLeavesFileAndHeaderAsTheyWere) {
  for (const int32_t memoryLimit : {shell::MaxRamTraces, 60}) {
    SCOPED_TRACE(memoryLimit);
    const std::string input = Profile(120, 3);
    // Data and header are read before the flip, so the comparison afterwards covers every byte of
    // both files.
    const std::string data = Contents(input);
    const std::string header = Contents(shell::HeaderFileNameFor(input));
    // The cancel has to be arranged before the call. Position 50 lies inside the 120 traces, so
    // the run is stopped partway, once with the traces in memory and once working from the file.
    progress_.CancelAtPosition(50);
    FlipInPlace(input, memoryLimit);
    EXPECT_TRUE(platform::CancelProcessing);
    EXPECT_EQ(Contents(input), data);
    EXPECT_EQ(Contents(shell::HeaderFileNameFor(input)), header);
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, 120) << "the header globals describe the input again";
    // The cancel flag is global and would otherwise stay set for the next pass and for whatever
    // runs after this test.
    platform::CancelProcessing = false;
  }
}

}  // namespace
}  // namespace processing::steptest
