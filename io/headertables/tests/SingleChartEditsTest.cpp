/*
 * Checks the calculations behind the single chart on plain vectors, with no chart or table
 * involved. Edits and smoothing change the vector in place and return the span of traces
 * concerned. Spans count traces from 1 while the vector starts at index 0, and a span whose Last
 * is below its First means that nothing was changed.
 */
#include "io/headertables/SingleChartEdits.h"

#include <gtest/gtest.h>

namespace headers {
namespace {

TEST(SingleChartEditsTest, ValueRangesWidenOnlyEqualColumns) {
  const std::vector<double> fives(4, 5.0), zeros(3, 0.0), mixed{3, -1, 8};
  EXPECT_EQ(ColumnValueRange(fives).Low, 5);
  // Equal values would give a range of no height, so 5 to 5 becomes 5 to 5.0005; a column of zeros
  // stays at 0.
  EXPECT_DOUBLE_EQ(ColumnValueRange(fives).High, 5.0005);
  EXPECT_EQ(ColumnValueRange(zeros).High, 0);
  EXPECT_EQ(ColumnValueRange(mixed).Low, -1);
  EXPECT_EQ(ColumnValueRange(mixed).High, 8);
  // CMP coverage from entry 5 on: the entries before do not count, equal values stay equal.
  std::vector<float> coverage(9, 2.0f);
  // The 100 lies before entry 5 and must not show, the 7 at entry 6 must.
  coverage[1] = 100, coverage[6] = 7;
  EXPECT_EQ(EntryValueRange(coverage, 5, 8).Low, 2);
  EXPECT_EQ(EntryValueRange(coverage, 5, 8).High, 7);
  EXPECT_EQ(EntryValueRange(coverage, 7, 8).High, 2);
}

TEST(SingleChartEditsTest, TraceUnderTheMouseRoundsHalvesToEven) {
  // Position divided by increment, rounded, plus 1: 2.5 rounds to 2 and gives 3, 3.5 rounds to 4
  // and gives 5. An increment of 0 gives trace 0 instead of a division.
  EXPECT_EQ(ChartTraceNumber(2.6, 1), 4);
  EXPECT_EQ(ChartTraceNumber(2.5, 1), 3);
  EXPECT_EQ(ChartTraceNumber(3.5, 1), 5);
  EXPECT_EQ(ChartTraceNumber(5, 2.5), 3);
  EXPECT_EQ(ChartTraceNumber(7, 0), 0);
}

TEST(SingleChartEditsTest, TwoPointEditsInterpolateOrShiftTheTracesBetweenThePoints) {
  std::vector<double> values(8, 1.0);
  TraceSpan span = ApplyTwoPointEdit(values, {0, 0, 4, 8, 1, false, 0});
  EXPECT_EQ(span.First, 1);
  EXPECT_EQ(span.Last, 5);
  EXPECT_EQ(values, (std::vector<double>{0, 2, 4, 6, 8, 1, 1, 1}));

  // Shifting by 0.5 ignores the two values 99 and -99. Positions are cut, not rounded: 2.2 to 4.9
  // covers indices 2 to 4.
  span = ApplyTwoPointEdit(values, {2.2, 99, 4.9, -99, 1, true, 0.5});
  EXPECT_EQ(values, (std::vector<double>{0, 2, 4.5, 6.5, 8.5, 1, 1, 1}));

  // A second point left of the first changes nothing; points beyond the traces are clamped.
  const std::vector<double> before = values;
  span = ApplyTwoPointEdit(values, {5, 0, 1, 10, 1, false, 0});
  EXPECT_LT(span.Last, span.First);
  EXPECT_EQ(values, before);
  ApplyTwoPointEdit(values, {6, 3, 40, 3, 1, false, 0});
  EXPECT_EQ(values[7], 3);
  ApplyTwoPointEdit(values, {2, 7, 2.5, 9, 1, false, 0});  // one trace: the first value
  EXPECT_EQ(values[2], 7);
}

TEST(SingleChartEditsTest, SmoothingAveragesTheVisibleTracesAndContinuesTheirEnds) {
  std::vector<double> values{0, 0, 0, 9, 0, 0, 0};
  TraceSpan span = SmoothVisibleValues(values, 0, 6, 1, 3);  // h = 1: a running mean of 3
  EXPECT_EQ(span.First, 1);
  EXPECT_EQ(span.Last, 7);
  // Each mean uses the already smoothed value on its left: (0 + 0 + 9) / 3 = 3, then (3 + 9 + 0) /
  // 3 = 4, then (4 + 0 + 0) / 3.
  EXPECT_EQ(values, (std::vector<double>{0, 0, 3, 4, 4.0 / 3, 0, 0}));

  std::vector<double> line{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  SmoothVisibleValues(line, 0, 9, 1, 4);  // h = 2: a straight line stays straight
  for (size_t i = 0; i < line.size(); ++i) EXPECT_DOUBLE_EQ(line[i], static_cast<double>(i + 1)) << i;

  // Two values are too few for this window, so the span comes back empty and the column is
  // untouched.
  std::vector<double> shortColumn{1, 5};
  EXPECT_LT(SmoothVisibleValues(shortColumn, 0, 1, 1, 5).Last, 1);
  EXPECT_EQ(shortColumn, (std::vector<double>{1, 5}));
}

}  // namespace
}  // namespace headers
