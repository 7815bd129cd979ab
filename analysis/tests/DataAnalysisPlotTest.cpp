// Plotting the display windows of the 2D data analysis window: a profile's samples reach the
// right pixels of every window, window 2 of an overlay takes the overlay palette and is AND-ed
// onto window 1, the secondary windows follow the zoom and scale options, and slot 1 is the
// current profile again after window 2.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotOptionControls.h"

namespace analysis {
namespace {

// Small synthetic profiles are written to disk, opened through the window's load actions and
// checked by reading pixels back from the shown pictures or from the work copies. Options are set
// in the global plot state between loads, followed by Reset1Click or LoadDataClick to draw the
// windows again with them. Expected colours are often taken from another pixel, window or earlier
// picture, so those checks compare two plots and need no fixed palette value. Pictures that a
// later replot will change are copied first.
class DataAnalysisPlotTest : public testsupport::DataAnalysisTest {
 protected:
  // Trace t and sample s count from 1. The position is computed for the given window, so the same
  // trace and sample can be compared between windows.
  QRgb At(int32_t window, int32_t t, int32_t s) const { return Picture(window).pixel(PixelOf(window, t, s)); }
};

TEST_F(DataAnalysisPlotTest, TheSpikeShowsAtItsPixelInWindowOneAndInWindowTwoAfterASplit) {
  const std::string file = Profile("SPIKE.00T", 20, 40, Spike);
  Open(window_.procdata1, {file});
  // This value becomes the reference for window 2; here it only has to differ from the flat part.
  const QRgb spike = At(1, 10, 20);
  EXPECT_NE(spike, At(1, 3, 5));
  EXPECT_EQ(At(1, 3, 5), At(1, 18, 35));  // the flat part has one colour

  Open(window_.procdata2, {file});
  // Nothing in this test sets the split. The checks below need window 2 to have a picture of its
  // own, which an overlay hides.
  ASSERT_TRUE(plot::PlotGlobals.VerticalSplit);
  EXPECT_EQ(At(2, 10, 20), spike);
  EXPECT_EQ(At(2, 3, 5), At(1, 3, 5));
}

TEST_F(DataAnalysisPlotTest, WindowTwoOfAnOverlayTakesTheOverlayPaletteAndIsAndedOntoWindowOne) {
  plot::PaletteGlobals& palettes = plot::Palettes;
  // Held by value, so it still has the window's palette when the global table is compared at the
  // end.
  const plot::TColorTable windowTable = palettes.ColorTable;  // Gray1, the current palette
  plot::PlotGlobals.OverlayPaletteIndex = 1;                  // Rainbow1
  const std::string first = Profile("LINE1.00T", 20, 40, Ramp);
  const std::string second = Profile("LINE2.00T", 20, 40, Spike);
  Open(window_.procdata1, {first});
  // A deep copy of window 1 before the overlay; the second load and the replot draw into the
  // picture itself.
  const QImage alone = Picture(1).copy();
  Open(window_.procdata2, {second});
  // The overlay of a point-mode second line.
  plot::PlotGlobals.VerticalSplit = false;
  // Both split flags are set by hand after the load, and the replot then draws the pair as an
  // overlay.
  plot::PlotGlobals.OverlaySplit = true;
  window_.Reset1Click(window_.Reset1);

  // The picture of window 2 is hidden in an overlay, so its own drawing can be read only from its
  // work copy.
  ASSERT_TRUE(window_.Images[2]->isHidden());
  const QImage& overlay = window_.WorkImages[2]->Image();
  const QRgb flat = overlay.pixel(PixelOf(2, 3, 5));
  // A grey has three equal channels, so unequal ones show that the window's grey palette was not
  // used.
  EXPECT_FALSE(qRed(flat) == qGreen(flat) && qGreen(flat) == qBlue(flat)) << "window 2 is drawn in colour";
  for (const auto& [t, s] : {std::pair{3, 5}, std::pair{10, 20}, std::pair{17, 33}}) {
    const QPoint p = PixelOf(1, t, s);
    // One position serves all three images. The AND works bit by bit: grey 0x808080 under red
    // 0xFF0000 gives 0x800000. The mask drops the alpha byte, which is not part of the colour.
    EXPECT_EQ(Picture(1).pixel(p) & 0xFFFFFF, alone.pixel(p) & overlay.pixel(p) & 0xFFFFFF) << t << ", " << s;
  }
  // The overlay palette is borrowed for window 2 only. If index or table stayed changed, the next
  // plot would start from the wrong palette.
  EXPECT_EQ(palettes.ColorPaletteIndex, plot::DefaultColorPaletteIndex);
  EXPECT_EQ(palettes.ColorTable.Red, windowTable.Red);
  EXPECT_EQ(palettes.ColorTable.Blue, windowTable.Blue);
}

TEST_F(DataAnalysisPlotTest, WindowTwoOfAWiggleOverlayIsDrawnInTheSecondaryWiggleColour) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.WiggleColor = platform::clBlack;
  g.SecWiggleColor = platform::RgbColor(255, 0, 0);
  const std::string first = Profile("LINE1.00T", 10, 40, Ramp, "Wigglemode");
  const std::string second = Profile("LINE2.00T", 10, 40, Ramp, "Wigglemode");
  Open(window_.procdata1, {first});
  Open(window_.procdata2, {second});
  // The test never sets this flag: loading the second wiggle profile has to end in an overlay.
  ASSERT_TRUE(g.OverlaySplit);
  int red = 0;
  const QImage& work = window_.WorkImages[2]->Image();
  for (int y = 0; y < work.height(); y += 2) {
    // The comparison includes alpha, and qRgb gives an opaque red. Every second row is enough, as
    // only the presence of the colour counts.
    for (int x = 0; x < work.width(); ++x) red += work.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
  }
  EXPECT_GT(red, 0);
  EXPECT_EQ(g.WiggleColor, platform::clBlack);
}

TEST_F(DataAnalysisPlotTest, IndividualScaleDrawsWindowTwoAtItsPercentAndKeepsThePlotScale) {
  const std::string file = Profile("LINE1.00T", 20, 40, Ramp);
  plot::PlotGlobals.VerticalSplit = true;
  Open(window_.procdata1, {file});
  Open(window_.procdata2, {file});
  EXPECT_EQ(Picture(2), Picture(1));  // the same profile at the same scale

  plot::PlotOptionControls.IndividualScale.Checked = true;
  window_.ManScalings[2]->setValue(50);
  // Read before the replot, to show that the 50 percent is applied to window 2 without remaining
  // in the file header.
  const float plotScale = shell::FileHeader.PlotScale;
  window_.Reset1Click(window_.Reset1);
  EXPECT_EQ(shell::FileHeader.PlotScale, plotScale);
  const QImage halved = Picture(2).copy();
  EXPECT_NE(halved, Picture(1));

  // Window 1 drawn at half the scale looks as window 2.
  plot::PlotOptionControls.IndividualScale.Checked = false;
  // Half the header's scale has to equal 50 percent in the spin box: a plot scale of 4 would give
  // 2 either way. The whole pictures are compared, so both windows must also have the same size.
  shell::FileHeader.PlotScale = plotScale * 0.5F;
  window_.Reset1Click(window_.Reset1);
  EXPECT_EQ(Picture(1), halved);
}

TEST_F(DataAnalysisPlotTest, SecondaryWindowsFollowTheZoomAsZoomSecFilesSays) {
  struct Case {
    int item;  // "yes", "no", "x", "y"
    bool zoomX, zoomY;
  };
  const std::string file = Profile("LINE1.00T", 41, 81, Ramp);
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.VerticalSplit = true;
  Open(window_.procdata1, {file});
  Open(window_.procdata2, {file});
  // Item 2, for example, zooms x alone: window 2 then shows 41 / 2 = 20.5 traces but still all 81
  // ns.
  for (const Case c : {Case{0, true, true}, Case{1, false, false}, Case{2, true, false}, Case{3, false, true}}) {
    SCOPED_TRACE(c.item);
    plot::PlotOptionControls.SecondaryZoomBoxIndex = c.item;
    g.XScale = 2;
    g.YScale = 2;
    AnalysisWindow.PlotScaleChanged = true;
    window_.LoadDataClick(window_.Plot1);
    const plot::SectionWindowState& w1 = AnalysisWindow.Win[1];
    const plot::SectionWindowState& w2 = AnalysisWindow.Win[2];
    EXPECT_DOUBLE_EQ(w1.ShownXRange, 41.0 / 2);
    EXPECT_DOUBLE_EQ(w2.ShownXRange, c.zoomX ? 41.0 / 2 : 41.0);
    EXPECT_NEAR(w2.ShownYRange, c.zoomY ? w1.ShownYRange : 81.0, 1e-3);  // 81 samples of 1 ns
    // Window 2 may be drawn unzoomed, but the global factors must still be 2 afterwards for window
    // 1 and the next replot.
    EXPECT_EQ(g.XScale, 2.0F);
    EXPECT_EQ(g.YScale, 2.0F);
  }
}

TEST_F(DataAnalysisPlotTest, SlotOneIsCurrentAfterWindowTwoAndTheInfoLabelsNameTheFiles) {
  const std::string first = Profile("LINE1.00T", 20, 40, Ramp);
  const std::string second = Profile("LINE2.00T", 7, 24, Ramp);
  plot::PlotGlobals.VerticalSplit = true;
  Open(window_.procdata1, {first});
  Open(window_.procdata2, {second});
  // The two files differ in traces and samples, so a header left over from window 2 would show
  // here as 7.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 20);
  EXPECT_EQ(shell::FileHeader.HeaderFileName, shell::HeaderFileNameFor(first));
  EXPECT_EQ(AnalysisWindow.WinProfileStart[2], 0.0);
  for (size_t n : {1U, 2U}) {
    EXPECT_EQ(plot::PlotGlobals.ShownXMinValues[n], AnalysisWindow.Win[n].ShownXMin);
    EXPECT_EQ(plot::PlotGlobals.ShownYMaxValues[n], AnalysisWindow.Win[n].ShownYMax);
  }
  EXPECT_EQ(plot::PlotGlobals.ShownYMaxValues[2], 24.0);  // the second line's own time range
  // The window's tool switches reach the plot engine.
  window_.PickUse3DPicks->setChecked(true);
  {
    // The boxes alone, without the display changes of their handlers.
    const QSignalBlocker quietSort(window_.ThreeCompSortBox);
    const QSignalBlocker quietView(window_.ThreeCompView);
    window_.ThreeCompSortBox->SetItemIndex(1);
    window_.ThreeCompView->SetItemIndex(5);
  }
  // The blocked boxes could not report their change, so this call has to carry their indexes to
  // PlotHost.
  window_.UpdatePlotHost();
  EXPECT_TRUE(plot::PlotHost.PickUse3DPicks);
  EXPECT_EQ(plot::PlotHost.ThreeCompSortBoxIndex, 1);
  EXPECT_EQ(plot::PlotHost.ThreeCompViewIndex, 5);
  EXPECT_EQ(window_.InfoLabels[1]->text().toStdString(), "1. " + first + " / traces: 20 / samples: 40");
  EXPECT_EQ(window_.InfoLabels[2]->text().toStdString(), "2. " + second + " / traces: 7 / samples: 24");
}

TEST_F(DataAnalysisPlotTest, CrossingPointsAreMarkedInBothWindowsOfTheCrossingLines) {
  // Two lines of 21 receivers: y = 10 from x = 0 and x = 5 from y = 0; they cross at trace 6
  // of the first and trace 11 of the second.
  const auto line = [this](const std::string& name, double x0, double y0, double dx, double dy) {
    // The file header is global, so each line starts from the defaults and inherits nothing from
    // the one written before it.
    shell::SetFileHeaderDefaults();
    shell::FileHeader.PlotMode = "Pointmode";
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    return WriteProfile("proj/PROCDATA/" + name, {.traces = 21, .samples = 30},
                        [=](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
                          // Traces count from 1, so trace 6 of the first line lies at x = 0 + 5 =
                          // 5, y = 10, and trace 11 of the second at x = 5, y = 0 + 10 = 10.
                          h.RecX = x0 + (t - 1) * dx;
                          h.RecY = y0 + (t - 1) * dy;
                          // Equal amplitudes give a flat section, against which a red pixel can
                          // only be a mark. Element 0 is not a sample.
                          for (int32_t i = 1; i <= 30; ++i) s[static_cast<size_t>(i)] = 1000.0F;
                        });
  };
  const std::string east = line("EAST.00T", 0, 10, 1, 0);
  const std::string north = line("NORTH.00T", 5, 0, 0, 1);
  shell::LayerShow.LayerShowColors[1] = platform::clRed;  // the colour of crossing 1
  window_.crossingpoints1->setChecked(true);
  Open(window_.procdata14, {east, north});
  // One crossing gives two entries, one for each line, and both are drawn in colour 1.
  ASSERT_EQ(AnalysisWindow.CrossingPointsCount, 2);
  const QRgb red = qRgb(255, 0, 0);
  EXPECT_EQ(Picture(1).pixel(PixelOf(1, 6, 15)), red);
  EXPECT_NE(Picture(1).pixel(PixelOf(1, 9, 15)), red);
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 11, 15)), red);
  // The work copy must hold the mark too, or restoring the picture from it would lose the mark.
  EXPECT_EQ(window_.WorkImages[1]->Image().pixel(PixelOf(1, 6, 15)), red);
}

}  // namespace
}  // namespace analysis
