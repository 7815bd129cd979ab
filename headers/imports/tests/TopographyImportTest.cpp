/*
 * Reads an xz topography, interpolates heights from it and writes them into trace headers. To
 * place antennas along the surface, the points are split at x = 0 into two branches, on which arc
 * length and horizontal position convert into each other. The five flags of
 * UpdateTraceHeadersFromTopography select, in order, the shot, the receiver, stored x instead of
 * nominal positions, antennas moved along the surface, and distances along it.
 */
#include "headers/imports/TopographyImport.h"

#include <cmath>
#include <string>

#include "headers/imports/tests/GeometryImportTestProfile.h"

namespace headerimport::geometrytest {
namespace {

using TopographyImportTest = GeometryImportTest;

const double kDiagonal = std::sqrt(200.0);  // length of the segment (0, 10) - (10, 20)

TEST_F(TopographyImportTest, HeightsArcLengthsAndPositions) {
  std::vector<TopographyPoint> points;
  // Blank, semicolon and comma all separate the two values, and the points come back in ascending
  // x although the file lists them descending.
  ASSERT_TRUE(ReadTopographyFile(WriteText("t.top", "10 20\r\n0;10\r\n-10,0\r\n"), points));
  ASSERT_EQ(points.size(), 3U);
  EXPECT_EQ(points[0].X, -10);
  const std::vector<TopographyPoint> right(points.begin() + 1, points.end());
  const struct {
    double x, z;
  } heights[] = {{5, 15}, {-5, 10}, {15, 20}, {0, 10}, {10, 20}};
  // Outside the points the end heights hold: x = -5 gives 10 and x = 15 gives 20. Between them x =
  // 5 gives 15.
  for (const auto& c : heights) EXPECT_DOUBLE_EQ(TopographyHeightAt(right, c.x), c.z) << c.x;
  EXPECT_DOUBLE_EQ(TopographyHeightAt(points, -5), 5);
  EXPECT_EQ(TopographyHeightAt({}, 3), 0);

  TopographyBranches branches;
  ASSERT_TRUE(SplitTopographyBranches(points, branches));
  ASSERT_EQ(branches.Positive.size(), 2U);
  ASSERT_EQ(branches.Negative.size(), 2U);
  // Both branches start at x = 0 and run outwards, so the negative one is in descending x.
  EXPECT_EQ(branches.Negative[1].X, -10);
  const struct {
    // s is signed, and negative lengths run along the negative branch. Each segment is sqrt(200)
    // long, so half of it reaches x = 5, and 3 past the end moves x from 10 to 13 at the last
    // height.
    double s, x, z;
  } arcs[] = {{kDiagonal / 2, 5, 15},
              {kDiagonal + 3, 13, 20},  // beyond the last point: horizontally on
              {0, 0, 10},
              {-kDiagonal / 2, -5, 5},
              {-kDiagonal - 3, -13, 0}};
  for (const auto& c : arcs) {
    const bool positive = c.s >= 0;
    const TopographyPoint p = ArcLengthToPosition(positive ? branches.Positive : branches.Negative, positive, c.s);
    EXPECT_NEAR(p.X, c.x, 1e-12) << c.s;
    EXPECT_NEAR(p.Z, c.z, 1e-12) << c.s;
    const double back = PositionToArcLength(positive ? branches.Positive : branches.Negative, positive, c.x);
    EXPECT_NEAR(back, c.s, 1e-12) << c.x;
  }
  EXPECT_FALSE(SplitTopographyBranches({{5, 1}, {10, 2}}, branches));
}

TEST_F(TopographyImportTest, ElevationsAtNominalPositionsOrStoredX) {
  const std::string topography = WriteText("T.TOP", "0 10\n10 20\n");
  std::string data = WriteLine(3, 0, 5);
  bool failed = true;
  // The file written as T.TOP has to be found as t.top. The heights belong to nominal positions 0,
  // 5 and 10, not to the stored ShotX of 1, 2 and 3: with z = 10 + x they are 10, 15 and 20.
  UpdateTraceHeadersFromTopography(failed, data, PathOf("t.top"), true, false, false, false, false);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Messages().empty());
  auto h = Headers(data);
  const double shotZ[] = {10, 15, 20};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(h[k].ShotZ, shotZ[k]);
    EXPECT_EQ(h[k].ShotX, k + 1.0);
    EXPECT_EQ(h[k].RecZ, -2.0 * (k + 1));
    EXPECT_EQ(h[k].Marker, 7);
  }

  // Receiver at its stored x (2, 4, 6), shot too; the midpoint follows.
  UpdateTraceHeadersFromTopography(failed, data, topography, true, true, true, false, false);
  EXPECT_FALSE(failed);
  h = Headers(data);
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(h[k].ShotZ, 11.0 + k);
    EXPECT_DOUBLE_EQ(h[k].RecZ, 12.0 + 2 * k);
    EXPECT_DOUBLE_EQ(h[k].CMPX, 1.5 * (k + 1));
  }
}

TEST_F(TopographyImportTest, AntennasOnTheSurfaceAndDistancesAlongIt) {
  const std::string topography = WriteText("t.top", "0 10\n10 20\n");
  const std::string data =
      WriteProfile("LINE.DAT", {.traces = 2, .samples = 2}, [](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
        // ShotX and RecX go in as arc lengths and come out as horizontal x; kDiagonal is the whole
        // segment and ends at (10, 20).
        h.ShotX = t == 1 ? kDiagonal / 2 : kDiagonal + 3;
        h.RecX = t == 1 ? kDiagonal : 0;
        h.Distance = t == 1 ? 5 : 12;
        s[1] = static_cast<float>(t);
        s[2] = -static_cast<float>(t);
      });
  bool failed = true;
  UpdateTraceHeadersFromTopography(failed, data, topography, true, true, true, true, true);
  EXPECT_FALSE(failed);
  auto h = Headers(data);
  EXPECT_NEAR(h[0].ShotX, 5, 1e-12);
  EXPECT_NEAR(h[0].ShotZ, 15, 1e-12);
  EXPECT_NEAR(h[0].RecX, 10, 1e-12);
  EXPECT_NEAR(h[0].RecZ, 20, 1e-12);
  EXPECT_NEAR(h[0].CMPX, 7.5, 1e-12);
  EXPECT_NEAR(h[1].ShotX, 13, 1e-12);
  EXPECT_NEAR(h[1].ShotZ, 20, 1e-12);
  EXPECT_EQ(h[0].Distance, 5);  // with the antennas moved the distances stay

  // Only the distance flag is set now: the stored 5 and 12 count as horizontal positions and
  // become lengths along the surface. 12 lies 2 beyond the last point, hence kDiagonal + 2.
  UpdateTraceHeadersFromTopography(failed, data, topography, false, false, false, false, true);
  EXPECT_FALSE(failed);
  h = Headers(data);
  EXPECT_NEAR(h[0].Distance, kDiagonal / 2, 1e-12);
  EXPECT_NEAR(h[1].Distance, kDiagonal + 2, 1e-12);
}

TEST_F(TopographyImportTest, NegativeFirstReceiverMovesTheProfileStart) {
  const std::string data =
      WriteProfile("LINE.DAT", {.traces = 3, .samples = 2}, [](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
        h.RecX = 2.0 * t - 6;
        s[1] = static_cast<float>(t);
        s[2] = -static_cast<float>(t);
      });
  const std::string topography = WriteText("t.top", "-10 0\n10 20\n");
  bool failed = true;
  UpdateTraceHeadersFromTopography(failed, data, topography, false, true, true, false, false);
  EXPECT_FALSE(failed);
  // The start takes the first receiver's x, 2 * 1 - 6 = -4. The end is not the last receiver's x,
  // which is 0.
  EXPECT_EQ(shell::FileHeader.ProfileStart, -4);
  EXPECT_EQ(shell::FileHeader.ProfileEnd, -2);
  const auto h = Headers(data);  // reads the header file again
  EXPECT_EQ(shell::FileHeader.XStart, -4);
  EXPECT_EQ(shell::FileHeader.XEnd, -2);
  // Between (-10, 0) and (10, 20) the height is 10 + x, so the receiver at -4 gets 6.
  EXPECT_EQ(h[0].RecZ, 6);
  EXPECT_EQ(h[2].RecZ, 10);
}

TEST_F(TopographyImportTest, Errors) {
  const std::string data = WriteLine(2);
  const std::string before = Contents(data);
  bool failed = false;
  UpdateTraceHeadersFromTopography(failed, data, PathOf("none.top"), true, true, false, false, false);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during opening topography file " + PathOf("none.top")});
  EXPECT_EQ(Contents(data), before);

  // No point at x = 0: the along-topography options are dropped, the elevations still set.
  prompter_.Clear();
  // A topography without x = 0 brings a message but no failure. Heights are still taken at the
  // stored x: the second shot, at 2, lies halfway between the points and gets 20.
  UpdateTraceHeadersFromTopography(failed, data, WriteText("t.top", "1 10\n3 30\n"), true, false, true, true, true);
  EXPECT_FALSE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"xz topography must have a value at x=0"});
  const auto h = Headers(data);
  EXPECT_EQ(h[0].ShotX, 1);
  EXPECT_EQ(h[0].ShotZ, 10);
  EXPECT_EQ(h[1].ShotZ, 20);
  EXPECT_EQ(h[1].Distance, 200);
}

}  // namespace
}  // namespace headerimport::geometrytest
