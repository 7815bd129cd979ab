// The 3D data interpretation window's views driven through its handlers: a loaded block drawn
// cut by cut with the track bar, the windows view, the view controls and their typed numbers,
// the reset through the plot options and the cut pictures' pixels.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

using testsupport::IndexAt;
using testsupport::RowOfSample;
using testsupport::ScrollPlotRect;
using testsupport::SurfaceIndexOf;

// Fixture for tests that look at drawn pictures. LoadedWindow brings a block of known values into
// a window of fixed size; the tests then operate the controls and compare the surface's palette
// indexes with those computed from the sample values.
class Snv3DAnalysisViewTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
  }
  // The block of `traces` traces in each of `lines` lines along x whose sample s holds 100 s,
  // loaded through "&rawdata" into the shown window.
  TSnv3DAnalysis& LoadedWindow(int32_t lines = 3, int32_t traces = 64, uint16_t samples = 128) {
    // Values depend on the sample alone, so a picture row has one expected colour across the whole
    // cut: sample 1 holds 100 and sample 128 holds 12800.
    const std::string file = ThreeDFile(std::vector<int32_t>(static_cast<size_t>(lines), traces), samples,
                                        [](int32_t s, int32_t, int32_t) { return float(100 * s); }, "X", "Y",
                                        "ROHDATA/BLOCK.DAT");
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    // File and dialog answer are queued first, because LoadDataClick asks for both before it
    // returns.
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    return window;
  }
};

TEST_F(Snv3DAnalysisViewTest, ALoadedBlockShowsItsCutsAndTheTrackBarDrawsTheColoursOfTheSamples) {
  TSnv3DAnalysis& window = LoadedWindow();
  ASSERT_TRUE(Analysis3D.Primary3DFileLoaded);
  // The lines run along x with 64 traces, so there is one x-cut per trace, with 3 points across
  // the lines and 128 samples down.
  EXPECT_EQ(CutView.CutCount, 64) << "x-cuts across lines along x";
  EXPECT_EQ(CutView.CutPointsX, 3);
  EXPECT_EQ(CutView.CutPointsY, 128);
  // Moving the slider is enough to draw the cut; no handler is called by hand.
  window.TrackBar2->setValue(2);
  EXPECT_EQ(CutView.PreviousTrackPosition, 2);
  // Cut 1 lies at 0, so cut 2 lies one trace increment of 0.25 further.
  EXPECT_EQ(window.ScrollMemo->toPlainText().split('\n').front().toStdString(), "2. actual x-line at: 0.25000");
  const CutWindowRect r = ScrollPlotRect(window);
  ASSERT_GT(r.Right - r.Left, 100);
  // With more than 128 picture rows, different samples can fall on different rows.
  ASSERT_GT(r.Bottom - r.Top, 128);
  const QImage shown = window.Image1->grab().toImage();
  const platform::PaletteTable& palette = window.Image1->DIBSurface().Palette();
  for (const int32_t c : {1, 2, 3}) {
    // Aims at the middle of column c of three: in a plot 300 pixels wide that is 50, 150 and 250
    // from the left edge.
    const int32_t x = r.Left + (2 * c - 1) * (r.Right - r.Left) / 6;
    for (const int32_t s : {1, 40, 90, 128}) {
      const int32_t y = RowOfSample(r, s);
      const int32_t index = SurfaceIndexOf(100.0F * s);
      EXPECT_EQ(IndexAt(window, x, y), index) << "column " << c << " sample " << s;
      // The index on the surface is translated through the palette as well, so the test covers the
      // stored picture and the colour shown on the screen.
      const platform::PaletteEntry entry = palette[static_cast<size_t>(index)];
      EXPECT_EQ(shown.pixelColor(x, y), QColor(entry.red, entry.green, entry.blue)) << c << "/" << s;
    }
  }
  EXPECT_EQ(IndexAt(window, r.Left - 2, r.Top + 5), 0) << "the margin stays white";
  // Guards the loop above: the first and the last sample must have different colours, or a picture
  // in one colour would pass.
  EXPECT_NE(SurfaceIndexOf(100), SurfaceIndexOf(12800));
}

TEST_F(Snv3DAnalysisViewTest, TheWindowsViewShowsTheLinesSideBySideAndFitsTheSmallestScreen) {
  TSnv3DAnalysis& window = LoadedWindow();
  // Switches to y-cuts, of which the block has one per line.
  window.SpeedButton2Click(window.SpeedButton2);
  EXPECT_EQ(CutView.CutCount, 3) << "y-cuts are the lines";
  window.SpeedButton4Click(window.SpeedButton4);
  EXPECT_TRUE(Analysis3D.WindowsMode);
  EXPECT_EQ(CutView.WindowCount, 3);
  EXPECT_FALSE(plot::PlotGlobals.PixelsPerTrace);
  // Three columns in one row, which the comparison of left and right edges below relies on.
  window.WindowCombinations->setCurrentText(QStringLiteral("3/1"));
  window.PlotButtonClick(window.PlotButton);
  const auto& rects = CutView.WindowRects;
  const int32_t sample = SurfaceIndexOf(100.0F * 64);
  for (int32_t w = 1; w <= 3; ++w) {
    // Window rectangles are counted from 1; entry 4 is the first one not used by three windows.
    const CutWindowRect& r = rects[static_cast<size_t>(w)];
    ASSERT_LT(r.Left, r.Right) << w;
    if (w > 1) {
      EXPECT_GE(r.Left, rects[static_cast<size_t>(w - 1)].Right) << "side by side";
    }
    const int32_t x = (r.Left + r.Right) / 2;
    bool found = false;
    // Searches down the middle column of the window until the colour of sample 64 turns up, so the
    // exact row is left open.
    for (int32_t y = r.Top; y < r.Bottom && !found; ++y) found = IndexAt(window, x, y) == sample;
    EXPECT_TRUE(found) << "window " << w << " shows the samples";
  }
  EXPECT_EQ(rects[4].Right, 0);

  // 25 cells: a block of 25 lines in 5 x 5 windows.
  window.SpeedButton5Click(window.SpeedButton5);
  TSnv3DAnalysis& many = LoadedWindow(25, 16, 32);
  many.SpeedButton2Click(many.SpeedButton2);
  many.SpeedButton4Click(many.SpeedButton4);
  EXPECT_EQ(CutView.WindowCount, 25);
  EXPECT_EQ(many.WindowCombinations->currentText().toStdString(), "5/5");
  many.PlotButtonClick(many.PlotButton);
  // The last of the 25 windows must have a width too, which shows that the layout reaches the end
  // of the grid.
  EXPECT_LT(CutView.WindowRects[25].Left, CutView.WindowRects[25].Right);
  platform::testsupport::ExpectFitsSmallestScreen(many);
  platform::testsupport::ExpectFrameFitsFreeArea(many);
}

}  // namespace
}  // namespace threed

namespace threed {
namespace {

using testsupport::IndexAt;
using testsupport::RowOfSample;
using testsupport::ScrollPlotRect;

TEST_F(Snv3DAnalysisViewTest, TypedStepSmoothingAndRangesAreTakenOnLeaveAndTextsThatAreNoNumbersAreRefused) {
  using platform::testsupport::LeaveEdit;
  using platform::testsupport::TypeKeyByKey;
  TSnv3DAnalysis& window = LoadedWindow();
  // At a step of 1 the slider position is the cut number; at a step of 2 position 5 stands for cut
  // 10.
  window.TrackBar2->setValue(10);
  // The step from 1 to 2 keeps cut 10 shown: the track bar goes to 5; its minimum stays 1.
  TypeKeyByKey(*window.StepEdit, "2");
  EXPECT_EQ(Analysis3D.CutStep, 1) << "nothing at the key";
  LeaveEdit(*window.StepEdit);
  EXPECT_EQ(Analysis3D.CutStep, 2);
  EXPECT_EQ(window.TrackBar2->value(), 5);
  EXPECT_EQ(window.TrackBar2->minimum(), 1);
  // Two cuts of 0.25 each make a step of 0.5 along the axis.
  EXPECT_EQ(window.StepEditText->text().toStdString(), "0.5");

  prompter_.Clear();
  // A refused integer keeps the smoothing in use, and the edit is set back to it.
  TypeKeyByKey(*window.SmoothingEdit, "abc");
  LeaveEdit(*window.SmoothingEdit);
  EXPECT_EQ(prompter_.LastMessageText(), "'abc' is not a valid integer value");
  EXPECT_EQ(Analysis3D.CutSmoothing, 1);
  EXPECT_EQ(window.SmoothingEdit->text().toStdString(), "1") << "the value used is shown";

  // The y range belongs to both windows, the x range to window 1 only.
  CutView.WindowYMin[2] = CutView.WindowXMin[2] = -9;
  TypeKeyByKey(*window.YStartEdit, "3");
  LeaveEdit(*window.YStartEdit);
  TypeKeyByKey(*window.XStartEdit, "0.5");
  LeaveEdit(*window.XStartEdit);
  EXPECT_EQ(CutView.WindowYMin[1], 3);
  EXPECT_EQ(CutView.WindowYMin[2], 3);
  EXPECT_EQ(CutView.WindowXMin[1], 0.5);
  EXPECT_EQ(CutView.WindowXMin[2], -9);

  // "-" in the scroll end is a number being typed; "abc" sets the end 0, and the view refuses it.
  const double end = CutView.ScrollEnd;
  const int32_t maximum = window.TrackBar2->maximum();
  prompter_.Clear();
  TypeKeyByKey(*window.ScrollEndEdit, "-");
  // A lone sign counts as an unfinished number: the end stays as it was and no message appears.
  LeaveEdit(*window.ScrollEndEdit);
  EXPECT_EQ(CutView.ScrollEnd, end);
  EXPECT_TRUE(prompter_.Messages().empty());
  TypeKeyByKey(*window.ScrollEndEdit, "abc");
  LeaveEdit(*window.ScrollEndEdit);
  EXPECT_EQ(CutView.ScrollEnd, 0);
  EXPECT_EQ(prompter_.LastMessageText(), "'abc' is not a valid floating point value");
  // The end is already 0 here, but the slider keeps its old range because the view did not accept
  // the value.
  EXPECT_EQ(window.TrackBar2->maximum(), maximum) << "not updated";
  TypeKeyByKey(*window.ScrollEndEdit, "10");
  LeaveEdit(*window.ScrollEndEdit);
  // One step covers 2 * 0.25 = 0.5, and 10 / 0.5 gives 20 positions.
  EXPECT_EQ(window.TrackBar2->maximum(), 20) << "cuts up to 10 at a step of 2";

  // The windows view resets the step for at most 25 windows and switches pixel mode off for good.
  plot::PlotGlobals.PixelsPerTrace = true;
  window.SpeedButton4Click(window.SpeedButton4);
  // The step rises until at most 25 windows are needed: 64 cuts at a step of 2 would still take
  // 32, while 3 brings them below the limit.
  EXPECT_EQ(Analysis3D.CutStep, 3) << "64 cuts";
  EXPECT_FALSE(plot::PlotGlobals.PixelsPerTrace);
  // Leaving the windows view sets the step back to 1, but pixel mode stays off although it was on
  // before.
  window.SpeedButton5Click(window.SpeedButton5);
  EXPECT_EQ(Analysis3D.CutStep, 1);
  EXPECT_FALSE(plot::PlotGlobals.PixelsPerTrace);
}

TEST_F(Snv3DAnalysisViewTest, ThePlotOptionsOfTheWindowResetItsZoomWhenFreeOfDistortion) {
  plot::TPlotOptions options;
  // The options live on the test's stack, so the global pointer is cleared at the end before they
  // are destroyed.
  plot::PlotOptions = &options;
  TSnv3DAnalysis& window = LoadedWindow();
  // In a slice both axes are distances, which is what makes the box for a picture free of
  // distortion available.
  window.SpeedButton3Click(window.SpeedButton3);
  EXPECT_TRUE(Analysis3D.DistanceAxes3D) << "slices";
  EXPECT_TRUE(window.DistortionFree->isEnabled());
  window.Options1->trigger();
  EXPECT_TRUE(options.isVisible());
  EXPECT_EQ(plot::PlotOptionDialog.PlotOptionsHost, plot::Host3DAnalysis);
  for (const bool distortionFree : {false, true}) {
    window.DistortionFree->setChecked(distortionFree);
    CutView.ZoomXEnd = 0.5F;
    // Emptied so that the pixel read after the update can come only from a new plot.
    window.Image1->DIBSurface().Clear();
    // Set again in each round, as the update is meant to act on changed options.
    plot::PlotOptionDialog.PlotOptionsChanged = true;
    options.UpdateClick();
    // Only the plot free of distortion goes back to the full range of 1; otherwise the zoom to 0.5
    // survives the update.
    EXPECT_EQ(CutView.ZoomXEnd, distortionFree ? 1.0F : 0.5F) << distortionFree;
    const platform::PaletteSurface& surface = window.Image1->DIBSurface();
    // Data colours start at index 10, so a value from there on in the middle of the surface means
    // that the cut was drawn.
    EXPECT_GE(surface.ReadPixel(surface.Width() / 2, surface.Height() / 2), 10) << "replotted";
  }
  plot::PlotOptions = nullptr;
}

TEST_F(Snv3DAnalysisViewTest, APictureThatCannotBeDrawnIsReported) {
  TSnv3DAnalysis& window = LoadedWindow();
  struct Case {
    float scale;
    int32_t boxHeight;
    std::string message;
  };
  // The picture may be at most 32000 pixels wide, and the box counts without 4 pixels of border: a
  // box 1004 wide would give a largest scale of 32.
  const std::string tooWide =
      "image size too big - max XScale-value: " + shell::FormatGeneral(32000.0 / (window.ScrollBox1->width() - 4), 6);
  // Each case trips a different check: a box just 4 pixels high, a scale whose bitmap becomes too
  // big, and a scale beyond the width limit. A height of 0 leaves the box as it is.
  for (const Case& c : {Case{1, 4, "window too small"}, Case{6, 0, "bitmap too big - decrease plot size"},
                        Case{40, 0, tooWide}}) {
    prompter_.Clear();
    if (c.boxHeight > 0) window.ScrollBox1->resize(window.ScrollBox1->width(), c.boxHeight);
    plot::PlotGlobals.XScale = plot::PlotGlobals.YScale = c.scale;
    window.Replot3DWindows(0, true, window.Image1, Primary3DData, 1);
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    // Lays the boxes out again, so that the height of 4 from the first case does not carry over to
    // the next ones.
    window.Arrange3DImageWindows();
  }
  // The windows view: a window rectangle without width.
  prompter_.Clear();
  window.SpeedButton4Click(window.SpeedButton4);
  {
    const QSignalBlocker blocker(window.WindowCombinations);
    // 5000 columns leave no width for a single window. The signals are blocked, so the text takes
    // effect in the explicit call below.
    window.WindowCombinations->setCurrentText(QStringLiteral("5000/1"));
  }
  window.WindowCombinationsChange();
  window.PlotButtonClick(window.PlotButton);
  EXPECT_EQ(prompter_.LastMessageText(), "windows too small - please change window combinations");
  EXPECT_TRUE(window.ScrollGroupBox->isVisible()) << "the options panel comes back";
}

TEST_F(Snv3DAnalysisViewTest, TheBackgroundForZeroValuesAndTheColourEnhancementsChangeThePicture) {
  TSnv3DAnalysis& window = LoadedWindow();
  const CutWindowRect r = ScrollPlotRect(window);
  // The rows before the first sample are not drawn: white, or index 10 for "background for 0 values"
  // (the plot's top row is the frame).
  EXPECT_EQ(IndexAt(window, r.Left + 5, r.Top + 1), 0);
  plot::PlotOptionControls.UseBackgroundColorFor0Value.Checked = true;
  // The setting alone does not redraw, so the plot is asked for before the pixel is read.
  window.PlotButtonClick(window.PlotButton);
  EXPECT_EQ(IndexAt(window, r.Left + 5, r.Top + 1), 10);
  plot::PlotOptionControls.UseBackgroundColorFor0Value.Checked = false;

  // Equalisation and stretching exclude each other; stretching spreads the few colours used.
  window.PlotButtonClick(window.PlotButton);
  const int32_t y = RowOfSample(r, 4);
  // Read after the replot with the background switched off again, as the reference for the
  // stretched picture.
  const uint8_t plain = IndexAt(window, r.Left + 5, y);
  window.ContrastStretching->setChecked(true);
  // setChecked does not emit clicked, so the handler is called by hand after the box is set.
  window.ContrastStretchingClick();
  EXPECT_NE(IndexAt(window, r.Left + 5, y), plain);
  window.HistogramEqualization->setChecked(true);
  window.HistogramEqualizationClick();
  EXPECT_FALSE(window.ContrastStretching->isChecked());
  window.ContrastStretching->setChecked(true);
  window.ContrastStretchingClick();
  EXPECT_FALSE(window.HistogramEqualization->isChecked());
}

TEST_F(Snv3DAnalysisViewTest, AWideCutIsDrawnWholeAcrossThePartsItIsPlottedIn) {
  // 300 lines whose samples rise with the line: the x-cut is plotted in many parts of columns,
  // interpolated between neighbouring lines, and must rise from left to right without a break.
  const std::string file = ThreeDFile(std::vector<int32_t>(300, 2), 16,
                                      [](int32_t, int32_t, int32_t l) { return float(10 * l); }, "X", "Y",
                                      "ROHDATA/WIDE.DAT");
  // Switched on before the load so that the scale follows the values, which makes the span
  // expected at the end possible.
  plot::PlotOptionControls.AutoScale.Checked = true;
  TSnv3DAnalysis& window = Window();
  window.resize(1200, 720);
  window.show();
  prompter_.QueueOpenFiles({file});
  AnswerProcessingDialog(0);
  window.LoadDataClick(window.rohdata1);
  // A cut across the lines has one point per line; with fewer points the test would not reach the
  // plot in parts.
  ASSERT_EQ(CutView.CutPointsX, 300);
  window.PlotButtonClick(window.PlotButton);
  const CutWindowRect r = ScrollPlotRect(window);
  // Sample 8 lies in the middle of the 16, away from the upper and lower edge of the plot.
  const int32_t y = RowOfSample(r, 8);
  std::vector<int32_t> row;
  // Leaves out the outermost column at either side, where the frame would disturb the rising
  // order.
  for (int32_t x = r.Left + 1; x < r.Right - 1; ++x) row.push_back(IndexAt(window, x, y));
  // Neighbouring pixels may be equal but must not fall. ASSERT stops at the first break and names
  // its picture column, instead of reporting hundreds that follow.
  for (size_t i = 1; i < row.size(); ++i) ASSERT_GE(row[i], row[i - 1]) << "picture column " << r.Left + 1 + i;
  // A row in one colour would also pass the loop above, so the colours must differ by more than 60
  // indexes from end to end.
  EXPECT_GT(row.back() - row.front(), 60) << "the colours span the scale";
}

TEST_F(Snv3DAnalysisViewTest, TheCutTextsNameThePositionsAndTheCubeIconShowsThePlane) {
  TSnv3DAnalysis& window = LoadedWindow();
  // Slices smoothed over 5 cuts name the slices from cut 1 to cut 4 at cut 2.
  window.SpeedButton3Click(window.SpeedButton3);
  // Five cuts around cut 2 would be 0 to 4; the range is cut off at the first one, which leaves 1
  // to 4.
  Analysis3D.CutSmoothing = 5;
  std::string text;
  window.FormatCutPositionText(2, text);
  window.FillScrollMemo(text, 2);
  std::string first;
  std::string last;
  window.FormatCutPositionText(1, first);
  // Formatting a position also sets the cut label, so the label compared below belongs to cut 4,
  // the last one formatted.
  window.FormatCutPositionText(4, last);
  EXPECT_EQ(window.ScrollMemo->toPlainText().split('\n').front().toStdString(),
            "2.act.slice from " + first + " to " + last);
  EXPECT_EQ(CutView.CutLabel1, "t: " + last);

  // Finite-difference snapshots: the y-cuts are snapshot times.
  shell::FileHeader.SortingType = "FD-Snapshots";
  // The flags are set directly instead of through the buttons, so just the texts are tested and no
  // picture is drawn.
  Analysis3D.SlicesMode = false;
  Analysis3D.YCutsMode = true;
  window.FormatCutPositionText(3, text);
  EXPECT_EQ(CutView.CutLabel1, "t: " + text);
  window.FillScrollMemo(text, 3);
  EXPECT_EQ(window.ScrollMemo->toPlainText().toStdString(), "actual snapshottime: " + text);

  // One window gives the one layout "1/1".
  int32_t count = 1;
  window.FillWindowCombinations(count, Analysis3D.WindowColumns, Analysis3D.WindowRows);
  EXPECT_EQ(window.WindowCombinations->count(), 1);
  EXPECT_EQ(window.WindowCombinations->currentText().toStdString(), "1/1");

  // The cube icon: the frame in black, the plane of the cut in the direction's colour, none
  // without cuts.
  const auto colouredPixels = [&window] {
    const QImage icon = window.CubeImage->grab().toImage();
    int32_t n = 0;
    for (int32_t x = 0; x < icon.width(); ++x) {
      for (int32_t y = 0; y < icon.height(); ++y) {
        const QColor c = icon.pixelColor(x, y);
        // Grey and faint edge pixels have a low saturation, so this counts the coloured plane and
        // not the cube's black frame on white.
        if (c != QColor(Qt::black) && c != QColor(Qt::white) && c.alpha() == 255 && c.saturation() > 100) ++n;
      }
    }
    return n;
  };
  window.DrawCubePositionIcon(20, true);
  EXPECT_GT(colouredPixels(), 10);
  // Without cuts there is no position to show, and drawing the icon again must remove the plane
  // left from the call before.
  CutView.CutCount = 0;
  window.DrawCubePositionIcon(20, true);
  EXPECT_EQ(colouredPixels(), 0);
}

}  // namespace
}  // namespace threed
