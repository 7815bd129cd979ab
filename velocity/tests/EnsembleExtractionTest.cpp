// Ensembles of the CMP geometry arrays written into the scratch profile DUMMYDAT.DAT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velocity/EnsembleExtraction.h"
#include "velocity/tests/CmpLineFixture.h"

namespace velocity {
namespace {

using testsupport::CmpLineTest;

class EnsembleExtractionTest : public CmpLineTest {
 protected:
  // A line of `n` traces whose arrays the test numbers, all in the index.
  CMPGeometryArrayState& Line(int32_t n) {
    WriteLine(n);
    CMPGeometryArrayState& g = Allocated();
    g.CMPIndexTraceCount = n;
    return g;
  }
  static void SetNumbers(std::vector<int32_t>& numbers, const std::vector<int32_t>& values) {
    for (size_t i = 0; i < values.size(); ++i) numbers[i + 1] = values[i];
  }
  // The extraction of `request` from the line; the header globals describe the line first, as
  // they do when the window has loaded it (an extraction leaves them describing its output).
  bool Extract(const EnsembleExtraction& request) {
    shell::ReadDataFileHeader(line_);
    bool error = false;
    ExtractEnsemblesToDummyFile(line_, request, error);
    return !error;
  }

  // One trace of DUMMYDAT.DAT (format 3, 6 samples): where it came from (by its first sample),
  // its ensemble number and distance.
  struct OutputTrace {
    int32_t source;
    int32_t ensemble;
    double distance;
    bool operator==(const OutputTrace&) const = default;
  };
  std::vector<OutputTrace> Output() const {
    const std::string bytes = Contents(PathOf("DUMMYDAT.DAT"));
    std::vector<OutputTrace> traces;
    for (size_t at = 0; at + 182 <= bytes.size(); at += 182) {
      const float first = At<float>(bytes, at + 158);
      traces.push_back({static_cast<int32_t>((first + 0.25F - 1) / 100), At<int32_t>(bytes, at + 12),
                        At<double>(bytes, at + 46)});
    }
    return traces;
  }
  // The sources of the output traces as EnsembleTraceNumbers names them.
  static std::vector<int32_t> Sources() {
    const auto& numbers = CMPGeometryArrays.EnsembleTraceNumbers;
    return std::vector<int32_t>(numbers.begin() + 1, numbers.begin() + 1 + shell::FileHeader.NumberOfTraces);
  }
};

TEST_F(EnsembleExtractionTest, AnEnsembleIsOrderedAndKeepsOneTraceOfARepeatedPair) {
  CMPGeometryArrayState& g = Line(7);
  SetNumbers(g.CmpNumbers, {1, 1, 1, 2, 2, 2, 2});
  SetNumbers(g.ReceiverNumbers, {5, 3, 4, 2, 2, 1, 3});
  SetNumbers(g.ShotNumbers, {1, 2, 3, 9, 9, 8, 7});
  ASSERT_TRUE(Extract({.First = 1, .Last = 2}));
  // Ensemble 2: the halving-gap sort puts trace 5 before trace 4 (same receiver), so trace 5
  // is the one kept of their repeated shot-receiver pair.
  const std::vector<OutputTrace> expected = {{2, 1, 2}, {3, 1, 3}, {1, 1, 4}, {6, 2, 5}, {5, 2, 6}, {7, 2, 7}};
  EXPECT_EQ(Output(), expected);
  EXPECT_EQ(Sources(), (std::vector<int32_t>{2, 3, 1, 6, 5, 7}));
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.NumberOfTraces, 6);
  EXPECT_EQ(h.TraceIncrement, 1);
  EXPECT_EQ(h.XAxisText, "CMP");
  EXPECT_EQ(shell::Globals.OutputFileName, PathOf("DUMMYDAT.DAT"));
  EXPECT_EQ(h.HeaderFileName, PathOf("DUMMYDAT.PAR"));
  EXPECT_TRUE(platform::FileExists(PathOf("DUMMYDAT.PAR")));

  const std::string bytes = Contents(PathOf("DUMMYDAT.DAT"));
  EXPECT_EQ(At<int32_t>(bytes, 182 * 4 + 16), 2);  // trace 5's CMP, shot and receiver numbers
  EXPECT_EQ(At<int32_t>(bytes, 182 * 4 + 20), 9);
  EXPECT_EQ(At<int32_t>(bytes, 182 * 4 + 24), 2);
}

TEST_F(EnsembleExtractionTest, EachKindSortsByItsKeyAndNamesTheAxis) {
  struct Case {
    EnsembleKind kind;
    const char* axis;
    std::vector<int32_t> shots, receivers, cmps, offsets;
    std::vector<int32_t> order;
  };
  const std::vector<Case> cases = {
      {EnsembleKind::Cmp, "CMP", {1, 2, 3}, {2, 3, 1}, {1, 1, 1}, {1, 2, 3}, {3, 1, 2}},
      {EnsembleKind::Shot, "SHOT", {1, 1, 1}, {3, 1, 2}, {1, 2, 3}, {1, 2, 3}, {2, 3, 1}},
      {EnsembleKind::Receiver, "RECEIVER", {2, 3, 1}, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}, {3, 1, 2}},
      {EnsembleKind::Offset, "OFFSET", {1, 2, 3}, {1, 2, 3}, {2, 1, 3}, {1, 1, 1}, {2, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    CMPGeometryArrayState& g = Line(3);
    SetNumbers(g.ShotNumbers, c.shots);
    SetNumbers(g.ReceiverNumbers, c.receivers);
    SetNumbers(g.CmpNumbers, c.cmps);
    SetNumbers(g.OffsetNumbers, c.offsets);
    ASSERT_TRUE(Extract({.First = 1, .Last = 1, .Kind = c.kind}));
    EXPECT_EQ(Sources(), c.order);
    EXPECT_EQ(shell::FileHeader.XAxisText, c.axis);
  }
}

TEST_F(EnsembleExtractionTest, TheRangeStepsOverEnsemblesAndEmptyOnesWriteNothing) {
  CMPGeometryArrayState& g = Line(9);
  SetNumbers(g.CmpNumbers, {1, 2, 3, 4, 5, 6, 8, 9, 10});  // no trace of ensemble 7
  ASSERT_TRUE(Extract({.First = 5, .Last = 9, .Step = 2}));
  EXPECT_EQ(Output(), (std::vector<OutputTrace>{{5, 5, 2}, {8, 9, 3}}));
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 2);

  const std::string before = Contents(PathOf("DUMMYDAT.DAT"));
  EXPECT_FALSE(Extract({.First = 9, .Last = 5}));
  EXPECT_EQ(prompter_.LastMessageText(), "last ensemble smaller first ensemble");
  EXPECT_EQ(Contents(PathOf("DUMMYDAT.DAT")), before);
  ASSERT_TRUE(Extract({.First = 1, .Last = 9, .Step = 0}));
  EXPECT_EQ(Output().size(), 8u) << "a step below 1 counts as 1";

  EXPECT_FALSE(Extract({.UseEnsembleList = true, .CheckedEnsembles = {}}));
  ASSERT_TRUE(Extract({.UseEnsembleList = true, .CheckedEnsembles = {false, true, false, true, false}}));
  EXPECT_EQ(Sources(), (std::vector<int32_t>{1, 3}));

  const std::string listed = Contents(PathOf("DUMMYDAT.DAT"));
  bool error = false;
  ExtractEnsemblesToDummyFile(PathOf("MISSING.DAT"), {.First = 1, .Last = 9}, error);
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputfile");
  EXPECT_EQ(Contents(PathOf("DUMMYDAT.DAT")), listed);
  EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR", "DUMMYDAT.DAT", "DUMMYDAT.PAR"}).empty());
}

TEST_F(EnsembleExtractionTest, TheOffsetSignChoosesTracesAndEveryTraceReadCountsInTheMeans) {
  struct Case {
    OffsetSign sign;
    std::vector<int32_t> sources;
  };
  for (const Case& c : {Case{OffsetSign::All, {1, 2, 3}}, Case{OffsetSign::Positive, {1, 3}},
                        Case{OffsetSign::Negative, {2}}}) {
    SCOPED_TRACE(static_cast<int>(c.sign));
    CMPGeometryArrayState& g = Line(3);
    SetNumbers(g.CmpNumbers, {1, 1, 2});
    SetNumbers(g.ReceiverNumbers, {1, 2, 3});
    SetNumbers(g.ShotNumbers, {1, 2, 3});
    // Trace 2's receiver lies left of its shot.
    const double shots[] = {0, 4, 2}, receivers[] = {4, 0, 8};
    for (size_t i = 1; i <= 3; ++i) {
      g.GeometryShotX[i] = shots[i - 1], g.GeometryReceiverX[i] = receivers[i - 1];
      g.GeometryCmpX[i] = (shots[i - 1] + receivers[i - 1]) / 2;
    }
    ASSERT_TRUE(Extract({.First = 1, .Last = 2, .Sign = c.sign}));
    EXPECT_EQ(Sources(), c.sources);
    EXPECT_EQ(g.MeanEnsembleIncrement, 3) << "midpoints 2 and 5";
    EXPECT_EQ(g.MeanEnsembleTraceIncrement, 8) << "signed offsets -4 and +4 of ensemble 1";
  }
}

}  // namespace
}  // namespace velocity
