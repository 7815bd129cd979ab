#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/tests/TraceRunFixture.h"

namespace processing::runtest {
namespace {

// Five traces of 40 samples, 1 m and 1 ns apart, each a unit spike at its pick time; the
// third trace's pick lies 6 ns below the others'.
constexpr uint16_t SampleCount = 40;
const std::vector<int32_t> PickSamples{10, 10, 16, 10, 10};

class PickedPhaseTest : public TraceRunTest {
 protected:
  std::string SpikeInput() {
    return Input(5, SampleCount, [](int32_t t, int32_t s) { return s == PickSamples[t - 1] ? 1.0F : 0.0F; });
  }

  // LINEDATA/LINE1.PCK with `perTrace` picks at the distance of every trace, at its pick time.
  void SavePicks(int32_t perTrace) {
    platform::CreateFolder(PathOf("LINEDATA"));
    picks::TotalLineGraphRecord set;
    for (int32_t t = 1; t <= 5; ++t) {
      for (int32_t i = 0; i < perTrace; ++i) {
        picks::LineGraphValueRecord pick{};
        pick.Distance = t - 1 + 0.4 * i / perTrace;
        pick.Time = PickSamples[t - 1];
        pick.TraceNumber = t;
        set.LineGraphValues.push_back(pick);
      }
    }
    auto count = static_cast<int32_t>(set.LineGraphValues.size());
    bool failed = false;
    picks::SavePickFile(count, set, failed, "LINE1");
    ASSERT_FALSE(failed);
  }

  // The sample (from 1) of the spike of every output trace.
  static std::vector<int32_t> SpikeSamples(const std::vector<OutputTrace>& traces) {
    std::vector<int32_t> spikes;
    for (const OutputTrace& trace : traces) {
      int32_t at = 0;
      for (std::size_t s = 0; s < trace.samples.size(); ++s) {
        if (trace.samples[s] != 0) at = static_cast<int32_t>(s + 1);
      }
      spikes.push_back(at);
    }
    return spikes;
  }
};

struct PickedPhaseCase {
  const char* label;
  int32_t mode;
  int32_t picksPerTrace;
  std::vector<int32_t> spikes;
  int32_t samples;
  float startTime;
};

// Picks 10 10 16 10 10 ns; smoothing over 3 picks gives the means 10 12 12 12 10 and the
// residuals 0 -2 4 -2 0. Target time 5 ns.
TEST_F(PickedPhaseTest, EveryModeMovesTheTracesByItsPickTimes) {
  const std::vector<PickedPhaseCase> cases{
      {"flatten: every pick at the latest one, whose sample is the target time", 0, 1, {16, 16, 16, 16, 16}, 46, -11},
      {"flatten with more picks than the edit list holds", 0, 6401, {16, 16, 16, 16, 16}, 46, -11},
      {"lowpass keeps the smooth course", 1, 1, {10, 12, 12, 12, 10}, 40, 0},
      {"highpass keeps the residual below the latest mean", 2, 1, {12, 10, 16, 10, 12}, 42, -7},
      {"move pos. moves down by the means", 3, 1, {20, 22, 28, 22, 20}, 52, 0},
      {"move to time 0 moves up by the means below the latest", 4, 1, {8, 10, 16, 10, 8}, 40, 0},
  };
  const std::string input = SpikeInput();
  for (const PickedPhaseCase& c : cases) {
    SCOPED_TRACE(c.label);
    SavePicks(c.picksPerTrace);
    Prepare(input, "correct picked phase");
    Step().IntParams[PickedPhaseParams::Mode] = c.mode;
    Step().FloatParams[PickedPhaseParams::TargetTime] = 5;
    Step().FloatParams[PickedPhaseParams::Wavelength] = 3;
    const RunResult result = Run();
    ASSERT_FALSE(result.failed);
    EXPECT_EQ(shell::EditValues.Count, 0);
    const std::vector<OutputTrace> output = ReadOutput();
    EXPECT_EQ(SpikeSamples(output), c.spikes);
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, c.samples);
    EXPECT_FLOAT_EQ(shell::FileHeader.StartTime, c.startTime);
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName.View(), "correct picked phase");
  }
}

TEST_F(PickedPhaseTest, AMissingPickFileEndsTheRunBeforeAnyOutput) {
  Prepare(SpikeInput(), "correct picked phase");
  const RunResult result = Run();
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening pick file " + PathOf("LINEDATA/LINE1.TRV"));
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
}

}  // namespace
}  // namespace processing::runtest
