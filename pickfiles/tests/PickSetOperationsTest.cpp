// Sorting, thinning, recoding and mirroring pick sets, with the edge cases of codes and
// difference picking.
#include "pickfiles/PickSetOperations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "pickfiles/PickState.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Compared whole and exactly, times included, so an expected list fails on a wrong trace, time,
// code or order.
struct Pick {
  int32_t trace;
  double time;
  int32_t code = 0;
  bool operator==(const Pick&) const = default;
};

// Set fills picks_ and count_ together, the operation under test works on both, and Get turns the
// result back into short Pick values. Fields outside trace, time and code are set or checked
// directly on picks_.
class PickSetOperationsTest : public platform::testsupport::SharedStateTest {
 protected:
  void Set(const std::vector<Pick>& values) {
    picks_.LineGraphValues.clear();
    for (const Pick& v : values) {
      LineGraphValueRecord pick;
      pick.TraceNumber = v.trace;
      pick.Time = v.time;
      pick.Code = v.code;
      // Distance rises with the trace (trace 3 gives 1.5), so sorting by distance gives trace
      // order unless a test overwrites a Distance.
      pick.Distance = v.trace * 0.5;
      picks_.LineGraphValues.push_back(pick);
    }
    count_ = static_cast<int32_t>(values.size());
  }
  std::vector<Pick> Get() const {
    std::vector<Pick> values;
    for (int32_t i = 0; i < count_; ++i) {
      const LineGraphValueRecord& pick = picks_.LineGraphValues[static_cast<size_t>(i)];
      values.push_back({pick.TraceNumber, pick.Time, pick.Code});
    }
    // Ties the count to the vector in each Get call: an operation that drops picks has to shrink
    // both.
    EXPECT_EQ(picks_.LineGraphValues.size(), static_cast<size_t>(count_));
    return values;
  }

  TotalLineGraphRecord picks_;
  int32_t count_ = 0;
};

TEST_F(PickSetOperationsTest, SortsByTraceDistanceAndCode) {
  std::vector<Pick> many;
  // 37 is odd and so shares no factor with 64: each trace from 0 to 63 occurs once (0, 37, 10,
  // ...), and after sorting entry i must hold trace i.
  for (int32_t i = 0; i < 64; ++i) many.push_back({(i * 37) % 64, 0});  // 2^6 entries
  Set(many);
  SortPicksByTraceNumber(0, count_, picks_);
  for (int32_t i = 0; i < 64; ++i) EXPECT_EQ(Get()[static_cast<size_t>(i)].trace, i);
  SortPicksByDistance(0, count_, picks_);
  EXPECT_EQ(Get().front().trace, 0);

  // Picks of one trace keep their order; a distance that is no number goes last.
  Set({{3, 1}, {1, 2}, {3, 3}, {1, 4}, {2, 5}});
  SortPicksByTraceNumber(0, count_, picks_);
  EXPECT_EQ(Get(), (std::vector<Pick>{{1, 2}, {1, 4}, {2, 5}, {3, 1}, {3, 3}}));
  // A NaN compares false with every number, so a plain less-than gives no valid sort order. It is
  // put on the first pick, {1, 2}, which therefore has to travel from the front to the very end.
  picks_.LineGraphValues[0].Distance = std::nan("");
  SortPicksByDistance(0, count_, picks_);
  EXPECT_EQ(Get(), (std::vector<Pick>{{1, 4}, {2, 5}, {3, 1}, {3, 3}, {1, 2}}));

  // With difference picking on, neighbours form pairs that a sort would tear apart. A first
  // argument of 0 then leaves the order alone, while 1 sorts all the same.
  PickSets.DifferencePick = true;
  Set({{5, 2}, {3, 1}});
  SortPicksByTraceNumber(0, count_, picks_);
  EXPECT_EQ(Get(), (std::vector<Pick>{{5, 2}, {3, 1}}));
  SortPicksByTraceNumber(1, count_, picks_);
  EXPECT_EQ(Get(), (std::vector<Pick>{{3, 1}, {5, 2}}));

  PickSets.DifferencePick = false;
  // Code is the first key and trace the second: {9, 0, 1} stands before {3, 0, 1} here and comes
  // out after it. The negative code goes to the front.
  Set({{4, 0, 2}, {9, 0, 1}, {1, 0, 2}, {3, 0, 1}, {2, 0, -1}});
  SortPicksByCodeAndTrace(0, count_, picks_);
  EXPECT_EQ(Get(), (std::vector<Pick>{{2, 0, -1}, {3, 0, 1}, {9, 0, 1}, {1, 0, 2}, {4, 0, 2}}));
}

TEST_F(PickSetOperationsTest, SortOfALargeSetIsStableAlongLongCycles) {
  // Random traces with many repeats: the permutation has long cycles, and each pick's time
  // records where it stood, so the order among equal traces shows.
  std::vector<Pick> before;
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same sequence on
  // every run.
  uint32_t random = 7;
  for (int32_t i = 0; i < 5000; ++i) {
    random = random * 1664525U + 1013904223U;
    // The shift leaves 12 bits, 0 to 4095, and the remainder gives traces 0 to 699, so 5000 picks
    // must repeat traces.
    before.push_back({static_cast<int32_t>(random >> 20) % 700, static_cast<double>(i)});
  }
  Set(before);
  SortPicksByTraceNumber(0, count_, picks_);
  // The comparison looks at the trace alone, so the standard stable sort supplies the expected
  // order among equal traces.
  std::stable_sort(before.begin(), before.end(), [](const Pick& a, const Pick& b) { return a.trace < b.trace; });
  EXPECT_EQ(Get(), before);
}

TEST_F(PickSetOperationsTest, RemovesRepeatedAndUnpairedPicks) {
  struct Case {
    bool useCode;
    bool useTolerance;
    std::vector<Pick> before;
    std::vector<Pick> after;
  };
  // Without codes only neighbours are compared: the last {1, 5} of the first case stays because
  // trace 2 stands between. With codes, {1, 5.5, 3} goes although {1, 9, 3} stands between, as it
  // lies 0.5 from the time 5; {1, 9.5, 4} stays for its other code.
  const Case cases[] = {
      // neighbours of one trace
      {false, false, {{1, 5}, {1, 9}, {2, 5}, {2, 5}, {1, 5}}, {{1, 5}, {2, 5}, {1, 5}}},
      // a tolerance keeps picks of one trace that lie apart
      {false, true, {{1, 5}, {1, 5.5}, {1, 9}}, {{1, 5}, {1, 9}}},
      // with codes only picks of the actual code 3 go, compared with every earlier one
      {true, false, {{1, 5, 3}, {2, 5, 3}, {1, 6, 4}, {1, 7, 3}, {1, 8, 4}}, {{1, 5, 3}, {2, 5, 3}, {1, 6, 4}, {1, 8, 4}}},
      {true, true, {{1, 5, 3}, {1, 9, 3}, {1, 5.5, 3}, {1, 9.5, 4}}, {{1, 5, 3}, {1, 9, 3}, {1, 9.5, 4}}},
  };
  for (const Case& c : cases) {
    shell::GlobalSettings.PickUseCode = c.useCode;
    Set(c.before);
    // The tolerance of 1 is passed in all cases, but counts only where useTolerance is set.
    RemoveDoublePicks(count_, picks_, c.useTolerance, 1.0F, false, 3);
    EXPECT_EQ(Get(), c.after) << "codes " << c.useCode << " tolerance " << c.useTolerance;
  }

  // Besides dropping the lone trace 7, the call puts the times of a pair in rising order: 20, 10
  // becomes 10, 20.
  Set({{5, 20}, {5, 10}, {7, 1}, {8, 3}, {8, 4}});
  RemoveNonDoublePicks(count_, picks_);
  EXPECT_EQ(Get(), (std::vector<Pick>{{5, 10}, {5, 20}, {8, 3}, {8, 4}}));
  // Lone picks at both ends of the set, where one neighbour is missing.
  Set({{1, 1}, {2, 1}, {2, 2}, {3, 1}});
  RemoveNonDoublePicks(count_, picks_);
  EXPECT_EQ(Get(), (std::vector<Pick>{{2, 1}, {2, 2}}));
}

TEST_F(PickSetOperationsTest, RemovesOutlierTimes) {
  // The time 1200 lies exactly on the limit and stays; only times above it go.
  Set({{1, 10}, {2, 11}, {3, 12}, {4, 2000}, {5, 13}, {6, 1200}});  // median 12: limit 1200
  RemoveOutlierPickTimes(0, count_, picks_);
  EXPECT_EQ(Get(), (std::vector<Pick>{{1, 10}, {2, 11}, {3, 12}, {5, 13}, {6, 1200}}));
  // As with sorting, 0 leaves a difference set whole and 1 carries the operation out.
  PickSets.DifferencePick = true;
  Set({{1, 10}, {2, 11}, {3, 12}, {4, 2000}});
  RemoveOutlierPickTimes(0, count_, picks_);
  EXPECT_EQ(count_, 4);
  RemoveOutlierPickTimes(1, count_, picks_);
  EXPECT_EQ(count_, 3);
}

TEST_F(PickSetOperationsTest, RecodesFlipsAndExchanges) {
  Set({{1, 0, 3}, {2, 0, 4}, {3, 0, 3}});
  ReplacePickCode(count_, picks_, true, 3, 8);
  EXPECT_EQ(Get()[0].code, 3);  // codes not in use
  shell::GlobalSettings.PickUseCode = true;
  ReplacePickCode(count_, picks_, false, 3, 8);
  EXPECT_EQ(Get(), (std::vector<Pick>{{1, 0, 8}, {2, 0, 4}, {3, 0, 8}}));

  // Flipping mirrors about the middle of the profile: 2 + 12 - 2.5 = 11.5 for the distance and 21
  // + 1 - 1 = 21 for the trace. A second flip therefore restores both.
  shell::FileHeader.ProfileStart = 2;
  shell::FileHeader.ProfileEnd = 12;
  shell::FileHeader.NumberOfTraces = 21;
  picks_.LineGraphValues[0].Distance = 2.5;
  XFlipPicks(count_, picks_);
  EXPECT_EQ(picks_.LineGraphValues[0].Distance, 11.5);
  EXPECT_EQ(picks_.LineGraphValues[0].TraceNumber, 21);
  XFlipPicks(count_, picks_);
  EXPECT_EQ(picks_.LineGraphValues[0].Distance, 2.5);
  EXPECT_EQ(Get(), (std::vector<Pick>{{1, 0, 8}, {2, 0, 4}, {3, 0, 8}}));

  picks_.LineGraphValues[1].SourceX = 1;
  picks_.LineGraphValues[1].ReceiverZ = 2;
  ExchangeSourceAndReceiver(count_, picks_);
  EXPECT_EQ(picks_.LineGraphValues[1].ReceiverX, 1);
  EXPECT_EQ(picks_.LineGraphValues[1].SourceZ, 2);
  // Zero is the old ReceiverX: the values are swapped, not just copied across.
  EXPECT_EQ(picks_.LineGraphValues[1].SourceX, 0);
}

TEST_F(PickSetOperationsTest, RangesAndLookups) {
  float ranges[7] = {-1, -1, -1, -1, -1, -1, -1};
  auto getRanges = [&] {
    GetPickRanges(count_, picks_, ranges[0], ranges[1], ranges[2], ranges[3], ranges[4], ranges[5], ranges[6]);
  };
  Set({});
  getRanges();
  EXPECT_EQ(ranges[0], -1);  // empty set: outputs untouched
  Set({{4, 7, 1}, {2, 3, 5}, {4, 9, 3}, {6, 8, 5}});
  picks_.LineGraphValues[0].SourceX = 42;
  picks_.LineGraphValues[2].Amplitude = -2;
  getRanges();
  // In pairs: distances 1 to 3 (half of traces 2 and 6), times 3 to 9, amplitudes -2 to 0; the
  // last value is the SourceX set on the first pick.
  EXPECT_EQ(std::vector<float>(ranges, ranges + 7), (std::vector<float>{1, 3, 3, 9, -2, 0, 42}));

  int32_t trace = 6;
  EXPECT_TRUE(IsTraceNumberPicked(trace, count_, picks_));
  trace = 5;
  EXPECT_FALSE(IsTraceNumberPicked(trace, count_, picks_));
}

}  // namespace
}  // namespace picks
