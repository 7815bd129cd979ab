// "data fusion": the partner profile, which line is the HF line, the trace counts and
// expansion, the gain curves and second pass, and a fusion run with what it restores.
#include "processing/steps/DataFusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/DataFusionPlan.h"
#include "processing/steps/tests/SubSequenceFixture.h"
#include "shell/state/ShellState.h"
#include "signal/EditCurveFiles.h"

namespace processing::steptest {
namespace {

using P = DataFusionParams;

// Pins the search order: for format 0 the next digit up comes first, then the next one down, and 9
// wraps round to 1. Format 19 takes the digit before the underscore and gives a single partner,
// where 3 goes back to 1. The names come back in upper case, and a letter in the digit's place
// gives an empty list.
TEST(DataFusionPlanTest, PartnersAreFoundByTheLineDigit) {
  struct Case {
    const char* input;
    int32_t format;
    std::vector<std::string> partners;
  };
  const Case cases[] = {
      {"/p/line1.dat", 0, {"/p/LINE2.DAT", "/p/LINE0.DAT"}},
      {"/p/LINE2.DAT", 0, {"/p/LINE3.DAT", "/p/LINE1.DAT"}},
      {"/p/LINE9.DAT", 0, {"/p/LINE1.DAT", "/p/LINE8.DAT"}},
      {"/p/LINEA.DAT", 0, {}},
      {"/p/LINE1_001.DAT", 19, {"/p/LINE2_001.DAT"}},
      {"/p/LINE3_001.DAT", 19, {"/p/LINE1_001.DAT"}},
      {"/p/LINEX_001.DAT", 19, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(DataFusionPartnerNames(c.input, c.format), c.partners) << c.input;
}

// The expand factor takes the line to be expanded first and the line to match second. 100 traces
// against 195 give 2, since 1.95 is nearest to 2, while 200 against 100 stay at 1. The tolerance
// is not symmetric about the doubled count: 189 against 100 is refused at 11 short of 200, yet 215
// passes at 15 over.
TEST(DataFusionPlanTest, TraceCountsAndExpansion) {
  struct Case {
    int32_t hf, lf;
    bool differ;
    int32_t lfExpand, hfExpand;
  };
  for (const Case& c : {Case{200, 100, false, 2, 1}, Case{195, 100, false, 2, 1}, Case{189, 100, true, 2, 1},
                        Case{215, 100, false, 2, 1}, Case{100, 200, false, 1, 2}}) {
    EXPECT_EQ(DataFusionTraceCountsDiffer(c.hf, c.lf), c.differ) << c.hf << "/" << c.lf;
    EXPECT_EQ(DataFusionExpandFactor(c.lf, c.hf), c.lfExpand) << c.hf << "/" << c.lf;
    EXPECT_EQ(DataFusionExpandFactor(c.hf, c.lf), c.hfExpand) << c.hf << "/" << c.lf;
  }
}

TEST(DataFusionPlanTest, GainCurvesDampTheLinesAboutTheMixingTime) {
  // The LF line is damped before the mixing time and the HF line after it. Sample is the time
  // divided by the last argument: 25 / 0.5 = 50, and the end time of 100 gives 200.
  const auto low = DataFusionGainCurve(true, 6, 25, 100, 0.5F);
  EXPECT_EQ(low[1].Time, 25);
  EXPECT_EQ(low[1].Sample, 50);
  EXPECT_EQ(low[0].Gain, -6);
  EXPECT_EQ(low[2].Gain, 0);
  const auto high = DataFusionGainCurve(false, 6, 25, 100, 0.5F);
  EXPECT_EQ(high[1].Gain, 0);
  EXPECT_EQ(high[2].Gain, -6);
  EXPECT_EQ(high[2].Sample, 200);
  // A mixing time of 0: two LF points at time 0.
  const auto atZero = DataFusionGainCurve(true, 6, 0, 100, 0.5F);
  // Both points share time 0 but keep their gains of -6 and 0, so the curve steps up at the very
  // start instead of losing a point.
  EXPECT_EQ(atZero[0].Time, 0);
  EXPECT_EQ(atZero[1].Time, 0);
  EXPECT_EQ(atZero[0].Gain, -6);
  EXPECT_EQ(atZero[1].Gain, 0);
}

TEST(DataFusionPlanTest, TheHFSecondPassDampsOnlyWithHighFrequencyDamping) {
  shell::ProcessingStep step;
  for (const int32_t damping : {0, 1}) {
    step.IntParams[P::HighFrequencyDamping] = damping;
    const std::vector<SubSequenceEntry> high = DataFusionSecondPass(step, false, 3, "g");
    // The size is asserted before any entry is indexed. The switch adds a second entry for the HF
    // line only; the LF line below gets its gain entry with either setting.
    ASSERT_EQ(high.size(), damping == 1 ? 2U : 1U);
    EXPECT_EQ(high[0].Name, "normalize profiles");
    EXPECT_EQ(high[0].FloatParams[NormalizeParams::Level], 3) << "the level of the LF run";
    const std::vector<SubSequenceEntry> low = DataFusionSecondPass(step, true, 0, "g");
    ASSERT_EQ(low.size(), 2U);
    EXPECT_EQ(low[1].Name, "manual gain (y)");
    EXPECT_EQ(low[1].EditCurveFile, "g");
  }
}

TEST(DataFusionPlanTest, TheFirstPassFollowsTheChosenCorrections) {
  shell::ProcessingStep step;
  const FusionLineValues line{100, 2000, 0.5F, 2};
  std::vector<std::string> names;
  for (const SubSequenceEntry& entry : DataFusionFirstPass(step, line, 0.25F)) names.emplace_back(entry.Name);
  // With no correction chosen the two lines still need the same sample interval and trace count,
  // so these two steps remain.
  EXPECT_EQ(names, (std::vector<std::string>{"resampling", "expand"}));
  step.IntParams[P::TimeZero] = step.IntParams[P::Dewow] = 1;
  const std::vector<SubSequenceEntry> all = DataFusionFirstPass(step, line, 0.25F);
  // The two switches together put three steps ahead of the resampling, so the resampling moves
  // from index 0 to 3. Its interval is the 0.25 passed in, not the line's own values.
  ASSERT_EQ(all.size(), 5U);
  EXPECT_EQ(all[0].Name, "correct max. phase");
  EXPECT_EQ(all[0].FloatParams[MaxPhaseParams::WindowStart], 400);
  EXPECT_EQ(all[0].FloatParams[MaxPhaseParams::WindowEnd], 150);
  EXPECT_EQ(all[1].Name, "move starttime");
  EXPECT_EQ(all[2].Name, "subtract-mean(dewow)");
  EXPECT_EQ(all[2].FloatParams[WindowFilterParams::WindowLength], 15);
  EXPECT_EQ(all[3].FloatParams[ResamplingParams::SampleInterval], 0.25F);
}

class DataFusionTest : public StepTest {
 protected:
  // LINE<digit>.DAT of `traces` traces: a sine of `period` samples.
  std::string Line(char digit, int32_t traces, double period) {
    // The period sets which line counts as HF: the fewer samples per oscillation, the higher the
    // frequency. Samples are filled from index 1 to 64, and index 0 is not part of the trace.
    return WriteProfile(std::string("LINE") + digit + ".DAT", {traces, 64, 3, 1.0F, 1.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.TraceNumber = t;
                          for (int32_t s = 1; s <= 64; ++s) {
                            samples[s] = static_cast<float>(1000 * std::sin(2 * std::numbers::pi * s / period));
                          }
                        });
  }
  // Runs the step on the input alone; the partner is never named here, so a test has to write it
  // beforehand under a matching digit.
  RunResult Fuse(const std::string& input) {
    Prepare(input, "data fusion");
    Step().FloatParams[P::Damping] = 6;
    Step().FloatParams[P::MixingTime] = 50;
    Step().FloatParams[P::MinFrequency] = 0;
    Step().FloatParams[P::MaxFrequency] = 0;
    return Run();
  }
};

TEST_F(DataFusionTest, AnHFAndAnLFLineAreFusedIntoTheOutputAndTheCallersStateIsKept) {
  // A period of 4 against 16 samples makes LINE1 the HF line, and 20 traces against 10 make the LF
  // line expand by 2.
  const std::string input = Line('1', 20, 4);
  Line('2', 10, 16);
  SetUserFlow();
  // These values, like the user's flow, are markers: a run that changes them for its inner flows
  // and does not put them back is caught by the checks at the end.
  Sequence.ChosenFileNames = {"A.DAT"};
  shell::GlobalSettings.ImportDir = "/import";
  // A gain curve of the user's under the name the run gives its curves.
  const std::string userCurve = EditCurveFileName("manual gain (y)", "099");
  ASSERT_EQ(platform::WriteFileAtomically(userCurve, "user's curve\r\n"), 0);
  ASSERT_FALSE(Fuse(input).failed) << prompter_.LastMessageText();
  ASSERT_FALSE(platform::CancelProcessing) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 20U) << "the LF line expanded to the HF line's traces";
  // The last trace is looked at because it exists only if the expansion reached the full HF
  // length.
  EXPECT_NE(output[19].samples[10], 0);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "data fusion");
  EXPECT_EQ(static_cast<float>(shell::FileHeader.ProcessingHistory[1].FloatParams[P::MixingTime]), 50.0F);
  // The inner flows must not show in the history: the fusion is entry 1 and nothing follows it.
  EXPECT_TRUE(shell::FileHeader.ProcessingHistory[2].StepName.View().empty());
  ExpectUserFlow();
  EXPECT_EQ(Sequence.ChosenFileNames, std::vector<std::string>{"A.DAT"});
  EXPECT_EQ(shell::GlobalSettings.ImportDir, "/import");
  EXPECT_TRUE(ScratchPairsLeft().empty());
  std::string curve;
  // The run uses the same curve name for its own gains, so the user's file has to come back byte
  // for byte.
  ASSERT_EQ(platform::ReadWholeFile(userCurve, curve), 0);
  EXPECT_EQ(curve, "user's curve\r\n");
}

// Both lines have a period of 8, so frequency cannot decide. LINE2 looks for LINE3 first, which
// does not exist, and falls back to LINE1.
TEST_F(DataFusionTest, WithEqualFrequenciesTheInputIsTheHFLine) {
  // 195 HF and 100 LF traces pass; taken the other way round (100 HF, 195 LF) they would not.
  const std::string input = Line('2', 195, 8);
  Line('1', 100, 8);
  ASSERT_FALSE(Fuse(input).failed) << prompter_.LastMessageText();
  ASSERT_FALSE(platform::CancelProcessing) << prompter_.LastMessageText();
  EXPECT_EQ(ReadOutput().size(), 200U) << "the LF line expanded by 2";
}

TEST_F(DataFusionTest, RefusalsAndAFailedFlowLeaveNoOutput) {
  const std::string input = Line('1', 189, 4);
  SetUserFlow();
  EXPECT_TRUE(Fuse(input).failed) << "no partner";
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning second datafile");

  // Now a partner exists, and 189 against 100 traces reaches the count check instead of the
  // partner check.
  Line('2', 100, 16);
  EXPECT_TRUE(Fuse(input).failed);
  EXPECT_EQ(prompter_.LastMessageText(), "number of traces of the HF and LF file do significantly differ");
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));

  // The partner's header claims more traces than its file holds: its first flow fails.
  const std::string partner = Line('2', 190, 16);
  // This relies on the shared header still holding the values of the partner just written; only
  // the count is changed before it is stored again under the partner's header name.
  shell::FileHeader.NumberOfTraces = 400;
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(partner);
  ASSERT_TRUE(shell::WriteFileHeader(false));
  Fuse(input);
  // A failure inside an inner flow shows in the cancel flag, so the returned result is not looked
  // at here.
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
  // The user's flow and the scratch files need the same clean-up on this path as after a
  // successful fusion.
  ExpectUserFlow();
  EXPECT_TRUE(ScratchPairsLeft().empty());
}

}  // namespace
}  // namespace processing::steptest
