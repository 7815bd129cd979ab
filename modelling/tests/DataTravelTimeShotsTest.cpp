// The shots of a ray run on data travel times: their grouping and geometry from the picks, and
// their names from the source coordinate, the running number or a name conflict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/DataTravelTimeShots.h"

namespace modelling {
namespace {

picks::LineGraphValueRecord Pick(int32_t shot, double sourceX, double receiverX, double sourceY = 0,
                                 double receiverY = 0) {
  // The braces zero the fields that are not set below.
  picks::LineGraphValueRecord p{};
  p.ProfileNumber = shot;
  p.SourceX = sourceX;
  p.SourceY = sourceY;
  p.ReceiverX = receiverX;
  p.ReceiverY = receiverY;
  return p;
}

picks::TotalLineGraphRecord Set(const std::vector<picks::LineGraphValueRecord>& entries) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues = entries;
  return set;
}

DataTravelTimeShot ShotAt(double x, double y = 0, double z = 0) {
  DataTravelTimeShot shot;
  shot.Geometry.SourceX = x;
  shot.Geometry.SourceY = y;
  shot.Geometry.SourceZ = z;
  return shot;
}

TEST(DataTravelTimeShotsTest, ConsecutivePicksOfOneShotNumberFormAShotSpanningItsReceivers) {
  // Shot 1 returns after shot 2: it is a shot of its own again.
  const picks::TotalLineGraphRecord set =
      Set({Pick(1, 2, 5, 0, 0.5), Pick(1, 2, 3, 0, 0.25), Pick(1, 2, 8, 0, 1), Pick(2, 6, 1), Pick(1, 2, 4)});
  DataShotPlacement placement;
  placement.ModelTop = -1;
  RayShotGeometry base;
  base.SourceY = 7;
  // The receivers of the first three picks lie at 5, 3 and 8, out of order, so the span 3 to 8 has
  // to come from a minimum and maximum and not from the first and last pick.
  const std::vector<DataTravelTimeShot> shots = GroupDataTravelTimeShots(set, 5, placement, base);
  ASSERT_EQ(shots.size(), 3U);
  // Pick numbers count from 1 and both ends belong to the shot.
  EXPECT_EQ(shots[0].FirstPick, 1);
  EXPECT_EQ(shots[0].LastPick, 3);
  EXPECT_EQ(shots[1].FirstPick, 4);
  EXPECT_EQ(shots[2].FirstPick, 5);
  const RayShotGeometry& g = shots[0].Geometry;
  EXPECT_EQ(g.SourceX, 2);
  EXPECT_EQ(g.SourceZ, -1) << "the model top";
  EXPECT_EQ(g.SourceY, 7) << "kept from the panel";
  EXPECT_EQ(g.RecXStart, 3);
  EXPECT_EQ(g.RecXEnd, 8);
  EXPECT_EQ(g.RecZStart, -1);
  EXPECT_EQ(g.RecZEnd, -1);

  // Depths from the picks' y fields; y positions with the network tracer in 3D.
  placement.SourceDepthFromPicks = placement.ReceiverDepthFromPicks = placement.WithY = true;
  // With a count of 3 only the first shot is grouped. Its receiver y values 0.5, 0.25 and 1 now
  // serve as depths, giving the range 0.25 to 1.
  const RayShotGeometry withDepths = GroupDataTravelTimeShots(set, 3, placement, base)[0].Geometry;
  EXPECT_EQ(withDepths.RecZStart, 0.25);
  EXPECT_EQ(withDepths.RecZEnd, 1);
  EXPECT_EQ(withDepths.SourceZ, 0);
  EXPECT_EQ(withDepths.RecYStart, 0.5) << "the first pick's receiver y";

  // The count decides: five entries include the pick of shot 2, the first three all belong to shot
  // 1.
  EXPECT_FALSE(AllPicksOneShot(set, 5));
  EXPECT_TRUE(AllPicksOneShot(set, 3));
  EXPECT_TRUE(GroupDataTravelTimeShots(set, 0, placement, base).empty());
}

TEST(DataTravelTimeShotsTest, NamesCarryTheChangedCoordinateInDigitsOfTheSpacing) {
  struct Case {
    std::vector<DataTravelTimeShot> Shots;
    double DeltaX;
    std::vector<std::string> Names;
  };
  // The spacing sets the decimals kept: 12.34 becomes 1234 at 0.05, 12340 at 0.005, 123 at 0.5 and
  // 12 at 2. A number longer than eight digits keeps its first eight. In the last case x, y and z
  // change in turn, and each name carries the letter of the one that changed.
  const std::vector<Case> cases = {
      {{ShotAt(12.34)}, 0.05, {"Linex00001234"}},
      {{ShotAt(12.34)}, 0.005, {"Linex00012340"}},
      {{ShotAt(12.34)}, 0.5, {"Linex00000123"}},
      {{ShotAt(12.34)}, 2, {"Linex00000012"}},
      {{ShotAt(123456789.4)}, 1, {"Linex12345678"}},
      {{ShotAt(10, 0), ShotAt(10, 5), ShotAt(10, 5, 3)}, 1, {"Linex00000010", "Liney00000005", "Linez00000003"}},
  };
  for (const Case& c : cases) {
    // The prefix is cut to four characters, so Lineout gives Line, while the shorter ab below
    // stays whole.
    const DataShotNames names = NameDataTravelTimeShots(c.Shots, "Lineout", c.DeltaX, false);
    EXPECT_EQ(names.Names, c.Names);
    EXPECT_FALSE(names.Conflict);
  }
  // With the last argument true the names carry the running number of the shot, not its
  // coordinate.
  EXPECT_EQ(NameDataTravelTimeShots({ShotAt(4), ShotAt(9)}, "ab", 0.1, true).Names,
            (std::vector<std::string>{"abx00000001", "abx00000002"}));
}

TEST(DataTravelTimeShotsTest, ARepeatedNameNumbersTheRestOfThePass) {
  const std::vector<DataTravelTimeShot> shots = {ShotAt(10, 0), ShotAt(20, 0), ShotAt(10, 5), ShotAt(30, 0)};
  const DataShotNames names = NameDataTravelTimeShots(shots, "R", 1, false);
  EXPECT_TRUE(names.Conflict);
  // The third shot returns to x 10 and so repeats the first name, which it keeps. From then on the
  // running number is used: the fourth shot gets 4 and not 30.
  EXPECT_EQ(names.Names, (std::vector<std::string>{"Rx00000010", "Rx00000020", "Rx00000010", "Rx00000004"}));
}

TEST(DataTravelTimeShotsTest, TheLogLineListsTheGeometryInSevenDigits) {
  RayShotGeometry g;
  g.SourceX = 1.0 / 3;
  g.SourceZ = 0;
  g.RecXStart = 2;
  g.RecXEnd = 12.5;
  g.RecZStart = g.RecZEnd = -1;
  // After the source come the receivers' x start and end, then their depth start and end.
  EXPECT_EQ(DataShotLogLine(g, "Rx00000001"), " 0.3333333 0 2 12.5 -1 -1 Rx00000001");
}

}  // namespace
}  // namespace modelling
