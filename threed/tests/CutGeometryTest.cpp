// The cut geometry of the 3D window: the cuts of each direction, the step after a reset, the
// track bar's range, the numbering of the windows view and its layouts.
#include "threed/CutGeometry.h"

#include <gtest/gtest.h>

namespace threed {
namespace {

BlockDimensions SampleBlock(bool alongX) {
  BlockDimensions b;
  b.TracesPerLine = 64;
  b.NumberOfLines = 3;
  b.NumberOfSamples = 128;
  b.TraceIncrement = 0.25;
  b.LineIncrement = 0.5;
  b.TimeIncrement = 0.1;
  b.ProfileStart = 10;
  b.ProfileConstantStart = 20;
  b.StartTime = 1;
  b.ProfilesAlongX = alongX;
  b.ProfilesAlongY = !alongX;
  return b;
}

TEST(CutGeometry, EachDirectionTakesItsPointsFromTheLinesTracesOrSamples) {
  struct Case {
    CutDirection direction;
    bool alongX;
    int32_t pointsX, pointsY, count;
    double incrementX, imageXStart, scrollStart, scrollIncrement;
  };
  const Case cases[] = {
      {CutDirection::XCuts, true, 3, 128, 64, 0.5, 20, 10, 0.25},
      {CutDirection::XCuts, false, 64, 128, 3, 0.25, 10, 20, 0.5},
      {CutDirection::YCuts, true, 64, 128, 3, 0.25, 10, 20, 0.5},
      {CutDirection::YCuts, false, 3, 128, 64, 0.5, 20, 10, 0.25},
      {CutDirection::Slices, false, 3, 64, 128, 0.5, 20, 1, 0.1},
      {CutDirection::Slices, true, 64, 3, 128, 0.25, 10, 1, 0.1},
  };
  for (const Case& c : cases) {
    const CutGeometry g = CutGeometryOf(c.direction, SampleBlock(c.alongX));
    SCOPED_TRACE(static_cast<int>(c.direction) * 10 + c.alongX);
    EXPECT_EQ(g.PointsX, c.pointsX);
    EXPECT_EQ(g.PointsY, c.pointsY);
    EXPECT_EQ(g.Count, c.count);
    EXPECT_DOUBLE_EQ(g.IncrementX, c.incrementX);
    EXPECT_DOUBLE_EQ(g.ImageXStart, c.imageXStart);
    EXPECT_DOUBLE_EQ(g.ScrollStart, c.scrollStart);
    EXPECT_DOUBLE_EQ(g.ScrollIncrement, c.scrollIncrement);
  }
  // Slices of xyz data run downward from the top z.
  BlockDimensions y = SampleBlock(false);
  y.XyzData = true;
  y.ZStart = 50;
  const CutGeometry xyz = CutGeometryOf(CutDirection::Slices, y);
  EXPECT_DOUBLE_EQ(xyz.ScrollStart, 51);
  EXPECT_DOUBLE_EQ(xyz.ScrollIncrement, -0.1);
}

TEST(CutGeometry, AResetNeedsAtMost25WindowsAndTheTrackBarKeepsTheCutShown) {
  EXPECT_EQ(ResetCutStep(25, true), 1);
  EXPECT_EQ(ResetCutStep(26, true), 2);
  EXPECT_EQ(ResetCutStep(100, true), 5);
  EXPECT_EQ(ResetCutStep(100, false), 1) << "the scroll view";
  EXPECT_EQ(TrackPositionForStep(10, 1, 2), 5);
  // Scroll start at the origin with step 2: (0 + 1) div 2 = 0, raised to 1.
  const TrackRange range = TrackBarRange(20, 2, 5, 5, 9.75, 0.25);
  EXPECT_EQ(range.Min, 1);
  EXPECT_EQ(range.Max, 10);
  EXPECT_EQ(TrackBarRange(20, 2, 5, 7, 30, 0.25).Max, 10) << "never above count div step";
  EXPECT_EQ(TrackBarRange(20, 2, 5, 7, 30, 0.25).Min, 4);
  EXPECT_EQ(CutsInRange(1, 10, 1, 2), 5);
  EXPECT_EQ(CutsInRange(1, 10, 0, 2), 0);
}

TEST(CutGeometry, WindowsAreNumberedByRowsOrByColumnsAndTheLayoutIsNearlySquare) {
  const int32_t byRows[2][3] = {{1, 2, 3}, {4, 5, 6}};
  const int32_t byColumns[2][3] = {{1, 3, 5}, {2, 4, 6}};
  for (int32_t r = 1; r <= 2; ++r) {
    for (int32_t c = 1; c <= 3; ++c) {
      EXPECT_EQ(WindowNumberAt(r, c, 2, 3, false), byRows[r - 1][c - 1]);
      EXPECT_EQ(WindowNumberAt(r, c, 2, 3, true), byColumns[r - 1][c - 1]);
    }
  }
  const WindowCombinationList one = WindowCombinationsFor(1);
  EXPECT_EQ(one.Texts, std::vector<std::string>{"1/1"});
  EXPECT_EQ(one.Columns, 1);
  EXPECT_EQ(one.Rows, 1);
  const WindowCombinationList six = WindowCombinationsFor(6);
  EXPECT_EQ(six.Texts, (std::vector<std::string>{"6/1", "1/6", "3/2", "2/3"}));
  EXPECT_EQ(six.Texts[static_cast<size_t>(six.Shown)], "2/3");
  EXPECT_EQ(six.Columns, 2);
  EXPECT_EQ(six.Rows, 3);
  EXPECT_TRUE(WindowCombinationsFor(0).Texts.empty());
}

TEST(CutGeometry, APlotBeginsAfterItsFirstColumnAndInterpolatesToFillItsRectangle) {
  // xs = x0 + dx: column 2 is left out, the plot begins with grid column 3; xs = x0 with column 1.
  EXPECT_EQ(FirstPlottedColumn(1.5, 1, 0.5), 2);
  EXPECT_EQ(FirstPlottedColumn(1, 1, 0.5), 0);
  EXPECT_EQ(FirstPlottedColumn(0.75, 1, 0.5), 0);
  // 100 columns in a rectangle 399 pixels wide: 4 plotted columns per grid column.
  EXPECT_EQ(InterpolationFactorsFor(399, 99, 100, 100, 100).Ix, 4);
  EXPECT_EQ(InterpolationFactorsFor(399, 99, 100, 100, 100).Iy, 1);
  // A 20000-sample line that would take 4 values per sample is limited to 65500 div 20000.
  EXPECT_EQ(InterpolationFactorsFor(10, 79999, 1, 20000, 20000).Iy, 3);
  EXPECT_EQ(InterpolationFactorsFor(10, 10, 0, 0, 20000).Ix, 1);
}

TEST(CutGeometry, InterpolatedColumnsRepeatTheFirstAndLieBetweenTheirNeighbours) {
  // 100 grid columns at 4 plotted columns each, from the grid's start.
  PlottedColumns columns(0, 4, 100);
  struct Expected {
    int32_t source;
    float fraction;
  };
  const Expected expected[] = {{1, -0.5F}, {1, -0.25F}, {1, 0}, {1, 0.25F}, {1, 0.5F}, {1, 0.75F}, {2, 0}};
  for (int32_t k = 1; k <= 7; ++k) {
    const PlottedColumn c = columns.Next(k);
    EXPECT_TRUE(c.Drawn);
    EXPECT_EQ(c.Source, expected[k - 1].source) << k;
    EXPECT_FLOAT_EQ(c.Fraction, expected[k - 1].fraction) << k;
    if (k == 1) {
      EXPECT_TRUE(c.NextIsSame) << "the columns before the first repeat it";
    }
  }
  // Without interpolation column k is grid column k; past the grid nothing is drawn.
  PlottedColumns plain(2, 1, 4);
  EXPECT_EQ(plain.Next(1).Source, 3) << "xs = x0 + dx begins with grid column 3";
  EXPECT_TRUE(plain.Next(2).NextIsSame) << "the grid's last column";
  EXPECT_FALSE(plain.Next(3).Drawn);
}

TEST(CutGeometry, CoordinatesOfTheCutTitlesGetFewerDecimalsAsTheyGrow) {
  struct Case {
    double value;
    int32_t digits, decimals;
  };
  for (const Case& c : {Case{12345, 7, 0}, Case{1500, 6, 1}, Case{150, 6, 2}, Case{15, 6, 3}, Case{1.5, 6, 4},
                        Case{0.01, 6, 5}, Case{-3, 7, 0}, Case{0, 6, 4}}) {
    const LabelNumberFormat f = ChooseLabelNumberFormat(c.value, false);
    EXPECT_EQ(f.Digits, c.digits) << c.value;
    EXPECT_EQ(f.Decimals, c.decimals) << c.value;
  }
  EXPECT_EQ(ChooseLabelNumberFormat(15, true).Decimals, 2);
  EXPECT_EQ(ChooseLabelNumberFormat(12345, true).Decimals, 0);
}

}  // namespace
}  // namespace threed
