// The ray start's work on whole travel-time sets: the calculated distances taken from the data
// picks, the exploding reflector's two passes merged, and the data shots' files joined.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/DataShotFileJoin.h"
#include "modelling/ModellingState.h"
#include "modelling/ReflectorTravelTimeMerge.h"
#include "modelling/TravelTimeDistanceSync.h"
#include "modelling/tests/RayRunFixture.h"

namespace modelling {
namespace {

class RayRunTravelTimesTest : public testing::RayRunTest {
 protected:
  static picks::LineGraphValueRecord Pick(double sourceX, double receiverX, double distance, double time = 0,
                                          double sourceY = 0, double receiverY = 0) {
    picks::LineGraphValueRecord p{};
    p.SourceX = sourceX;
    p.ReceiverX = receiverX;
    p.SourceY = sourceY;
    p.ReceiverY = receiverY;
    p.Distance = distance;
    p.Time = time;
    p.ProfileNumber = 1;
    return p;
  }
  static picks::TotalLineGraphRecord Set(const std::vector<picks::LineGraphValueRecord>& entries) {
    picks::TotalLineGraphRecord set;
    set.LineGraphValues = entries;
    return set;
  }
  static std::vector<double> Distances(const std::vector<picks::LineGraphValueRecord>& picks) {
    std::vector<double> d;
    for (const picks::LineGraphValueRecord& p : picks) d.push_back(p.Distance);
    return d;
  }
};

TEST_F(RayRunTravelTimesTest, CalculatedPicksTakeTheDistanceOfTheNearestDataPick) {
  picks::TotalLineGraphRecord calc = Set({Pick(0, 4, -1), Pick(0, 9, -2)});
  // x projection: receiver 4 is nearest to the data pick at 4.2; receiver 9 is as near to 8 as
  // to 10, and the later one gives its distance.
  const picks::TotalLineGraphRecord data = Set({Pick(0, 4.2, 104), Pick(0, 8, 108), Pick(0, 10, 110)});
  SynchronizeTravelTimeDistances(calc, data, 2, 3, XProjection, "SYN");
  EXPECT_EQ(Distances(calc.LineGraphValues), (std::vector<double>{104, 110}));
  EXPECT_EQ(Distances(Picks("SYN")), (std::vector<double>{104, 110}));

  // y projection: the y coordinates decide, whatever the x.
  picks::TotalLineGraphRecord calcY = Set({Pick(0, 0, -1, 0, 0, 3)});
  const picks::TotalLineGraphRecord dataY = Set({Pick(0, 0, 200, 0, 0, 9), Pick(50, 50, 203, 0, 0, 3)});
  SynchronizeTravelTimeDistances(calcY, dataY, 1, 2, YProjection, "SYN");
  EXPECT_EQ(calcY.LineGraphValues[0].Distance, 203);

  // No data picks: the own distances stay, and the file is written all the same.
  picks::TotalLineGraphRecord alone = Set({Pick(0, 4, 7)});
  SynchronizeTravelTimeDistances(alone, {}, 1, 0, XProjection, "ALONE");
  EXPECT_EQ(Distances(Picks("ALONE")), (std::vector<double>{7}));
}

TEST_F(RayRunTravelTimesTest, TheExplodingReflectorKeepsTheEarlierTimeOfItsTwoPasses) {
  picks::TotalLineGraphRecord first = Set({Pick(0, 1, 1, 30), Pick(0, 2, 2, 20)});
  const picks::TotalLineGraphRecord second = Set({Pick(0, 1, 1, 25), Pick(0, 2, 2, 28)});
  ASSERT_TRUE(MergeReflectorTravelTimes(first, second, 2, 2, "OUTR2"));
  const std::vector<picks::LineGraphValueRecord> merged = Picks("OUTR2");
  ASSERT_EQ(merged.size(), 2U);
  EXPECT_EQ(merged[0].Time, 25);
  EXPECT_EQ(merged[1].Time, 20);

  // Different pick counts: no merge, no file.
  picks::TotalLineGraphRecord other = Set({Pick(0, 1, 1, 30), Pick(0, 2, 2, 20)});
  EXPECT_FALSE(MergeReflectorTravelTimes(other, second, 2, 1, "OUTR3"));
  EXPECT_EQ(other.LineGraphValues[0].Time, 30);
  EXPECT_FALSE(ProjectFileExists("LINEDATA/OUTR3.PCK"));
}

TEST_F(RayRunTravelTimesTest, JoiningLeavesOnlyTheJoinedPickAndRayFiles) {
  const std::vector<std::string> shots = {"Rx00000002", "Rx00000008"};
  for (const std::string& shot : shots) {
    project_.Write("LINEDATA/" + shot + ".PCK", "picks");
    project_.Write("ASCII/" + shot + ".NRA", "/\n" + shot + " ray\n/\n");
    project_.Write("ASCII/" + shot + ".NTT", "times");
    project_.Write("MODEL/" + shot + ".NSO", "source");
    project_.Write("MODEL/" + shot + ".NRE", "receivers");
  }
  picks::TotalLineGraphRecord calc = Set({Pick(2, 4, 1, 10), Pick(8, 4, 2, 12)});
  DataShotFileJoin join;
  join.JoinedName = "R";
  join.ShotNames = shots;
  join.Rays = join.Network = true;
  ASSERT_TRUE(JoinDataShotFiles(calc, 2, join));
  EXPECT_EQ(Picks("R").size(), 2U);
  EXPECT_EQ(project_.Read("ASCII/R.NRA"), "/\nRx00000002 ray\n/\n/\nRx00000008 ray\n/\n");
  for (const std::string& shot : shots) {
    for (const std::string& file :
         {"LINEDATA/" + shot + ".PCK", "ASCII/" + shot + ".NRA", "ASCII/" + shot + ".NTT", "MODEL/" + shot + ".NSO",
          "MODEL/" + shot + ".NRE"}) {
      EXPECT_FALSE(ProjectFileExists(file)) << file;
    }
  }

  // A joined file that cannot be written keeps every shot file.
  project_.Write("LINEDATA/Rx00000003.PCK", "picks");
  join.JoinedName = "../missing/R";
  join.ShotNames = {"Rx00000003"};
  join.Rays = join.Network = false;
  EXPECT_FALSE(JoinDataShotFiles(calc, 2, join));
  EXPECT_TRUE(ProjectFileExists("LINEDATA/Rx00000003.PCK"));
}

}  // namespace
}  // namespace modelling
