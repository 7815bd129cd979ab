// The layout of the 2D data analysis window on its controls: what a resize re-lays out and
// replots, the strips that fonts and menu switches change, and a form too small for its panels.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/ScrolledForm.h"

namespace analysis {
namespace {

// Checks the window's layout by its widget geometry and the sizes kept in `AnalysisWindow`, and
// detects replots with a marker pixel in window 1. Some tests call `FormResize` directly with the
// control that caused it; others resize the real window and process events first, so that the
// layout has settled before it is measured. The last two tests follow the stored window size
// through hide, close and show.
class DataAnalysisLayoutTest : public testsupport::DataAnalysisTest {
 protected:
  // An odd colour in a corner of the picture serves as witness: a replot paints over it, so a
  // surviving mark means nothing was drawn again.
  void Mark() { window_.Images[1]->Picture().GetCanvas().SetPixel(1, 1, platform::RgbColor(1, 2, 3)); }
  bool Marked() const { return Picture(1).pixel(1, 1) == qRgb(1, 2, 3); }
};

TEST_F(DataAnalysisLayoutTest, AResizeThatChangesNothingReplotsNothingButTheColourBarSwitchDoes) {
  Open(window_.procdata1, {Profile("LINE1.00T", 20, 30, Ramp)});
  const int width = window_.Images[1]->width();
  Mark();
  // Same size as before, so the handler finds nothing to lay out and the mark has to survive.
  window_.FormResize(&window_);
  EXPECT_TRUE(Marked());

  window_.ShowColorBars->setChecked(true);
  window_.FormResize(window_.ShowColorBars);
  EXPECT_FALSE(Marked());
  EXPECT_FALSE(window_.ColorBarsImages[1]->isHidden());
  EXPECT_EQ(window_.Images[1]->width(), width - AnalysisWindow.ColorBarWidth);
  EXPECT_GT(window_.ColorBarsImages[1]->x(), window_.Images[1]->x() + window_.Images[1]->width());

  // The replot for the colour bars removed the first mark, so a new one is needed to detect the
  // next.
  Mark();
  window_.resize(800, 600);
  QApplication::processEvents();
  EXPECT_FALSE(Marked());
  EXPECT_EQ(AnalysisWindow.WindowAreaWidth, 800 - 1 - 10);
}

// The tool bar at any width: every control whole, none over another, none beyond the bar; a
// narrow window puts the display group under the tool buttons.
TEST_F(DataAnalysisLayoutTest, TheToolBarShowsEveryControlWholeAtEveryWidth) {
  Open(window_.procdata1, {Profile("LINE1.00T", 20, 30, Ramp)});
  // Without this the window's minimum size could keep `resize` from reaching the narrow width.
  window_.setMinimumSize(0, 0);
  window_.ShowCoordinates->item(0)->setText(QStringLiteral("x: -6.031250"));
  for (const int width : {1366, 1000}) {
    window_.resize(width, 600);
    QApplication::processEvents();
    SCOPED_TRACE(width);
    const QFrame& bar = *window_.Panel1;
    EXPECT_EQ(bar.width(), window_.centralWidget()->width());
    std::vector<const QWidget*> shown;
    // Direct children only: their geometry is in the bar's coordinates, while a nested widget's is
    // relative to its own parent.
    for (const QWidget* control : bar.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->isVisibleTo(&bar)) shown.push_back(control);
    }
    for (const QWidget* control : shown) {
      const std::string name = control->metaObject()->className() + (" " + control->toolTip().toStdString());
      EXPECT_TRUE(bar.rect().contains(control->geometry())) << name;
      // The required width is the size hint held within the control's limits: a hint of 120 with a
      // maximum of 90 asks for 90.
      EXPECT_GE(control->width(), std::clamp(control->sizeHint().width(), control->minimumWidth(), control->maximumWidth()))
          << name;
      for (const QWidget* other : shown) {
        if (other != control) {
          // Controls that merely touch pass: one at x 0 with width 10 does not intersect one at x
          // 10.
          EXPECT_FALSE(control->geometry().intersects(other->geometry())) << name;
        }
      }
    }
    const QListWidget& readOut = *window_.ShowCoordinates;
    // The text's start plus its full advance must end inside the viewport, or the long coordinate
    // set above would be cut off.
    EXPECT_LE(readOut.visualItemRect(readOut.item(0)).x() + readOut.fontMetrics().horizontalAdvance(readOut.item(0)->text()),
              readOut.viewport()->width());
    // Tied to the bar's actual height, so a bar that grows to two rows must push the section down.
    EXPECT_EQ(window_.Images[1]->y(), bar.height() + AnalysisWindow.FrameMarginTop);
  }
}

TEST_F(DataAnalysisLayoutTest, WithoutFileInfoTheWindowsMoveUpAndTheLabelsHaveNoHeight) {
  Open(window_.procdata1, {Profile("LINE1.00T", 20, 30, Ramp)});
  const int top = window_.Images[1]->y();
  // Guards the comparison at the end: with no margin to begin with, the windows could not move up.
  ASSERT_GT(AnalysisWindow.FrameMarginTop, 0);
  window_.ImageInfo1->setChecked(false);
  window_.FormResize(window_.ImageInfo1);
  window_.GenerateBoxSizes(true, window_.ImageInfo1);
  EXPECT_EQ(AnalysisWindow.FrameMarginTop, 0);
  EXPECT_EQ(window_.InfoLabels[1]->height(), 0);
  EXPECT_EQ(window_.Images[1]->y(), window_.Panel1->y() + window_.Panel1->height());
  EXPECT_LT(window_.Images[1]->y(), top);
}

TEST_F(DataAnalysisLayoutTest, AFormSmallerThanItsPanelsGivesAWindowAreaOfHeightZero) {
  window_.setMinimumSize(0, 0);
  window_.resize(400, 40);
  QApplication::processEvents();
  // Confirms that the platform granted so small a window; otherwise the zero height below would
  // not be tested.
  ASSERT_LE(window_.height(), 60);
  EXPECT_EQ(AnalysisWindow.WindowAreaHeight, 0);
  for (int n = 1; n <= 4; ++n) EXPECT_GE(window_.Images[static_cast<size_t>(n)]->height(), 0);
}

TEST_F(DataAnalysisLayoutTest, TheStoredSizeIsTakenWhenShownWithinTheScreen) {
  // Far wider than a screen, while the height of 300 is meant to fit, so only the width should be
  // cut.
  AnalysisSettings.DataAnalysisWindowWidth = 50000;
  AnalysisSettings.DataAnalysisWindowHeight = 300;
  // The stored size is applied on show, so the visible window has to be hidden first.
  window_.hide();
  window_.show();
  EXPECT_EQ(window_.width(), platform::FormRoomOnScreen(window_).width()) << "the frame fits the screen too";
  EXPECT_EQ(window_.height(), 300);
}

TEST_F(DataAnalysisLayoutTest, TheSizeAtCloseIsStoredAndGivenBackOnTheNextShow) {
  window_.resize(760, 540);
  window_.close();
  EXPECT_EQ(AnalysisSettings.DataAnalysisWindowWidth, 760);
  EXPECT_EQ(AnalysisSettings.DataAnalysisWindowHeight, 540);
  // Changes the size after the close has stored 760 x 540; the next show must bring back the
  // stored size, not this one.
  window_.resize(400, 300);
  window_.show();
  EXPECT_EQ(window_.size(), QSize(760, 540));
}

}  // namespace
}  // namespace analysis
