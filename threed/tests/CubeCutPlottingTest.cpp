// The cuts of a cube picture: which cuts each plane mode draws, and the cuts drawn on the
// worker threads giving the picture, buffers and coordinate map of drawing them one after the
// other, also where widened neighbouring cuts meet at equal depth.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "threed/CubeCutPlan.h"
#include "threed/CubeCutPlotting.h"

namespace threed {
namespace {

// Checks the planning of cube cuts and their plotting on threads. PlanCubeCuts turns a plane mode
// into an ordered list of boxes, and the fixture makes one job per box on a shared sample array.
// Each job list is drawn serially or in parallel into fresh buffers, and the two results must
// agree exactly. The order of the jobs matters, because ties go to the earlier cut.
constexpr int32_t kNx = 24, kNy = 9, kNz = 11;

TEST(CubeCutPlanTest, EachPlaneModeDrawsItsCutsInKindOrder) {
  CubeCutRequest r;
  r.Range = {1, 100, 1, 20, 1, 30};
  r.Scales = {4, 2, 1};
  r.Mode = CubePlaneMode::Full;
  std::vector<PlannedCubeCut> cuts = PlanCubeCuts(r);
  // Full cuts along x alone here: 100 samples give 100 cuts, with none for the 20 in y or the 30
  // in z.
  ASSERT_EQ(cuts.size(), 100U);
  EXPECT_EQ(cuts[36].Box.XFrom, 37);
  EXPECT_EQ(cuts[36].Box.HX, 2) << "every cut of \"full\" is widened along its own axis";

  r.Mode = CubePlaneMode::Single;
  // The lists stand in the order x, y, z: cuts 3, 5 and 6, then one y-cut and one z-cut, five in
  // all.
  r.Lists = {"3,5-6", "0", "2"};
  cuts = PlanCubeCuts(r);
  ASSERT_EQ(cuts.size(), 5U);
  EXPECT_EQ(cuts[0].Box.XFrom, 3);
  EXPECT_EQ(cuts[0].Box.HX, 0) << "a single x-cut is one unit thick";
  EXPECT_EQ(cuts[0].Box.HY, 1);
  EXPECT_EQ(cuts[3].Kind, 2);
  EXPECT_EQ(cuts[3].Box.YFrom, 0) << "a cut 0 lies outside the grid and is left to the plotter";
  EXPECT_EQ(cuts[4].Kind, 3);
  EXPECT_EQ(cuts[4].Box.ZFrom, 2);

  r.Mode = CubePlaneMode::Scroll;
  r.ScrollCut = 7;
  r.ScrollKind = 3;
  cuts = PlanCubeCuts(r);
  // The request still holds the lists of the single mode, so their five cuts come first and the
  // scrolled one is drawn last as kind 4.
  ASSERT_EQ(cuts.size(), 6U);
  EXPECT_EQ(cuts.back().Kind, 4);
  EXPECT_EQ(cuts.back().Box.ZFrom, 7);
  EXPECT_EQ(cuts.back().Box.ZTo, 7);

  r.Mode = CubePlaneMode::Front;
  EXPECT_TRUE(PlanCubeCuts(r).empty()) << "the faces alone while no corner is cut away";
  r.CutComplete = true;
  // The block is followed by its three inner planes, x = 80, y = 5 and z = 10. Each cut lies on
  // one plane and is bounded by the block in the other directions.
  r.Carved = {{80, 100, 1, 5, 1, 10}, 80, 5, 10};
  cuts = PlanCubeCuts(r);
  ASSERT_EQ(cuts.size(), 3U);
  EXPECT_EQ(cuts[0].Box.XFrom, 80);
  EXPECT_EQ(cuts[0].Box.YTo, 5);
  EXPECT_EQ(cuts[1].Box.YFrom, 5);
  EXPECT_EQ(cuts[1].Box.XFrom, 80);
  EXPECT_EQ(cuts[2].Box.ZFrom, 10);
  EXPECT_EQ(cuts[2].Box.YTo, 5);
}

class CubeCutPlottingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Samples are addressed from 1, so each dimension needs one extra element.
    ASSERT_TRUE(data_.Resize(kNx + 1, kNy + 1, kNz + 1));
    for (int32_t x = 1; x <= kNx; ++x) {
      for (int32_t y = 1; y <= kNy; ++y) {
        // The remainder runs from 0 to 120, so samples lie in -60 to 60 and the colour index below
        // in 4 to 124.
        for (int32_t z = 1; z <= kNz; ++z) data_(x, y, z) = static_cast<int16_t>((x * 37 + y * 53 + z * 71) % 121 - 60);
      }
    }
    settings_.Range = {1, kNx, 1, kNy, 1, kNz};
    settings_.Grid = {kNx, kNy, kNz, 0.5F, 1, 2, 100, 200, 0, true};
    settings_.ColorIndexOf = [](float v) { return static_cast<int32_t>(v) + 64; };
  }

  struct Picture {
    platform::PaletteSurface Surface;
    CubeBuffers Buffers;
  };
  // Every x-cut of the range drawn one after the other, or on the threads.
  Picture Draw(const CubeAngles& angles, bool threads) {
    int32_t corner = 0;
    const CubeProjection cube = ProjectCube(settings_.Range, settings_.Scales, angles, 1, false, corner);
    CubeCutRequest request;
    request.Mode = CubePlaneMode::Full;
    request.Range = settings_.Range;
    request.Scales = settings_.Scales;
    std::vector<CubeCutJob> jobs;
    // A job keeps only a pointer to the samples, so data_ must outlive the drawing.
    for (const PlannedCubeCut& cut : PlanCubeCuts(request)) jobs.push_back({cut.Box, &data_});
    Picture p;
    p.Surface.Resize(cube.Width + 1, cube.Height + 1, 10);
    p.Buffers.Reset(cube.Width, cube.Height, settings_.Hide, settings_.ShadingPath, true);
    if (threads) {
      PlotCubeCutsInParallel(jobs, cube, settings_, p.Surface, p.Buffers, true);
    } else {
      for (const CubeCutJob& job : jobs) PlotCubePoints(job.Box, *job.Data, cube, settings_, p.Surface, p.Buffers, true);
    }
    return p;
  }
  void ExpectSameAsOneAfterTheOther(const CubeAngles& angles) {
    const Picture serial = Draw(angles, false);
    const Picture threaded = Draw(angles, true);
    // The sizes must match before memcmp, which reads the serial picture's length from both
    // surfaces.
    ASSERT_EQ(serial.Surface.Size(), threaded.Surface.Size());
    EXPECT_EQ(0, std::memcmp(serial.Surface.Bits(), threaded.Surface.Bits(), serial.Surface.Size()));
    EXPECT_EQ(serial.Buffers.Depth, threaded.Buffers.Depth);
    EXPECT_EQ(serial.Buffers.Map, threaded.Buffers.Map);
    EXPECT_EQ(serial.Buffers.Colors, threaded.Buffers.Colors);
  }

  processing::T3DSmallIntArray data_;
  CubeVoxelSettings settings_;
};

TEST_F(CubeCutPlottingTest, TheThreadsDrawWhatOneThreadDrawsWithTiesGoingToTheEarlierCut) {
  // Seen straight along y, x-cuts widened by 2 meet their neighbours at equal depth.
  settings_.Scales = {4, 1, 2};
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hide" : "largest magnitude");
    settings_.Hide = hide;
    ExpectSameAsOneAfterTheOther({0, 0, 0});
    ExpectSameAsOneAfterTheOther({20, 0, 20});
    ExpectSameAsOneAfterTheOther({200, 30, 70});
  }
  // The loop above ends with Hide off, so it is switched on again for the shading path.
  settings_.Hide = true;
  settings_.ShadingPath = true;
  // Each index gets its own colour, so a pixel taken from a cut with another index shows up in
  // Colors.
  settings_.PaletteColorOf = [](int32_t index) { return static_cast<platform::Color>(0x10000 + index); };
  ExpectSameAsOneAfterTheOther({20, 0, 20});
}

TEST_F(CubeCutPlottingTest, OnEqualMagnitudeTheEarliestCutOfTheLineOfSightIsShown) {
  // Turned by 90 degrees about z every line of sight runs along x through all the x-cuts, whose
  // samples alternate between 50 and -50.
  for (int32_t x = 1; x <= kNx; ++x) {
    for (int32_t y = 1; y <= kNy; ++y) {
      // Equal magnitudes leave the sign to tell the cuts apart: x = 1 holds 50, and x = 2 would
      // show as -50.
      for (int32_t z = 1; z <= kNz; ++z) data_(x, y, z) = static_cast<int16_t>(x % 2 == 1 ? 50 : -50);
    }
  }
  settings_.Hide = false;
  const Picture p = Draw({0, 0, 90}, true);
  int32_t drawn = 0;
  for (size_t at = 0; at < p.Buffers.Depth.size(); ++at) {
    // Depth 0 marks a pixel that no cut has reached.
    if (p.Buffers.Depth[at] == 0) continue;
    ++drawn;
    // The fourth map value of a pixel is the sample shown there.
    EXPECT_EQ(p.Buffers.Map[at * kCubeMapValues + 3], 50) << "pixel " << at;
  }
  // Without this the loop would pass on an empty picture; 9 * 11 / 2 is 49, so at least 50 pixels
  // must be drawn.
  EXPECT_GT(drawn, kNy * kNz / 2);
}

}  // namespace
}  // namespace threed
