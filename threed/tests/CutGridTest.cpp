// The cut grid of the 3D window: the cut taken from the block with smoothing over neighbouring
// cuts, its statistics, the shift of measured lines and the normalisation by zones.
#include "threed/CutGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace threed {
namespace {

// A block of nx x ny x ns points from 1 whose value is value(x, y, s).
template <class Value>
processing::T3DSmallIntArray FilledBlock(int32_t nx, int32_t ny, int32_t ns, Value value) {
  processing::T3DSmallIntArray data;
  data.Resize(nx + 1, ny + 1, ns + 1);
  for (int32_t x = 1; x <= nx; ++x) {
    for (int32_t y = 1; y <= ny; ++y) {
      for (int32_t s = 1; s <= ns; ++s) data(x, y, s) = static_cast<int16_t>(value(x, y, s));
    }
  }
  return data;
}

int32_t CutValue(const processing::T3DSmallIntArray& data, CutSmoothing s, int32_t pointsX, int32_t pointsY,
                 int32_t k, int32_t v) {
  CutGrid grid;
  grid.Resize(pointsX, pointsY);
  ExtractCut(data, s, grid);
  return grid(k, v);
}

TEST(CutGrid, SmoothingCombinesTheCutsAroundTheOneShownInsideTheBlock) {
  const auto data = FilledBlock(8, 2, 3, [](int32_t x, int32_t, int32_t) { return 10 * x; });
  struct Case {
    int32_t cut, smoothing, expected;
  };
  // 1 cut; 2 and 3 three cuts; 4 and 5 five; at the ends only the cuts inside.
  for (const Case& c : {Case{4, 1, 40}, Case{4, 2, 40}, Case{4, 3, 40}, Case{4, 5, 40}, Case{1, 3, 15}, Case{8, 5, 70}}) {
    EXPECT_EQ(CutValue(data, {CutDirection::XCuts, c.cut, c.smoothing, 8, false}, 2, 3, 1, 1), c.expected)
        << c.cut << "/" << c.smoothing;
  }
  const auto ramp = FilledBlock(8, 2, 3, [](int32_t x, int32_t, int32_t) { return x * x; });
  EXPECT_EQ(CutValue(ramp, {CutDirection::XCuts, 4, 4, 8, false}, 2, 3, 1, 1), (4 + 9 + 16 + 25 + 36) / 5);
  // Truncation toward zero: -7 over 2 cuts gives -3.
  const auto negative = FilledBlock(2, 1, 1, [](int32_t x, int32_t, int32_t) { return x == 1 ? -3 : -4; });
  EXPECT_EQ(CutValue(negative, {CutDirection::XCuts, 1, 3, 2, false}, 1, 1, 1, 1), -3);
}

TEST(CutGrid, EachDirectionReadsItsAxesAndSlicesMayKeepTheLargestMagnitude) {
  const auto data = FilledBlock(4, 3, 5, [](int32_t x, int32_t y, int32_t s) { return 100 * x + 10 * y + s; });
  EXPECT_EQ(CutValue(data, {CutDirection::XCuts, 2, 1, 4, false}, 3, 5, 3, 4), 234);
  EXPECT_EQ(CutValue(data, {CutDirection::YCuts, 2, 1, 3, false}, 4, 5, 3, 4), 324);
  EXPECT_EQ(CutValue(data, {CutDirection::Slices, 5, 1, 5, false}, 4, 3, 3, 2), 325);
  // "use max.value": the largest magnitude wins, the earlier cut on ties; nothing is divided.
  const auto signs = FilledBlock(1, 1, 3, [](int32_t, int32_t, int32_t s) { return s == 1 ? 5 : s == 2 ? -5 : 4; });
  EXPECT_EQ(CutValue(signs, {CutDirection::Slices, 2, 3, 3, true}, 1, 1, 1, 1), 5);
  EXPECT_EQ(CutValue(signs, {CutDirection::Slices, 2, 3, 3, false}, 1, 1, 1, 1), 1);
  // Points beyond the block stay 0; the read-out's value is the mean without truncation.
  const auto negative = FilledBlock(2, 1, 1, [](int32_t x, int32_t, int32_t) { return x == 1 ? -3 : -4; });
  EXPECT_EQ(CutValue(data, {CutDirection::XCuts, 2, 1, 4, false}, 6, 5, 5, 1), 0);
  EXPECT_FLOAT_EQ(SmoothedCutValue(negative, {CutDirection::XCuts, 1, 3, 2, false}, 1, 1, 1, 1), -3.5F);
  EXPECT_FLOAT_EQ(SmoothedCutValue(negative, {CutDirection::XCuts, 1, 3, 2, false}, 1, 1, 2, 1), 0);
  // A grid kept for the next cut holds nothing of the one before, also beyond the block.
  CutGrid kept;
  kept.Resize(6, 5);
  ExtractCut(data, {CutDirection::XCuts, 2, 1, 4, false}, kept);
  ASSERT_EQ(kept(3, 1), 231);
  const auto narrow = FilledBlock(4, 2, 5, [](int32_t, int32_t, int32_t) { return 1; });
  kept.Resize(6, 5);
  ExtractCut(narrow, {CutDirection::XCuts, 2, 1, 4, false}, kept);
  EXPECT_EQ(kept(2, 1), 1);
  EXPECT_EQ(kept(3, 1), 0);
}

CutGrid SliceOf(const processing::T3DSmallIntArray& data, CutSmoothing s, SliceSlabCache* slabs) {
  CutGrid grid;
  grid.Resize(data.Size1() - 1, data.Size2() - 1);
  ExtractCut(data, s, grid, slabs);
  return grid;
}

void ExpectSameGrid(const CutGrid& from, const CutGrid& expected, const std::string& what) {
  for (int32_t k = 1; k <= expected.PointsX(); ++k) {
    for (int32_t v = 1; v <= expected.PointsY(); ++v) {
      ASSERT_EQ(from(k, v), expected(k, v)) << what << " at " << k << "/" << v;
    }
  }
}

TEST(CutGrid, SlicesFromTheSlabCacheAreThoseOfTheBlockWhereverTheViewMoves) {
  const auto data =
      FilledBlock(3, 4, 70, [](int32_t x, int32_t y, int32_t s) { return (x * 31 + y * 17 + s * 13) % 97 - 48; });
  SliceSlabCache slabs;
  // Up through the block, down again and jumps, narrow and wide smoothing, at its ends.
  for (const bool useMax : {false, true}) {
    for (const int32_t smoothing : {1, 3, 5, 40}) {
      for (const int32_t cut : {1, 2, 3, 17, 18, 30, 16, 15, 2, 69, 70, 40}) {
        const CutSmoothing s{CutDirection::Slices, cut, smoothing, 70, useMax};
        ExpectSameGrid(SliceOf(data, s, &slabs), SliceOf(data, s, nullptr),
                       std::to_string(cut) + "/" + std::to_string(smoothing) + (useMax ? " max" : ""));
      }
    }
  }
}

TEST(CutGrid, TheSlabCacheFollowsEveryChangeOfTheBlock) {
  auto data = FilledBlock(2, 3, 64, [](int32_t x, int32_t y, int32_t s) { return x + y + s; });
  SliceSlabCache slabs;
  const CutSmoothing slice10{CutDirection::Slices, 10, 1, 64, false};
  ASSERT_EQ(SliceOf(data, slice10, &slabs)(2, 3), 15);
  data(2, 3, 10) = 999;
  EXPECT_EQ(SliceOf(data, slice10, &slabs)(2, 3), 999);
  data.Data()[2 * data.Stride1() + 3 * data.Stride2() + 11] = -7;
  EXPECT_EQ(SliceOf(data, {CutDirection::Slices, 11, 1, 64, false}, &slabs)(2, 3), -7);
  data = FilledBlock(2, 3, 64, [](int32_t, int32_t, int32_t s) { return 2 * s; });
  EXPECT_EQ(SliceOf(data, slice10, &slabs)(2, 3), 20);
  // A block too short for planes of its own is read directly.
  data = FilledBlock(2, 3, 20, [](int32_t, int32_t, int32_t s) { return 3 * s; });
  EXPECT_EQ(SliceOf(data, {CutDirection::Slices, 10, 1, 20, false}, &slabs)(2, 3), 30);
}

TEST(CutGrid, StatisticsTakeTheMeanMagnitudeAndTheExtremes) {
  CutGrid grid;
  grid.Resize(2, 2);
  grid(1, 1) = -4;
  grid(1, 2) = 2;
  grid(2, 1) = 6;
  const CutStatistics stats = StatisticsOf(grid);
  EXPECT_DOUBLE_EQ(stats.MeanAbs, 3);
  EXPECT_DOUBLE_EQ(stats.Min, -4);
  EXPECT_DOUBLE_EQ(stats.Max, 6);
  // The extraction gives the statistics of the grid it fills, the points beyond the block too.
  const auto data = FilledBlock(40, 3, 5, [](int32_t x, int32_t y, int32_t s) { return x * y - 3 * s; });
  for (const CutSmoothing& s :
       {CutSmoothing{CutDirection::XCuts, 2, 3, 40, false}, CutSmoothing{CutDirection::YCuts, 3, 1, 3, false},
        CutSmoothing{CutDirection::Slices, 4, 3, 5, true}}) {
    CutGrid wide;
    wide.Resize(70, 6);
    const CutStatistics extracted = ExtractCut(data, s, wide);
    const CutStatistics expected = StatisticsOf(wide);
    EXPECT_DOUBLE_EQ(extracted.MeanAbs, expected.MeanAbs);
    EXPECT_DOUBLE_EQ(extracted.Min, expected.Min);
    EXPECT_DOUBLE_EQ(extracted.Max, expected.Max);
  }
}

TEST(CutGrid, ShiftEntriesMoveEveryOrEverySecondLineAndALongShiftClearsIt) {
  CutShiftState shifts;
  shifts.CutShiftTable[1] = {5, 20, 0.5, 0};  // 2 points at a trace increment of 0.25
  for (int32_t line = 4; line <= 21; ++line) {
    const bool moved = line >= 5 && line <= 19 && line % 2 == 1;
    EXPECT_EQ(LineShiftPoints(shifts, line, 0.25), moved ? 2 : 0) << line;
  }
  shifts.CutShiftTable[1].EveryEnsemble = 1;
  EXPECT_EQ(LineShiftPoints(shifts, 6, 0.25), 2);
  EXPECT_EQ(LineShiftPoints(shifts, 6, 0), 0) << "no increment, no shift";

  // A y-cut of lines along x is line `Cut`: every column moves along the image x axis.
  CutGrid grid;
  grid.Resize(4, 1);
  for (int32_t k = 1; k <= 4; ++k) grid(k, 1) = k;
  CutShiftRequest request{CutDirection::YCuts, 6, true, false, false, true, 0.25};
  ShiftCutLines(shifts, request, grid);
  EXPECT_EQ((std::vector<int32_t>{grid(1, 1), grid(2, 1), grid(3, 1), grid(4, 1)}), (std::vector<int32_t>{0, 0, 1, 2}));
  shifts.CutShiftTable[1].Shift = -0.25;
  ShiftCutLines(shifts, request, grid);
  EXPECT_EQ((std::vector<int32_t>{grid(1, 1), grid(2, 1), grid(3, 1), grid(4, 1)}), (std::vector<int32_t>{0, 1, 2, 0}));
  shifts.CutShiftTable[1].Shift = 1.0;  // CutPointsX points
  ShiftCutLines(shifts, request, grid);
  EXPECT_EQ((std::vector<int32_t>{grid(1, 1), grid(2, 1), grid(3, 1), grid(4, 1)}), (std::vector<int32_t>{0, 0, 0, 0}));

  // Slices of lines along y: row k is line k and moves along the image y axis.
  CutGrid slice;
  slice.Resize(6, 3);
  for (int32_t v = 1; v <= 3; ++v) slice(6, v) = v;
  shifts.CutShiftTable[1].Shift = 0.25;
  ShiftCutLines(shifts, {CutDirection::Slices, 1, false, true, true, false, 0.25}, slice);
  EXPECT_EQ((std::vector<int32_t>{slice(6, 1), slice(6, 2), slice(6, 3)}), (std::vector<int32_t>{0, 1, 2}));
  // An x-cut of lines along x holds no whole line: nothing moves.
  ShiftCutLines(shifts, {CutDirection::XCuts, 6, true, false, false, true, 0.25}, slice);
  EXPECT_EQ(slice(6, 2), 1);
}

TEST(CutGrid, ZonesScaleTheirPointsByAFactorOrByTheReferenceOverTheirCurve) {
  CutNormaliseState zones;
  zones.NormaliseZones[1] = {2, 3, 1, 1, 0, 0, 2.5F, 0, {0, 1, 2, 0}};
  zones.NormaliseZones[0].Curve = {0, 4, 4, 4};
  const auto fresh = [] {
    CutGrid grid;
    grid.Resize(4, 3);
    for (int32_t k = 1; k <= 4; ++k) {
      for (int32_t v = 1; v <= 3; ++v) grid(k, v) = 10;
    }
    return grid;
  };
  // A y-cut at cut 1: rows 2 and 3 lie in zone 1.
  CutGrid constant = fresh();
  NormaliseCut(zones, CutDirection::YCuts, 1, constant);
  EXPECT_EQ(constant(1, 1), 10) << "in no zone";
  EXPECT_EQ(constant(2, 2), 25);
  zones.NormaliseMode = NormaliseTimeCurve;
  CutGrid curve = fresh();
  NormaliseCut(zones, CutDirection::YCuts, 1, curve);
  EXPECT_EQ(curve(2, 1), 40);
  EXPECT_EQ(curve(2, 2), 20);
  EXPECT_EQ(curve(2, 3), 10) << "a zone curve of 0 keeps the sample";
  EXPECT_EQ(curve(4, 2), 10);
  // A trace of the normalised file: sample by sample in mode 1, by the factor in mode 0.
  std::vector<float> trace = {10, 10, 10};
  NormaliseTraceSamples(zones, 2, 1, trace);
  EXPECT_EQ(trace, (std::vector<float>{40, 20, 10}));
  zones.NormaliseMode = NormaliseConstantFactor;
  trace = {10, -4, 0};
  NormaliseTraceSamples(zones, 3, 1, trace);
  EXPECT_EQ(trace, (std::vector<float>{25, -10, 0}));
  NormaliseTraceSamples(zones, 4, 1, trace);
  EXPECT_EQ(trace, (std::vector<float>{25, -10, 0})) << "in no zone";
  zones.NormaliseMode = 7;
  CutGrid other = fresh();
  NormaliseCut(zones, CutDirection::YCuts, 1, other);
  EXPECT_EQ(other(2, 2), 10);
}

}  // namespace
}  // namespace threed
