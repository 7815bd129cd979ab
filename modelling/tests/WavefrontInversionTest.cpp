// The wavefront inversion's parts: the least travel-time fields of the branch points, the
// refractor points where the two fields meet the reciprocal time, the output scale, the
// regression ranges with their velocities taken into a layer, and distances along the
// topography.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "modelling/SurfaceDistances.h"
#include "modelling/WavefrontInversion.h"
#include "modelling/tests/RayRunFixture.h"
#include "shell/scans/ScanState.h"

namespace modelling {
namespace {

class WavefrontInversionTest : public testing::RayRunTest {};

// Fields over nx x nz intervals of 1 m whose sums down every column are `sums` (the forward
// half of each, the reverse the other).
WavefrontFields FieldsWithColumnSums(const TRayTracingRecord& grid, const std::vector<std::vector<float>>& sums) {
  WavefrontFields fields;
  fields.Assign(grid);
  for (std::size_t c = 0; c < sums.size(); ++c) {
    for (std::size_t r = 0; r < sums[c].size(); ++r) {
      const auto x = static_cast<int32_t>(c + 1);
      const auto z = static_cast<int32_t>(r + 1);
      fields.Forward.At(x, z) = sums[c][r] * 0.25F;
      fields.Reverse.At(x, z) = sums[c][r] * 0.75F;
    }
  }
  return fields;
}

TEST_F(WavefrontInversionTest, TheRefractorLiesWhereTheSummedFieldsFirstReachTheReciprocalTimeFromBelow) {
  const TRayTracingRecord grid = Record(4, 4, 1.0);
  // Column 1 crosses 10 between rows 3 and 4 (8 -> 12): depth 3 - 1 * (12 - 10) / 4 = 2.5;
  // column 2 starts above it (no sum from below); column 3 never reaches it; column 4 reaches it
  // only after an unreached row (0) and then from 6 to 10, exactly at row 4.
  const WavefrontFields fields =
      FieldsWithColumnSums(grid, {{2, 4, 8, 12, 14}, {11, 12, 13, 14, 15}, {1, 2, 3, 4, 5}, {0, 6, 10, 12, 13}});
  const std::vector<RefractorPoint> points = FindRefractorPoints(fields, grid, std::vector<float>{0.5F, 1.5F, 2.5F, 3.2F}, 10, 1);
  ASSERT_EQ(points.size(), 2U);
  EXPECT_FLOAT_EQ(points[0].Position, 0.5F);
  EXPECT_FLOAT_EQ(points[0].Depth, 2.5F);
  EXPECT_FLOAT_EQ(points[0].ForwardTime + points[0].ReverseTime, 12);
  EXPECT_FLOAT_EQ(points[1].Position, 3.2F);
  EXPECT_FLOAT_EQ(points[1].Depth, 2);

  // Only the columns that are multiples of the output scale give points; positions outside the
  // grid give none.
  const std::vector<RefractorPoint> scaled = FindRefractorPoints(fields, grid, std::vector<float>{0.5F, 3.2F, -2, 9}, 10, 2);
  ASSERT_EQ(scaled.size(), 1U);
  EXPECT_FLOAT_EQ(scaled[0].Position, 3.2F);
}

TEST_F(WavefrontInversionTest, TheOutputScaleKeepsTheRefractorWithinOneLayer) {
  struct Case {
    int32_t points;
    int32_t scale;
    int32_t expected;
  };
  for (const Case& c : {Case{1000, 1, 3}, Case{500, 1, 1}, Case{502, 1, 2}, Case{1000, 2, 2}, Case{10, 0, 1},
                        Case{10, -3, 1}}) {
    EXPECT_EQ(RefractorOutputScale(c.points, c.scale), c.expected) << c.points << " points, scale " << c.scale;
  }
}

TEST_F(WavefrontInversionTest, RangesSplitThePointsWithSharedBordersAndAtLeastTwoPointsEach) {
  shell::EditPointTable& ranges = shell::EditValues;
  SetRegressionRanges(10, 2, ranges);
  ASSERT_EQ(ranges.Count, 4);
  EXPECT_EQ((std::vector<int32_t>{ranges.TraceNumbers[1], ranges.TraceNumbers[2], ranges.TraceNumbers[3],
                                  ranges.TraceNumbers[4]}),
            (std::vector<int32_t>{1, 6, 6, 10}));
  // More ranges than half the points: segments of 2, bounded by the last point.
  SetRegressionRanges(5, 4, ranges);
  ASSERT_EQ(ranges.Count, 8);
  EXPECT_EQ((std::vector<int32_t>{ranges.TraceNumbers[1], ranges.TraceNumbers[2], ranges.TraceNumbers[3],
                                  ranges.TraceNumbers[4], ranges.TraceNumbers[5], ranges.TraceNumbers[8]}),
            (std::vector<int32_t>{1, 3, 3, 5, 5, 5}));
}

TEST_F(WavefrontInversionTest, RangeVelocitiesGoIntoTheLayerAsPermittivitiesOrVelocities) {
  // Forward times rise with 1/0.1 over points 1..3 and with 1/0.2 over 3..5; the reverse times
  // fall as steeply.
  RegressionPoints points;
  const std::vector<float> x{0, 1, 2, 3, 4};
  const std::vector<float> t{0, 10, 20, 25, 30};
  for (std::size_t i = 0; i < x.size(); ++i) points.Add(x[i], t[i], 100 - t[i]);
  shell::EditPointTable& ranges = shell::EditValues;
  SetRegressionRanges(5, 2, ranges);
  FitRegressionRanges(points, 0, ranges);
  EXPECT_NEAR(ranges.Values[2], 0.1, 1e-6);
  EXPECT_NEAR(ranges.Values2[2], -0.1, 1e-6);
  EXPECT_NEAR(RangeVelocity(ranges, 2, 1), 0.2, 1e-6);

  TModelRecord& model = *ModelData;
  TLayerRecord& layer = model.Layers[3];
  layer.NumberOfPoints = 5;
  for (int i = 1; i <= 5; ++i) layer.Points[i].Grad[1] = 7;
  model.ModelType = 0;
  TakeOverRangeVelocities(model, 3, ranges, true);
  EXPECT_NEAR(layer.Points[1].Par[1], 9, 1e-4);     // 0.1 m/ns: relative permittivity 9
  EXPECT_NEAR(layer.Points[3].Par[1], 2.25, 1e-4);  // the shared point takes the later range
  EXPECT_EQ(layer.Points[3].Grad[1], 0);

  // A range whose first point lies after its last changes nothing.
  ranges.TraceNumbers[3] = 5;
  ranges.TraceNumbers[4] = 4;
  layer.Points[4].Par[1] = -1;
  TakeOverRangeVelocities(model, 3, ranges, false);
  EXPECT_EQ(layer.Points[4].Par[1], -1);

  struct Case {
    float velocity;
    int32_t modelType;
    float expected;
  };
  for (const Case& c : {Case{0.1F, 0, 9}, Case{0.35F, 0, 0.35F}, Case{0.1F, 5, 0.1F}, Case{2500, 10, 2500}}) {
    EXPECT_NEAR(LayerValueOfVelocity(c.velocity, c.modelType), c.expected, 1e-3) << c.velocity << " " << c.modelType;
  }
  EXPECT_EQ(RegressionVelocityScale(10), 1000);
  EXPECT_EQ(RegressionVelocityScale(0), 1);
}

TEST_F(WavefrontInversionTest, PositionsAlongTheTopographyLine) {
  // No point at 0: one is added at the mean depth of the first point on either side (z 1).
  const std::vector<float> surfaceX{-4, 3, 6};
  const std::vector<float> surfaceZ{0, 2, 6};
  const std::vector<float> along = ConvertToSurfaceDistances(std::vector<float>{3, 6, 10, -4, -6, 0}, surfaceX, surfaceZ);
  const float first = std::sqrt(9.0F + 1.0F);   // (0, 1) to (3, 2)
  const float second = std::sqrt(9.0F + 16.0F);  // (3, 2) to (6, 6)
  ASSERT_EQ(along.size(), 6U);
  EXPECT_NEAR(along[0], first, 1e-5);
  EXPECT_NEAR(along[1], first + second, 1e-5);
  EXPECT_NEAR(along[2], first + second + 4, 1e-5);  // beyond the last point: the plain remainder
  EXPECT_NEAR(along[3], -std::sqrt(16.0F + 1.0F), 1e-5);
  EXPECT_NEAR(along[4], -std::sqrt(16.0F + 1.0F) - 2, 1e-5);
  EXPECT_EQ(along[5], 0);
  // Without a topography line the positions stay.
  EXPECT_EQ(ConvertToSurfaceDistances(std::vector<float>{2, -1}, {}, {}), (std::vector<float>{2, -1}));
}

TEST_F(WavefrontInversionTest, FieldsKeepTheLeastShiftedTimeWhateverTheThreads) {
  // Two media: 1 m/ms above row 4, 2 below; three forward and two reverse points.
  const TRayTracingRecord grid = Record(12, 6, 1.0);
  WriteVelocityRaster(grid, [](int32_t, int32_t z) { return z < 4 ? 1000.0F : 2000.0F; });
  const std::vector<WavefrontPoint> points{{1, 2, true}, {5, 6, true}, {9, 9, true}, {11, 3, false}, {2, 8, false}};
  std::vector<TRayTracingRecord> records;
  for (const WavefrontPoint& p : points) records.push_back(WavefrontPointRecord(grid, p.Position));
  const FDRayTracingCall base;
  WavefrontFields serial;
  serial.Assign(grid);
  ASSERT_TRUE(AddWavefrontPointFields(records, points, 9, 8, base, serial, 1));
  WavefrontFields parallel;
  parallel.Assign(grid);
  ASSERT_TRUE(AddWavefrontPointFields(records, points, 9, 8, base, parallel, 3));
  EXPECT_EQ(serial.Forward.Times, parallel.Forward.Times);
  EXPECT_EQ(serial.Reverse.Times, parallel.Reverse.Times);
  // Slowness 1 ms/m along the surface. Node (2, 1) at x 1: the point at 1 gives 0 + (9 - 2), the
  // one at 5 gives 4 + (9 - 6), the one at 9 gives 8 + 0. Node (10, 1) at x 9: that point's own
  // 0 + 0 counts as not reached, and the point at 5 gives 4 + 3.
  EXPECT_NEAR(serial.Forward.At(2, 1), 7, 0.05);
  EXPECT_NEAR(serial.Forward.At(10, 1), 7, 0.05);
  EXPECT_NEAR(serial.Reverse.At(12, 1), 5, 0.05);  // the point at 11: 0 + (8 - 3)

  // A point outside the grid stops the run.
  std::vector<TRayTracingRecord> outside = records;
  outside[1] = WavefrontPointRecord(grid, 50);
  WavefrontFields refused;
  refused.Assign(grid);
  EXPECT_FALSE(AddWavefrontPointFields(outside, points, 9, 8, base, refused, 1));
}

}  // namespace
}  // namespace modelling
