// The measurements of the cut-normalise table: box curves, factors against the whole block, the
// time-dependent curves and the reset.
#include "threed/CutNormaliseCurves.h"

#include <gtest/gtest.h>

#include "threed/CutGrid.h"

namespace threed {
namespace {

// 4 x 4 points of 8 samples, 100 everywhere except the box x 1..2, y 1..2, which holds 50 in
// magnitude with alternating signs.
processing::T3DSmallIntArray QuietCornerBlock() {
  processing::T3DSmallIntArray data;
  data.Resize(5, 5, 9);
  for (int32_t x = 1; x <= 4; ++x) {
    for (int32_t y = 1; y <= 4; ++y) {
      for (int32_t z = 1; z <= 8; ++z) data(x, y, z) = static_cast<int16_t>(x <= 2 && y <= 2 ? (z % 2 ? 50 : -50) : 100);
    }
  }
  return data;
}

TEST(CutNormaliseCurves, ABoxAtHalfTheMeanMagnitudeGetsTheFactorTwoTwiceAlike) {
  const processing::T3DSmallIntArray data = QuietCornerBlock();
  CutNormaliseState zones;
  ResetNormaliseTable(zones, 8);
  // Reset: the boxes are empty, so "generate" leaves the factor at 1.
  GenerateNormaliseEntry(zones, 1, data, 0.5F);
  EXPECT_FLOAT_EQ(zones.NormaliseZones[1].Factor, 1);
  zones.NormaliseZones[1] = {1, 2, 1, 2, 1, 8, 1, 0, {}};
  // The whole block's mean is (4 * 50 + 12 * 100) / 16 = 87.5.
  GenerateNormaliseEntry(zones, 1, data, 0.5F);
  EXPECT_FLOAT_EQ(zones.NormaliseZones[1].Factor, 87.5F / 50);
  const std::vector<float> curve = zones.NormaliseZones[1].Curve;
  GenerateNormaliseEntry(zones, 1, data, 0.5F);
  EXPECT_FLOAT_EQ(zones.NormaliseZones[1].Factor, 87.5F / 50);
  EXPECT_EQ(zones.NormaliseZones[1].Curve, curve);
  // In the file and the replot, a point of the box takes the factor, one outside keeps 1.
  EXPECT_EQ(NormaliseZoneOf(zones, 2, 1), 1);
  EXPECT_EQ(NormaliseZoneOf(zones, 3, 1), 0);
  EXPECT_DOUBLE_EQ(NormaliseZoneFactor(zones, 1, 5), 87.5F / 50);
}

TEST(CutNormaliseCurves, TimeCurvesAreMediansOverTheSmoothingWidthAndAZeroCurveKeepsTheSample) {
  EXPECT_EQ(MeanCurveSmoothingWidth(10, 0.5F), 21);
  EXPECT_EQ(MeanCurveSmoothingWidth(0, 0.5F), 1);
  EXPECT_EQ(MeanCurveSmoothingWidth(5000, 0.5F), 2048);
  processing::T3DSmallIntArray data;
  data.Resize(2, 2, 8);
  const int16_t samples[] = {0, 10, 10, 90, 10, 10, 0, 0};  // sample 7 and 8 of the box are 0
  for (int32_t z = 1; z <= 7; ++z) data(1, 1, z) = samples[z];
  std::vector<float> curve;
  // w = 3: the spike at sample 3 goes, the median of (10, 90, 10).
  CalcMeanCurve3D(data, curve, {1, 1, 1, 1, 1, 1}, NormaliseTimeCurve, 1, 0.5F);
  ASSERT_GE(curve.size(), 8U);
  EXPECT_FLOAT_EQ(curve[3], 10);
  EXPECT_FLOAT_EQ(curve[7], 0);
  CutNormaliseState zones;
  zones.NormaliseMode = NormaliseTimeCurve;
  zones.NormaliseZones[0].Curve.assign(8, 20);
  zones.NormaliseZones[1] = {1, 1, 1, 1, 1, 7, 1, 1, curve};
  EXPECT_DOUBLE_EQ(NormaliseZoneFactor(zones, 1, 3), 2);
  EXPECT_DOUBLE_EQ(NormaliseZoneFactor(zones, 1, 7), 1) << "a curve of 0 keeps the sample";
}

}  // namespace
}  // namespace threed
