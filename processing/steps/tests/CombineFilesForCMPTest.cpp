// "combine files f.CMP": the lines one after the other ("single shots") or interleaved by
// position ("zero offset lines") with their geometry, the lines read in their own formats, and
// the refusals before any output.
#include "processing/steps/CombineFilesForCMP.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/MultiFileStepFixture.h"
#include "shell/profile/FileHeaderFile.h"

namespace processing::steptest {
namespace {

using P = CombineFilesParams;

// Line writes input files whose sample s of trace t is base + t * 10 + s, with base 0, 1000 or
// 2000. A value in the output therefore tells from which file and which trace it came, and the
// tests check order and origin through the values alone.
class CombineFilesForCMPTest : public MultiFileStepTest {
 protected:
  // The chosen lines are passed as full paths. An empty list means that just the primary line is
  // processed.
  RunResult Combine(const std::string& primary, const std::vector<std::string>& second, int32_t arrangement) {
    return RunLines(primary, second, "combine files f.CMP", 0, arrangement);
  }
  std::string Output() const { return shell::Globals.OutputFileName; }
};

TEST_F(CombineFilesForCMPTest, WithoutChosenLinesThePrimaryLineComesOutWithEnsembleOne) {
  for (const int32_t arrangement : {P::SingleShots, P::ZeroOffsetLines}) {
    const std::string primary = Line("LINE1.DAT", {5, 4});
    const RunResult result = Combine(primary, {}, arrangement);
    ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> out = ReadOutput();
    ASSERT_EQ(out.size(), 5U) << arrangement;
    EXPECT_EQ(FirstSamples(out), (std::vector<float>{11, 21, 31, 41, 51}));
    EXPECT_EQ(Ensembles(out), std::vector<int32_t>(5, 1));
    EXPECT_EQ(Step().IntParams[P::Arrangement], arrangement) << "the window's item, rounded into IntParams";
    const std::vector<shell::TTraceHeader> headers = OutputTraceHeaders();
    // As single shots the line is one shot with receivers counted up, so trace 3 is shot 1,
    // receiver 3. As a zero offset line each trace is a shot of its own, so the same trace is shot
    // 3, receiver 1.
    EXPECT_EQ(headers[2].ReceiverNumber, arrangement == P::SingleShots ? 3 : 1);
    EXPECT_EQ(headers[2].ShotNumber, arrangement == P::SingleShots ? 1 : 3);
  }
}

TEST_F(CombineFilesForCMPTest, SingleShotsFollowEachOtherTaggedByTheirFile) {
  // The third line of 16-bit traces of 3 samples: read in its own format, padded with zeros.
  const std::string second = Line("SHOT2.DAT", {12, 4}, 1000);
  const std::string third = Line("SHOT3.DAT", {8, 3, 2}, 2000);
  const std::string primary = Line("LINE1.DAT", {10, 4});
  ASSERT_FALSE(Combine(primary, {second, third}, P::SingleShots).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> out = ReadOutput();
  // 10 + 12 + 8 traces, in the order primary, second, third.
  ASSERT_EQ(out.size(), 30U);
  const std::vector<shell::TTraceHeader> headers = OutputTraceHeaders();
  // Output traces 11 to 22 are the 12 traces of the second line. Its receivers start again at 1
  // (trace 11 is receiver 1), while TraceNumber runs on through the whole output.
  for (int32_t w = 11; w <= 22; ++w) {
    EXPECT_EQ(headers[w - 1].EnsembleNumber, 2) << w;
    EXPECT_EQ(headers[w - 1].ShotNumber, 2) << w;
    EXPECT_EQ(headers[w - 1].ReceiverNumber, w - 10) << w;
    EXPECT_EQ(headers[w - 1].TraceNumber, w);
  }
  EXPECT_EQ(out[10].samples, (std::vector<float>{1011, 1012, 1013, 1014}));
  // Index 22 is trace 23, the first of the third line. It has 3 samples of its own; the output
  // keeps the 4 of the primary line.
  EXPECT_EQ(out[22].samples, (std::vector<float>{2011, 2012, 2013, 0})) << "third line, padded";
  EXPECT_EQ(out[29].ensemble, 3);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 30);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 4);
}

TEST_F(CombineFilesForCMPTest, ZeroOffsetLinesAlternateWithPositionsFromTheSeparations) {
  const LineHeaderFiller shotAtZero = [](int32_t, shell::TTraceRecord& h) { h.ShotX = 0; };
  Line("ZERO2.DAT", {100, 4, 2, 0.1F}, 1000, shotAtZero);
  // The header globals are shared by the lines, so the separation is set and written to this
  // line's header file before the next line is made. The two lines get different separations, 1.0
  // here and 0.5 for the primary line, to show that neither is used for both.
  shell::FileHeader.SRDistance = 1.0F;
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(PathOf("ZERO2.DAT"));
  ASSERT_TRUE(shell::WriteFileHeader(false));
  const std::string primary = Line("LINE1.DAT", {100, 4, 3, 0.1F});
  shell::FileHeader.SRDistance = 0.5F;
  ASSERT_TRUE(shell::WriteFileHeader(false));
  ASSERT_FALSE(Combine(primary, {PathOf("ZERO2.DAT")}, P::ZeroOffsetLines).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> out = ReadOutput();
  ASSERT_EQ(out.size(), 200U);
  // The odd stride reaches even places (primary line) and odd places (second line) alike. w = 37
  // is trace 37 / 2 + 1 = 19 of the second line: 1000 + 190 + 1 = 1191.
  for (size_t w = 0; w < 200; w += 37) {
    const auto t = static_cast<float>(w / 2 + 1);
    EXPECT_EQ(out[w].samples[0], (w % 2 == 0 ? 0 : 1000) + t * 10 + 1) << w;
    EXPECT_EQ(out[w].ensemble, w % 2 == 0 ? 1 : 2) << w;
  }
  const std::vector<shell::TTraceHeader> h = OutputTraceHeaders();
  EXPECT_DOUBLE_EQ(h[0].ShotX, 0);
  EXPECT_DOUBLE_EQ(h[0].RecX, 0.5);
  // The midpoint of shot 0 and receiver 0.5.
  EXPECT_DOUBLE_EQ(h[0].CMPX, 0.25);
  EXPECT_DOUBLE_EQ(h[1].RecX, 1.0) << "the second line's separation from its own shot";
  EXPECT_DOUBLE_EQ(h[1].CMPX, 0.5);
  // Index 20 is the 11th primary trace, ten increments of 0.1 from the start. 0.1F is not exact,
  // hence the tolerance.
  EXPECT_NEAR(h[20].ShotX, 1.0, 1e-6) << "primary trace 11";
  // Index 21 is the second line's trace at the same position: the receiver number is the place of
  // the file in the interleaving, the shot number the position.
  EXPECT_EQ(h[21].ReceiverNumber, 2);
  EXPECT_EQ(h[20].ShotNumber, 11);
}

TEST_F(CombineFilesForCMPTest, TheModellingWindowsCallInterleavesTheShotsWithoutGeometry) {
  // Receiver positions that no geometry computed from increments would give, so that positions
  // taken over from the input can be told from newly assigned ones.
  const LineHeaderFiller placed = [](int32_t t, shell::TTraceRecord& h) { h.RecX = 100 + t; };
  const std::string second = Line("SHOT2.DAT", {3, 4}, 1000, placed);
  const std::string primary = Line("SHOT1.DAT", {3, 4}, 0, placed);
  Prepare(primary, "combine files f.CMP");
  TraceProcessingDialog.SecondLineFiles = {second};
  shell::ProcessingStep& step = Step();
  // The routine is called directly below, without the usual run around it, so the choices are
  // entered by hand in both the integer and the float array.
  step.IntParams[P::Arrangement] = step.IntParams[P::NoGeometry] = 1;
  step.FloatParams[P::Arrangement] = step.FloatParams[P::NoGeometry] = 1;
  // The names of the output and its header are set by hand for the same reason, before the routine
  // starts.
  shell::Globals.OutputFileName = PathOf("COMBINED.DAT");
  shell::FileHeader.OutputHeaderFileName = PathOf("COMBINED.PAR");
  const RunResult result = RunRoutine(&ProcessCombineFilesForCMP);
  ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> out = ReadOutput();
  EXPECT_EQ(FirstSamples(out), (std::vector<float>{11, 1011, 21, 1021, 31, 1031}));
  // Without geometry the interleaved traces stay in ensemble 1; with it they would alternate
  // between 1 and 2.
  EXPECT_EQ(Ensembles(out), std::vector<int32_t>(6, 1));
  const std::vector<shell::TTraceHeader> h = OutputTraceHeaders();
  // Index 3 is trace 2 of the second line, written with 100 + 2.
  EXPECT_DOUBLE_EQ(h[3].RecX, 102) << "positions as read";
  EXPECT_EQ(h[3].ReceiverNumber, 2);
}

TEST_F(CombineFilesForCMPTest, RefusalsLeaveNoOutputAndAnEarlierOneAsItWas) {
  const std::string shortLine = Line("SHORT.DAT", {4, 4});
  const std::string primary = Line("LINE1.DAT", {5, 4});
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int32_t arrangement;
    int32_t limit;
    std::string message;
  };
  // Each row just breaks its rule: 5001 lines against 5000, 4 traces against the 5 of the primary
  // line, and 5 + 4 = 9 output traces against a limit of 7. The missing line is reported by its
  // header file, not by its data file.
  const Case cases[] = {
      {"5001 lines", std::vector<std::string>(5001, shortLine), P::SingleShots, MaxOutputTraces,
       "number of chosen lines exceeds max. number of 5000"},
      {"a missing line", {PathOf("NONE.DAT")}, P::SingleShots, MaxOutputTraces,
       "error during reading parameterfile " + PathOf("NONE.PAR")},
      {"fewer traces to interleave", {shortLine}, P::ZeroOffsetLines, MaxOutputTraces,
       "second datafile holds fewer traces than the original file " + shortLine},
      {"the trace limit", {shortLine}, P::SingleShots, 7, "max. traces of 7 reached"},
  };
  for (const Case& c : cases) {
    // A good run first, so that there is an output which the refused run could damage.
    ASSERT_FALSE(Combine(primary, {}, P::SingleShots).failed);
    const std::string earlier = Contents(Output());
    prompter_.Clear();
    options_.OutputTraceLimit = c.limit;
    const RunResult result = Combine(primary, c.lines, c.arrangement);
    // Put back before the checks, or the good run of a following case would work under the lowered
    // limit.
    options_.OutputTraceLimit = MaxOutputTraces;
    EXPECT_TRUE(result.failed) << c.what;
    EXPECT_EQ(prompter_.LastMessageText(), c.message) << c.what;
    EXPECT_EQ(Contents(Output()), earlier) << c.what;
  }
}

TEST_F(CombineFilesForCMPTest, InterleavingMoreLinesThanOpenFilesAllowedRaisesTheLimitOrIsRefused) {
  rlimit kept{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &kept), 0);
  const std::vector<std::string> lines = ManyLines(60, {3, 4});
  const std::string primary = Line("LINE1.DAT", {3, 4});
  rlimit low = kept;
  // Lowers just the soft limit, which a process may raise again up to its hard limit. 60 chosen
  // lines and the primary one leave too little room under 64 once the output and the standard
  // streams are open.
  low.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  const RunResult raised = Combine(primary, lines, P::ZeroOffsetLines);
  rlimit now{};
  ::getrlimit(RLIMIT_NOFILE, &now);
  EXPECT_FALSE(raised.failed) << prompter_.LastMessageText();
  // 61 files of 3 traces.
  EXPECT_EQ(ReadOutput().size(), 183U);
  EXPECT_GT(now.rlim_cur, 64U);

  // Restored before the second half, so that the parent goes on with its usual limits.
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &kept), 0);

  // No room even under the hard limit: refused. A child process takes the lowered hard limit,
  // which this one could not raise again.
  const auto refusedInChild = [&] {
    rlimit tight{};
    tight.rlim_cur = tight.rlim_max = 64;
    ::setrlimit(RLIMIT_NOFILE, &tight);
    // The prompter is cleared so that the message checked is the one of the refused run in the
    // child.
    prompter_.Clear();
    const RunResult refused = Combine(primary, lines, P::ZeroOffsetLines);
    // Checks made in the child do not reach the parent's test result, so both conditions are
    // folded into the exit code.
    const bool told = prompter_.LastMessageText() == "number of chosen lines 60 exceeds the limit of open files 64";
    // Leaves without running destructors or exit handlers, so the child does not tear down what
    // the parent's fixture still uses.
    std::_Exit(refused.failed && told ? 0 : 1);
  };
  // The statement runs in a process of its own, which must end with code 0.
  EXPECT_EXIT(refusedInChild(),
      ::testing::ExitedWithCode(0), "");
}

TEST_F(CombineFilesForCMPTest, ACancelledRunLeavesTheEarlierOutput) {
  const std::string second = Line("ZERO2.DAT", {120, 4});
  const std::string primary = Line("LINE1.DAT", {120, 4});
  ASSERT_FALSE(Combine(primary, {}, P::ZeroOffsetLines).failed);
  const std::string earlier = Contents(Output());
  // Position 50 lies inside a run over 120 positions, so the cancel comes when the combining is
  // already under way.
  progress_.CancelAtPosition(50);
  const RunResult result = Combine(primary, {second}, P::ZeroOffsetLines);
  EXPECT_TRUE(platform::CancelProcessing);
  // A cancelled combination counts as failed, and the output of the run before it must be
  // unchanged byte for byte.
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(Contents(Output()), earlier);
}

}  // namespace
}  // namespace processing::steptest
