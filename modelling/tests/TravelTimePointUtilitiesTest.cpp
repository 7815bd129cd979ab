// The Qt-free travel-time routines of the editing tools: the nearest-pick search with its
// filters, the branches of a shot, the CMP re-sort, the comparison with second travel times,
// the lateral-offset correction and the deletion of a shot.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeBranches.h"
#include "modelling/TravelTimeCmpSort.h"
#include "modelling/TravelTimeEdits.h"
#include "modelling/TravelTimeNearest.h"

namespace modelling {
namespace {

// Checks the travel-time routines on small pick sets whose answers can be worked out by hand. Pick
// and SetOf build these sets, and Pick gives Distance the receiver's x, so the two agree for a
// line along x. The routines get a set together with an entry count, and the entry indices they
// return start at 1, so that 0 can mean no entry. The editing routines change the set they are
// given, and the tests read the result back from it.
picks::LineGraphValueRecord Pick(double sourceX, double receiverX, double time, int32_t shot, int32_t code = 0,
                                 double sourceY = 0, double receiverY = 0) {
  picks::LineGraphValueRecord e{};
  e.SourceX = sourceX;
  e.SourceY = sourceY;
  e.ReceiverX = receiverX;
  e.ReceiverY = receiverY;
  e.Distance = receiverX;
  e.Time = time;
  e.ProfileNumber = shot;
  e.Code = code;
  return e;
}

picks::TotalLineGraphRecord SetOf(std::vector<picks::LineGraphValueRecord> entries) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues = std::move(entries);
  return set;
}

// One pixel a metre and a millisecond, the receiver line along x from 0.
TravelTimeWindowState UnitView() {
  TravelTimeWindowState view;
  view.DistancePerPixel = 1;
  view.TimePerPixel = 1;
  return view;
}

// The cursor lies at distance and time; expected is the one-based index of the entry to be found,
// 0 when the filters leave none.
struct NearestCase {
  const char* name;
  float distance;
  float time;
  TravelTimeSelection selection;
  int32_t expected;
};

// Starts from the default selection, so a case names only the settings that differ. It takes a
// plain function pointer, so the lambdas passed in must not capture anything.
TravelTimeSelection Selection(void (*adjust)(TravelTimeSelection&)) {
  TravelTimeSelection s;
  adjust(s);
  return s;
}

TEST(FindNearestTravelTimeEntry, AppliesEachFilterAndTheTieBreak) {
  const picks::TotalLineGraphRecord set = SetOf({
      Pick(0, 10, 10, 1),      // 1: forward pick of shot 1
      Pick(0, 0, 0, 1),        // 2: at shot 1
      Pick(20, 12, 8, 2, 3),   // 3: reverse pick of shot 2, layer 3
      Pick(20, 30, 10, 2),     // 4: forward pick of shot 2
      Pick(40, 40, 0, 3),      // 5: at shot 3
  });
  // The cursor at (11, 9) is the tie: entry 1 at (10, 10) and entry 3 at (12, 8) are both one
  // pixel off in each direction. At (11, 10) entry 1 is one pixel away and entry 3 about 2.2, so a
  // filter must be at work whenever another entry wins there.
  const NearestCase cases[] = {
      {"the nearest pick", 11, 10, {}, 1},
      {"both sides unticked reach only picks at their shot", 11, 10,
       Selection([](TravelTimeSelection& s) { s.ForwardTimes = s.ReverseTimes = false; }), 2},
      {"forward unticked", 11, 10, Selection([](TravelTimeSelection& s) { s.ForwardTimes = false; }), 3},
      {"keep assigned picks with set refuses another layer", 12, 8,
       Selection([](TravelTimeSelection& s) { s.KeepAssignedPicks = true, s.ActLayerNumber = 1; }), 1},
      {"keep assigned picks with set takes the own layer", 12, 8,
       Selection([](TravelTimeSelection& s) { s.KeepAssignedPicks = true, s.ActLayerNumber = 3; }), 3},
      {"keep assigned picks with remove takes every layer", 12, 8,
       Selection([](TravelTimeSelection& s) { s.KeepAssignedPicks = true, s.Set = false, s.ActLayerNumber = 1; }), 3},
      {"keep last shot reaches only that shot", 10, 10,
       Selection([](TravelTimeSelection& s) { s.KeepLastShot = true, s.LastAssignedShot = 2; }), 3},
      {"a highlighted shot limits every search", 10, 10,
       Selection([](TravelTimeSelection& s) { s.AllPicks = true, s.HighlightedShot = 3; }), 5},
      {"all picks ignore the side boxes", 11, 10,
       Selection([](TravelTimeSelection& s) { s.AllPicks = true, s.ForwardTimes = s.ReverseTimes = false; }), 1},
      {"equally near: the first without tie-break", 11, 9, {}, 1},
      {"tie-break: a shot number other than the layer wins", 11, 9,
       Selection([](TravelTimeSelection& s) { s.TieBreak = true, s.ActLayerNumber = 1; }), 3},
      {"tie-break: a shot number equal to the layer does not", 11, 9,
       Selection([](TravelTimeSelection& s) { s.TieBreak = true, s.ActLayerNumber = 2; }), 1},
      {"nothing selectable", 10, 10, Selection([](TravelTimeSelection& s) { s.HighlightedShot = 9; }), 0},
  };
  const TravelTimeWindowState view = UnitView();
  for (const NearestCase& c : cases) {
    EXPECT_EQ(FindNearestTravelTimeEntry(set, 5, c.distance, c.time, view, c.selection), c.expected) << c.name;
  }
}

TEST(FindNearestTravelTimeEntry, MeasuresInPixelsOfTheReducedPlot) {
  // 10 m a pixel across, 1 ms down: the pick 30 m away at the same time is nearer than the one
  // 5 ms off at the cursor's distance.
  const picks::TotalLineGraphRecord set = SetOf({Pick(0, 50, 15, 1), Pick(0, 80, 10, 1)});
  TravelTimeWindowState view = UnitView();
  view.DistancePerPixel = 10;
  // Entry 1 is 5 pixels down and entry 2 is 30 / 10 = 3 pixels across, so entry 2 wins.
  EXPECT_EQ(FindNearestTravelTimeEntry(set, 2, 50, 10, view, {}), 2);
  // Reduced by 10 m/ms the picks lie at 10 and 2 ms: the cursor at 10 ms is on the first.
  view.ReductionVelocity = 10;
  TravelTimeSelection reduced;
  reduced.ReduceTimes = true;
  // The reduced time is the time minus offset / velocity: 15 - 50 / 10 = 10 and 10 - 80 / 10 = 2.
  // Entry 2 is now 3 pixels across and 8 down, entry 1 exactly under the cursor.
  EXPECT_EQ(FindNearestTravelTimeEntry(set, 2, 50, 10, view, reduced), 1);
}

TEST(GetShotBranchRanges, GivesIndicesSourcesAndApparentVelocitiesOfTheLayer) {
  // Shot 1 at 0 with forward picks of layer 2 at 10..30 m; shot 2 at 60 with reverse picks
  // of layer 2 at 50..30 m, one of layer 1 and one at equal times.
  const picks::TotalLineGraphRecord set = SetOf({
      Pick(0, 10, 5, 1, 2),    // 1
      Pick(0, 20, 10, 1, -2),  // 2: |Code| counts
      Pick(0, 30, 15, 1, 2),   // 3
      Pick(0, 40, 18, 1, 1),   // 4: another layer
      Pick(60, 30, 20, 2, 2),  // 5
      Pick(60, 50, 20, 2, 2),  // 6
      Pick(60, 70, 5, 4, 2),   // 7: a forward pick of another shot, largest shot number
  });
  const TravelTimeWindowState view = UnitView();
  // Shot 1 is asked for its forward branch, shot 2 for its reverse branch, both in layer 2. The
  // side follows from the receiver's place relative to the source: 30 and 50 m lie below shot 2's
  // 60 m.
  const ShotBranchRanges r = GetShotBranchRanges(set, 7, 1, 2, 2, view);
  EXPECT_TRUE(r.Forward.Found);
  EXPECT_EQ(r.Forward.First, 1);
  EXPECT_EQ(r.Forward.Last, 3);
  EXPECT_FLOAT_EQ(r.Forward.ApparentVelocity, 2.0F);  // 20 m in 10 ms
  EXPECT_EQ(r.Forward.SourceX, 0);
  EXPECT_TRUE(r.Reverse.Found);
  EXPECT_EQ(r.Reverse.First, 5);
  EXPECT_EQ(r.Reverse.Last, 6);
  EXPECT_EQ(r.Reverse.SourceX, 60);
  // Entries 5 and 6 differ by 20 m but by no time, so the division is avoided and 0 stands for no
  // velocity.
  EXPECT_EQ(r.Reverse.ApparentVelocity, 0) << "equal times";
  EXPECT_EQ(r.MaxShotNumber, 4);

  // The shots change places: shot 1 has receivers only above its source and shot 2 only below, so
  // neither branch exists.
  const ShotBranchRanges none = GetShotBranchRanges(set, 7, 2, 1, 2, view);
  EXPECT_FALSE(none.Forward.Found) << "shot 2 has no forward picks";
  // An empty branch has First = count + 1 = 8 and Last = 0, so a loop from First to Last runs zero
  // times.
  EXPECT_EQ(none.Forward.First, 8);
  EXPECT_EQ(none.Forward.Last, 0);
  EXPECT_EQ(none.Forward.ApparentVelocity, 0);
  EXPECT_FALSE(none.Reverse.Found);
}

TEST(CmpSortTravelTimes, PutsEveryPickAtItsMidpointRoundedToTheBin) {
  // The x midpoints are (0 + 6.2) / 2 = 3.1, (10 + 4) / 2 = 7 and (2 + 8) / 2 = 5. With bin 2 they
  // become 1.55, 3.5 and 2.5 bins, rounded to 2, 4 and 2: a half goes to the even number, which
  // gives 4, 8 and 4. Bin 0 leaves them unrounded.
  const picks::TotalLineGraphRecord original = SetOf({Pick(0, 6.2, 4, 1, 3), Pick(10, 4, 5, 2), Pick(2, 8, 6, 3)});
  struct Case {
    float bin;
    std::vector<double> midpoints;
  } cases[] = {{0, {3.1, 7, 5}}, {2, {4, 8, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bin);
    picks::TotalLineGraphRecord set = original;
    // The work set starts with an entry so that the test can see it being emptied.
    picks::TotalLineGraphRecord work = SetOf({Pick(1, 1, 1, 1)});
    int32_t count = 3;
    int32_t workCount = 1;
    CmpSortTravelTimes(set, count, work, workCount, c.bin);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(workCount, 0);
    EXPECT_TRUE(work.LineGraphValues.empty());
    for (int i = 0; i < 3; ++i) {
      const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
      const picks::LineGraphValueRecord& o = original.LineGraphValues[static_cast<std::size_t>(i)];
      // Entries are compared index by index with the original: they keep their places, even though
      // the midpoints 3.1, 7, 5 are not ascending.
      EXPECT_DOUBLE_EQ(e.SourceX, c.midpoints[static_cast<std::size_t>(i)]);
      // The receiver ends up at the midpoint plus source minus receiver; the first pick without a
      // bin gives 3.1 + 0 - 6.2 = -3.1.
      EXPECT_DOUBLE_EQ(e.ReceiverX, e.SourceX + o.SourceX - o.ReceiverX) << "the offset kept";
      EXPECT_DOUBLE_EQ(e.Distance, e.ReceiverX) << "receivers spread along x";
      EXPECT_EQ(e.Time, o.Time);
      // Layer and shot number are cleared, as a pick moved to its midpoint no longer sits at its
      // old shot.
      EXPECT_EQ(e.Code, 0);
      EXPECT_EQ(e.ProfileNumber, 0);
    }
  }
}

TEST(CmpSortTravelTimes, DistancesFollowTheDominantReceiverDirection) {
  // The receivers spread 1 m in x but 20 m in y, so the y coordinate has to supply the distance.
  picks::TotalLineGraphRecord set = SetOf({Pick(0, 1, 4, 1, 0, 0, 10), Pick(0, 2, 5, 1, 0, 0, 30)});
  picks::TotalLineGraphRecord work;
  int32_t count = 2;
  int32_t workCount = 0;
  CmpSortTravelTimes(set, count, work, workCount, 0);
  for (const picks::LineGraphValueRecord& e : set.LineGraphValues) EXPECT_DOUBLE_EQ(e.Distance, e.ReceiverY);
  EXPECT_DOUBLE_EQ(set.LineGraphValues[1].ReceiverY, 15 + 0 - 30);
}

TEST(CompareWithSecondTravelTimes, AveragesTheMatchedPicksOnly) {
  // Differences are data minus second: 12 - 11 = 1 and 17 - 20 = -3. The mean is -1, the mean of
  // the absolute values 2, and the rms sqrt((1 + 9) / 2) = sqrt(5).
  const picks::TotalLineGraphRecord data = SetOf({
      Pick(0, 10, 12, 1),  // matches 11 within the bin: +1
      Pick(0, 20, 17, 1),  // matches 20: -3
      Pick(0, 0, 9, 1),    // at its shot: never compared
      Pick(0, 30, 5, 1),   // no second pick there
  });
  // Two second picks lie at 20 m; the first one, at 20 ms, is used. The pick at 0 m would match
  // the data pick at its shot if such picks were compared.
  const picks::TotalLineGraphRecord second =
      SetOf({Pick(0, 10.0005, 11, 1), Pick(0, 20, 20, 1), Pick(0, 20, 30, 1), Pick(0, 0, 1, 1)});
  const TravelTimeDifferenceSummary r = CompareWithSecondTravelTimes(data, 4, second, 4, 0.001F);
  EXPECT_EQ(r.Matched, 2);
  EXPECT_DOUBLE_EQ(r.Mean, -1);
  EXPECT_DOUBLE_EQ(r.MeanAbsolute, 2);
  EXPECT_DOUBLE_EQ(r.Rms, std::sqrt(5.0));

  const TravelTimeDifferenceSummary none = CompareWithSecondTravelTimes(data, 4, second, 4, 0.0001F);
  EXPECT_EQ(none.Matched, 1) << "10.0005 lies outside a bin of 0.0001";
  // The count of 0 decides, although the set still holds four entries. With nothing matched the
  // averages are 0 instead of a division by zero.
  const TravelTimeDifferenceSummary empty = CompareWithSecondTravelTimes(data, 4, second, 0, 1);
  EXPECT_EQ(empty.Matched, 0);
  EXPECT_EQ(empty.Mean, 0);
  EXPECT_EQ(empty.MeanAbsolute, 0);
  EXPECT_EQ(empty.Rms, 0);
}

TEST(CorrectLateralOffset, LaysEveryReceiverOnTheXAxisAtItsTrueOffset) {
  // The source is at (10, 2). The first receiver lies 5 m off in y alone, and the others 3 m in x
  // and 4 m in y, so all three true offsets are 5 m.
  picks::TotalLineGraphRecord set =
      SetOf({Pick(10, 10, 1, 1, 0, 2, 7), Pick(10, 7, 1, 1, 0, 2, 6), Pick(10, 13, 1, 1, 0, 2, 6)});
  CorrectLateralOffset(set, 3);
  // The receiver at smaller x stays on that side, 10 - 5 = 5. One at the source's own x goes to
  // the larger side, 10 + 5 = 15.
  const double expected[] = {15, 5, 15};
  for (int i = 0; i < 3; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    EXPECT_DOUBLE_EQ(e.ReceiverX, expected[i]) << i;
    EXPECT_EQ(e.ReceiverY, 0);
    EXPECT_EQ(e.SourceY, 0);
    EXPECT_EQ(e.SourceX, 10);
  }
}

TEST(DeleteTravelTimeShot, RemovesTheShotAndKeepsTheOrderOfTheRest) {
  picks::TotalLineGraphRecord set =
      SetOf({Pick(0, 1, 1, 1), Pick(5, 2, 2, 2), Pick(0, 3, 3, 1), Pick(5, 4, 4, 2), Pick(9, 5, 5, 3)});
  int32_t count = 4;  // the last entry lies beyond the count and stays untouched
  DeleteTravelTimeShot(set, count, 2);
  ASSERT_EQ(count, 2);
  // The two entries are taken out of the vector itself, 5 - 2 = 3, and the entry beyond the count
  // moves up behind the remaining two.
  ASSERT_EQ(set.LineGraphValues.size(), 3U);
  EXPECT_EQ(set.LineGraphValues[0].Time, 1);
  EXPECT_EQ(set.LineGraphValues[1].Time, 3);
  EXPECT_EQ(set.LineGraphValues[2].Time, 5);
}

}  // namespace
}  // namespace modelling
