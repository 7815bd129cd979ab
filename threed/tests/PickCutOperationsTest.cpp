// The pick mode's operations on the pick set by cut and code: resets, double picks, the test
// for picks in a cut and the take-over onto the next cut.
#include "threed/forms/PickCutOperations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace threed {
namespace {

// x-cuts at x = 10, 12, 14, ... (spacing 2), y spacing 1, samples of 0.5.
const PickGrid kXCutGrid{10, 0, 0, 2, 1, 0.5};

picks::LineGraphValueRecord CutPick(double x, double time, int32_t code, int32_t trace, double y = 3) {
  picks::LineGraphValueRecord p{};
  p.SourceX = p.ReceiverX = x;
  p.SourceY = p.ReceiverY = y;
  p.Time = time;
  p.Code = code;
  p.TraceNumber = trace;
  p.Amplitude = 7;
  return p;
}

PickCut XCutAt(double x) { return {CutDirection::XCuts, kXCutGrid, 1, x}; }

struct PickSetOf {
  picks::TotalLineGraphRecord Picks;
  int32_t Count = 0;
  explicit PickSetOf(std::vector<picks::LineGraphValueRecord> entries) {
    Count = static_cast<int32_t>(entries.size());
    Picks.LineGraphValues = std::move(entries);
  }
  // The codes and times left, as "code@time" in order.
  std::vector<std::string> Left() const {
    std::vector<std::string> out;
    for (int32_t i = 0; i < Count; ++i) {
      const picks::LineGraphValueRecord& p = Picks.LineGraphValues[static_cast<size_t>(i)];
      out.push_back(std::to_string(int32_t(p.Code)) + "@" + std::to_string(int(p.Time * 10)));
    }
    return out;
  }
};

TEST(PickCutOperationsTest, AResetDeletesWhatTheViewAndTheCodeChoiceSay) {
  // Cut x = 12: picks 1 and 2; the others in the cut x = 14.
  const std::vector<picks::LineGraphValueRecord> entries{CutPick(12, 1, 1, 1), CutPick(12.9, 2, 2, 2), CutPick(14, 3, 1, 3),
                                                         CutPick(14, 4, 2, 4)};
  const PickCodeChoice onlyCode1{true, 1};
  const PickCodeChoice allCodes{false, 1};
  struct Case {
    const char* what;
    PickCodeChoice codes;
    PickCutScope scope;
    std::vector<std::string> left;
  } cases[] = {
      {"the actual cut of a view of cuts", allCodes, {false, true, false}, {"1@30", "2@40"}},
      {"the actual cut, only code 1", onlyCode1, {false, true, false}, {"2@20", "1@30", "2@40"}},
      {"every cut, only code 1", onlyCode1, {true, true, false}, {"2@20", "2@40"}},
      {"the cube's actual cut deletes nothing", allCodes, {false, false, true}, {"1@10", "2@20", "1@30", "2@40"}},
      {"the cube, every cut of code 1", onlyCode1, {true, false, true}, {"2@20", "2@40"}},
      {"no view of cuts nor the cube", allCodes, {true, false, false}, {"1@10", "2@20", "1@30", "2@40"}},
  };
  for (const Case& c : cases) {
    PickSetOf set(entries);
    const int32_t deleted = ResetPicksOfCut(set.Picks, set.Count, c.codes, c.scope, XCutAt(12));
    EXPECT_EQ(set.Left(), c.left) << c.what;
    EXPECT_EQ(deleted, 4 - set.Count) << c.what;
    EXPECT_EQ(set.Picks.LineGraphValues.size(), size_t(set.Count)) << c.what;
  }
}

TEST(PickCutOperationsTest, DoublePicksOfATraceKeepTheFirst) {
  // Trace 5 four times: 1.0 (code 1), 1.04 (code 2, within a tenth of 0.5), 1.3 (code 1), and
  // in another cut 1.0 (code 1); trace 6 once.
  const std::vector<picks::LineGraphValueRecord> entries{CutPick(12, 1.0, 1, 5), CutPick(12, 1.04, 2, 5), CutPick(12, 1.3, 1, 5),
                                                         CutPick(12, 2.0, 1, 6), CutPick(14, 1.0, 1, 5), CutPick(12, 1.0, 2, 5)};
  struct Case {
    const char* what;
    PickCodeChoice codes;
    bool allCuts;
    std::vector<std::string> left;
  } cases[] = {
      // Of any code within the tolerance; the one at 1.3 stays.
      {"control all", {false, 1}, true, {"1@10", "1@13", "1@20"}},
      // The cut x = 14's pick is not examined, but it is a later pick of trace 5.
      {"control act cut", {false, 1}, false, {"1@10", "1@13", "1@20"}},
      // Every later pick of trace 5 with code 1, whatever its time; code 2 stays.
      {"control all, only code 1", {true, 1}, true, {"1@10", "2@10", "1@20", "2@10"}},
      // Only code 2's picks are examined: the later code 2 pick of trace 5 goes.
      {"control all, only code 2", {true, 2}, true, {"1@10", "2@10", "1@13", "1@20", "1@10"}},
  };
  for (const Case& c : cases) {
    PickSetOf set(entries);
    RemoveDoublePicksOfCut(set.Picks, set.Count, c.codes, {c.allCuts, true, false}, XCutAt(12), 0.1 * 0.5);
    EXPECT_EQ(set.Left(), c.left) << c.what;
  }
}

TEST(PickCutOperationsTest, ACutHoldsPicksOfTheConcernedCodesWithinHalfItsThickness) {
  const PickSetOf set({CutPick(12.9, 1, 2, 1), CutPick(16, 1, 1, 2)});
  EXPECT_TRUE(CutHoldsPicks(set.Picks, set.Count, {false, 1}, XCutAt(12)));
  EXPECT_FALSE(CutHoldsPicks(set.Picks, set.Count, {true, 1}, XCutAt(12)));
  EXPECT_FALSE(CutHoldsPicks(set.Picks, set.Count, {false, 1}, XCutAt(14))) << "x 12.9 is 1.1 from 14";
  PickCut smoothed = XCutAt(14);
  smoothed.Smoothing = 3;
  EXPECT_TRUE(CutHoldsPicks(set.Picks, set.Count, {false, 1}, smoothed)) << "three cuts thick";
}

TEST(PickCutOperationsTest, TheTakeOverCopiesThePicksOfTheCutOneStepBackOntoTheTarget) {
  PickSetOf set({CutPick(12, 1, 1, 1), CutPick(12, 2, 2, 2), CutPick(14, 3, 1, 3), CutPick(10, 4, 1, 4)});
  std::vector<double> placed;
  const int32_t before = TakeOverPicksOfPreviousCut(set.Picks, set.Count, {true, 1}, XCutAt(16), 2,
                                                    [&](picks::LineGraphValueRecord& copy) {
                                                      placed.push_back(copy.SourceX);
                                                      copy.TraceNumber = 99;
                                                      copy.Distance = 5.5;
                                                    });
  // Two cuts of 2 back from x 16: the cut x 12, code 1 only.
  ASSERT_EQ(before, 4);
  ASSERT_EQ(set.Count, 5);
  const picks::LineGraphValueRecord& copy = set.Picks.LineGraphValues[4];
  EXPECT_EQ(copy.SourceX, 16);
  EXPECT_EQ(copy.ReceiverX, 16);
  EXPECT_EQ(copy.SourceY, 3);
  EXPECT_EQ(copy.Time, 1);
  EXPECT_EQ(copy.Code, 1);
  EXPECT_EQ(copy.Amplitude, 0.0F);
  EXPECT_EQ(copy.TraceNumber, 99);
  EXPECT_EQ(copy.Distance, 5.5);
  EXPECT_EQ(placed, std::vector<double>{16}) << "the trace is found at the moved position";
  EXPECT_EQ(set.Picks.LineGraphValues[0].SourceX, 12) << "the original stays";

  // Slices move the time, y-cuts the y.
  PickSetOf slices({CutPick(12, 1.0, 1, 1)});
  TakeOverPicksOfPreviousCut(slices.Picks, slices.Count, {}, {CutDirection::Slices, kXCutGrid, 1, 1.5}, 1, {});
  ASSERT_EQ(slices.Count, 2);
  EXPECT_EQ(slices.Picks.LineGraphValues[1].Time, 1.5);
  PickSetOf yCuts({CutPick(12, 1.0, 1, 1, 3)});
  TakeOverPicksOfPreviousCut(yCuts.Picks, yCuts.Count, {}, {CutDirection::YCuts, kXCutGrid, 1, 4}, 1, {});
  ASSERT_EQ(yCuts.Count, 2);
  EXPECT_EQ(yCuts.Picks.LineGraphValues[1].SourceY, 4);
  EXPECT_EQ(yCuts.Picks.LineGraphValues[1].ReceiverY, 4);
  EXPECT_EQ(yCuts.Picks.LineGraphValues[1].SourceX, 12);
}

}  // namespace
}  // namespace threed
