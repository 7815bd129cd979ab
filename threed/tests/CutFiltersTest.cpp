// The filters on the shown cut: median, dilation and erosion, the line variants that close gaps,
// sharpening and squaring.
#include "threed/CutFilters.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace threed {
namespace {

// A grid of rows.size() x rows[0].size() points: rows[k - 1][v - 1] is point (k, v).
CutGrid GridOf(std::initializer_list<std::vector<int32_t>> rows) {
  CutGrid grid;
  grid.Resize(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows.begin()->size()));
  int32_t k = 1;
  for (const std::vector<int32_t>& row : rows) {
    for (int32_t v = 1; v <= grid.PointsY(); ++v) grid(k, v) = row[static_cast<size_t>(v - 1)];
    ++k;
  }
  return grid;
}

TEST(CutFilters, SquareMedianTakesTheUpperMiddleOfTheNeighboursInsideTheGrid) {
  CutGrid grid = GridOf({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  ApplyMorphFilterToCut(grid, MedianCutFilter, SquareFilterSize);
  EXPECT_EQ(grid(1, 1), 4);  // 1, 2, 4, 5: the 3rd of 4
  EXPECT_EQ(grid(2, 2), 5);  // the 5th of 9
  EXPECT_EQ(grid(3, 3), 8);  // 5, 6, 8, 9
  EXPECT_EQ(grid(1, 2), 4);  // 1, 2, 3, 4, 5, 6: the 4th of 6
}

TEST(CutFilters, DilationAndErosionKeepTheFirstOfEqualMagnitudes) {
  CutGrid dilated = GridOf({{3, -5, 5}});
  ApplyMorphFilterToCut(dilated, DilationCutFilter, 1);
  EXPECT_EQ(dilated(1, 2), -5);  // 3, -5, 5 in the collection order
  EXPECT_EQ(dilated(1, 1), -5);
  EXPECT_EQ(dilated(1, 3), -5);
  CutGrid eroded = GridOf({{2, -2}});
  ApplyMorphFilterToCut(eroded, ErosionCutFilter, 1);
  EXPECT_EQ(eroded(1, 1), 2);
  EXPECT_EQ(eroded(1, 2), 2);
}

TEST(CutFilters, LineDilationFillsAGapOnlyBetweenTwoLargeValues) {
  CutGrid gap = GridOf({{0, 0, 0}, {70, 0, 90}, {0, 0, 0}});
  ApplyMorphFilterToCut(gap, DilationCutFilter, LineDiskFilterSize);
  EXPECT_EQ(gap(2, 2), 90);
  EXPECT_EQ(gap(1, 2), 0);  // no large value on both sides
  // At the edge the mirror of the inside neighbour lies outside: the point keeps its value.
  EXPECT_EQ(gap(2, 1), 70);
  CutGrid oneSide = GridOf({{0, 0, 0}, {70, 0, 0}, {0, 0, 0}});
  ApplyMorphFilterToCut(oneSide, DilationCutFilter, LineDiskFilterSize);
  EXPECT_EQ(oneSide(2, 2), 0);
  CutGrid peak = GridOf({{50, 3, 50}});
  ApplyMorphFilterToCut(peak, ErosionCutFilter, LineDiskFilterSize);
  EXPECT_EQ(peak(1, 2), 3);
  CutGrid valley = GridOf({{2, 50, 4}});
  ApplyMorphFilterToCut(valley, ErosionCutFilter, LineDiskFilterSize);
  EXPECT_EQ(valley(1, 2), 2);
}

TEST(CutFilters, GradientIsTheMeanOrLargestDifferenceToTheDirectNeighbours) {
  const CutGrid grid = GridOf({{0, 10, 0}, {4, 6, 2}});
  EXPECT_FLOAT_EQ(CutGradientAt(grid, 2, 1, SharpenSoft), (10 + 10 + 4) / 3.0F);
  EXPECT_FLOAT_EQ(CutGradientAt(grid, 2, 1, SharpenStrong), 10);
  EXPECT_FLOAT_EQ(CutGradientAt(grid, 1, 2, SharpenStrong), 4);
  EXPECT_FLOAT_EQ(CutGradientAt(grid, 2, 1, 5), 0);
  EXPECT_FLOAT_EQ(CutGradientAt(GridOf({{7}}), 1, 1, SharpenSoft), 0);
}

TEST(CutFilters, SquaringKeepsTheReferenceMagnitudeAndShrinksSmallValues) {
  CutGrid largest = GridOf({{-100, 50, -10, 0}});
  ApplyEdgeFilterToCut(largest, SquareByLargest);
  EXPECT_EQ(largest(1, 1), -100);
  EXPECT_EQ(largest(1, 2), 25);
  EXPECT_EQ(largest(1, 3), -1);
  EXPECT_EQ(largest(1, 4), 0);
  CutGrid mean = GridOf({{-40, 20, 0, 20}});  // mean magnitude 20
  ApplyEdgeFilterToCut(mean, SquareByMean);
  EXPECT_EQ(mean(1, 1), -80);
  EXPECT_EQ(mean(1, 2), 20);
  CutGrid limited = GridOf({{30000, 1}});
  ApplyEdgeFilterToCut(limited, SquareByMean);
  EXPECT_EQ(limited(1, 1), 32000);
}

TEST(CutFilters, SharpeningWeighsByTheGradientAndKeepsTheTotalMagnitude) {
  CutGrid constant = GridOf({{7, 7}, {7, 7}});
  ApplyEdgeFilterToCut(constant, SharpenSoft);
  for (int32_t k = 1; k <= 2; ++k) {
    for (int32_t v = 1; v <= 2; ++v) EXPECT_EQ(constant(k, v), 0);
  }
  CutGrid edge = GridOf({{10, 10, 10, 100, 100, 100}});
  ApplyEdgeFilterToCut(edge, SharpenStrong);
  // Only the two points at the step have a gradient; the cut keeps its total of 330.
  EXPECT_EQ(edge(1, 1), 0);
  EXPECT_EQ(edge(1, 6), 0);
  EXPECT_EQ(edge(1, 3), 30);
  EXPECT_EQ(edge(1, 4), 300);
}

TEST(CutFilters, TheSliceFiltersOfTheReadingWorkOnEveryTimeSliceWhenTheirPanelIsShown) {
  processing::T3DSmallIntArray data;
  data.Resize(4, 4, 3);
  data(2, 2, 1) = 900;  // a lone spike in slice 1
  data(1, 1, 2) = 40;   // and in slice 2
  SliceFilterChoice choice;
  choice.Median = true;
  choice.Size = SquareFilterSize;
  FilterBlockSlices(data, choice);
  EXPECT_EQ(data(2, 2, 1), 900) << "the panel is not shown";
  choice.Shown = true;
  FilterBlockSlices(data, choice);
  EXPECT_EQ(data(2, 2, 1), 0);
  EXPECT_EQ(data(1, 1, 2), 0);
}

}  // namespace
}  // namespace threed
