#include "plot/PointPictureInterpolation.h"

#include <gtest/gtest.h>

#include <vector>

#include "plot/PlotState.h"
#include "plot/tests/SectionWindowFixture.h"

namespace plot {
namespace {

// A raw picture of one row (or one column) of cells.
platform::PaletteSurface InterpolationCells(const std::vector<uint8_t>& values, bool column) {
  const int n = static_cast<int>(values.size());
  platform::PaletteSurface s(column ? 1 : n, column ? n : 1);
  for (int i = 0; i < n; ++i) {
    if (column) {
      s.SetPixel(0, n - 1 - i, values[static_cast<size_t>(i)]);  // from the top
    } else {
      s.SetPixel(i, 0, values[static_cast<size_t>(i)]);
    }
  }
  return s;
}

std::vector<int> InterpolatedLine(const platform::PaletteSurface& s, bool column) {
  std::vector<int> v;
  const int n = column ? s.Height() : s.Width();
  for (int i = 0; i < n; ++i) v.push_back(column ? s.ReadPixel(0, s.Height() - 1 - i) : s.ReadPixel(i, 0));
  return v;
}

TEST(PointPictureInterpolation, ValuesRunLinearlyBetweenCellCentresInBothDirections) {
  struct Case {
    std::vector<uint8_t> cells;
    int stretch;
    bool keepEdges;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {{20, 60}, 4, false, {20, 20, 20, 30, 40, 50, 60, 60}},
      {{20, 60, 20}, 2, false, {20, 20, 40, 60, 40, 20}},
      {{20, 61}, 3, false, {20, 20, 34, 47, 61, 61}},  // 20 + Round(41 / 3), 20 + Round(82 / 3)
      {{10, 60}, 4, false, {10, 10, 10, 22, 35, 48, 60, 60}},  // 12.5 rounds to 12, 37.5 to 38
      // "no interp.f.min.color": a sharp edge halfway between the centres.
      {{10, 60}, 4, true, {10, 10, 10, 10, 60, 60, 60, 60}},
      {{60, 10, 60}, 2, true, {60, 60, 10, 10, 60, 60}},
      {{20, 60}, 1, false, {20, 60}},
  };
  for (const Case& c : cases) {
    for (bool column : {false, true}) {
      platform::PaletteSurface out;
      const platform::PaletteSurface raw = InterpolationCells(c.cells, column);
      InterpolatePointPicture(raw, out, column ? 1 : c.stretch, column ? c.stretch : 1, c.keepEdges);
      EXPECT_EQ(InterpolatedLine(out, column), c.expected) << "stretch " << c.stretch << (column ? " down" : " across");
    }
  }
}

TEST(PointPictureInterpolation, DownFirstThenAcross) {
  // 2 x 2 cells: top 20 40, bottom 60 80; the enlarged centre pixel of the four lies between all.
  platform::PaletteSurface raw(2, 2);
  raw.SetPixel(0, 1, 20);
  raw.SetPixel(1, 1, 40);
  raw.SetPixel(0, 0, 60);
  raw.SetPixel(1, 0, 80);
  platform::PaletteSurface out;
  InterpolatePointPicture(raw, out, 2, 2, false);
  ASSERT_EQ(out.Width(), 4);
  ASSERT_EQ(out.Height(), 4);
  const auto top = [&](int x, int y) { return out.ReadPixel(x, out.Height() - 1 - y); };
  EXPECT_EQ(top(0, 0), 20);
  EXPECT_EQ(top(1, 1), 20);
  EXPECT_EQ(top(2, 1), 30);
  EXPECT_EQ(top(1, 2), 40);
  EXPECT_EQ(top(2, 2), 50);
  EXPECT_EQ(top(3, 3), 80);
}

class AutoInterpolationPlotTest : public testsupport::SectionWindowTest {};

TEST_F(AutoInterpolationPlotTest, SmallPointPicturesAreEnlargedToTheRegion) {
  PlotGlobals.AutoInterpolation = true;
  // 4 traces of 3 samples on 80 x 60: 20 x 20 pixels per cell.
  const std::string file = WriteProfile(4, 3, [](int32_t t, int32_t s) {
    return testsupport::AmplitudeOfIndex(t == 2 ? 80 : 40 + 0 * s);
  });
  SetRange(1, -0.5F, 3.5F, 0, 3);
  Plot(Request(file));
  EXPECT_EQ(state_.StretchX, 20);
  EXPECT_EQ(state_.StretchY, 20);
  EXPECT_EQ(paintBox_.Width(), 80);
  EXPECT_EQ(paintBox_.Height(), 60);
  EXPECT_EQ(Red(image_, 10, 30), 50);  // centre of trace 1
  EXPECT_EQ(Red(image_, 30, 30), 90);  // centre of trace 2
  EXPECT_EQ(Red(image_, 20, 30), 70);  // half way
}

TEST_F(AutoInterpolationPlotTest, PicturesTallerThanTenThousandRowsInterpolateToTheBottom) {
  PlotGlobals.AutoInterpolation = true;
  image_.SetSize(20, 10050);
  // Two traces of three samples: colours 30, 60, 90 down the trace.
  const std::string file = WriteProfile(2, 3, [](int32_t, int32_t s) { return testsupport::AmplitudeOfIndex(30 * s); });
  SetRange(1, -0.5F, 1.5F, 0, 3);
  Plot(Request(file));
  EXPECT_EQ(state_.StretchY, 3350);
  ASSERT_EQ(paintBox_.Height(), 10050);
  const int centre2 = 3350 + 1675;  // centre of the second cell
  EXPECT_EQ(Red(image_, 5, 0), 40);
  EXPECT_EQ(Red(image_, 5, centre2), 70);
  EXPECT_EQ(Red(image_, 5, centre2 + 1675), 85);  // half way to the third cell
  EXPECT_EQ(Red(image_, 5, 10049), 100);
  EXPECT_EQ(Red(image_, 15, 10049), 100);
}

TEST_F(AutoInterpolationPlotTest, NoInterpolationAtTheMinimumColourGivesASharpEdge) {
  PlotGlobals.AutoInterpolation = true;
  PlotOptionControls.Exists = true;
  PlotOptionControls.IgnoreMinColorForAutointerpolation.Checked = true;
  PlotOptionControls.UseBackgroundColorFor0Value.Checked = true;
  // Trace 2 lies beyond the file: its cells keep entry 10.
  const std::string file = WriteProfile(1, 3, [](int32_t, int32_t) { return testsupport::AmplitudeOfIndex(80); });
  SetRange(1, -0.5F, 1.5F, 0, 3);
  image_.SetSize(80, 60);
  Plot(Request(file));
  EXPECT_EQ(state_.StretchX, 40);
  EXPECT_EQ(Red(image_, 39, 30), 90);
  EXPECT_EQ(Red(image_, 40, 30), 10);
}

}  // namespace
}  // namespace plot
