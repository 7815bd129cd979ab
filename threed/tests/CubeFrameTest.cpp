// The cube's frame: the labelled edges of the front faces and their outward side, the ticks
// along an edge, the place of a tick number and the axis cross.
#include "threed/CubeFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace threed {
namespace {

struct PlacedCube {
  CubeProjection Cube;
  CubeImagePlace Place;
};

PlacedCube DefaultCube(CubeAngles angles = {20, 0, 20}) {
  int32_t cut = 0;
  PlacedCube p{ProjectCube({1, 10, 1, 10, 1, 10}, {20, 20, 20}, angles, 1, false, cut), {}};
  BuildCubeFaces(p.Cube, false, false);
  p.Place = PlaceCubeInImage(p.Cube, 600, 500);
  return p;
}

TEST(CubeFrameTest, TheFrontFacesCarryAnXLabelAndAYAndAZLabelOnEdgesOfTheOutlineFacingOutwards) {
  for (const CubeAngles angles : {CubeAngles{20, 0, 20}, CubeAngles{35, 10, 60}, CubeAngles{200, 0, 70}}) {
    const PlacedCube p = DefaultCube(angles);
    const std::vector<CubeEdgeLabel> labels = CubeFrameLabels(p.Cube, p.Place);
    int32_t xLabels = 0;
    int32_t yzLabels = 0;
    for (const CubeEdgeLabel& label : labels) {
      EXPECT_FALSE(p.Cube.Faces[static_cast<size_t>(label.Face)].HasHiddenCorner);
      (label.Kind == CubeAxisKind::X ? xLabels : yzLabels) += 1;
      EXPECT_EQ(label.Kind == CubeAxisKind::X, label.Face <= 2);
      // Three pixels out along the normal from the edge's middle lies outside the cube.
      const double c = std::cos(label.Normal);
      const double s = std::sin(label.Normal);
      EXPECT_FALSE(InsideCubeOutline(p.Cube, p.Place, static_cast<int32_t>(std::lround(label.MidX() + 3 * c)),
                                     static_cast<int32_t>(std::lround(label.MidZ() + 3 * s))))
          << "face " << label.Face << " kind " << static_cast<int32_t>(label.Kind);
      // The normal stands square on the edge.
      const double dx = label.To.X - label.From.X;
      const double dz = label.To.Z - label.From.Z;
      EXPECT_NEAR((dx * c + dz * s) / std::hypot(dx, dz), 0, 1e-9);
      EXPECT_EQ(label.Increasing, dx > 0 || (dx == 0 && dz < 0));
    }
    EXPECT_EQ(xLabels, 1);
    EXPECT_EQ(yzLabels, 2);
  }
  // At 20/0/20 the x label lies on face 1 from corner 1 to corner 2 (both on the outline),
  // pointing right; the outline's inside point is the cube's middle.
  const PlacedCube p = DefaultCube();
  const std::vector<CubeEdgeLabel> labels = CubeFrameLabels(p.Cube, p.Place);
  ASSERT_FALSE(labels.empty());
  const CubeEdgeLabel& x = labels.front();
  EXPECT_EQ(x.Face, 1);
  const CubePixel c1 = CornerPixel(p.Cube, p.Place, 1);
  const CubePixel c4 = CornerPixel(p.Cube, p.Place, 4);
  const bool onZMin = x.From.X == c1.X && x.From.Z == c1.Z;
  const bool onZMax = x.From.X == c4.X && x.From.Z == c4.Z;
  EXPECT_TRUE(onZMin || onZMax);
  EXPECT_TRUE(x.Increasing);
  EXPECT_TRUE(
      InsideCubeOutline(p.Cube, p.Place, (p.Place.Left + p.Place.Right) / 2, (p.Place.Top + p.Place.Bottom) / 2));
  EXPECT_FALSE(InsideCubeOutline(p.Cube, p.Place, p.Place.Left - 5, p.Place.Top - 5));
}

TEST(CubeFrameTest, ALabelStandsTwoLetterHeightsOutCentredOnTheEdge) {
  CubeEdgeLabel bottom;  // a horizontal edge whose face lies above it
  bottom.From = {100, 200};
  bottom.To = {300, 200};
  bottom.Angle = 0;
  bottom.Normal = std::numbers::pi / 2;
  bottom.Side = 0.5;
  const platform::Point at = CubeLabelOrigin(bottom, 10, 40, 12);
  EXPECT_EQ(at.x, 200 - 20);
  EXPECT_EQ(at.y, 200 + 20 - 6);
  CubeEdgeLabel top = bottom;  // the face below: the normal turned over
  top.Normal = 3 * std::numbers::pi / 2;
  top.Side = -0.5;
  const platform::Point above = CubeLabelOrigin(top, 10, 40, 12);
  EXPECT_EQ(above.x, 180);
  EXPECT_EQ(above.y, 200 - 20 - 6);
  EXPECT_EQ(CubeLabelOrientation(bottom), 0);
  CubeEdgeLabel upright = bottom;
  upright.Kind = CubeAxisKind::Z;
  upright.Angle = std::numbers::pi / 2;
  EXPECT_EQ(CubeLabelOrientation(upright), 900);
  EXPECT_TRUE(CubeTickNumbersAcross(upright));
  upright.Kind = CubeAxisKind::Y;
  EXPECT_FALSE(CubeTickNumbersAcross(upright)) << "only z edges write their numbers across";
}

TEST(CubeFrameTest, TicksStandAtTheirValuesAlongTheEdgeAndTheirNumbersBeyondThem) {
  CubeEdgeLabel edge;
  edge.From = {100, 200};
  edge.To = {300, 200};
  edge.Normal = std::numbers::pi / 2;  // down
  const std::vector<CubeTickMark> ticks = PlaceCubeTicks(edge, {0, 5, 10}, 0, 10, false, 4);
  ASSERT_EQ(ticks.size(), 3U);
  EXPECT_EQ(ticks[0].From, (platform::Point{100, 200}));
  EXPECT_EQ(ticks[1].From, (platform::Point{200, 200}));
  EXPECT_EQ(ticks[2].To, (platform::Point{300, 204}));
  const std::vector<CubeTickMark> reversed = PlaceCubeTicks(edge, {0, 10}, 0, 10, true, 4);
  EXPECT_EQ(reversed[0].From.x, 300) << "a reversed axis starts at the edge's end";
  EXPECT_TRUE(PlaceCubeTicks(edge, {1}, 5, 5, false, 4).empty());
  // A number 30 x 10 under a tick end at (200, 204): centred on it, one pixel below.
  const platform::Point at = TickNumberOrigin(edge, {200, 204}, 30, 10, 0, 1);
  EXPECT_EQ(at.x, 185);
  EXPECT_EQ(at.y, 205);
  // Turned upright beside a vertical edge whose normal points right: the text's width lies
  // along the normal.
  CubeEdgeLabel side;
  side.Normal = 0;
  const platform::Point beside = TickNumberOrigin(side, {50, 80}, 30, 10, std::numbers::pi / 2, 1);
  EXPECT_EQ(beside.x, 51) << "centred 1 + 5 pixels out, less half its line height";
  EXPECT_EQ(beside.y, 80 + 15);
}

TEST(CubeFrameTest, TheAxisCrossStandsInTheCornerTurnedAsTheCube) {
  const PlacedCube flat = DefaultCube({0, 0, 0});
  const std::array<CubeRotationAxis, 3> axes = CubeRotationAxes(flat.Cube, 400, 300, 30, false, 10);
  EXPECT_EQ(axes[0].From, (platform::Point{340, 240}));
  EXPECT_EQ(axes[0].To, (platform::Point{370, 240})) << "x runs right";
  EXPECT_EQ(axes[0].Color, platform::clRed);
  EXPECT_EQ(axes[2].To, (platform::Point{340, 270})) << "z runs down";
  EXPECT_EQ(axes[2].Letter, (platform::Point{340 - 2, 270 + 15 - 2}));
  EXPECT_EQ(axes[2].Name, 'z');
  const std::array<CubeRotationAxis, 3> flipped = CubeRotationAxes(flat.Cube, 400, 300, 30, true, 10);
  EXPECT_EQ(flipped[2].To, (platform::Point{340, 210})) << "a flipped z runs up";
  const PlacedCube turned = DefaultCube({0, 0, 90});
  const std::array<CubeRotationAxis, 3> quarter = CubeRotationAxes(turned.Cube, 400, 300, 30, false, 10);
  EXPECT_EQ(quarter[0].To.x, 340) << "turned by 90 degrees about z, x points into the picture";
}

}  // namespace
}  // namespace threed
