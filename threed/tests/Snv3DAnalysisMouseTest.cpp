// The 3D data interpretation window's annotations and mouse work driven through its handlers:
// the axes and colour bar over a cut, the cursor read-out, the large cross, the manual zoom and
// the refusal of the time slice in addition.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QListWidget>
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
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

using testsupport::IndexAt;
using testsupport::RowOfSample;
using testsupport::ScrollPlotRect;

constexpr uint8_t kBlack = 1;

class Snv3DAnalysisMouseTest : public Snv3DWindowTest {
 protected:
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
  for (int y = 0; y < bar.height(); y += 4) colours.push_back(bar.pixel(bar.width() / 4, y));
  std::sort(colours.begin(), colours.end());
  EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 8);
}

TEST_F(Snv3DAnalysisMouseTest, AMoveReadsOutThePositionAndTheAmplitudeOfTheSampleUnderTheCursor) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.ShowAmplitudes->setChecked(true);
  const CutWindowRect r = ScrollPlotRect(window);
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
  const uint8_t before = IndexAt(window, x + 30, y);
  ASSERT_NE(before, kBlack);
  for (int move = 0; move < 2; ++move) window.Image1MouseMove(window.Image1, Qt::NoButton, x, y);
  EXPECT_EQ(IndexAt(window, x + 30, y), kBlack);
  EXPECT_EQ(IndexAt(window, x, y + 30), kBlack);
  for (int move = 0; move < 2; ++move) window.Image1MouseMove(window.Image1, Qt::NoButton, x + 10, y + 10);
  EXPECT_EQ(IndexAt(window, x + 30, y), before);
  EXPECT_EQ(IndexAt(window, x + 30, y + 10), kBlack);
}

TEST_F(Snv3DAnalysisMouseTest, ADraggedRectangleZoomsWindowOneAndOneWithoutWidthEndsTheZoom) {
  TSnv3DAnalysis& window = LoadedWindow();
  const int32_t width = window.Image1->width();
  const int32_t height = window.Image1->height();
  window.ManualZoom1Click();
  window.Image1MouseDown(window.Image1, Qt::LeftButton, 100, 50);
  window.Image1MouseMove(window.Image1, Qt::LeftButton, 200, 100);
  window.Image1MouseMove(window.Image1, Qt::LeftButton, 300, 150);
  window.Image1MouseUp(window.Image1, Qt::LeftButton, 300, 150);
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, static_cast<float>(width) / 200);
  EXPECT_FLOAT_EQ(plot::PlotGlobals.YScale, static_cast<float>(height) / 100);
  EXPECT_FALSE(CutMouse.ZoomArmed);
  EXPECT_FALSE(window.SpeedButton11->isChecked());
  const float xScale = plot::PlotGlobals.XScale;
  window.ManualZoom1Click();
  window.Image1MouseDown(window.Image1, Qt::LeftButton, 100, 50);
  window.Image1MouseUp(window.Image1, Qt::LeftButton, 100, 150);
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, xScale);
  EXPECT_FALSE(CutMouse.ZoomArmed);
}

TEST_F(Snv3DAnalysisMouseTest, TheTimeSliceInAdditionIsRefusedForEnvelopeSlicesOnly) {
  TSnv3DAnalysis& window = LoadedWindow();
  Analysis3D.SlicesFromSecondArray = true;
  window.ShowTimeSliceInAddition->setChecked(true);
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
  const std::string file = RawFile("LINES.DAT", 4, 32, 16);
  prompter_.QueueOpenFiles({file});
  AnswerProcessingDialog(0);
  window.LoadDataClick(window.rohdata1);
  window.SpeedButton3->click();
  window.TrackBar2->setValue(3);
  const CutWindowRect r = ScrollPlotRect(window);
  const int32_t x = (r.Left + r.Right) / 2;
  const uint8_t top = IndexAt(window, x, r.Top + 2);
  const uint8_t bottom = IndexAt(window, x, r.Bottom - 3);
  ASSERT_NE(top, bottom);
  plot::PlotGlobals.FlipYAxis = true;
  window.PlotButtonClick(window.PlotButton);
  const CutWindowRect flipped = ScrollPlotRect(window);
  EXPECT_EQ(IndexAt(window, x, flipped.Top + 2), bottom);
  EXPECT_EQ(IndexAt(window, x, flipped.Bottom - 3), top);
  plot::PlotGlobals.FlipYAxis = false;
}

TEST_F(Snv3DAnalysisMouseTest, TheTimeSliceInAdditionShowsTheCrossingSliceMarkedAtTheCursor) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.ShowTimeSliceInAddition->setChecked(true);
  window.ShowTimeSliceInAdditionClick();
  ASSERT_TRUE(window.Second3DFile->isChecked());
  const int32_t position = window.TrackBar2->value();
  const CutWindowRect r = ScrollPlotRect(window);
  const int32_t x = (r.Left + r.Right) / 2;
  const int32_t y = RowOfSample(r, 20);
  for (int move = 0; move < 2; ++move) window.Image1MouseMove(window.Image1, Qt::NoButton, x + move, y);
  EXPECT_TRUE(window.SpeedButton1->isChecked());
  EXPECT_FALSE(window.SpeedButton3->isChecked());
  EXPECT_TRUE(Analysis3D.XCutsMode);
  EXPECT_EQ(window.TrackBar2->value(), position);
  EXPECT_EQ(CutMouse.CurrentSampleIndex, 20);
  // The "x" in window 2: black pixels around the cursor's place in the slice.
  platform::PaletteSurface& surface = window.Image2->DIBSurface();
  const CutViewState& v = CutView;
  const int32_t px = v.PlotMarginLeft3D + static_cast<int32_t>(std::nearbyint((v.CurrentPointX - v.WindowXMin[2]) /
                                                                                v.WindowUnitsPerPixelX[2]));
  int marks = 0;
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

TEST_F(Snv3DAnalysisMouseTest, ListedPickFilesOfLongDataNamesThatFitNoLineAreReported) {
  TSnv3DAnalysis& window = LoadedWindow();
  struct Case {
    const char* storedName;
    bool reported;
  };
  for (const Case c : {Case{"LONGNAMEDLINE0001.DAT", true}, Case{"SHORT.DAT", false}}) {
    picks::TotalLineGraphRecord set;
    set.LineGraphHeader.CorrDataFileName = c.storedName;
    set.LineGraphValues.resize(1);
    int32_t count = 1;
    bool failed = false;
    platform::CreateFolder(PathOf("LINEDATA"));
    picks::SavePickFile(count, set, failed, "LINE.PCK");
    ASSERT_FALSE(failed) << prompter_.LastMessageText();
    CutMouse.PickFileListFolder = PathOf("LINEDATA");
    CutMouse.PickFileList = {"LINE.PCK"};
    window.Picks1->setChecked(true);
    prompter_.Clear();
    window.PlotButtonClick(window.PlotButton);
    EXPECT_EQ(prompter_.LastMessageText(), c.reported ? "no pickfile fits - maybe the datafilename is too big - only 20 "
                                                        "characters incl file extension allowed"
                                                      : "")
        << c.storedName;
  }
}

TEST_F(Snv3DAnalysisMouseTest, ContinuousPickingSnapsTheCursorToEveryNthTrace) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.SpeedButton2->click();
  window.ShowAmplitudes->setChecked(true);
  window.NthTraceEdit->setValue(5);
  const CutViewState& v = CutView;
  const double trace13 = v.WindowXOrigin[1] + 12 * v.CutIncrementX;
  int32_t x = v.PlotMarginLeft3D + static_cast<int32_t>(std::nearbyint((trace13 - v.WindowXMin[1]) / v.WindowUnitsPerPixelX[1]));
  int32_t y = ScrollPlotRect(window).Top + 20;
  int32_t cell = 0, traceNo = 0;
  double posX = 0, posY = 0;
  float amplitude = 0;
  window.ReadCursorPosition(x, y, 1, cell, posX, posY, amplitude, traceNo, true);
  EXPECT_EQ(traceNo, 10);
  EXPECT_DOUBLE_EQ(posX, v.WindowXOrigin[1] + 9 * v.CutIncrementX);
  window.ReadCursorPosition(x, y, 1, cell, posX, posY, amplitude, traceNo, false);
  EXPECT_EQ(CutMouse.CursorTraceIndex, 13);
}

}  // namespace
}  // namespace threed
