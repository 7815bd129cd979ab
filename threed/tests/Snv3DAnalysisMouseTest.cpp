// The 3D data interpretation window's annotations and mouse work driven through its handlers:
// the axes and colour bar over a cut and their margins, the cursor read-out, the large cross,
// the manual zoom, the cross sections under the cursor and the refusal of the time slice in
// addition.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

using testsupport::IndexAt;
using testsupport::RowOfSample;
using testsupport::ScrollPlotRect;

// The palette index of black, in which the tests look for axes, texts, the cross and markers.
// Indices from 10 up are data colours.
constexpr uint8_t kBlack = 1;

class Snv3DAnalysisMouseTest : public Snv3DWindowTest {
 protected:
  // Three lines of 64 traces with 128 samples. The amplitude is 100 * sample and depends on
  // neither trace nor line, so a vertical cut has the same colour along a row, and sample 40 reads
  // as 4000 wherever the cursor stands. A time slice of this block has a single colour; a test
  // that needs contrast inside a slice must load other data. The axis switches are set before
  // loading so that the first plot already has its margins.
  TSnv3DAnalysis& LoadedWindow() {
    const std::string file = ThreeDFile(std::vector<int32_t>(3, 64), 128,
                                        [](int32_t s, int32_t, int32_t) { return float(100 * s); }, "X", "Y",
                                        "ROHDATA/BLOCK.DAT");
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
    plot::PlotGlobals.View3DSettings.ShowAxis = true;
    plot::PlotGlobals.ShowAxis = true;
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    window.ShowColorBars->setChecked(true);
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    window.TrackBar2->setValue(2);
    return window;
  }
  // Surface rows count from the bottom while the tests count from the top, so y is turned round:
  // at a height of 400, y = 0 reads row 399.
  static uint8_t WorkSurfaceIndexAt(TSnv3DAnalysis& window, int32_t x, int32_t y) {
    platform::PaletteSurface& work = window.WorkSurfaceOf(window.Image1);
    return work.ReadPixel(x, work.Height() - 1 - y);
  }
  // The column to is left out of the count, so a margin can be given as 0 to r.Left without
  // touching the plot itself.
  static int BlackPixelsInRow(TSnv3DAnalysis& window, int y, int from, int to) {
    int n = 0;
    for (int x = from; x < to; ++x) n += IndexAt(window, x, y) == kBlack ? 1 : 0;
    return n;
  }
};

TEST_F(Snv3DAnalysisMouseTest, TheCutShowsItsAxesInTheMarginsAndTheColourBarFillsItsImage) {
  TSnv3DAnalysis& window = LoadedWindow();
  const CutWindowRect r = ScrollPlotRect(window);
  ASSERT_GT(r.Left, 20);
  ASSERT_GT(r.Top, 10);
  // Tick labels and the axis line are black pixels in the left and top margins.
  int marginInk = 0;
  for (int y = r.Top; y < r.Bottom; ++y) marginInk += BlackPixelsInRow(window, y, 0, r.Left);
  EXPECT_GT(marginInk, 50);
  int topInk = 0;
  for (int y = 0; y < r.Top; ++y) topInk += BlackPixelsInRow(window, y, r.Left, r.Right);
  EXPECT_GT(topInk, 50);
  const QImage bar = window.ColorBarsImage->Picture().Image();
  ASSERT_FALSE(bar.isNull());
  EXPECT_EQ(bar.pixelColor(1, 1), QColor(240, 240, 240));
  std::vector<QRgb> colours;
  // Every fourth row is read at a quarter of the width. The colours are sorted first because
  // std::unique drops equal neighbours only; more than eight different ones show that a colour
  // scale was drawn and not a plain area.
  for (int y = 0; y < bar.height(); y += 4) colours.push_back(bar.pixel(bar.width() / 4, y));
  std::sort(colours.begin(), colours.end());
  EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 8);
  // Nothing of the bar's texts is cut at its sides.
  for (const int x : {0, bar.width() - 1}) {
    for (int y = 0; y < bar.height(); ++y) ASSERT_EQ(bar.pixelColor(x, y), QColor(240, 240, 240)) << x << "/" << y;
  }
  // The bar stands right of the picture of the cut and inside the window, where it is seen.
  const QRect place = window.ColorBarsImage->geometry();
  EXPECT_GT(place.left(), window.ScrollBox1->geometry().right());
  EXPECT_LT(place.right(), window.centralWidget()->width());
  // The picture held by the bar's control may be right while the screen shows something else. The
  // grabbed window is therefore compared with it at two heights, after mapTo has turned the bar's
  // coordinates into those of the window.
  const QImage shown = window.grab().toImage();
  for (const int y : {bar.height() / 4, 3 * bar.height() / 4}) {
    const QPoint at = window.ColorBarsImage->mapTo(&window, QPoint(bar.width() / 2, y));
    EXPECT_EQ(shown.pixel(at), bar.pixel(bar.width() / 2, y)) << y;
  }
}

TEST_F(Snv3DAnalysisMouseTest, TheCoresStepDrawsIntoThePictureInThePlacesOfTheCut) {
  TSnv3DAnalysis& window = LoadedWindow();
  // This takes a copy of the frame handed to the drawing step, to be compared after the plot with
  // the state of window 1.
  TSnv3DAnalysis::CutAnnotationFrame seen;
  window.DrawCoresInCut = [&seen](platform::Canvas& canvas, const TSnv3DAnalysis::CutAnnotationFrame& frame) {
    seen = frame;
    canvas.brush.color = platform::clBlack;
    canvas.brush.style = platform::BrushStyle::Solid;
    // The block covers 10 to 20 pixels from the plot's corner in both directions, so the offset 15
    // tested below is well inside it.
    canvas.FillRect({frame.Left + 10, frame.Top + 10, frame.Left + 20, frame.Top + 20});
  };
  window.PlotButtonClick(window.PlotButton);
  const CutViewState& v = CutView;
  EXPECT_EQ(seen.Left, v.PlotMarginLeft3D);
  EXPECT_EQ(seen.Top, plot::PlotGlobals.PlotMarginTop);
  EXPECT_DOUBLE_EQ(seen.Xs, v.WindowXMin[1]);
  EXPECT_DOUBLE_EQ(seen.Ys, v.WindowYMin[1]);
  EXPECT_FLOAT_EQ(seen.Ux, v.WindowUnitsPerPixelX[1]);
  EXPECT_FLOAT_EQ(seen.Uy, v.WindowUnitsPerPixelY[1]);
  EXPECT_EQ(IndexAt(window, seen.Left + 15, seen.Top + 15), kBlack);
  // The large cross restores the picture from the work copy. Anything drawn into the picture alone
  // would be wiped out by the next cursor move.
  EXPECT_EQ(WorkSurfaceIndexAt(window, seen.Left + 15, seen.Top + 15), kBlack) << "also in the work copy";
}

TEST_F(Snv3DAnalysisMouseTest, AMoveReadsOutThePositionAndTheAmplitudeOfTheSampleUnderTheCursor) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.ShowAmplitudes->setChecked(true);
  const CutWindowRect r = ScrollPlotRect(window);
  // The row is worked out from the plot rectangle, so the test does not depend on window size or
  // margins. Sample 40 holds 100 * 40 = 4000, shown with one decimal in a field of eight.
  const int32_t y = RowOfSample(r, 40);
  window.Image1MouseMove(window.Image1, Qt::NoButton, r.Left + 30, y);
  EXPECT_EQ(window.ShowCoordinates->item(0)->text().left(3), QStringLiteral("x: "));
  EXPECT_EQ(window.ShowCoordinates->item(1)->text().left(3), QStringLiteral("y: "));
  EXPECT_EQ(window.ShowCoordinates->item(2)->text().toStdString(), "A: " + shell::FormatFixed(4000, 8, 1));
  EXPECT_EQ(CutMouse.CurrentSampleIndex, 40);
}

TEST_F(Snv3DAnalysisMouseTest, TheLargeCrossRestoresThePictureFromItsWorkCopy) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.LargeCross1->setChecked(true);
  const CutWindowRect r = ScrollPlotRect(window);
  const int32_t x = r.Left + 40;
  const int32_t y = (r.Top + r.Bottom) / 2;
  // The pixel lies 30 columns right of the crossing point, on the horizontal arm. It must not be
  // black beforehand, or the arm could not be told from the picture.
  const uint8_t before = IndexAt(window, x + 30, y);
  ASSERT_NE(before, kBlack);
  for (int move = 0; move < 2; ++move) window.Image1MouseMove(window.Image1, Qt::NoButton, x, y);
  EXPECT_EQ(IndexAt(window, x + 30, y), kBlack);
  EXPECT_EQ(IndexAt(window, x, y + 30), kBlack);
  // The cross moves by 10 pixels both ways. Column x + 30 is clear of the new vertical arm at x +
  // 10, so at the old row y the former colour must be back, while the new horizontal arm runs
  // through y + 10.
  for (int move = 0; move < 2; ++move) window.Image1MouseMove(window.Image1, Qt::NoButton, x + 10, y + 10);
  EXPECT_EQ(IndexAt(window, x + 30, y), before);
  EXPECT_EQ(IndexAt(window, x + 30, y + 10), kBlack);
}

TEST_F(Snv3DAnalysisMouseTest, ADraggedRectangleZoomsWindowOneAndOneWithoutWidthEndsTheZoom) {
  TSnv3DAnalysis& window = LoadedWindow();
  const int32_t width = window.Image1->width();
  const int32_t height = window.Image1->height();
  window.ManualZoom1Click();
  // The drag runs from 100/50 to 300/150, that is 200 by 100 pixels. The scale is the image size
  // divided by the dragged size, so an image 1000 pixels wide would give an XScale of 5. The move
  // halfway must leave no trace in the result.
  window.Image1MouseDown(window.Image1, Qt::LeftButton, 100, 50);
  window.Image1MouseMove(window.Image1, Qt::LeftButton, 200, 100);
  window.Image1MouseMove(window.Image1, Qt::LeftButton, 300, 150);
  window.Image1MouseUp(window.Image1, Qt::LeftButton, 300, 150);
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, static_cast<float>(width) / 200);
  EXPECT_FLOAT_EQ(plot::PlotGlobals.YScale, static_cast<float>(height) / 100);
  EXPECT_FALSE(CutMouse.ZoomArmed);
  EXPECT_FALSE(window.SpeedButton11->isChecked());
  // The second rectangle starts and ends at x = 100. Its width of 0 cannot serve as a divisor: the
  // scale must stay as it was, and the zoom must still be disarmed so that the next click is an
  // ordinary one.
  const float xScale = plot::PlotGlobals.XScale;
  window.ManualZoom1Click();
  window.Image1MouseDown(window.Image1, Qt::LeftButton, 100, 50);
  window.Image1MouseUp(window.Image1, Qt::LeftButton, 100, 150);
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, xScale);
  EXPECT_FALSE(CutMouse.ZoomArmed);
}

TEST_F(Snv3DAnalysisMouseTest, TheTimeSliceInAdditionIsRefusedForEnvelopeSlicesOnly) {
  TSnv3DAnalysis& window = LoadedWindow();
  // The flag is set directly, in place of a run of the processing dialog with that option.
  Analysis3D.SlicesFromSecondArray = true;
  window.ShowTimeSliceInAddition->setChecked(true);
  // Messages from loading are dropped, so the text read below belongs to the handler call.
  prompter_.Clear();
  window.ShowTimeSliceInAdditionClick();
  EXPECT_FALSE(window.ShowTimeSliceInAddition->isChecked());
  EXPECT_EQ(prompter_.LastMessageText(),
            "option not available if the option envelope timeslice only has been chosen within the "
            "Snv3DProcessingForm menu");
}

}  // namespace
}  // namespace threed

namespace threed {
namespace {

TEST_F(Snv3DAnalysisMouseTest, AFlippedSliceIsMirroredTopToBottom) {
  TSnv3DAnalysis& window = LoadedWindow();
  (void)window;
  // A second file replaces the block of LoadedWindow, whose slices have one colour throughout and
  // would look the same when mirrored.
  const std::string file = RawFile("LINES.DAT", 4, 32, 16);
  prompter_.QueueOpenFiles({file});
  AnswerProcessingDialog(0);
  window.LoadDataClick(window.rohdata1);
  window.SpeedButton3->click();
  window.TrackBar2->setValue(3);
  const CutWindowRect r = ScrollPlotRect(window);
  const int32_t x = (r.Left + r.Right) / 2;
  // Both rows lie the same distance inside the plot, with Bottom counted as the first row below
  // it, so mirroring swaps exactly these two. Row 2 of a plot 100 rows high pairs with row 97.
  const uint8_t top = IndexAt(window, x, r.Top + 2);
  const uint8_t bottom = IndexAt(window, x, r.Bottom - 3);
  // With equal colours the swap below would prove nothing, so the test stops here in that case.
  ASSERT_NE(top, bottom);
  plot::PlotGlobals.FlipYAxis = true;
  window.PlotButtonClick(window.PlotButton);
  // The rectangle is read again because a replot may place the plot anew.
  const CutWindowRect flipped = ScrollPlotRect(window);
  EXPECT_EQ(IndexAt(window, x, flipped.Top + 2), bottom);
  EXPECT_EQ(IndexAt(window, x, flipped.Bottom - 3), top);
  // PlotGlobals is shared state that outlives this test body, so the flag is taken back.
  plot::PlotGlobals.FlipYAxis = false;
}

TEST_F(Snv3DAnalysisMouseTest, TheTimeSliceInAdditionShowsTheCrossingSliceMarkedAtTheCursor) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.ShowTimeSliceInAddition->setChecked(true);
  window.ShowTimeSliceInAdditionClick();
  ASSERT_TRUE(window.Second3DFile->isChecked());
  // The slider position is kept to show that drawing the slice in window 2 leaves the cut of
  // window 1 where it was.
  const int32_t position = window.TrackBar2->value();
  const CutWindowRect r = ScrollPlotRect(window);
  const int32_t x = (r.Left + r.Right) / 2;
  const int32_t y = RowOfSample(r, 20);
  // The two moves differ by one pixel in x, so the second is a real change of place and not a
  // repeat.
  for (int move = 0; move < 2; ++move) window.Image1MouseMove(window.Image1, Qt::NoButton, x + move, y);
  EXPECT_TRUE(window.SpeedButton1->isChecked());
  EXPECT_FALSE(window.SpeedButton3->isChecked());
  EXPECT_TRUE(Analysis3D.XCutsMode);
  EXPECT_EQ(window.TrackBar2->value(), position);
  EXPECT_EQ(CutMouse.CurrentSampleIndex, 20);
  // The "x" in window 2: black pixels around the cursor's place in the slice.
  platform::PaletteSurface& surface = window.Image2->DIBSurface();
  const CutViewState& v = CutView;
  // The column of the mark is the left margin plus the cursor's distance from the start of window
  // 2 in pixels. With a margin of 60, a distance of 5 and 0.1 units per pixel this is 60 + 50 =
  // 110.
  const int32_t px = v.PlotMarginLeft3D + static_cast<int32_t>(std::nearbyint((v.CurrentPointX - v.WindowXMin[2]) /
                                                                                v.WindowUnitsPerPixelX[2]));
  int marks = 0;
  // The column is known to a few pixels, so 6 to either side are searched. The row is not worked
  // out here; 200 rows above and below the middle are covered instead.
  for (int dx = -6; dx <= 6; ++dx) {
    for (int dy = -200; dy <= 200; ++dy) {
      const int yy = plot::PlotGlobals.PlotMarginTop + (surface.Height() / 2) + dy;
      marks += surface.ReadPixel(px + dx, surface.Height() - 1 - yy) == kBlack ? 1 : 0;
    }
  }
  EXPECT_GT(marks, 2);
}

}  // namespace
}  // namespace threed

namespace threed {
namespace {

TEST_F(Snv3DAnalysisMouseTest, OverASliceTheSecondWindowShowsBothCutsOfTheCursorAndUntickingClosesIt) {
  TSnv3DAnalysis& window = LoadedWindow();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Both layouts run through the same steps. A point of a time slice has a trace and a line, so
  // two cuts pass through it, and the split decides whether the second stands beside or below the
  // first.
  for (const bool split : {false, true}) {
    g.HorizontalSplit = split;
    window.ShowTimeSliceInAddition->setChecked(true);
    window.ShowTimeSliceInAdditionClick();
    ASSERT_TRUE(window.Second3DFile->isChecked());
    window.SpeedButton3->click();
    window.TrackBar2->setValue(40);
    const CutWindowRect r = ScrollPlotRect(window);
    for (int move = 0; move < 2; ++move) {
      window.Image1MouseMove(window.Image1, Qt::NoButton, (r.Left + r.Right) / 2 + move, (r.Top + r.Bottom) / 2);
    }
    // Drawing two other cut directions in window 2 must not leave its mark on the view of window
    // 1: buttons, modes and slider still describe slice 40.
    EXPECT_TRUE(window.SpeedButton3->isChecked()) << split;
    EXPECT_TRUE(Analysis3D.SlicesMode);
    EXPECT_TRUE(Analysis3D.ScrollMode);
    EXPECT_EQ(window.TrackBar2->value(), 40);
    // Cell 1 of window 2 is the y-cut and cell 2 the x-cut. They are read after the moves because
    // the moves lay them out.
    const CutWindowRect& yCut = CutView.WindowRects[1];
    const CutWindowRect& xCut = CutView.WindowRects[2];
    if (split) {
      EXPECT_GT(xCut.Top, yCut.Bottom) << "the x-cut below";
    } else {
      EXPECT_GT(xCut.Left, yCut.Right) << "the x-cut on the right";
      EXPECT_EQ(xCut.Top, yCut.Top);
    }
    platform::PaletteSurface& second = window.Image2->DIBSurface();
    for (const CutWindowRect* cell : {&yCut, &xCut}) {
      const int32_t x = (cell->Left + cell->Right) / 2;
      const int32_t y = (cell->Top + cell->Bottom) / 2;
      // An index of 10 or more in the middle of the cell is a data colour, so the cell holds a
      // picture and not just its background.
      EXPECT_GE(second.ReadPixel(x, second.Height() - 1 - y), 10) << "a drawn cut, split " << split;
    }
    // The view goes back to the one the test began with, so the second round starts under the same
    // conditions as the first.
    window.SpeedButton1->click();
    window.ShowTimeSliceInAddition->setChecked(false);
    window.ShowTimeSliceInAdditionClick();
    EXPECT_FALSE(window.Second3DFile->isChecked());
  }
  g.HorizontalSplit = false;
}

TEST_F(Snv3DAnalysisMouseTest, AZoomOverSeveralLinesReleasedInAnotherCellTakesTheStartCellsFractionsForEveryCell) {
  // Both files are made with the same dimensions, so the two cells show the same range and one set
  // of expected limits serves for both.
  const std::vector<std::string> lines{RawFile("L1.DAT", 1, 40, 32), RawFile("L2.DAT", 1, 40, 32)};
  TSnv3DAnalysis& window = Window();
  window.resize(1200, 720);
  window.show();
  prompter_.QueueOpenFiles(lines);
  window.LoadDataClick(window.rohdata3);
  window.SpeedButton4Click(window.SpeedButton4);
  window.PlotButtonClick(window.PlotButton);
  ASSERT_TRUE(Analysis3D.WindowsMode);
  const CutViewState& v = CutView;
  // The rectangles and limits are copied before the zoom. v refers to the live state, whose limits
  // the zoom overwrites.
  const CutWindowRect first = v.WindowRects[1];
  const CutWindowRect second = v.WindowRects[2];
  ASSERT_LT(first.Left, first.Right);
  ASSERT_LT(second.Left, second.Right);
  const double fullMin = v.WindowXMin[1];
  const double fullExtent = v.WindowXMax[1] - v.WindowXMin[1];
  window.ManualZoom1Click();
  // The start point is a quarter into the first cell in both directions: in a cell 400 pixels wide
  // this is 100 pixels from its left edge.
  const int32_t x = first.Left + (first.Right - first.Left) / 4;
  const int32_t y = first.Top + (first.Bottom - first.Top) / 4;
  window.Image1MouseDown(window.Image1, Qt::LeftButton, x, y);
  window.Image1MouseMove(window.Image1, Qt::LeftButton, (second.Left + second.Right) / 2, (second.Top + second.Bottom) / 2);
  window.Image1MouseUp(window.Image1, Qt::LeftButton, (second.Left + second.Right) / 2, (second.Top + second.Bottom) / 2);
  // Whole pixels make the quarter inexact, hence the tolerance. The release lies beyond the first
  // cell, so the end fractions are held at 1, the cell's far edge, and not measured in the second
  // cell.
  EXPECT_NEAR(v.ZoomXStart, 0.25, 0.03);
  EXPECT_NEAR(v.ZoomYStart, 0.25, 0.03);
  EXPECT_FLOAT_EQ(v.ZoomXEnd, 1);
  EXPECT_FLOAT_EQ(v.ZoomYEnd, 1);
  for (const size_t cell : {1U, 2U}) {
    // The fractions of the start cell apply to each cell's own range. A range of 0 to 10 with a
    // start of 0.25 becomes 2.5 to 10, also in the cell where the button was released.
    EXPECT_NEAR(v.WindowXMin[cell], fullMin + v.ZoomXStart * fullExtent, 1e-4) << cell;
    EXPECT_NEAR(v.WindowXMax[cell], fullMin + fullExtent, 1e-4) << cell;
  }
}

TEST_F(Snv3DAnalysisMouseTest, ListedPickFilesOfLongDataNamesThatFitNoLineAreReported) {
  TSnv3DAnalysis& window = LoadedWindow();
  struct Case {
    const char* storedName;
    bool reported;
  };
  // Neither name is that of the loaded BLOCK.DAT, so no pick file fits in either case. The
  // difference is the length: the first name has 21 characters, one more than the 20 allowed, the
  // second has 9. The message must appear for the first alone.
  for (const Case c : {Case{"LONGNAMEDLINE0001.DAT", true}, Case{"SHORT.DAT", false}}) {
    picks::TotalLineGraphRecord set;
    set.LineGraphHeader.CorrDataFileName = c.storedName;
    set.LineGraphValues.resize(1);
    int32_t count = 1;
    bool failed = false;
    // The folder must exist before the pick file is saved into it.
    platform::CreateFolder(PathOf("LINEDATA"));
    picks::SavePickFile(count, set, failed, "LINE.PCK");
    ASSERT_FALSE(failed) << prompter_.LastMessageText();
    CutMouse.PickFileListFolder = PathOf("LINEDATA");
    CutMouse.PickFileList = {"LINE.PCK"};
    window.Picks1->setChecked(true);
    // Clearing here leaves the replot as the sole source of the message that is compared.
    prompter_.Clear();
    window.PlotButtonClick(window.PlotButton);
    EXPECT_EQ(prompter_.LastMessageText(), c.reported ? "no pickfile fits - maybe the datafilename is too big - only 20 "
                                                        "characters incl file extension allowed"
                                                      : "")
        << c.storedName;
  }
}

TEST_F(Snv3DAnalysisMouseTest, TheCommentMarkersOfA2DLineAreWrittenAtTheTopOfThePlot) {
  folder_.Write("COMMENT.FIL", "bridge\r\n");
  const std::string line = PathOf("ROHDATA/LINE1.DAT");
  ASSERT_TRUE(shell::testprofile::WriteSyntheticProfile(
      line, {40, 64, 3, 0.5F, 1.0F, 0.0}, [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
        // Trace 20 is the one trace given a marker, so the text can be looked for around it. The
        // sample array is filled from index 1 to 64, since its samples count from 1.
        if (t == 20) header.Marker = 101;
        for (int32_t i = 1; i <= 64; ++i) samples[static_cast<size_t>(i)] = float(10 * i);
      }));
  plot::PlotGlobals.View3DSettings.ShowAxis = true;
  plot::PlotGlobals.ShowAxis = true;
  plot::PlotOptionControls.Exists = true;  // the plot options dialog made
  plot::PlotOptionControls.ShowCommentMarker.Checked = true;
  TSnv3DAnalysis& window = Window();
  window.resize(1200, 720);
  window.show();
  prompter_.QueueOpenFiles({line});
  window.LoadDataClick(window.rohdata3);
  const CutViewState& v = CutView;
  // The palette indices of the text band below the top of the plot, around trace 20.
  const auto bandAtTrace20 = [&] {
    const CutWindowRect r = ScrollPlotRect(window);
    // Traces count from 1, so trace 20 lies 19 increments after the origin. The band reaches 25
    // pixels to either side and 14 rows down, 51 * 14 = 714 pixels, and is read in the same order
    // each time so that two bands can be compared place by place.
    const double distance = v.WindowXOrigin[1] + 19 * v.CutIncrementX;
    const int32_t x = r.Left + static_cast<int32_t>(std::nearbyint((distance - v.WindowXMin[1]) / v.WindowUnitsPerPixelX[1]));
    std::vector<uint8_t> band;
    for (int32_t y = r.Top; y < r.Top + 14; ++y) {
      for (int32_t dx = -25; dx <= 25; ++dx) band.push_back(IndexAt(window, x + dx, y));
    }
    return band;
  };
  int coreCalls = 0;
  window.DrawCoresInCut = [&coreCalls](platform::Canvas&, const TSnv3DAnalysis::CutAnnotationFrame&) { ++coreCalls; };
  // The first plot without markers gives the background. The text lies over coloured data and is
  // therefore found by what changes, not by its colour alone.
  plot::PlotGlobals.ShowMarker = false;
  window.PlotButtonClick(window.PlotButton);
  EXPECT_EQ(coreCalls, 0) << "no cores over a 2D line";
  // This makes sure that the line's 40 traces are the ones plotted before the position of trace 20
  // is derived from them.
  ASSERT_EQ(v.CutPointsX, 40);
  const std::vector<uint8_t> without = bandAtTrace20();
  plot::PlotGlobals.ShowMarker = true;
  window.PlotButtonClick(window.PlotButton);
  const std::vector<uint8_t> with = bandAtTrace20();
  int changed = 0;
  int black = 0;
  for (size_t i = 0; i < with.size(); ++i) {
    changed += with[i] != without[i] ? 1 : 0;
    black += with[i] == kBlack ? 1 : 0;
  }
  EXPECT_GT(changed, 40) << "the comment text";
  EXPECT_GT(black, 3);
  // The switch belongs to the shared plot state and is set back for whatever runs next.
  plot::PlotGlobals.ShowMarker = false;
}

TEST_F(Snv3DAnalysisMouseTest, ContinuousPickingSnapsTheCursorToEveryNthTrace) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedButton2->click();
  window.ShowAmplitudes->setChecked(true);
  window.NthTraceEdit->setValue(5);
  const CutViewState& v = CutView;
  // Trace 13 lies 12 increments after the origin. The distance is then turned into a pixel column
  // of window 1, as the mouse would deliver it.
  const double trace13 = v.WindowXOrigin[1] + 12 * v.CutIncrementX;
  int32_t x = v.PlotMarginLeft3D + static_cast<int32_t>(std::nearbyint((trace13 - v.WindowXMin[1]) / v.WindowUnitsPerPixelX[1]));
  int32_t y = ScrollPlotRect(window).Top + 20;
  int32_t cell = 0, traceNo = 0;
  double posX = 0, posY = 0;
  float amplitude = 0;
  // The last argument turns the snapping on. With a step of 5 the cursor at trace 13 goes down to
  // 10, although 15 would be nearer, and the position follows: 10 is 9 increments after the
  // origin.
  window.ReadCursorPosition(x, y, 1, cell, posX, posY, amplitude, traceNo, true);
  EXPECT_EQ(traceNo, 10);
  EXPECT_DOUBLE_EQ(posX, v.WindowXOrigin[1] + 9 * v.CutIncrementX);
  // The same column without snapping still gives trace 13, which also confirms that x was worked
  // out correctly.
  window.ReadCursorPosition(x, y, 1, cell, posX, posY, amplitude, traceNo, false);
  EXPECT_EQ(CutMouse.CursorTraceIndex, 13);
}

}  // namespace
}  // namespace threed

namespace threed {
namespace {

// The index at the middle of a cell of window 2.
uint8_t Window2IndexAt(TSnv3DAnalysis& window, const CutWindowRect& cell) {
  // The middle of a cell is well away from axes and frame, so its index tells a drawn cut from an
  // empty cell. The row is turned round because surface rows count from the bottom.
  platform::PaletteSurface& second = window.Image2->DIBSurface();
  return second.ReadPixel((cell.Left + cell.Right) / 2, second.Height() - 1 - (cell.Top + cell.Bottom) / 2);
}

TEST_F(Snv3DAnalysisMouseTest, SnapshotsOnYCutsShowTheXCutAndTheSliceSideBySide) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.ShowTimeSliceInAddition->setChecked(true);
  window.ShowTimeSliceInAdditionClick();
  window.SpeedButton2->click();
  // The sorting type is put into the file header after loading, so ordinary test data takes the
  // path for snapshots.
  shell::FileHeader.SortingType = "FD-Snapshots";
  const CutWindowRect r = ScrollPlotRect(window);
  for (int move = 0; move < 2; ++move) {
    window.Image1MouseMove(window.Image1, Qt::NoButton, (r.Left + r.Right) / 2 + move, (r.Top + r.Bottom) / 2);
  }
  EXPECT_TRUE(window.SpeedButton2->isChecked()) << "the view buttons stay";
  EXPECT_TRUE(Analysis3D.YCutsMode);
  // Here cell 1 holds the x-cut and cell 2 the slice, unlike the view over a slice, where the
  // x-cut is in cell 2.
  const CutWindowRect& xCut = CutView.WindowRects[1];
  const CutWindowRect& slice = CutView.WindowRects[2];
  ASSERT_LT(xCut.Left, xCut.Right);
  EXPECT_GT(slice.Left, xCut.Right) << "two cells side by side";
  EXPECT_GE(Window2IndexAt(window, xCut), 10) << "the x-cut is drawn";
  EXPECT_GE(Window2IndexAt(window, slice), 10) << "the slice is drawn";
}

TEST_F(Snv3DAnalysisMouseTest, ACursorBeforeTheFirstGridPointLeavesItsCellOfTheSecondWindowEmpty) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.ShowTimeSliceInAddition->setChecked(true);
  window.ShowTimeSliceInAdditionClick();
  window.SpeedButton3->click();
  // The slice shown from four traces before the first one; the cursor at its left edge, in the
  // middle of the lines.
  const double firstX = CutView.WindowXMin[1];
  for (int move = 0; move < 2; ++move) {
    // The start is always derived from the saved firstX. Taking it from the current value would
    // shift the view by 8 traces in the second round.
    CutView.WindowXMin[1] = firstX - 4 * CutView.CutIncrementX;
    window.Replot3DWindows(0, false, window.Image1, Primary3DData, 1);
    // The replot must come first: the rectangle and the cursor's place are valid for the picture
    // drawn with the shifted start. One or two pixels from its left edge the cursor is still
    // before trace 1.
    const CutWindowRect r = ScrollPlotRect(window);
    window.Image1MouseMove(window.Image1, Qt::NoButton, r.Left + 1 + move, (r.Top + r.Bottom) / 2);
  }
  // These two conditions make the case: no trace under the cursor but a valid line. The y-cut
  // needs the line and can be drawn, the x-cut needs the trace and cannot.
  ASSERT_LE(CutMouse.CursorTraceIndex, 0);
  ASSERT_GE(CutMouse.CursorLineIndex, 1);
  const CutWindowRect& yCut = CutView.WindowRects[1];
  const CutWindowRect& xCut = CutView.WindowRects[2];
  // The cell must have been laid out, so that the 0 found below means an empty cell and not a
  // missing one.
  ASSERT_LT(xCut.Left, xCut.Right);
  EXPECT_GE(Window2IndexAt(window, yCut), 10) << "the line's y-cut is drawn";
  EXPECT_EQ(Window2IndexAt(window, xCut), 0) << "no trace, no x-cut";
}

TEST_F(Snv3DAnalysisMouseTest, TheAxisMarginGrowsForStartsOfTenThousandAndOfAMillion) {
  TSnv3DAnalysis& window = LoadedWindow();
  // The cut drawn with its vertical axis starting at y0.
  const auto marginFor = [&window](double y0) {
    // The margin is worked out during a replot from the start of the vertical axis, so the start
    // is set first and the margin read afterwards.
    CutView.WindowYOrigin[1] = y0;
    window.Replot3DWindows(0, false, window.Image1, Primary3DData, 1);
    return CutView.PlotMarginLeft3D;
  };
  const int32_t small = marginFor(0);
  const int32_t wide = marginFor(10000);
  const int32_t wider = marginFor(1000000);
  EXPECT_GT(wide, small);
  // From 10000 to 1000000 the number gains two digits, so both steps must widen the margin by the
  // same amount.
  EXPECT_EQ(wider - wide, wide - small) << "two more digits each time";
  struct MarginCase {
    double Y0;
    int32_t Expected;
  };
  // The cases stand at the edges of the steps: 9999.9 is still small and 999999 still in the
  // middle step. The size counts without its sign, so -10000 and -1000000 widen like their
  // positive counterparts. Above a million the margin grows no further, as 5e7 shows.
  for (const MarginCase& c : {MarginCase{9999.9, small}, MarginCase{-10000, wide}, MarginCase{999999, wide},
                              MarginCase{-1000000, wider}, MarginCase{5e7, wider}}) {
    EXPECT_EQ(marginFor(c.Y0), c.Expected) << c.Y0;
  }
}

}  // namespace
}  // namespace threed
