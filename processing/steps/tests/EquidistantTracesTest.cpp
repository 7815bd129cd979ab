// "make equidist.traces": interpolation between the neighbours of each output position, the mean
// of a stacking bin, the alignment by trace delays, the markers passed on, the output header and
// the trace count.
#include "processing/steps/EquidistantTraces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"

namespace processing::steptest {
namespace {

using P = EquidistantParams;

struct IrregularTrace {
  double distance;
  float delay = 0;
  uint16_t marker = 0;
};

class EquidistantTracesTest : public StepTest {
 protected:
  // One trace per entry of `traces`, sample s of trace t being value(t, s); receiver x 10 t and
  // ensemble number t; sample interval 1.
  template <class Value>
  std::string Profile(const std::vector<IrregularTrace>& traces, uint16_t samples, Value value) {
    return WriteProfile("LINE1.DAT", {static_cast<int32_t>(traces.size()), samples, 3, 1.0F, 1.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          const IrregularTrace& it = traces[static_cast<size_t>(t - 1)];
                          header.TraceNumber = t;
                          header.Distance = it.distance;
                          header.TimeDelay = it.delay;
                          header.Marker = it.marker;
                          header.EnsembleNumber = t;
                          header.RecX = 10.0 * t;
                          for (int32_t s = 1; s <= samples; ++s) trace[s] = value(t, s);
                        });
  }
  std::string Plain(const std::vector<IrregularTrace>& traces) {
    return Profile(traces, 2, [](int32_t t, int32_t s) { return static_cast<float>(t * 100 + s); });
  }
  // The step with increment, start, end and bin, the kind (1 stacking) and the delay flag.
  RunResult Start(const std::string& input, std::array<float, 4> params, int32_t kind = 0, int32_t delays = 0) {
    Prepare(input, "make equidist.traces");
    for (size_t k = 0; k < 4; ++k) Step().FloatParams[k + 1] = params[k];
    Step().IntParams[P::NoInterpolation] = kind;
    Step().IntParams[P::UseTraceDelays] = delays;
    return Run();
  }
  std::vector<OutputTrace> RunStep(const std::string& input, std::array<float, 4> params, int32_t kind = 0,
                                   int32_t delays = 0) {
    const RunResult result = Start(input, params, kind, delays);
    EXPECT_FALSE(result.failed || platform::CancelProcessing) << prompter_.LastMessageText();
    return ReadOutput();
  }
};

TEST_F(EquidistantTracesTest, InterpolationBlendsTheNeighboursAndCopiesTheEndTracesBeyondThem) {
  const std::string input = Plain({{0}, {1}, {3}, {3.4, 0, 9}, {7}});
  // Positions -1, 0, ..., 8.
  const std::vector<OutputTrace> out = RunStep(input, {1, -1, 8, 0});
  ASSERT_EQ(out.size(), 10U);
  const std::vector<float> firsts = FirstSamples(out);
  EXPECT_EQ(firsts[0], 101) << "before the first trace";
  EXPECT_EQ(firsts[1], 101) << "on trace 1";
  EXPECT_EQ(firsts[2], 201) << "on trace 2";
  EXPECT_EQ(firsts[3], 251) << "halfway between traces 2 and 3";
  EXPECT_EQ(out[3].samples[1], 252);
  EXPECT_NEAR(firsts[5], 501 + 3 / 3.6 * (401 - 501), 1e-3);
  EXPECT_EQ(firsts[9], 501) << "beyond the last trace";
  for (size_t n = 0; n < out.size(); ++n) EXPECT_EQ(out[n].number, static_cast<int32_t>(n) + 1);
  // The nearer neighbour's header: trace 4 at position 4 (0.6 away against 3).
  EXPECT_EQ(out[5].ensemble, 4);
  EXPECT_EQ(out[3].ensemble, 2) << "equally near: the left one";
  // Trace 3 lies on position 3 and takes the marker of trace 4 within half an increment.
  EXPECT_EQ(out[4].marker, 9);
  EXPECT_EQ(out[2].marker, 0);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 10);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1);
  EXPECT_DOUBLE_EQ(shell::FileHeader.ProfileStart, -1);
  EXPECT_DOUBLE_EQ(shell::FileHeader.ProfileEnd, 8);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "make equidist.traces");
}

TEST_F(EquidistantTracesTest, TheHeaderTakesThePositionAndInterpolatedCoordinates) {
  const std::string input = Plain({{0}, {1}, {3}});
  Start(input, {1, 0, 3, 0});
  platform::RecordFile file;
  ASSERT_TRUE(ReadOutput().size() == 4U);
  ASSERT_TRUE(shell::OpenTraceFile(file, shell::Globals.OutputFileName));
  shell::SampleArray samples{};
  std::vector<double> distances;
  std::vector<double> recX;
  for (int32_t n = 1; n <= 4 && shell::ReadTrace(file, samples, 2); ++n) {
    distances.push_back(shell::Traces.TraceHeader.Distance);
    recX.push_back(shell::Traces.TraceHeader.RecX);
  }
  EXPECT_EQ(distances, (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(recX, (std::vector<double>{10, 20, 25, 30}));
}

TEST_F(EquidistantTracesTest, StackingAveragesTheBinWithTheNearestHeaderAndLeavesEmptyBinsZero) {
  const std::string input = Plain({{0}, {1}, {3}, {3.5}, {7}});
  // Positions 0..6, bins 2 wide.
  const std::vector<OutputTrace> out = RunStep(input, {1, 0, 6, 2}, 1);
  ASSERT_EQ(out.size(), 7U);
  EXPECT_EQ(FirstSamples(out), (std::vector<float>{151, 151, 251, 351, 351, 0, 501}));
  EXPECT_EQ(Ensembles(out), (std::vector<int32_t>{1, 2, 3, 3, 4, 4, 5})) << "equally near: the later trace";
  EXPECT_EQ(out[5].samples, (std::vector<float>{0, 0}));
}

TEST_F(EquidistantTracesTest, TraceDelaysShiftTheFartherNeighbourToTheNearerOne) {
  // Trace 1 (delay 0) has its spike at sample 13, trace 2 (delay 3) at sample 10; sample 1 is 7.
  const std::string input = Profile({{0, 0}, {2, 3}}, 20, [](int32_t t, int32_t s) {
    if (s == 1) return 7.0F;
    return s == (t == 1 ? 13 : 10) ? 100.0F : 0.0F;
  });
  struct Case {
    int32_t delays;
    float x;
    float at10;
    float at13;
    float at1;
  };
  const Case cases[] = {
      {1, 0.5F, 0, 100, 7},      // trace 1 nearer: trace 2 shifted down by 3, its own sample 1 kept
      {1, 1.5F, 100, 0, 5.25F},  // trace 2 nearer: trace 1 shifted up by 3
      {0, 0.5F, 25, 75, 7},      // no alignment
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 10 + c.delays);
    const std::vector<OutputTrace> out = RunStep(input, {1, c.x, c.x, 0}, 0, c.delays);
    ASSERT_EQ(out.size(), 1U);
    EXPECT_FLOAT_EQ(out[0].samples[9], c.at10);
    EXPECT_FLOAT_EQ(out[0].samples[12], c.at13);
    EXPECT_FLOAT_EQ(out[0].samples[0], c.at1);
  }
}

// An increment or a range that gives no trace is refused: nothing is written.
TEST_F(EquidistantTracesTest, TheTraceCountFollowsStartEndAndIncrement) {
  const std::string input = Plain({{0}, {5}, {10}});
  struct Case {
    std::array<float, 4> params;
    size_t traces;
    const char* refusal;
  };
  const Case cases[] = {{{0.5F, 0, 10, 0}, 21, ""},
                        {{0, 0, 10, 0}, 0, "traceincrement <= 0"},
                        {{1, 10, 0, 0}, 0, "end distance < start distance"},
                        {{3, 0, 10, 0}, 4, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.params[0]);
    std::filesystem::remove_all(PathOf("PROCDATA"));
    platform::CreateFolder(PathOf("PROCDATA"));
    prompter_.Clear();
    if (c.traces == 0) {
      EXPECT_TRUE(Start(input, c.params).failed);
      EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.refusal});
      EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty());
      continue;
    }
    EXPECT_EQ(RunStep(input, c.params).size(), c.traces);
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, static_cast<int32_t>(c.traces));
  }
}

TEST_F(EquidistantTracesTest, ACancelledRunLeavesNoOutput) {
  const std::string input = Plain({{0}, {100}});
  progress_.CancelAtPosition(50);
  Start(input, {1, 0, 100, 0});
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
}

}  // namespace
}  // namespace processing::steptest
