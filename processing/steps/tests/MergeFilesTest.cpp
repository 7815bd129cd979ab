// "merge files": attached lines with zero traces in their gap and the later line winning an
// overlap, lines merged inline, the lines of 3D-files in turn (meandering), stacked lines, the
// increment of single-trace lines, and the refusals before any output.
#include "processing/steps/MergeFiles.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/tests/MultiFileStepFixture.h"
#include "shell/profile/FileHeaderFile.h"

namespace processing::steptest {
namespace {

using P = MergeFilesParams;

// Every input line holds base + 10 * t + s in sample s of trace t, so a first sample names its
// source: 31 is trace 3 of a line with base 0, 1031 is trace 3 of the line with base 1000. The
// expected lists rest on this scheme. Merge runs the step, and the output is then read back from
// its file.
class MergeFilesTest : public MultiFileStepTest {
 protected:
  RunResult Merge(const std::string& primary, const std::vector<std::string>& second, int32_t arrangement) {
    return RunLines(primary, second, "merge files", arrangement, 2);
  }
  // 3D-file `name`: ensembles 1..3 of two traces each, line increment 2.
  std::string ThreeDFile(const std::string& name, float base, const std::vector<int32_t>& ensembles = {1, 1, 2, 2, 3, 3}) {
    // The list sets the number of traces, and t counts from 1, hence the shift by one. A list such
    // as 1, 1, 3, 3, 4, 4 gives a file in which ensemble 2 is missing.
    const std::string path = Line(name, {static_cast<int32_t>(ensembles.size()), 4}, base,
                                  [&](int32_t t, shell::TTraceRecord& h) { h.EnsembleNumber = ensembles[t - 1]; });
    // The line increment goes into the global header after Line has run, so the header is written
    // a second time to bring it into the file.
    shell::FileHeader.LineIncrement = 2;
    EXPECT_TRUE(shell::WriteFileHeader(false));
    return path;
  }
  // Both ends are included: Range(11, 41) gives 11, 21, 31, 41. Whole numbers of this size are
  // exact in a float, so rounding can't drop the last one.
  static std::vector<float> Range(float first, float last, float step = 10) {
    std::vector<float> values;
    for (float v = first; v <= last; v += step) values.push_back(v);
    return values;
  }
  static std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

// At increment 1 the first line covers positions 0 to 9 and the second 20 to 29. Positions 10 to
// 19 are left for ten zero traces, 30 traces in all.
TEST_F(MergeFilesTest, AttachedLinesFillTheirGapWithZeroTracesAtInterpolatedPositions) {
  // The second line of 16-bit traces, read in its own format.
  Line("LINE2.DAT", {10, 4, 2, 1, 20}, 1000, [](int32_t t, shell::TTraceRecord& h) { h.RecX = 19 + t; });
  // RecX equals the position in both lines, so interpolating between 9 and 20 must put output
  // trace w at w - 1, for example trace 11 at 10.
  const std::string primary = Line("LINE1.DAT", {10, 4, 3, 1, 0}, 0, [](int32_t t, shell::TTraceRecord& h) { h.RecX = t - 1; });
  ASSERT_FALSE(Merge(primary, {PathOf("LINE2.DAT")}, P::Attach).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> out = ReadOutput();
  ASSERT_EQ(out.size(), 30U);
  EXPECT_EQ(FirstSamples(out), Join(Join(Range(11, 101), std::vector<float>(10, 0)), Range(1011, 1101)));
  // Traces carry the number of their line, 1 or 2, and zero traces carry 0. Each resize fills just
  // the elements it adds, so the earlier ones keep their value.
  std::vector<int32_t> ensembles(10, 1);
  ensembles.resize(20, 0);
  ensembles.resize(30, 2);
  EXPECT_EQ(Ensembles(out), ensembles);
  EXPECT_DOUBLE_EQ(shell::FileHeader.ProfileStart, 0);
  EXPECT_DOUBLE_EQ(shell::FileHeader.XEnd, 29);
  const std::vector<shell::TTraceHeader> h = OutputTraceHeaders();
  for (int32_t w = 11; w <= 20; ++w) EXPECT_NEAR(h[w - 1].RecX, w - 1, 1e-9) << "zero trace " << w;
}

TEST_F(MergeFilesTest, WhereAttachedLinesOverlapTheLaterLineWins) {
  // This line starts at position 5 and the primary ends at 9. Primary traces 1 to 6 (positions 0
  // to 5) stay and 7 to 10 give way, which makes 6 + 10 = 16 traces.
  Line("LINE2.DAT", {10, 4, 3, 1, 5}, 1000);
  const std::string primary = Line("LINE1.DAT", {10, 4});
  ASSERT_FALSE(Merge(primary, {PathOf("LINE2.DAT")}, P::Attach).failed) << prompter_.LastMessageText();
  EXPECT_EQ(Firsts(), Join(Range(11, 61), Range(1011, 1101))) << "position 5 from both lines";
}

TEST_F(MergeFilesTest, InlineMergedLinesAlternateAtHalfTheIncrement) {
  // The start of 0.5 puts these traces at 0.5, 1.5, 2.5 and 3.5, midway between those of the
  // primary line.
  Line("LINE2.DAT", {4, 4, 3, 1, 0.5}, 1000);
  const std::string primary = Line("LINE1.DAT", {4, 4});
  ASSERT_FALSE(Merge(primary, {PathOf("LINE2.DAT")}, P::Inline).failed) << prompter_.LastMessageText();
  EXPECT_EQ(Firsts(), (std::vector<float>{11, 1011, 21, 1021, 31, 1031, 41, 1041}));
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.5F);
}

TEST_F(MergeFilesTest, TheLinesOf3DFilesComeInTurnAndMeanderOnRequest) {
  struct Case {
    int32_t arrangement;
    std::vector<float> firsts;
  };
  const Case cases[] = {
      {P::ThreeDFiles, {11, 21, 1011, 1021, 31, 41, 1031, 1041, 51, 61, 1051, 1061}},
      {P::ThreeDMeander, {11, 21, 1011, 1021, 1031, 1041, 31, 41, 51, 61, 1051, 1061}},
  };
  for (const Case& c : cases) {
    const std::string second = ThreeDFile("CUBE2.DAT", 1000);
    const std::string primary = ThreeDFile("CUBE1.DAT", 0);
    ASSERT_FALSE(Merge(primary, {second}, c.arrangement).failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> out = ReadOutput();
    EXPECT_EQ(FirstSamples(out), c.firsts) << c.arrangement;
    EXPECT_EQ(Ensembles(out), (std::vector<int32_t>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6})) << c.arrangement;
    // Two files with line increment 2 share the same span, so their lines end up 2 / 2 = 1 apart,
    // numbered 1 to 6 without a break.
    EXPECT_FLOAT_EQ(shell::FileHeader.LineIncrement, 1) << c.arrangement;
  }
}

TEST_F(MergeFilesTest, StackedLinesGiveTheirMean) {
  Line("LINE2.DAT", {3, 4}, 300);
  Line("LINE3.DAT", {5, 4}, 600);
  const std::string primary = Line("LINE1.DAT", {3, 4});
  ASSERT_FALSE(Merge(primary, {PathOf("LINE2.DAT"), PathOf("LINE3.DAT")}, P::Stack).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> out = ReadOutput();
  ASSERT_EQ(out.size(), 3U);
  // Trace 2 starts with 21, 321 and 621, whose mean is 321. The primary line sets the number of
  // traces, so traces 4 and 5 of LINE3 don't reach the output.
  EXPECT_EQ(out[1].samples, (std::vector<float>{321, 322, 323, 324}));
}

TEST_F(MergeFilesTest, SingleTraceLinesAtARegularSpacingSetTheIncrement) {
  std::vector<std::string> lines;
  // The lines start at 0, 2, 4 up to 18. Their own increment is 1, so the 2 expected below can
  // only come from this spacing.
  for (int32_t k = 0; k < 10; ++k) lines.push_back(Line("T" + std::to_string(k) + ".DAT", {1, 4, 3, 1, 2.0 * k}));
  const std::string primary = Line("LINE1.DAT", {1, 4});
  ASSERT_FALSE(Merge(primary, lines, P::Stack).failed) << prompter_.LastMessageText();
  // The traces aren't needed here; the call is made for the output's header, which the next check
  // looks at.
  ReadOutput();
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 2);
}

TEST_F(MergeFilesTest, RefusalsLeaveTheEarlierOutputAsItWas) {
  const std::string primary = Line("LINE1.DAT", {6, 4});
  const std::string wider = Line("WIDE.DAT", {6, 4, 3, 1.1F});
  const std::string slower = Line("SLOW.DAT", {6, 4, 3, 1, 0, 2});
  const std::string shorter = Line("SHORT.DAT", {5, 4});
  const std::string gap = ThreeDFile("GAP.DAT", 0, {1, 1, 3, 3, 4, 4});
  const std::string cube = ThreeDFile("CUBE1.DAT", 0);
  struct Case {
    std::string primary;
    std::vector<std::string> lines;
    int32_t arrangement;
    std::string message;
    int32_t limit = MaxOutputTraces;
  };
  // Each case breaks one rule. The lower-case name still counts as the original file, the gap file
  // jumps from ensemble 1 to 3, and the last case merges 6 + 5 = 11 traces against a limit of 10.
  // The five-trace line is refused when stacking, but inline it is only the limit that stops it.
  const Case cases[] = {
      {primary, {PathOf("line1.dat")}, P::Attach, "any secondary file = original file - not allowed"},
      {primary, {wider}, P::Attach, "traceincrements of the chosen profiles different"},
      {primary, {slower}, P::Inline, "timeincrements of the chosen profiles different"},
      {primary, {shorter}, P::Stack, "second datafile holds fewer traces than the original file " + shorter},
      {primary, std::vector<std::string>(5001, shorter), P::Attach, "number of chosen lines exceeds max. number of 5000"},
      {cube, {gap}, P::ThreeDFiles, "ensemble numbers of the 3D-files do not follow on - please check " + gap},
      {primary, {shorter}, P::Inline, "max. traces of 10 reached", 10},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(Merge(c.primary, {}, P::Attach).failed);
    // The run without second lines leaves a valid output, whose content must be unchanged after
    // the refused run.
    const std::string earlier = Contents(shell::Globals.OutputFileName);
    prompter_.Clear();
    options_.OutputTraceLimit = c.limit;
    EXPECT_TRUE(Merge(c.primary, c.lines, c.arrangement).failed) << c.message;
    // Restored at once, because the next round's first run comes before the limit is set again and
    // has to succeed.
    options_.OutputTraceLimit = MaxOutputTraces;
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(Contents(shell::Globals.OutputFileName), earlier) << c.message;
  }
}

}  // namespace
}  // namespace processing::steptest
