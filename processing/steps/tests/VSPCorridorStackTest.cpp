// "VSP corridor stack": the first break from the velocity model, the corridor, the muting and
// its taper, the shift, the stack and its copies, and the up-going waves run as a flow.
#include "processing/steps/VSPCorridorStack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "plot/PlotState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/SubSequenceFixture.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

using P = VSPCorridorStackParams;

constexpr int32_t kSamples = 64;

float Ramp(int32_t t, int32_t s) { return static_cast<float>(s + 100 * t); }

class VSPCorridorStackTest : public StepTest {
 protected:
  // A model of the given points ("depth velocity") as the step's velocity file.
  void Model(const std::vector<std::string>& points) {
    std::string text = "model\r\nMETER\r\n0 0\r\n";
    for (const std::string& point : points) text += point + "\r\n";
    VelocityModelFileName = PathOf("LINE1.VEL");
    ASSERT_EQ(platform::WriteFileAtomically(VelocityModelFileName, text), 0);
  }
  // LINE1.DAT of `traces` traces of Ramp, the receiver of trace t at depth depth(t) below the shot.
  std::string Input(int32_t traces, const std::function<double(int32_t)>& depth) {
    shell::FileHeader.DataType = 3;
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    return WriteProfile("LINE1.DAT", {traces, kSamples, 3, 1.0F, 1.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.TraceNumber = t;
                          header.RecZ = depth(t);
                          for (int32_t s = 1; s <= kSamples; ++s) samples[s] = Ramp(t, s);
                        });
  }
  // The step on `input`: corridor `width` ns, taper `taper` ns.
  std::vector<OutputTrace> Corridor(const std::string& input, bool onlyCorrection, float width, float taper,
                                    bool noMuting = false, int32_t copies = 1) {
    Prepare(input, "VSP corridor stack");
    Step().IntParams[P::OnlyCorrection] = onlyCorrection ? 1 : 0;
    Step().IntParams[P::NoMuting] = noMuting ? 1 : 0;
    Step().IntParams[P::Copies] = copies;
    Step().FloatParams[P::CorridorWidth] = width;
    Step().FloatParams[P::TaperWindow] = taper;
    const RunResult result = Run();
    EXPECT_FALSE(result.failed || platform::CancelProcessing) << prompter_.LastMessageText();
    return ReadOutput();
  }
};

TEST_F(VSPCorridorStackTest, OnlyCorrectionPutsTheFirstBreakAtTwiceItsTimeAndEndsTheCorridorAfterIt) {
  // 0.1 m/ns to 2 m: the first break at sample 20; a corridor of 10 samples.
  Model({"0 0.1", "100 0.1"});
  const std::vector<OutputTrace> output = Corridor(Input(3, [](int32_t) { return 2.0; }), true, 10, 0);
  ASSERT_EQ(output.size(), 3U);
  EXPECT_EQ(shell::FileHeader.DataType, 0);
  for (int32_t t = 1; t <= 3; ++t) {
    const std::vector<float>& s = output[static_cast<size_t>(t - 1)].samples;
    EXPECT_EQ(s[40 - 1], 0) << "muted up to the break, then moved down by it";
    EXPECT_EQ(s[41 - 1], Ramp(t, 21)) << "no taper: the first kept sample whole";
    EXPECT_EQ(s[49 - 1], Ramp(t, 29)) << "the corridor ends at 2 * 20 + 10 - 1";
    EXPECT_EQ(s[50 - 1], 0);
  }
}

TEST_F(VSPCorridorStackTest, TheFirstBreakFollowsTheLayersOfTheModel) {
  // One layer: 2 m at 0.1 m/ns is sample 20; two layers: 1 m at 0.1 and 1 m at 0.2 m/ns, 10 + 5.
  struct Case {
    std::vector<std::string> model;
    int32_t firstBreak;
  };
  for (const Case& c : {Case{{"0 0.1", "100 0.1"}, 20}, Case{{"0 0.1", "1 0.1", "1 0.2", "100 0.2"}, 15}}) {
    Model(c.model);
    const std::vector<OutputTrace> output = Corridor(Input(1, [](int32_t) { return 2.0; }), true, 64, 0);
    ASSERT_EQ(output.size(), 1U);
    EXPECT_EQ(output[0].samples[static_cast<size_t>(2 * c.firstBreak - 1)], 0) << c.firstBreak;
    EXPECT_EQ(output[0].samples[static_cast<size_t>(2 * c.firstBreak)], Ramp(1, c.firstBreak + 1)) << c.firstBreak;
  }
}

TEST_F(VSPCorridorStackTest, MutingTaperAndNoMuting) {
  Model({"0 0.1", "100 0.1"});
  const std::string input = Input(1, [](int32_t) { return 2.0; });
  const std::vector<OutputTrace> tapered = Corridor(input, true, 10, 4);
  ASSERT_EQ(tapered.size(), 1U);
  EXPECT_NEAR(tapered[0].samples[41 - 1], Ramp(1, 21) * (0.5 - 0.5 * std::cos(std::numbers::pi / 4)), 0.01);
  EXPECT_EQ(tapered[0].samples[45 - 1], Ramp(1, 25)) << "after the taper";

  const std::vector<OutputTrace> unmuted = Corridor(input, true, 10, 0, true);
  ASSERT_EQ(unmuted.size(), 1U);
  EXPECT_EQ(unmuted[0].samples[21 - 1], Ramp(1, 1)) << "the samples before the break stay";
  EXPECT_EQ(unmuted[0].samples[50 - 1], 0) << "the corridor still ends";
}

TEST_F(VSPCorridorStackTest, TheStackIsWrittenAsOftenAsAskedAndLeavesOutTracesWithoutFirstBreak) {
  Model({"0 0.1", "100 0.1"});
  // Trace 3's receiver lies 100 m deep: its first break is beyond its 64 samples.
  const std::string input = Input(3, [](int32_t t) { return t == 3 ? 100.0 : 2.0; });
  const std::vector<OutputTrace> stacked = Corridor(input, false, 10, 0, false, 5);
  ASSERT_EQ(stacked.size(), 5U);
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 1);
  for (const OutputTrace& trace : stacked) {
    EXPECT_EQ(trace.samples, stacked[0].samples);
    EXPECT_FLOAT_EQ(trace.samples[41 - 1], (Ramp(1, 21) + Ramp(2, 21)) / 2) << "the mean of traces 1 and 2";
  }

  const std::vector<OutputTrace> corrected = Corridor(input, true, 10, 0);
  ASSERT_EQ(corrected.size(), 3U);
  EXPECT_EQ(corrected[2].samples, std::vector<float>(kSamples, 0.0F)) << "no first break: zeros";
}

TEST_F(VSPCorridorStackTest, OnlyUpgoingWavesRunTheFKFilterAsAFlowAndKeepTheUsersFlow) {
  Model({"0 0.1", "100 0.1"});
  const std::string input = Input(16, [](int32_t) { return 2.0; });
  const std::vector<OutputTrace> plain = Corridor(input, true, 40, 0);
  SetUserFlow();
  Prepare(input, "VSP corridor stack");
  Step().IntParams[P::OnlyCorrection] = 1;
  Step().IntParams[P::UpgoingOnly] = 1;
  Step().FloatParams[P::CorridorWidth] = 40;
  ASSERT_FALSE(Run().failed) << prompter_.LastMessageText();
  ASSERT_FALSE(platform::CancelProcessing);
  const std::vector<OutputTrace> upgoing = ReadOutput();
  ASSERT_EQ(upgoing.size(), 16U);
  EXPECT_NE(upgoing[4].samples, plain[4].samples) << "the samples come from the filtered waves";
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "VSP corridor stack");
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[2].StepName.View(), "");
  ExpectUserFlow();
  EXPECT_TRUE(ScratchPairsLeft().empty());
}

// Shown without receiver coordinates, the input takes its positions from the file header (trace
// t at x = t - 1 along X) before the step; otherwise its headers stay as they are.
TEST_F(VSPCorridorStackTest, ASectionShownWithoutReceiverCoordinatesTakesThemFromTheFileHeader) {
  Model({"100 0.1"});
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing);
    shell::FileHeader.ProfileDirection = "X";
    shell::FileHeader.XEnd = 3;
    const std::string input = Input(4, [](int32_t) { return 0.0; });
    plot::SectionPlot.TraceHeaderCoordinatesMissing = missing;
    Corridor(input, true, 4, 0);
    Prepare(input, "VSP corridor stack");
    shell::Globals.OutputFileName = input;
    const std::vector<shell::TTraceHeader> headers = OutputTraceHeaders();
    ASSERT_EQ(headers.size(), 4U);
    EXPECT_EQ(headers[2].RecX, missing ? 2 : 0);
  }
}

TEST_F(VSPCorridorStackTest, AMissingVelocityModelStopsTheStepWithoutOutput) {
  VelocityModelFileName = PathOf("NONE.VEL");
  Prepare(Input(1, [](int32_t) { return 2.0; }), "VSP corridor stack");
  Run();
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_NE(prompter_.LastMessageText().find("not found"), std::string::npos);
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
}

}  // namespace
}  // namespace processing::steptest
