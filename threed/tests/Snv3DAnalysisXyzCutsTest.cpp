// The 3D window's xyz-cuts view driven through its handlers: the three windows with their
// crosses, the track bars and the step range, the mouse's cut choice and focus, the depth axis
// given back on leaving, and the plot options leaving the view.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pickfiles/PickState.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "threed/ThreeDState.h"
#include "threed/XYZCutsLayout.h"
#include "threed/forms/XYZCutsPanel.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

// Drives the xyz-cuts view of the 3D window as a user would and compares widgets, painted pixels
// and shared state afterwards. A test normally enters the view through one fixture helper, which
// loads a small file and presses the view's button, and then works the bars, the mouse handlers or
// window activation. Results are read from the panel and from globals such as XYZCutsView,
// Analysis3D and PlotGlobals, so a handler that updates just one side fails. The pixel helpers
// read palette indices straight from the image surface, which makes them depend on the cross being
// painted with index 1.
constexpr uint8_t kCrossBlack = 1;

class Snv3DAnalysisXyzCutsTest : public Snv3DWindowTest {
 protected:
  // The view entered with the depth axis on or off.
  TSnv3DAnalysis& XYZWindow(bool depthAxis = false) {
    // The last argument comes back as the upper limit of the z bar, and a test below expects
    // exactly 40 there, so changing these sizes changes expectations elsewhere.
    const std::string file = RawFile("XYZ3D.DAT", 8, 12, 40);
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    // Both answers are queued before the load, because LoadDataClick asks for the file and for the
    // processing dialog while it runs.
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    // Set after the load and before the click: the view takes over the depth axis on entry and
    // must find the value that the test expects back on leaving.
    plot::PlotGlobals.DepthAxis = depthAxis;
    window.SpeedButton25->click();
    return window;
  }
  // The columns of `image` that are black over more than half its height: the frame's sides
  // and the vertical line of the cross.
  static std::vector<int> BlackColumns(platform::PaletteSurfaceWidget* image) {
    // Taken by reference, so the pixels read are those of the widget's own surface.
    platform::PaletteSurface& s = image->DIBSurface();
    std::vector<int> columns;
    for (int x = 0; x < static_cast<int>(s.Width()); ++x) {
      int black = 0;
      for (int y = 0; y < static_cast<int>(s.Height()); ++y) black += s.ReadPixel(x, y) == kCrossBlack ? 1 : 0;
      // Doubling avoids the rounding of an integer half: with a height of 301, 150 black pixels
      // give 300 and are rejected, while 151 give 302 and count.
      if (2 * black > static_cast<int>(s.Height())) columns.push_back(x);
    }
    return columns;
  }
  static int DataPixels(platform::PaletteSurfaceWidget* image) {
    platform::PaletteSurface& s = image->DIBSurface();
    int count = 0;
    for (int y = 0; y < static_cast<int>(s.Height()); ++y) {
      // Indices below 10, among them the black of the cross and frame, are left out, so a window
      // showing nothing but its cross counts 0.
      for (int x = 0; x < static_cast<int>(s.Width()); ++x) count += s.ReadPixel(x, y) >= 10 ? 1 : 0;
    }
    return count;
  }
};

TEST_F(Snv3DAnalysisXyzCutsTest, ShowsTheThreeCutsWithTheirCrossesAndMovesTheCrossWithTheBar) {
  TSnv3DAnalysis& window = XYZWindow();
  ASSERT_TRUE(window.SpeedButton25->isChecked());
  EXPECT_TRUE(window.XYZCutsGroupBox->isVisible());
  EXPECT_FALSE(window.ScrollGroupBox1->isVisible());
  EXPECT_FALSE(window.TrackBar2->isVisible());
  for (QScrollArea* box : {window.ScrollBox1, window.ScrollBox2, window.ScrollBox3}) EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(window.XYZCutsGroupBox->XTrackEdit->maximum(), Axes3D.XCount3D);
  EXPECT_EQ(window.XYZCutsGroupBox->ZTrackEdit->maximum(), 40);
  // A frame and cross alone could not pass this, so each of the three windows must have painted
  // its cut.
  for (platform::PaletteSurfaceWidget* image : {window.Image1, window.Image2, window.Image3}) {
    EXPECT_GT(DataPixels(image), 100);
  }
  // "by geometry": the x-cut lies right of the slice, the y-cut below it.
  EXPECT_GE(window.ScrollBox3->x(), window.ScrollBox2->geometry().right());
  EXPECT_GE(window.ScrollBox1->y(), window.ScrollBox2->geometry().bottom());
  const std::vector<int> before = BlackColumns(window.Image2);
  window.XYZCutsGroupBox->XTrackEdit->setValue(7);
  EXPECT_EQ(XYZCutsView.XTrackValue, 7);
  const std::vector<int> after = BlackColumns(window.Image2);
  // Guards the loop below, which reads both lists with one index; it also means the line has moved
  // without a column being lost or added.
  ASSERT_EQ(before.size(), after.size());
  bool moved = false;
  // The columns are collected from left to right, so the frame's sides keep their places and a
  // line moved right shows up as a larger entry.
  for (size_t i = 0; i < before.size(); ++i) moved = moved || after[i] > before[i];
  EXPECT_TRUE(moved) << "the cross's line in the slice follows the x-cut";
}

TEST_F(Snv3DAnalysisXyzCutsTest, OneBarStepMovesByTheStepRange) {
  TSnv3DAnalysis& window = XYZWindow();
  TXYZCutsPanel& p = *window.XYZCutsGroupBox;
  p.XYZStepRangeEdit->setValue(5);
  EXPECT_EQ(p.ZTrackEdit->singleStep(), 5);
  // A change by exactly 1 is what the bar reports for one step, and the handler stretches it to
  // the step range: from 1 the bar goes to 2 and is then set to 1 + 5 = 6.
  p.ZTrackBar->setValue(p.ZTrackBar->value() + 1);
  EXPECT_EQ(p.ZTrackBar->value(), 6);
  EXPECT_EQ(p.ZTrackEdit->value(), 6);
  // The same downwards: 6 becomes 5 and is stretched to 6 - 5 = 1.
  p.ZTrackBar->setValue(p.ZTrackBar->value() - 1);
  EXPECT_EQ(p.ZTrackEdit->value(), 1);
  p.ZTrackBar->setValue(20);  // a jump of several cuts is taken as it is
  EXPECT_EQ(XYZCutsView.ZTrackValue, 20);
}

TEST_F(Snv3DAnalysisXyzCutsTest, AClickChoosesTheCutsAndFocusesTheBarOfTheWindow) {
  TSnv3DAnalysis& window = XYZWindow();
  const XYZCutsViewState& xyz = XYZCutsView;
  const CutViewState& v = CutView;
  // Three increments past the start is the fourth cut, as cuts count from 1; hence the 4 expected
  // after the click.
  const double x = xyz.XYZXStart + 3 * xyz.XYZXIncrement;
  // Turns the coordinate into a pixel with the scale of window 2, the one clicked; adding 0.5
  // before the cast rounds to the nearest pixel.
  const int px = CutView.PlotMarginLeft3D + static_cast<int>((x - v.WindowXMin[2]) / v.WindowUnitsPerPixelX[2] + 0.5);
  const int py = window.Image2->height() / 2;
  // 0 stands for no focused bar, so the 2 after the click must come from the mouse handler.
  EXPECT_EQ(window.FocusedXYZTrackWindow(), 0);
  window.Image1MouseDown(window.Image2, Qt::LeftButton, px, py);
  EXPECT_EQ(window.XYZCutsGroupBox->XTrackEdit->value(), 4);
  EXPECT_EQ(xyz.XTrackValue, 4);
  EXPECT_EQ(window.FocusedXYZTrackWindow(), 2);
  window.Image1MouseDown(window.Image3, Qt::LeftButton, 20, 20);
  EXPECT_EQ(window.FocusedXYZTrackWindow(), 3);
  window.Image1MouseDown(window.Image1, Qt::LeftButton, 20, 20);
  EXPECT_EQ(window.FocusedXYZTrackWindow(), 1);
}

TEST_F(Snv3DAnalysisXyzCutsTest, TakeOverWithoutAFocusedBarDoesNothing) {
  TSnv3DAnalysis& window = XYZWindow();
  const int32_t before = picks::PickSets.ActLineGraphPointCount;
  // Moves the focus to the window itself, so that no track bar holds it when the pick is taken
  // over.
  window.setFocus();
  window.TakeOverPickClick();
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, before);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(Snv3DAnalysisXyzCutsTest, LeavingGivesTheDepthAxisBackEvenAfterResets) {
  TSnv3DAnalysis& window = XYZWindow(true);
  EXPECT_FALSE(plot::PlotGlobals.DepthAxis) << "the rotated x-cut has no depth axis";
  // The reset runs while the view is still on; the value remembered at entry has to survive it for
  // the next click to give it back.
  window.Reset1Click(window.SpeedButton17);
  window.SpeedButton25->click();
  EXPECT_TRUE(plot::PlotGlobals.DepthAxis);
  EXPECT_TRUE(Analysis3D.XCutsMode);
  EXPECT_FALSE(window.ScrollBox3->isVisible());
  EXPECT_TRUE(window.ScrollGroupBox1->isVisible());
  EXPECT_FALSE(window.XYZCutsGroupBox->isVisible());
}

TEST_F(Snv3DAnalysisXyzCutsTest, PlotOptionsLeaveTheViewWithTheirInformation) {
  TSnv3DAnalysis& window = XYZWindow(true);
  window.Options1Click();
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(prompter_.Messages().back().text,
            "plotoptions menu only available with deactivated xyz-cuts option - option will be automatically "
            "deactivated");
  EXPECT_FALSE(window.SpeedButton25->isChecked());
  EXPECT_TRUE(window.SpeedButton1->isChecked());
  EXPECT_TRUE(plot::PlotGlobals.DepthAxis);
}

// The active `window` left for `other` and activated again.
void ActivateAfter(QWidget& other, TSnv3DAnalysis& window) {
  // The window has to be active first, otherwise there would be no leaving to observe; activation
  // arrives as an event, hence the processEvents calls.
  window.activateWindow();
  QApplication::processEvents();
  other.show();
  other.activateWindow();
  QApplication::processEvents();
  // A fatal assertion returns from this helper alone, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  ASSERT_TRUE(other.isActiveWindow());
  other.hide();
  window.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(window.isActiveWindow());
}

TEST_F(Snv3DAnalysisXyzCutsTest, ActivatedFromAnotherWindowTheViewGoesBackToTheXCuts) {
  TSnv3DAnalysis& window = XYZWindow(true);
  QWidget other;
  other.resize(200, 100);
  ASSERT_NO_FATAL_FAILURE(ActivateAfter(other, window));
  EXPECT_FALSE(window.SpeedButton25->isChecked());
  EXPECT_TRUE(window.SpeedButton1->isChecked());
  EXPECT_TRUE(Analysis3D.XCutsMode);
  EXPECT_TRUE(plot::PlotGlobals.DepthAxis) << "the depth axis it had before";
  EXPECT_FALSE(window.ScrollBox3->isVisible());
  EXPECT_FALSE(window.XYZCutsGroupBox->isVisible());
  EXPECT_EQ(Analysis3D.ActiveWindowCode, 40);
}

TEST_F(Snv3DAnalysisXyzCutsTest, ItsOwnDialogsWindowsAndPaletteKeepTheView) {
  TSnv3DAnalysis& window = XYZWindow();
  // The dialog has the window as its parent, unlike the plain widget used further down, and
  // returning from it must not end the view.
  QDialog message(&window);
  message.setModal(true);
  ASSERT_NO_FATAL_FAILURE(ActivateAfter(message, window));
  EXPECT_TRUE(window.SpeedButton25->isChecked()) << "back from a message box of its own";
  window.PredefinedPalettes->setCurrentIndex(window.PredefinedPalettes->count() - 1);
  // The handler is called directly after the index is set, so the test does not rely on which
  // signal of the combo box is connected.
  window.PredefinedPalettesChange();
  EXPECT_TRUE(window.SpeedButton25->isChecked()) << "a palette chosen";
  // The effects, cube, processing and movie windows were active last.
  QWidget other;
  other.resize(200, 100);
  for (const int32_t ownWindowCode : {41, 42, 43, 44}) {
    // Set before each activation, since the window judges by the code of the last active window
    // whether it was left for one of its own.
    Analysis3D.ActiveWindowCode = ownWindowCode;
    ASSERT_NO_FATAL_FAILURE(ActivateAfter(other, window));
    EXPECT_TRUE(window.SpeedButton25->isChecked()) << ownWindowCode;
  }
  window.FormActivate(window.EnterScan3D);
  EXPECT_FALSE(window.SpeedButton25->isChecked()) << "back from the scan window";
  EXPECT_TRUE(Analysis3D.XCutsMode);
}

TEST_F(Snv3DAnalysisXyzCutsTest, WithoutAPrimaryFileTheButtonPopsUp) {
  TSnv3DAnalysis& window = Window();
  window.show();
  // QAbstractButton ignores click() while disabled, so without this the handler would not run and
  // the test would prove nothing.
  window.SpeedButton25->setEnabled(true);
  window.SpeedButton25->click();
  EXPECT_FALSE(window.SpeedButton25->isChecked());
}

TEST_F(Snv3DAnalysisXyzCutsTest, GroupingByColumnsTakesTheTrueScaleOfTheTimeAway) {
  TSnv3DAnalysis& window = XYZWindow();
  TXYZCutsPanel& p = *window.XYZCutsGroupBox;
  // Checked beforehand so that the unchecking by the grouping can be seen.
  p.DepthAxisSizeXYZ->setChecked(true);
  p.XYZCutsGrouping->SetItemIndex(XYZByColumns);
  EXPECT_FALSE(p.DepthAxisSizeXYZ->isChecked());
  EXPECT_TRUE(p.DistortionFreeXYZ->isEnabled());
  EXPECT_EQ(XYZCutsView.XYZCutsGroupingIndex, XYZByColumns);
  // Side by side: y-cut, slice, x-cut.
  EXPECT_LT(window.ScrollBox1->x(), window.ScrollBox2->x());
  EXPECT_LT(window.ScrollBox2->x(), window.ScrollBox3->x());
}

}  // namespace
}  // namespace threed
