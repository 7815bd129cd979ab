// The topography surface of "topography migration": the x-y-z file (incomplete and empty lines,
// depths, refusals), the quadrant interpolation and the elevations from the trace headers.
#include "processing/steps/TopographySurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"

namespace processing {
namespace {

class TopographySurfaceTest : public ::testing::Test {
 protected:
  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scoped_{prompter_};
};

std::vector<float> Elevations(const std::vector<SurfacePoint>& points) {
  std::vector<float> z;
  for (const SurfacePoint& p : points) z.push_back(static_cast<float>(p.Z));
  return z;
}

TEST_F(TopographySurfaceTest, ALineEndingBeforeItsElevationEndsTheList) {
  struct Case {
    const char* what;
    const char* text;
    bool depths;
    std::vector<float> z;
  };
  const Case cases[] = {
      {"last line x and y only", "0 0 5\n1 0 6 trailing words\r\n2 0\n", false, {5, 6}},
      {"empty line ends it", "0 0 5\n\n1 0 6\n", false, {5}},
      {"blank line ends it", "0 0 5\n   \n1 0 6\n", false, {5}},
      {"depths negated", "  0  0  5\n1\t0\t-6\n", true, {-5, 6}},
      {"no line end at the end", "0 0 5\n1 0 +6.5", false, {5, 6.5F}},
  };
  for (const Case& c : cases) {
    const std::string name = folder_.Write("TOPO.TXT", c.text);
    std::vector<SurfacePoint> points;
    ASSERT_TRUE(ReadTopographyPointsFile(name, c.depths, points)) << c.what;
    EXPECT_EQ(Elevations(points), c.z) << c.what;
    EXPECT_TRUE(prompter_.Messages().empty()) << c.what;
  }
}

TEST_F(TopographySurfaceTest, UnreadableOrEmptyFilesAreRefusedWithTheirMessage) {
  struct Case {
    const char* text;  // nullptr: no file
    const char* message;
  };
  const Case cases[] = {
      {nullptr, "error during opening topography file "},
      {"0 0 5\n1 x 6\n", "error during reading topography file "},
      {"", "no points in topography file "},
      {"\n0 0 5\n", "no points in topography file "},
  };
  for (const Case& c : cases) {
    const std::string name = c.text == nullptr ? folder_ / "MISSING.TXT" : folder_.Write("TOPO.TXT", c.text);
    std::vector<SurfacePoint> points{{1, 1, 1}};
    EXPECT_FALSE(ReadTopographyPointsFile(name, false, points)) << c.message;
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(prompter_.LastMessageText(), c.message + name);
  }
}

TEST_F(TopographySurfaceTest, TheNearestPointOfEachOccupiedQuadrantIsWeightedByItsInverseDistance) {
  // All points left of x = 10: Q4 (py >= y) nearest (7, 4) at distance 5, Q3 (py < y) nearest
  // (8, -1) at sqrt(4 + 1); the farther points of both quadrants do not count.
  const std::vector<SurfacePoint> points{{7, 4, 10}, {1, 4, 99}, {8, -1, 20}, {0, -5, 99}};
  const double d4 = 5;
  const double d3 = std::sqrt(5.0);
  EXPECT_NEAR(InterpolateTopography(points, 10, 0, false), (10 / d4 + 20 / d3) / (1 / d4 + 1 / d3), 1e-4);
  EXPECT_NEAR(InterpolateTopography(points, 10, 0, true), (10 / 25.0 + 20 / 5.0) / (1 / 25.0 + 1 / 5.0), 1e-4);
  // On a point: its elevation alone; a point on a quadrant border belongs to Q1.
  EXPECT_EQ(InterpolateTopography(points, 8, -1, false), 20);
  EXPECT_EQ(InterpolateTopography(points, 7, 4, false), 10);
  // All four quadrants at distance 1.
  const std::vector<SurfacePoint> around{{1, 1, 4}, {1, -1, 8}, {-1, -1, 12}, {-1, 1, 16}};
  EXPECT_NEAR(InterpolateTopography(around, 0, 0, false), 10, 1e-5);
}

TEST_F(TopographySurfaceTest, HeaderKindsTakeTheReceiverElevationAndFileKindsTheirCoordinates) {
  shell::TTraceHeader header{};
  header.RecZ = 12;
  header.RecX = 7;
  header.RecY = 4;
  const std::vector<SurfacePoint> points{{7, 4, 3}, {100, 100, 50}};
  EXPECT_EQ(TraceElevation({.Kind = 2}, points, 1, header), 12);
  EXPECT_EQ(TraceElevation({.Kind = 3}, points, 1, header), -12);
  EXPECT_EQ(TraceElevation({.Kind = 0, .HeaderCoordinates = true}, points, 1, header), 3);
}

}  // namespace
}  // namespace processing
