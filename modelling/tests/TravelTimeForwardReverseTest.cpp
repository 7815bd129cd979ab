// The operations on a set of one forward and one reverse branch that the wavefront inversion
// runs after loading a combined curve: maxima, receiver-line start, branch times, equidistant
// resampling, and the check with its warnings and time conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/TravelTimeForwardReverse.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// A pick of shot `shot` at (sourceX, 0) with its receiver at (receiverX, receiverY).
Entry BranchPick(double sourceX, double receiverX, double time, int32_t shot, double receiverY = 0) {
  Entry e{};
  e.SourceX = sourceX;
  e.ReceiverX = receiverX;
  e.ReceiverY = receiverY;
  e.Time = time;
  e.ProfileNumber = shot;
  return e;
}

picks::TotalLineGraphRecord SetOfPicks(std::vector<Entry> entries) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues = std::move(entries);
  return set;
}

class ForwardReverseTest : public platform::testsupport::SharedStateTest {
 protected:
  // Declared before scoped_, which refers to it: members are built in this order and destroyed in
  // reverse, so the prompter outlives its registration.
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scoped_{prompter_};
};

TEST_F(ForwardReverseTest, MaximaPerSideAndTheShotNumbersOfTheLastEntries) {
  // A receiver beyond its source (0 to 4) counts as forward, one before it (10 to 2) as reverse,
  // and one at the source as neither. Indexes count from 1: the largest forward time, 6, is the
  // second entry and the largest reverse time, 9, the fourth.
  const picks::TotalLineGraphRecord set =
      SetOfPicks({BranchPick(0, 4, 2, 1), BranchPick(0, 8, 6, 1), BranchPick(0, 0, 1, 7), BranchPick(10, 2, 9, 2),
                  BranchPick(10, 6, 5, 2)});
  const ForwardReverseMaxima m = GetMaxTravelTimesPerSide(set, 5);
  EXPECT_EQ(m.MaxForwardTime, 6);
  EXPECT_EQ(m.MaxForwardIndex, 2);
  EXPECT_EQ(m.MaxReverseTime, 9);
  EXPECT_EQ(m.MaxReverseIndex, 4);
  EXPECT_EQ(m.ForwardShotNumber, 1) << "the entry of side 0 counts for neither shot number";
  EXPECT_EQ(m.ReverseShotNumber, 2);
  EXPECT_EQ(GetMaxTravelTimesPerSide(set, 0).MaxForwardIndex, 0);
}

TEST_F(ForwardReverseTest, TheReceiverLineStartsAtTheSmallestCoordinateOfTheLargerSpread) {
  // x spreads over 50 - 10 = 40 and y over 9 - 7 = 2, so x decides: the start is the receiver with
  // the smallest x, 10, together with its own y, 9, and not the smallest y, 7.
  const ReceiverLineStart alongX = GetReceiverLineStart(
      SetOfPicks({BranchPick(0, 30, 1, 1, 7), BranchPick(0, 10, 1, 1, 9), BranchPick(0, 50, 1, 1, 8)}), 3);
  EXPECT_EQ(alongX.X, 10);
  EXPECT_EQ(alongX.Y, 9);
  EXPECT_EQ(alongX.Distance, 10);
  // Now y has the larger spread, 90 - 20 = 70 against 2, so the start is the receiver at y 20 and
  // Distance is that y.
  const ReceiverLineStart alongY = GetReceiverLineStart(
      SetOfPicks({BranchPick(0, 3, 1, 1, 70), BranchPick(0, 4, 1, 1, 20), BranchPick(0, 5, 1, 1, 90)}), 3);
  EXPECT_EQ(alongY.X, 4);
  EXPECT_EQ(alongY.Y, 20);
  EXPECT_EQ(alongY.Distance, 20);
}

TEST_F(ForwardReverseTest, BranchTimesAreInterpolatedAndNotExtrapolated) {
  // Forward picks at 2, 6 and 10 m, unsorted; a reverse pick at 4 m.
  const picks::TotalLineGraphRecord set = SetOfPicks(
      {BranchPick(0, 6, 3, 1), BranchPick(0, 10, 5, 1), BranchPick(0, 2, 1, 1), BranchPick(12, 4, 8, 2)});
  const ReceiverLineStart start{0, 0, 0};
  struct TimeCase {
    float target;
    bool forward;
    double expected;
  };
  // Between picks the time is linear: target 9 lies three quarters of the way from 6 to 10, giving
  // 3 + 0.75 * 2 = 4.5. Targets 1 and 11 lie outside 2 to 10 and take the time of the nearest end.
  // The single reverse pick gives its time 8 for target 0.
  for (const TimeCase c : {TimeCase{4, true, 2}, TimeCase{6, true, 3}, TimeCase{1, true, 1}, TimeCase{11, true, 5},
                           TimeCase{9, true, 4.5}, TimeCase{0, false, 8}}) {
    double time = -1;
    InterpolateBranchTime(set, 4, c.target, time, start, c.forward, 1, 2);
    EXPECT_DOUBLE_EQ(time, c.expected) << c.target;
  }
  double untouched = -1;
  InterpolateBranchTime(SetOfPicks({BranchPick(0, 6, 3, 1)}), 1, 4, untouched, start, false, 1, 2);
  EXPECT_EQ(untouched, -1) << "a branch without picks leaves the time";
}

TEST_F(ForwardReverseTest, ResamplingGivesBothBranchesAtEqualStepsFromTheSmallestToTheLargestPosition) {
  // Forward picks not sorted by position; the reverse branch starts at 4 m.
  picks::TotalLineGraphRecord set = SetOfPicks({BranchPick(0, 10, 5, 1), BranchPick(0, 0, 0.5, 1), BranchPick(0, 4, 2, 1),
                                                BranchPick(10, 4, 3, 2), BranchPick(10, 8, 1, 2)});
  picks::TotalLineGraphRecord work;
  int32_t count = 5;
  ResampleTravelTimesEquidistant(set, work, count, 0.5F);
  // Positions run from 0 to 10 over both branches together: 10 / 0.5 + 1 = 21 for each branch, so
  // 42 entries.
  ASSERT_EQ(count, 42);
  ASSERT_EQ(set.LineGraphValues.size(), 42U);
  EXPECT_TRUE(work.LineGraphValues.empty());
  // The 21 forward entries come first, then the 21 reverse ones at the same positions. Multiples
  // of 0.5 are exact in binary, so plain equality holds.
  for (int32_t j = 0; j < 21; ++j) {
    const Entry& forward = set.LineGraphValues[static_cast<std::size_t>(j)];
    const Entry& reverse = set.LineGraphValues[static_cast<std::size_t>(21 + j)];
    EXPECT_EQ(static_cast<double>(forward.ReceiverX), 0.5 * j);
    EXPECT_EQ(static_cast<double>(reverse.ReceiverX), 0.5 * j);
    // After resampling the source position no longer holds a coordinate but marks the branch: 1
    // forward, -1 reverse.
    EXPECT_EQ(static_cast<double>(forward.SourceX), 1);
    EXPECT_EQ(static_cast<double>(reverse.SourceX), -1);
  }
  EXPECT_EQ(static_cast<double>(set.LineGraphValues[0].Time), 0.5);
  EXPECT_EQ(static_cast<double>(set.LineGraphValues[20].Time), 5);
  EXPECT_EQ(static_cast<double>(set.LineGraphValues[21].Time), 3) << "before the first reverse pick: its time";
  // Entry 12 of the reverse branch is at 12 * 0.5 = 6 m, between time 3 at 4 m and time 1 at 8 m.
  EXPECT_EQ(static_cast<double>(set.LineGraphValues[21 + 12].Time), 2) << "half way from 4 to 8 m";

  int32_t unchanged = 42;
  ResampleTravelTimesEquidistant(set, work, unchanged, 0);
  EXPECT_EQ(unchanged, 42) << "a step of 0 resamples nothing";
}

struct CheckCase {
  const char* name;
  std::vector<Entry> entries;
  std::string distanceUnit;
  // Compared as a whole list, so the order of the warnings counts and an empty list demands
  // silence.
  std::vector<std::string> warnings;
};

TEST_F(ForwardReverseTest, TheCheckWarnsOfWhatTheInversionCannotUse) {
  std::vector<Entry> tenForward;
  for (int r = 1; r <= 10; ++r) tenForward.push_back(BranchPick(0, r, r, 1));
  std::vector<Entry> withReverse = tenForward;
  withReverse.push_back(BranchPick(20, 12, 4, 2));
  withReverse.push_back(BranchPick(20, 16, 2, 2));
  std::vector<Entry> doubled = withReverse;
  // Index 2 holds the pick at 3 m, so the repeated one goes in right behind it. Its time differs
  // slightly: the position makes it a double, not the time.
  doubled.insert(doubled.begin() + 3, BranchPick(0, 3, 3.5, 1));
  std::vector<Entry> otherShot = withReverse;
  otherShot.push_back(BranchPick(25, 20, 2, 3));
  // FOOT is accepted as a unit and FEET is not. The forward-only set has no reverse shot, so that
  // shot number stays 0.
  const CheckCase cases[] = {
      {"ten forward picks and a reverse branch", withReverse, "METER", {}},
      {"a repeated position", doubled, "FOOT", {"1 double picks found"}},
      {"a second reverse shot", otherShot, "METER", {"1 different forward and reverse shotnumbers found"}},
      {"no reverse branch, a distance in feet", tenForward, "FEET",
       {"forward or reverse shot number = 0", "distance dimension must be either METER or FOOT"}},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    prompter_.Clear();
    picks::TotalLineGraphRecord set = SetOfPicks(c.entries);
    CheckForwardReverseTravelTimes(set, static_cast<int32_t>(c.entries.size()), c.distanceUnit, 1);
    EXPECT_EQ(prompter_.MessageTexts(), c.warnings);
  }
}

TEST_F(ForwardReverseTest, TheCheckConvertsMicrosecondsToTheWholeUnit) {
  // The factor is asked for below with this unit in force: 2500 microseconds / 1000 = 2.5.
  shell::FileHeader.TimeDimension = "\xB5s";
  picks::TotalLineGraphRecord set = SetOfPicks({BranchPick(0, 5, 2500, 1), BranchPick(10, 5, 4000, 2)});
  CheckForwardReverseTravelTimes(set, 2, "METER", plot::GetSubTimeUnitFactor());
  EXPECT_NEAR(static_cast<double>(set.LineGraphValues[0].Time), 2.5, 1e-6);
  EXPECT_NEAR(static_cast<double>(set.LineGraphValues[1].Time), 4.0, 1e-6);
}

}  // namespace
}  // namespace modelling
