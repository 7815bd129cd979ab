// Zoom of the 2D data analysis window: the rectangle in window 1, the zoom of the secondary
// windows by "zoom sec.files", and the scroll bars rebuilt after a new scroll step.
#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "analysis/CursorConversions.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "plot/PlotOptionControls.h"

namespace analysis {
namespace {

// Zooms the section by simulated mouse drags or by a direct call with factors and a start, then
// checks the scale factors, the shown range, the scroll bars and the plotted pixels. A drag gives
// the ratio of the plot area to the rectangle as the new factor, so the tests measure the plot
// area before they drag. Factors are read from plot::PlotGlobals and shown ranges from
// AnalysisWindow.Win, both global. They keep their values between the passes of a loop, which is
// why the loops reset the view before each zoom.
class DataAnalysisZoomTest : public testsupport::DataAnalysisTest {
 protected:
  // A drag with the manual zoom from (x0, y0) to (x1, y1) in window 1.
  void DragZoom(int x0, int y0, int x1, int y1) {
    // Has to come before the mouse events: it sets Mouse.ManualZoomActive, which is cleared again
    // by the end of the drag, so every drag needs its own click.
    window_.ManualZoom1Click(window_.ManualZoom1);
    QObject* image = window_.Images[1];
    window_.Image1MouseDown(image, Qt::LeftButton, x0, y0);
    window_.Image1MouseMove(image, Qt::LeftButton, x1, y1);
    window_.Image1MouseUp(image, Qt::LeftButton, Qt::NoButton, x1, y1);
  }
  // The factors relate to the plot area within the margins, not to the whole picture.
  int PlotWidth() const { return Picture(1).width() - plot::PlotGlobals.PlotMarginLeft - plot::PlotGlobals.PlotMarginRight; }
  int PlotHeight() const { return Picture(1).height() - plot::PlotGlobals.PlotMarginTop - plot::PlotGlobals.PlotMarginBottom; }
};

TEST_F(DataAnalysisZoomTest, ARectangleZoomsByItsRatiosAndShowsTheSpikeWhereDataToPixelPutsIt) {
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  const int width = PlotWidth();
  const int height = PlotHeight();
  // Around traces 6..14 and samples 12..28.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // DataToPixel counts traces and samples from 0, so trace 6 and sample 12 are passed as 5 and 11.
  DataToPixel(x0, y0, 1, 5, 11);
  DataToPixel(x1, y1, 1, 13, 27);
  DragZoom(x0, y0, x1, y1);

  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // A plot 400 pixels wide and a rectangle 160 pixels wide give a factor of 400 / 160 = 2.5.
  EXPECT_FLOAT_EQ(g.XScale, static_cast<float>(width) / static_cast<float>(x1 - x0));
  EXPECT_FLOAT_EQ(g.YScale, static_cast<float>(height) / static_cast<float>(y1 - y0));
  EXPECT_FALSE(Mouse.ManualZoomActive);
  EXPECT_FALSE(window_.SpeedButton9->isChecked());
  // The shown range starts at the rectangle's corner (within one scroll step).
  const plot::SectionWindowState& s = AnalysisWindow.Win[1];
  EXPECT_NEAR(s.ShownXMin, 5, s.XScrollStep);
  EXPECT_NEAR(s.ShownYMin, 11, s.YScrollStep + 1);

  int sx = 0, sy = 0;
  // Converted anew, because the zoom has moved every trace and sample to another pixel. Trace 10,
  // sample 20 is where the spike is expected.
  DataToPixel(sx, sy, 1, 9, 19);
  const QRgb spike = Picture(1).pixel(sx, sy);
  int fx = 0, fy = 0;
  DataToPixel(fx, fy, 1, 6, 13);
  EXPECT_NE(spike, Picture(1).pixel(fx, fy));
  // Two equal pixels in the flat part show that the difference above comes from the spike and not
  // from a varying background.
  EXPECT_EQ(Picture(1).pixel(fx, fy), Picture(1).pixel(fx, fy + 3));  // the flat part has one colour
}

// Opening a tool panel lays the window out anew and replots it; the zoomed view stays where it
// was in distance and in time.
TEST_F(DataAnalysisZoomTest, APanelOpenedAfterAZoomKeepsTheView) {
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  DataToPixel(x0, y0, 1, 5, 11);
  DataToPixel(x1, y1, 1, 13, 27);
  DragZoom(x0, y0, x1, y1);
  // A reference, so it shows the state after the panel has opened; the two starts below are copies
  // of the state before.
  const plot::SectionWindowState& s = AnalysisWindow.Win[1];
  const double shownX = s.ShownXMin;
  const double shownY = s.ShownYMin;
  // A start near 0 would let a view thrown back to the top pass as kept.
  ASSERT_GT(shownY, 5);
  window_.SpeedPick->setChecked(true);
  EXPECT_NEAR(s.ShownXMin, shownX, s.XScrollStep);
  EXPECT_NEAR(s.ShownYMin, shownY, s.YScrollStep + 1);
  // The start is held in two places, which must still agree after the new layout.
  EXPECT_EQ(plot::PlotGlobals.ShownYMinValues[1], s.ShownYMin);
}

// Where the cursor's moves are taken beyond the plotted range (with a reduction velocity, and over
// the CMP display), a rectangle dragged past the bottom of window 1's picture zooms as the part
// of it within the picture gives.
TEST_F(DataAnalysisZoomTest, ARectangleDraggedPastThePictureZoomsByItsPartWithinIt) {
  struct Case {
    const char* label;
    bool reduction;
    bool cmp;
  };
  for (const Case c : {Case{"reduction velocity", true, false}, Case{"CMP display", false, true}}) {
    SCOPED_TRACE(c.label);
    Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
    // The factors of the first case's drag are global and would otherwise carry over into the
    // second.
    plot::PlotGlobals.XScale = 1;  // the whole profile shown
    plot::PlotGlobals.YScale = 1;
    plot::PlotGlobals.UseReductionVelocity = c.reduction;
    window_.Reset1Click(window_.Reset1);
    window_.SpeedCMPProcessing->setChecked(c.cmp);
    // Measured after the switches above, so that any change they make to the layout is included.
    const int width = PlotWidth();
    const int height = PlotHeight();
    const int bottom = Picture(1).height() - 1;
    const int x1 = 20 + width / 2;
    // The drag ends 40 rows below the last row of the picture.
    DragZoom(20, 20, x1, bottom + 40);
    EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, static_cast<float>(width) / static_cast<float>(x1 - 20));
    // Only the rows down to the bottom count: in a picture 400 high, bottom is 399 and the
    // rectangle counts as 379 rows, not 419.
    EXPECT_FLOAT_EQ(plot::PlotGlobals.YScale, static_cast<float>(height) / static_cast<float>(bottom - 20));
    // Both switches go back, so that the next case runs with its own condition alone.
    window_.SpeedCMPProcessing->setChecked(false);
    plot::PlotGlobals.UseReductionVelocity = false;
  }
}

TEST_F(DataAnalysisZoomTest, RotatedTheRectangleZoomsDistanceByItsHeightAndTimeByItsWidth) {
  plot::PlotGlobals.Rotate90Degree = true;
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  // Set again after opening and asserted after the reset, since an unrotated plot would make the
  // expectations below meaningless.
  plot::PlotGlobals.Rotate90Degree = true;
  window_.Reset1Click(window_.Reset1);
  ASSERT_TRUE(plot::PlotGlobals.Rotate90Degree);
  const int width = PlotWidth();
  const int height = PlotHeight();
  DragZoom(10, 20, 10 + width / 4, 20 + height / 2);
  // Distance runs down the picture here, so its factor comes from the height, about 2, and the
  // time factor from the width, about 4. The integer division is repeated because the drag used
  // it: a height of 301 gives 301 / 150.
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, static_cast<float>(height) / static_cast<float>(height / 2));
  EXPECT_FLOAT_EQ(plot::PlotGlobals.YScale, static_cast<float>(width) / static_cast<float>(width / 4));
}

TEST_F(DataAnalysisZoomTest, NoManualZoomInPixelModeAndNoZoomWithoutARectangle) {
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  plot::PlotGlobals.PixelsPerTrace = true;
  window_.ManualZoom1Click(window_.SpeedButton9);
  // An ASSERT, because the next lines read the first message.
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "manual zooming not allowed for pointmode PixelsPerTrace");
  EXPECT_EQ(prompter_.Messages()[0].kind, platform::MessageKind::Warning);
  EXPECT_FALSE(Mouse.ManualZoomActive);
  EXPECT_FALSE(window_.SpeedButton9->isChecked());

  plot::PlotGlobals.PixelsPerTrace = false;
  window_.ManualZoom1Click(window_.ManualZoom1);
  EXPECT_TRUE(Mouse.ManualZoomActive);
  EXPECT_EQ(window_.WorkingInfo->text().toStdString(), "Choose zoom range in primary line");
  // Both ends have x = 30, so the ratio would have a zero divisor; the factor stays at 1 and the
  // zoom mode still ends.
  DragZoom(30, 30, 30, 80);  // no width
  EXPECT_EQ(plot::PlotGlobals.XScale, 1);
  EXPECT_FALSE(Mouse.ManualZoomActive);
}

TEST_F(DataAnalysisZoomTest, SecondaryWindowsTakeTheFactorsAndFollowTheBarsThatZoomSecFilesNames) {
  struct Case {
    const char* name;
    int32_t item;
    bool followsX, followsY;
  };
  for (const Case& c : {Case{"yes", 0, true, true}, Case{"no", 1, false, false}, Case{"x", 2, true, false},
                        Case{"y", 3, false, true}}) {
    SCOPED_TRACE(c.name);
    // Both windows show the same profile, so their bar positions can be compared directly.
    const std::string file = Profile("LINE1.00T", 60, 40, Ramp);
    Open(window_.procdata1, {file});
    Open(window_.procdata2, {file});
    plot::PlotOptionControls.SecondaryZoomBoxIndex = c.item;
    // Brings back the full view, so that the ranges measured next are unzoomed in every pass.
    window_.Reset1Click(window_.Reset1);
    const double fullX = AnalysisWindow.Win[2].ShownXRange;
    const double fullY = AnalysisWindow.Win[2].ShownYRange;
    // Factor 3 in distance and 2 in time, with the view starting at 20 and 10.
    window_.GenerateNewPlotScaleAndPlotData(3, 2, 20, 10, true, 1);

    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    EXPECT_FLOAT_EQ(g.XScale, 3);
    EXPECT_FLOAT_EQ(g.YScale, 2);
    const plot::SectionWindowState& second = AnalysisWindow.Win[2];
    // For "x", a full range of 60 would shrink to 20 while the time range stays whole; for "y" it
    // is the other way round.
    EXPECT_NEAR(second.ShownXRange, c.followsX ? fullX / 3 : fullX, 0.5);
    EXPECT_NEAR(second.ShownYRange, c.followsY ? fullY / 2 : fullY, 1);
    EXPECT_NEAR(AnalysisWindow.Win[1].ShownXMin, 20, AnalysisWindow.Win[1].XScrollStep);
    // An axis that follows has its bar where window 1 has it; one that does not stays at 0.
    EXPECT_EQ(window_.HorScrollBars[2]->value(), c.followsX ? window_.HorScrollBars[1]->value() : 0);
    EXPECT_EQ(window_.VerScrollBars[2]->value(), c.followsY ? window_.VerScrollBars[1]->value() : 0);
    EXPECT_EQ(second.ShownXMin > 0, c.followsX);
  }
}

TEST_F(DataAnalysisZoomTest, ANewScrollStepRebuildsTheBarsOnceAtTheNextActivationKeepingTheStart) {
  Open(window_.procdata1, {Profile("LINE1.00T", 60, 40, Ramp)});
  shell::GlobalSettings.ScrollSize = 10;
  // Equal to the setting, so that only the change to 20 below gives the activation something to
  // rebuild.
  AnalysisActivation.AppliedScrollSize = 10;
  window_.GenerateNewPlotScaleAndPlotData(4, 1, 20, 0, true, 1);
  const double start = AnalysisWindow.Win[1].ShownXMin;
  // The factor 4 times the scroll size 10; with a size of 20 the same view gives 80.
  ASSERT_EQ(window_.HorScrollBars[1]->maximum(), 40);

  shell::GlobalSettings.ScrollSize = 20;
  window_.FormActivate(nullptr);
  EXPECT_EQ(window_.HorScrollBars[1]->maximum(), 80);
  EXPECT_DOUBLE_EQ(AnalysisWindow.Win[1].ShownXMin, start);
  EXPECT_EQ(AnalysisActivation.AppliedScrollSize, 20);

  // A marker pixel that a new plot would paint over; if it survives the second activation, nothing
  // was replotted.
  window_.Images[1]->Picture().GetCanvas().SetPixel(1, 1, platform::RgbColor(1, 2, 3));
  window_.FormActivate(nullptr);
  EXPECT_EQ(Picture(1).pixel(1, 1), qRgb(1, 2, 3)) << "no second rebuild";
}

}  // namespace
}  // namespace analysis
