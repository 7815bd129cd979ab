// The picks and cores in the cube: a pick is seen where the coordinate map shows its own sample
// (always with "full"), the nearest seen pick, the layer bases of a core with the adaptation
// velocity and the clamped colour slots, and the pieces of a core line the cube shows.
#include <gtest/gtest.h>

#include <vector>

#include "threed/CubeCores.h"
#include "threed/CubePicks.h"

namespace threed {
namespace {

// A 10 x 10 x 10 grid from (100, 200, 0) with spacings 0.5, 1 and 2, seen at 20/0/20.
struct CubeScene {
  CubeWorldFrame Frame;
  CubeProjection Cube;
  CubeImagePlace Place;
  CubeBuffers Buffers;
  CubeScene() {
    Frame.OriginX = 100;
    Frame.OriginY = 200;
    Frame.IncrementX = 0.5;
    Frame.IncrementY = 1;
    Frame.IncrementZ = 2;
    Frame.Range = {1, 10, 1, 10, 1, 10};
    Frame.Scales = {4, 4, 4};
    int32_t cut = 0;
    Cube = ProjectCube(Frame.Range, Frame.Scales, {20, 0, 20}, 2, false, cut);
    BuildCubeFaces(Cube, false, false);
    Place = PlaceCubeInImage(Cube, 500, 400);
    Buffers.Reset(Cube.Width, Cube.Height, true, false, true);
  }
  // The map cell under an image pixel.
  double* Cell(CubePixel p) {
    const auto i = static_cast<int32_t>(std::lround((p.X - Place.Left) / 2.0));
    const auto j = static_cast<int32_t>(std::lround((p.Z - Place.Top) / 2.0));
    return Buffers.Map.data() + Buffers.At(i, j) * kCubeMapValues;
  }
};

TEST(CubeOverlaysTest, APickBehindOtherSamplesIsHiddenAndShownWithFull) {
  CubeScene scene;
  const CubePickPoint pick{102, 205, 8};  // sample (5, 6, 5)
  CubePickPlace place = PlacePickInCube(scene.Cube, scene.Place, scene.Buffers, scene.Frame, pick, false);
  ASSERT_TRUE(place.OverMap);
  EXPECT_FALSE(place.Visible) << "the map shows nothing there yet";
  double* cell = scene.Cell(place.Pixel);
  cell[0] = 102.25;  // the pick's sample, less than a spacing away
  cell[1] = 205;
  cell[2] = 9;
  EXPECT_TRUE(PlacePickInCube(scene.Cube, scene.Place, scene.Buffers, scene.Frame, pick, false).Visible);
  cell[1] = 206;  // a sample in front of it
  EXPECT_FALSE(PlacePickInCube(scene.Cube, scene.Place, scene.Buffers, scene.Frame, pick, false).Visible);
  EXPECT_TRUE(PlacePickInCube(scene.Cube, scene.Place, scene.Buffers, scene.Frame, pick, true).Visible);
  // The pixel is the grid point turned and placed as the cube's corners: sample (1, 1, 1) is
  // corner 1.
  const CubePickPlace first = PlacePickInCube(scene.Cube, scene.Place, scene.Buffers, scene.Frame, {100, 200, 0}, true);
  const CubePixel corner = CornerPixel(scene.Cube, scene.Place, 1);
  EXPECT_NEAR(first.Pixel.X, corner.X, 1);
  EXPECT_NEAR(first.Pixel.Z, corner.Z, 1);
  EXPECT_FALSE(PlacePickInCube(scene.Cube, scene.Place, scene.Buffers, scene.Frame, {-500, 200, 0}, true).OverMap);
}

TEST(CubeOverlaysTest, TheNearestSeenPickIsFoundAndNoneWhenNoneIsSeen) {
  CubeScene scene;
  const std::vector<CubePickPoint> picks{{101, 202, 4}, {103, 207, 12}, {104, 209, 16}};
  CubeNearestPick none = NearestPickInCube(scene.Cube, scene.Place, scene.Buffers, scene.Frame, picks, false, 0, 0);
  EXPECT_EQ(none.Index, 0);
  const CubePickPlace second = PlacePickInCube(scene.Cube, scene.Place, scene.Buffers, scene.Frame, picks[1], true);
  CubeNearestPick found = NearestPickInCube(scene.Cube, scene.Place, scene.Buffers, scene.Frame, picks, true,
                                            second.Pixel.X + 1, second.Pixel.Z);
  EXPECT_EQ(found.Index, 2);
  EXPECT_EQ(found.Pixel.X, second.Pixel.X);
}

TEST(CubeOverlaysTest, CoreLayersTakeTheAdaptationVelocityAndClampedColourSlots) {
  velocity::CoreDataRecord core;
  core.NumberOfLayers = 3;
  core.LayerCode = {0, 0, 150, 7};
  core.QualityFactor = {0, 4, 5, -3};
  core.Thickness = {0, 1, 2, 1};
  core.Velocity = {0, 0, 0.2F, 0.1F};
  CoreLayerRules rules;
  rules.AdaptVelocity = 0.1F;
  const std::vector<CoreLayerBase> bases = CoreLayerBases(core, rules);
  ASSERT_EQ(bases.size(), 3U);
  EXPECT_FLOAT_EQ(core.Velocity[1], 0.1F) << "kept in the table";
  EXPECT_EQ(bases[0].Slot, 1);
  EXPECT_EQ(bases[1].Slot, 100);
  EXPECT_EQ(bases[2].Slot, 7);
  // 1 m at 0.1 (20 two-way), then 2 m at 0.2: mean 0.15 over 3 m, 40 two-way.
  EXPECT_NEAR(bases[0].Base, 20, 1e-4);
  EXPECT_NEAR(core.MeanVelocity[2], 0.15, 1e-6);
  EXPECT_NEAR(bases[1].Base, 40, 1e-4);
  EXPECT_NEAR(core.BaseTime[2], 40, 1e-4);
  rules.UseCode2 = true;
  rules.TimeAxis = false;
  const std::vector<CoreLayerBase> depths = CoreLayerBases(core, rules);
  EXPECT_EQ(depths[0].Slot, 4);
  EXPECT_EQ(depths[2].Slot, 1);
  EXPECT_DOUBLE_EQ(depths[2].Base, 4) << "on a depth axis the base is the depth";
  // The core's top counts from its z with the depth axis on, from the elevation reference with
  // the elevation axis; a reduction velocity moves the bases up.
  core.Z = 3;
  rules.DepthAxis = true;
  EXPECT_DOUBLE_EQ(CoreLayerBases(core, rules)[0].Base, 4);
  rules.ElevationAxis = true;
  rules.ElevationReference = 10;
  EXPECT_DOUBLE_EQ(CoreLayerBases(core, rules)[0].Base, 8);
  rules.UseReductionVelocity = true;
  rules.ReductionVelocity = 2;
  core.X = 6;
  EXPECT_DOUBLE_EQ(CoreLayerBases(core, rules)[0].Base, 5);
}

TEST(CubeOverlaysTest, ACoreLineIsDrawnInsideTheCubeInFrontOfTheSamplesOnly) {
  CubeScene scene;
  const CubeWorldPoint top{102, 205, 0};
  const CubeWorldPoint base{102, 205, 18};
  const std::vector<platform::LineSegment> open =
      CubeCoreSegments(scene.Cube, scene.Place, scene.Buffers, scene.Frame, top, base);
  ASSERT_FALSE(open.empty());
  // Each piece is a one-pixel step.
  for (const platform::LineSegment& piece : open) {
    EXPECT_LE(std::abs(piece.to.x - piece.from.x), 1);
    EXPECT_LE(std::abs(piece.to.y - piece.from.y), 1);
  }
  std::fill(scene.Buffers.Depth.begin(), scene.Buffers.Depth.end(), -1e20F);
  EXPECT_TRUE(CubeCoreSegments(scene.Cube, scene.Place, scene.Buffers, scene.Frame, top, base).empty())
      << "samples in front hide it";
  std::fill(scene.Buffers.Depth.begin(), scene.Buffers.Depth.end(), 1e20F);
  EXPECT_TRUE(CubeCoreSegments(scene.Cube, scene.Place, scene.Buffers, scene.Frame, {150, 205, 0}, {150, 205, 18})
                  .empty())
      << "outside the cube's x range";
  // A line running on below the cube stops at its last sample (z 18).
  EXPECT_EQ(CubeCoreSegments(scene.Cube, scene.Place, scene.Buffers, scene.Frame, top, {102, 205, 500}), open);
}

}  // namespace
}  // namespace threed
