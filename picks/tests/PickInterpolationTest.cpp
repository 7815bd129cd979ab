// Filling traces between picks from a small profile, and shifting picks by secondary picks.
#include "pickfiles/PickInterpolation.h"

#include <gtest/gtest.h>

#include <vector>

#include "pickfiles/PickState.h"
#include "pickfiles/tests/PickProfileFixture.h"

namespace picks {
namespace {

using testsupport::TracePick;

// Picks are written as trace, time and code, so {10, 20, 1} is trace 10 at time 20 with code 1.
// Pick(n) counts from 1, as do the from and to numbers given to InterpolatePicks.
class PickInterpolationTest : public testsupport::PickProfileTest {
 protected:
  // Trace t of `traces` traces: shot x 10 t, receiver x 10 t + 1, header distance 100 + t and
  // sample k = 100 t + k, so that a pick's values tell from which trace and sample they came.
  std::string WriteLine(int32_t traces) {
    // The header distance is kept far from the one that follows from start and increment: trace 12
    // has 112 in its header but 2 + 11 * 0.5 = 7.5 along the profile, so a test sees which of them
    // was used.
    return WriteProfile("LINE1.DAT", {.traces = traces, .samples = 50, .traceIncrement = 0.5F, .profileStart = 2},
                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.ShotX = 10.0 * t;
                          header.RecX = 10.0 * t + 1;
                          header.RecZ = 3;
                          header.Distance = 100 + t;
                          // Samples are numbered from 1.
                          for (int32_t k = 1; k <= 50; ++k) samples[static_cast<size_t>(k)] = 100.0F * t + k;
                        });
  }
};

TEST_F(PickInterpolationTest, FillsTracesBetweenPicksWithTheActualCodeAndVelocity) {
  const std::string line = WriteLine(20);
  PickSets.ActPickCode = 7;
  PickSets.ActPickVelocity = 0.1F;
  PickSets.FixedArrayProfileNumber = 4;
  struct Case {
    std::vector<TracePick> before;
    int32_t from, to;
    bool moveLast;
    int32_t step;
    std::vector<TracePick> after;
  };
  // Time runs linearly over the traces: from 20 at trace 10 to 28 at trace 14 it rises by 2 per
  // trace, so trace 11 gets 22. The given picks keep code 1 and new ones take ActPickCode 7. With
  // moveLast the to-pick ends up behind the new picks; without it they are appended after it. A
  // single pick has no slope, so its time 8 is repeated.
  const Case cases[] = {
      {{{10, 20, 1}, {14, 28, 1}}, 1, 2, true, 1, {{10, 20, 1}, {11, 22, 7}, {12, 24, 7}, {13, 26, 7}, {14, 28, 1}}},
      {{{10, 20, 1}, {14, 28, 1}}, 1, 2, false, 1, {{10, 20, 1}, {14, 28, 1}, {11, 22, 7}, {12, 24, 7}, {13, 26, 7}}},
      {{{10, 20, 1}, {14, 28, 1}}, 1, 2, true, 2, {{10, 20, 1}, {12, 24, 7}, {14, 28, 1}}},
      {{{10, 20, 1}, {11, 22, 1}}, 1, 2, true, 1, {{10, 20, 1}, {11, 22, 1}}},
      // a pick to the left of the first fills nothing
      {{{14, 28, 1}, {10, 20, 1}}, 1, 2, true, 1, {{14, 28, 1}, {10, 20, 1}}},
      // moving the to-pick behind the new ones keeps every other pick
      {{{10, 20, 1}, {14, 28, 1}, {3, 5, 1}}, 1, 2, true, 1,
       {{10, 20, 1}, {3, 5, 1}, {11, 22, 7}, {12, 24, 7}, {13, 26, 7}, {14, 28, 1}}},
      // one pick: every trace of the profile (every third here), its own included
      {{{3, 8, 1}}, 0, 1, true, 3, {{3, 8, 1}, {3, 8, 7}, {6, 8, 7}, {9, 8, 7}, {12, 8, 7}, {15, 8, 7}, {18, 8, 7}}},
  };
  for (const Case& c : cases) {
    SetPicks(c.before);
    InterpolatePicks(line, 10, c.from, c.to, count_, picks_, c.moveLast, c.step);
    EXPECT_EQ(Picks(), c.after) << "from " << c.from << " step " << c.step;
  }

  SetPicks({{10, 20}, {14, 28}});
  InterpolatePicks(line, 10, 1, 2, count_, picks_, true, 1);
  // The amplitude is 100 * 12 + 25 = 1225. Sample 25 belongs to time 24 because sample 1 lies at
  // time 0.
  const LineGraphValueRecord& added = Pick(3);  // trace 12 at time 24: sample 25
  EXPECT_EQ(added.SourceX, 120);
  EXPECT_EQ(added.ReceiverX, 121);
  EXPECT_EQ(added.ReceiverZ, 3);
  EXPECT_EQ(added.Distance, 2 + 11 * 0.5);
  EXPECT_EQ(added.Amplitude, 1225);
  EXPECT_EQ(added.Velocity, 0.1F);
  EXPECT_EQ(added.ProfileNumber, 4);
  InterpolatePicks(line, 1, 0, 1, count_, picks_, false, 20);
  // With 1 instead of 10 as the second argument the last pick is expected to have ProfileNumber 0,
  // although FixedArrayProfileNumber is still 4.
  EXPECT_EQ(Pick(count_).ProfileNumber, 0);
}

TEST_F(PickInterpolationTest, StopsAtTheEndOfTheProfileAndAtAFullSet) {
  const std::string line = WriteLine(12);
  // The to-pick lies on trace 16, beyond the 12 traces of the profile. Traces 11 and 12 are filled
  // with the slope towards it, and it is still moved to the end.
  SetPicks({{10, 20}, {16, 32}});
  InterpolatePicks(line, 1, 1, 2, count_, picks_, true, 1);
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{10, 20}, {11, 22}, {12, 24}, {16, 32}}));

  SetPicks({{10, 20}, {14, 28}});
  InterpolatePicks(PathOf("MISSING.DAT"), 1, 1, 2, count_, picks_, true, 1);
  EXPECT_EQ(count_, 2);

  // Room is left for two picks while traces 2 to 11 would need ten. Traces 2 and 3 go in, and the
  // to-pick must survive as the last entry of the full set.
  picks_.LineGraphValues.assign(MaxPicksPerSet - 2, LineGraphValueRecord{});
  picks_.LineGraphValues[0].TraceNumber = 1;
  picks_.LineGraphValues.back().TraceNumber = 12;
  count_ = MaxPicksPerSet - 2;
  InterpolatePicks(line, 1, 1, count_, count_, picks_, true, 1);
  EXPECT_EQ(count_, MaxPicksPerSet);
  EXPECT_EQ(Pick(count_ - 1).TraceNumber, 3);
  EXPECT_EQ(Pick(count_).TraceNumber, 12);
}

TEST_F(PickInterpolationTest, FollowsTheCmpDisplayOrderAndDrawsEachNewPick) {
  const std::string line = WriteLine(5);
  // Entry n is the file trace shown at position n, with entry 0 unused. Trace 4 is at position 2,
  // so its distance is 2 + 1 * 0.5 = 2.5. Trace 9 is not in the list and leaves the display
  // position unchanged.
  PickSets.CMPTraceOrder = {0, 5, 4, 3, 2, 1};
  int32_t trace = 4;
  int32_t display = 0;
  double distance = 0;
  FindCMPDisplayPosition(trace, display, distance);
  EXPECT_EQ(display, 2);
  EXPECT_EQ(distance, 2.5);
  trace = 9;
  FindCMPDisplayPosition(trace, display, distance);
  EXPECT_EQ(display, 2);

  // Interpolation runs over display positions: 8 time units over 4 positions give 2 each. By file
  // trace the second pick would lie left of the first and nothing would be filled.
  SetPicks({{5, 10}, {1, 18}});  // displayed at 1 and 5
  std::vector<int32_t> drawn;
  // The callback runs once per new pick, when count already includes it. The to-pick is out of the
  // set meanwhile, so the new picks are 2, 3 and 4, and it returns as 5 without being drawn.
  InterpolatePicks(line, 1, 1, 2, count_, picks_, true, 1,
                   [&](int32_t& count, TotalLineGraphRecord&, int32_t first, int32_t last, bool redrawAll) {
                     EXPECT_EQ(first, last);
                     EXPECT_EQ(first, count);
                     EXPECT_FALSE(redrawAll);
                     drawn.push_back(first);
                   });
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{5, 10}, {4, 12}, {3, 14}, {2, 16}, {1, 18}}));
  EXPECT_EQ(Pick(2).SourceX, 40);  // from the file trace of the new pick
  EXPECT_EQ(Pick(2).Distance, 2.5);
  EXPECT_EQ(drawn, (std::vector<int32_t>{2, 3, 4}));
}

TEST_F(PickInterpolationTest, ShiftsByTheSecondaryPicksOnEitherSide) {
  TotalLineGraphRecord secondary;
  for (const auto& [distance, time] : std::vector<std::pair<double, double>>{{0, 0}, {4, 2}, {6, 3}, {6, 9}}) {
    LineGraphValueRecord pick;
    pick.Distance = distance;
    pick.Time = time;
    secondary.LineGraphValues.push_back(pick);
  }
  int32_t secCount = 4;
  struct Case {
    double distance;
    double shift;
  };
  // Between two secondary picks the shift is interpolated: distance 5 lies halfway from 4 to 6, so
  // it is 2.5. Outside their range the end value holds, 0 for -3. Of the two picks at distance 6
  // the first counts, so 6 and 8 both get 3, not 9.
  const Case cases[] = {{5, 2.5}, {4, 2}, {6, 3}, {-3, 0}, {8, 3}, {1, 0.5}};
  picks_.LineGraphValues.clear();
  for (const Case& c : cases) {
    LineGraphValueRecord pick;
    pick.Distance = c.distance;
    pick.Time = 10;
    picks_.LineGraphValues.push_back(pick);
  }
  count_ = static_cast<int32_t>(picks_.LineGraphValues.size());
  int32_t redrawn = 0;
  // The range end 99 is cut to the six picks present. The redraw covers the whole set from pick 1,
  // although the shift starts at pick 2.
  CorrectPicksForSecondaryPicks(2, 99, count_, secCount, picks_, secondary, true,
                                [&](int32_t&, TotalLineGraphRecord&, int32_t first, int32_t last, bool redrawAll) {
                                  EXPECT_EQ(first, 1);
                                  EXPECT_EQ(last, 6);
                                  EXPECT_TRUE(redrawAll);
                                  ++redrawn;
                                });
  EXPECT_EQ(redrawn, 1);
  EXPECT_EQ(Pick(1).Time, 10);  // before the range
  for (int32_t i = 2; i <= count_; ++i) EXPECT_EQ(Pick(i).Time, 10 + cases[i - 1].shift) << "pick " << i;

  // Without secondary picks the times stay as they are.
  secCount = 0;
  CorrectPicksForSecondaryPicks(1, 1, count_, secCount, picks_, secondary, false);
  EXPECT_EQ(Pick(1).Time, 10);
}

}  // namespace
}  // namespace picks
