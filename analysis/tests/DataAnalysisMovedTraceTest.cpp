// The trace moved in time for the trace-processing window: drawn black at its shift over
// window 1, and drawn inverting afterwards so that drawing the old place again erases it.
#include <QImage>
#include <gtest/gtest.h>

#include "analysis/tests/DataAnalysisFixture.h"

namespace analysis {
namespace {

class DataAnalysisMovedTraceTest : public testsupport::DataAnalysisTest {
 protected:
  static float Zero(int32_t, int32_t) { return 0; }
  // Rows of column x whose pixel is black.
  static std::vector<int> BlackRows(const QImage& image, int x) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
      if ((image.pixel(x, y) & 0xFFFFFF) == 0) rows.push_back(y);
    }
    return rows;
  }
};

TEST_F(DataAnalysisMovedTraceTest, TheMovedTraceIsDrawnAtItsShiftAndItsOldPictureErased) {
  Open(window_.procdata1, {Profile("LINE1.00T", 20, 40, Zero)});
  Mouse.SelectedTraceFirst = 10;
  Mouse.ClickedShift = 10;
  const int x = PixelOf(1, 10, 1).x();
  ASSERT_TRUE(BlackRows(Picture(1), x).empty());
  window_.GenerateMoveTraceAndPlotIt(true);
  const QImage first = Picture(1).copy();
  const std::vector<int> rows = BlackRows(first, x);
  ASSERT_FALSE(rows.empty());
  // A trace of zeros is a line down its column from the shifted start.
  EXPECT_NEAR(rows.front(), PixelOf(1, 10, 11).y(), 1);
  EXPECT_GE(rows.back(), PixelOf(1, 10, 38).y());

  // Drawn again and erased at the same place: the picture is as before.
  Mouse.LastClickedShift = 0;
  Mouse.ClickedShift = 0;
  window_.GenerateMoveTraceAndPlotIt(false);
  EXPECT_EQ(Picture(1), first);
}

}  // namespace
}  // namespace analysis
