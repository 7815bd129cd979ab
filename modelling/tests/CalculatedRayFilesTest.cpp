// The calculated pick and ray files of a ray-tracing run: which receivers and ray points are
// written, their fields, and the joining of the two legs of reflected rays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelling/CalculatedRayFiles.h"
#include "modelling/RayFiles.h"
#include "modelling/tests/RayRunFixture.h"

namespace modelling {
namespace {

using testing::RayBlocks;
using testing::RayRunTest;

class CalculatedRayFilesTest : public RayRunTest {
 protected:
  CalculatedRayFilesTest() : record_(Record(11, 4, 2)), grid_(MakeTravelTimeGrid(12, 5, 2)) {
    record_.XMin = 100;
    record_.ZMin = 5;
    record_.RecXStart = 100;
    record_.RecXEnd = 118;
    // Receivers 1 .. 10 on row 2 at x nodes 2 .. 11, the source at (1, 1); times t = 10 * x.
    nodes_.push_back({1, 1});
    for (int32_t x = 2; x <= 11; ++x) {
      nodes_.push_back({x, 2});
      grid_.T[x][2] = 10.0F * x;
    }
  }
  CalculatedRunResults Results(const RayPaths* rays = nullptr) const {
    return {record_, grid_, nodes_, rays, 2, 7, 0};
  }

  TRayTracingRecord record_;
  TravelTimeGrid grid_;
  std::vector<GridNode> nodes_;
};

TEST_F(CalculatedRayFilesTest, EveryOutputScaleThReceiverIsWrittenAsPick) {
  record_.OutputScale = 3;
  grid_.T[8][2] = UnsetTravelTime;  // receiver 7 was never reached
  ASSERT_TRUE(WriteCalculatedPicks(Results(), CalculatedPickFilePath("OUT", 2)));
  picks::LineGraphHeaderRecord header;
  const std::vector<picks::LineGraphValueRecord> picks = Picks("OUTR2", &header);
  EXPECT_EQ(static_cast<int32_t>(header.NoOfPoints), 4);
  EXPECT_EQ(header.TimeDimension.Str(), "ms");
  EXPECT_EQ(header.DistanceDimension.Str(), "METER");
  ASSERT_EQ(picks.size(), 4U);
  const int32_t written[] = {1, 4, 7, 10};
  for (std::size_t i = 0; i < 4; ++i) {
    const int32_t k = written[i];
    EXPECT_EQ(static_cast<int32_t>(picks[i].TraceNumber), k);
    EXPECT_DOUBLE_EQ(picks[i].ReceiverX, 100 + 2.0 * k);
    EXPECT_DOUBLE_EQ(picks[i].ReceiverY, 7);
    EXPECT_DOUBLE_EQ(picks[i].ReceiverZ, 0);
    EXPECT_DOUBLE_EQ(picks[i].Distance, 100 + std::hypot(2.0 * k, 7.0));
    EXPECT_DOUBLE_EQ(picks[i].Time, k == 7 ? 0 : 10.0 * (k + 1));
    EXPECT_EQ(static_cast<int32_t>(picks[i].Code), 2);
    EXPECT_EQ(static_cast<int32_t>(picks[i].ProfileNumber), 7);
  }
  EXPECT_DOUBLE_EQ(picks[0].SourceX, 100);
  EXPECT_DOUBLE_EQ(picks[0].SourceY, 5);

  record_.ModelType = 0;
  CalculatedRunResults zRun = Results();
  zRun.SecondCoordinate = 1;
  ASSERT_TRUE(WriteCalculatedPicks(zRun, CalculatedPickFilePath("OUT", 0)));
  const std::vector<picks::LineGraphValueRecord> zPicks = Picks("OUT", &header);
  EXPECT_EQ(header.TimeDimension.Str(), "ns");
  EXPECT_DOUBLE_EQ(zPicks[0].ReceiverZ, 7);
  EXPECT_DOUBLE_EQ(zPicks[0].ReceiverY, 0);
  EXPECT_DOUBLE_EQ(zPicks[0].SourceZ, 5);
}

TEST_F(CalculatedRayFilesTest, FilesThatCannotBeCreatedAreReported) {
  const std::string path = project_ / "MISSING/OUT.PCK";
  EXPECT_FALSE(WriteCalculatedPicks(Results(), path));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening pick file " + path);
  const std::string rayPath = project_ / "MISSING/OUT.NRA";
  WriteRayFile(Results(), rayPath);
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing ray file " + rayPath);
}

TEST_F(CalculatedRayFilesTest, RayPointsAreThinnedAndOnlyFallingTimesWritten) {
  record_.OutputScale = 5;     // receivers 1 and 6
  record_.Discretization = 4;  // points 1, 5, 9, ...
  RayPaths rays = AllocateRayPaths(static_cast<int32_t>(nodes_.size()), 12, 5, false);
  // Ray of receiver 1: nine points back along row 2; point 5 sits on a node of a later time.
  for (int32_t p = 1; p <= 9; ++p) rays.Points[1][static_cast<std::size_t>(p - 1)] = {11 - p + 1, 2};
  rays.Points[1][4] = {12, 2};  // no time there (0): written only while times fall
  grid_.T[12][2] = 200;
  rays.Points[6][0] = {7, 2};
  WriteRayFile(Results(&rays), RayFilePath("OUT"));

  const std::vector<std::string> lines = AsciiLines("OUT.NRA");
  ASSERT_EQ(lines.size(), 1U + 2U + 1U + 1U + 1U + 2U);
  EXPECT_EQ(lines.front(), "/");
  // depth, x, y, time; 14 characters each (y 12), then " /".
  EXPECT_EQ(lines[1], "      7.000000    120.000000    0.000000    110.000000 /");
  EXPECT_EQ(lines[2], "      7.000000    104.000000    0.000000     30.000000 /") << "point 9";
  EXPECT_EQ(lines[3], "/");
  EXPECT_EQ(lines[4], "      7.000000    112.000000    0.000000     70.000000 /");
  EXPECT_EQ((std::vector<std::string>(lines.end() - 3, lines.end())), (std::vector<std::string>{"/", "/", "/"}));
}

TEST_F(CalculatedRayFilesTest, ReflectedRaysJoinSecondLegsWithTheRestOfTheirFirstLeg) {
  const std::string a = "      7.000000    120.000000    0.000000    110.000000 /";
  const std::string b = "      7.000000    118.000000    0.000000    100.000000 /";
  const std::string c = "      5.000000    116.000000    0.000000     50.000000 /";
  const std::string d = "      5.000000    114.000000    0.000000     40.000000 /";
  const std::string e = "      9.000000    130.000000    0.000000    150.000000 /";
  const std::string f = "      9.000000    132.000000    0.000000    160.000000 /";
  const std::string g = "      9.000000    134.000000    0.000000    170.000000 /";
  // First legs: from the reflector points (b, then f) to the source.
  project_.Write("ASCII/dummy01.nra", "/\r\n" + b + "\r\n" + c + "\r\n" + d + "\r\n/\r\n" + f + "\r\n/\r\n/\r\n/\r\n");
  // Second legs: the first meets the first leg at b; the second passes no first-leg point.
  project_.Write("ASCII/dummy02.nra", "/\r\n" + a + "\r\n" + b + "\r\n" + e + "\r\n/\r\n" + g + "\r\n/\r\n/\r\n/\r\n");
  ASSERT_TRUE(JoinReflectionRays(RayFilePath("OUTR2")));
  const std::vector<std::vector<std::string>> rays = RayBlocks(AsciiLines("OUTR2.NRA"));
  ASSERT_EQ(rays.size(), 2U);
  EXPECT_EQ(rays[0], (std::vector<std::string>{a, b, c, d})) << "the rest of the second leg is skipped";
  EXPECT_EQ(rays[1], (std::vector<std::string>{g}));
  const std::vector<std::string> lines = AsciiLines("OUTR2.NRA");
  EXPECT_EQ((std::vector<std::string>(lines.end() - 3, lines.end())), (std::vector<std::string>{"/", "/", "/"}));

  platform::DeleteFile(project_ / "ASCII/dummy01.nra");
  EXPECT_FALSE(JoinReflectionRays(RayFilePath("OUTR3")));
  EXPECT_FALSE(ProjectFileExists("ASCII/OUTR3.NRA"));
}

}  // namespace
}  // namespace modelling
