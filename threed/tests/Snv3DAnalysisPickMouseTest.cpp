// Picking with the mouse in the 3D window's y-cuts, driven through the images' handlers: a
// click sets a pick and draws its mark, "auto cor." moves it onto the phase maximum first, a
// continuous stroke picks every n-th trace once, "remove" and "change" take the nearest pick
// of the actual code, and the correction buttons move the picks of the cut or of all cuts.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "pickfiles/PickState.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "threed/CursorGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

// Sends mouse events at computed pixels through the window's handlers and checks the global pick
// list and the redrawn image. The fixture loads a block whose amplitude depends on the sample
// alone, switches to y-cuts and turns picking on; a test then sets its options and clicks. Helpers
// turn a trace and a sample into a position and that into a pixel through the current scales, so
// the window must be loaded and plotted before a pixel is worked out. Picks live in a global list
// with a separate count, which the tests fill and read directly.
constexpr int32_t kPickedTraces = 24;
constexpr int32_t kPickedLines = 4;
constexpr int32_t kWaveletPeak = 30;

// Every trace one positive lobe at sample 30 over a negative floor.
float PickedWavelet(int32_t s) {
  // The width of 3 samples makes the lobe positive from sample 26 to 34: sample 26 gives 169 - 100
  // = 69, sample 25 gives 62 - 100 = -38. The correcting tests start at 26 or 27, so on the flank
  // of the lobe and not on the flat floor.
  const double d = (s - kWaveletPeak) / 3.0;
  return static_cast<float>(std::nearbyint(1000 * std::exp(-d * d))) - 100.0F;
}

class Snv3DAnalysisPickMouseTest : public Snv3DWindowTest {
 protected:
  // The file and the dialog's answer are queued first because the load asks for them while it
  // runs. The view is switched before picking starts, since the pixel helpers read the scales of
  // the cut shown.
  TSnv3DAnalysis& PickingWindow() {
    const std::string file = ThreeDFile(
        std::vector<int32_t>(kPickedLines, kPickedTraces), 64,
        [](int32_t s, int32_t, int32_t) { return PickedWavelet(s); }, "X", "Y", "ROHDATA/BLOCK.DAT");
    shell::GlobalSettings.PlotDelay = 1;
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    EXPECT_TRUE(Analysis3D.Primary3DFileLoaded);
    window.SpeedButton2->click();  // y-cuts: along the lines, x across the image
    window.SpeedPick->click();
    EXPECT_TRUE(window.PickPanel->isVisible());
    return window;
  }
  // The grid point of trace t (along the cut) and sample s, in pixels of window 1.
  static double XOfTrace(int32_t t) { return Analysis3D.GridOriginX + (t - 1) * Axes3D.XIncrement3D; }
  // Samples count from 1: sample 1 lies on the origin, sample 30 is 29 increments later.
  static double TimeOfSample(int32_t s) { return Analysis3D.GridOriginTime + (s - 1) * Axes3D.ZIncrement3D; }
  // Reads the scales of window 1 at the time of the call, so a pixel worked out before a replot no
  // longer fits. The rounding is why uncorrected picks are compared with a tolerance of one
  // pixel's units.
  static int32_t PixelX(double x) {
    const CutViewState& v = CutView;
    return v.PlotMarginLeft3D + static_cast<int32_t>(std::nearbyint((x - v.WindowXMin[1]) / v.WindowUnitsPerPixelX[1]));
  }
  static int32_t PixelY(double time) {
    const CutViewState& v = CutView;
    return plot::PlotGlobals.PlotMarginTop +
           static_cast<int32_t>(std::nearbyint((time - v.WindowYMin[1]) / v.WindowUnitsPerPixelY[1]));
  }
  static void Click(TSnv3DAnalysis& window, int32_t x, int32_t y) {
    window.Image1MouseDown(window.Image1, Qt::LeftButton, x, y);
    window.Image1MouseUp(window.Image1, Qt::LeftButton, x, y);
  }
  // Pixels of window 1 around (x, y) that differ from `before`.
  static int ChangedPixelsAround(TSnv3DAnalysis& window, const platform::PaletteSurface& before, int32_t x, int32_t y) {
    const platform::PaletteSurface& now = window.Image1->DIBSurface();
    int changed = 0;
    for (int32_t j = y - 4; j <= y + 4; ++j) {
      for (int32_t i = x - 4; i <= x + 4; ++i) {
        // Mouse rows count from the top, surface rows from the bottom: with a height of 600, mouse
        // row 0 is surface row 599.
        const int32_t row = static_cast<int32_t>(now.Height()) - 1 - j;
        changed += now.ReadPixel(i, row) != before.ReadPixel(i, row);
      }
    }
    return changed;
  }
  // A pick on trace t of line `line` at sample s.
  static picks::LineGraphValueRecord PickOn(int32_t t, int32_t line, int32_t s, int32_t code) {
    picks::LineGraphValueRecord p{};
    p.SourceX = p.ReceiverX = XOfTrace(t);
    p.SourceY = p.ReceiverY = Analysis3D.GridOriginY + (line - 1) * Axes3D.YIncrement3D;
    p.Time = TimeOfSample(s);
    p.Code = code;
    p.TraceNumber = (line - 1) * Axes3D.XCount3D + t;
    return p;
  }
  // The line of the y-cut shown.
  static int32_t LineShown() {
    return GridIndexOf(CutView.WindowCutPositions[1], Analysis3D.GridOriginY, Axes3D.YIncrement3D);
  }
  static picks::LineGraphValueRecord PickOfCut(int32_t t, int32_t s, int32_t code) {
    return PickOn(t, LineShown(), s, code);
  }
  // "correct to max." for code 1, as the correction box sets it.
  static void CorrectCodeOneToMaximum(TSnv3DAnalysis& window) {
    // The code comes first, because the correction type is stored for the code that stands in the
    // edit.
    window.PickCodeEdit->setValue(1);
    window.CorrectPicks->setCurrentIndex(1);
    window.CorrectPicksChange();
  }
  static void SetPicks(const std::vector<picks::LineGraphValueRecord>& entries) {
    picks::PickSets.ActLineGraph.LineGraphValues = entries;
    picks::PickSets.ActLineGraphPointCount = static_cast<int32_t>(entries.size());
  }
  static const picks::LineGraphValueRecord& PickAt(int32_t i) {
    // Takes a one-based index; 0 would wrap round to a huge size_t.
    return picks::PickSets.ActLineGraph.LineGraphValues[static_cast<size_t>(i - 1)];
  }
};

TEST_F(Snv3DAnalysisPickMouseTest, AClickSetsAPickInTheCutAndDrawsItsMarkAtTheCursor) {
  TSnv3DAnalysis& window = PickingWindow();
  // A copy, not a reference: the click redraws the surface, and a reference would compare it with
  // itself.
  const platform::PaletteSurface before = window.Image1->DIBSurface();
  const int32_t x = PixelX(XOfTrace(5));
  const int32_t y = PixelY(TimeOfSample(20));
  Click(window, x, y);
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
  const picks::LineGraphValueRecord& pick = PickAt(1);
  EXPECT_NEAR(pick.SourceX, XOfTrace(5), CutView.WindowUnitsPerPixelX[1]);
  // The cut fixes y, so y is exact, while x and time come from a rounded pixel.
  EXPECT_DOUBLE_EQ(pick.SourceY, CutView.WindowCutPositions[1]);
  EXPECT_NEAR(pick.Time, TimeOfSample(20), CutView.WindowUnitsPerPixelY[1]);
  EXPECT_EQ(pick.Code, window.PickCodeEdit->value());
  EXPECT_EQ(pick.TraceNumber, (LineShown() - 1) * kPickedTraces + 5);
  EXPECT_GT(ChangedPixelsAround(window, before, x, y), 3) << "the mark at the cursor";
}

TEST_F(Snv3DAnalysisPickMouseTest, AutoCorrectMovesTheClickOntoTheMaximumAndDrawsTheMarkThere) {
  TSnv3DAnalysis& window = PickingWindow();
  window.PickAutoCorrect->setChecked(true);
  CorrectCodeOneToMaximum(window);
  const platform::PaletteSurface before = window.Image1->DIBSurface();
  const int32_t x = PixelX(XOfTrace(7));
  Click(window, x, PixelY(TimeOfSample(kWaveletPeak - 4)));
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
  EXPECT_DOUBLE_EQ(PickAt(1).Time, TimeOfSample(kWaveletPeak));
  EXPECT_DOUBLE_EQ(PickAt(1).SourceX, XOfTrace(7)) << "snapped onto the grid";
  EXPECT_FLOAT_EQ(PickAt(1).Amplitude, PickedWavelet(kWaveletPeak));
  EXPECT_GT(ChangedPixelsAround(window, before, x, PixelY(TimeOfSample(kWaveletPeak))), 3);
  // Needs four samples to span more pixels than the half box of 4 plus the reach of the mark, so a
  // much lower window would break this check.
  EXPECT_EQ(ChangedPixelsAround(window, before, x, PixelY(TimeOfSample(kWaveletPeak - 4))), 0)
      << "nothing drawn where the click was";
}

TEST_F(Snv3DAnalysisPickMouseTest, InTheWindowsViewAClickPicksInTheCutOfItsCellAndMarksItThere) {
  TSnv3DAnalysis& window = PickingWindow();
  window.SpeedButton4Click(window.SpeedButton4);
  // The last entry is taken to get several cells; the assertion on the window count guards that.
  window.WindowCombinations->setCurrentIndex(window.WindowCombinations->count() - 1);
  window.WindowCombinationsChange();
  window.PlotButtonClick(nullptr);
  ASSERT_TRUE(Analysis3D.WindowsMode);
  ASSERT_GE(CutView.WindowCount, 2);
  window.PickAutoCorrect->setChecked(true);
  CorrectCodeOneToMaximum(window);
  // The cells share the scales of window 1; cell 2 shows the second cut.
  const CutViewState& v = CutView;
  // Read after the replot, which lays out the cells. Cells and cut positions share their one-based
  // index, hence the 2 in both.
  const CutWindowRect& cell = v.WindowRects[2];
  // Leaves the margin out, unlike PixelX, because the cell's own left and top edges are added
  // instead.
  const auto pixel = [&](double value, double from, float perPixel) {
    return static_cast<int32_t>(std::nearbyint((value - from) / perPixel));
  };
  const int32_t x = cell.Left + pixel(XOfTrace(7), v.WindowXMin[1], v.WindowUnitsPerPixelX[1]);
  const int32_t peak = cell.Top + pixel(TimeOfSample(kWaveletPeak), v.WindowYMin[1], v.WindowUnitsPerPixelY[1]);
  const platform::PaletteSurface before = window.Image1->DIBSurface();
  Click(window, x, cell.Top + pixel(TimeOfSample(kWaveletPeak - 4), v.WindowYMin[1], v.WindowUnitsPerPixelY[1]));
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
  EXPECT_DOUBLE_EQ(PickAt(1).SourceY, v.WindowCutPositions[2]);
  EXPECT_DOUBLE_EQ(PickAt(1).Time, TimeOfSample(kWaveletPeak));
  EXPECT_GT(ChangedPixelsAround(window, before, x, peak), 3) << "the mark on the corrected pick in cell 2";

  // The pick now stands at the corrected time, so the removing click goes to the peak and not to
  // the place first clicked.
  window.RemoveButton->click();
  Click(window, x, peak);
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0) << "the pick is found in its cell";
}

TEST_F(Snv3DAnalysisPickMouseTest, AContinuousStrokePicksEveryNthTraceOnce) {
  TSnv3DAnalysis& window = PickingWindow();
  window.ContinuousPick->click();
  window.NthTraceEdit->setValue(3);
  const int32_t y = PixelY(TimeOfSample(20));
  window.Image1MouseDown(window.Image1, Qt::LeftButton, PixelX(XOfTrace(3)), y);
  EXPECT_TRUE(window.ContinuousPickActive);
  // Goes pixel by pixel, so several moves can fall on one trace, and the press and the first move
  // share trace 3. A repeated trace must not add a second pick.
  for (int32_t x = PixelX(XOfTrace(3)); x <= PixelX(XOfTrace(11)); ++x) {
    window.Image1MouseMove(window.Image1, Qt::LeftButton, x, y);
  }
  window.Image1MouseUp(window.Image1, Qt::LeftButton, PixelX(XOfTrace(11)), y);
  EXPECT_FALSE(window.ContinuousPickActive);
  std::vector<int32_t> traces;
  for (int32_t i = 1; i <= picks::PickSets.ActLineGraphPointCount; ++i) {
    traces.push_back(GridIndexOf(PickAt(i).SourceX, Analysis3D.GridOriginX, Axes3D.XIncrement3D));
  }
  EXPECT_EQ(traces, (std::vector<int32_t>{3, 6, 9}));
  const int32_t count = picks::PickSets.ActLineGraphPointCount;
  // Trace 12 would be the next one due, so this move would add a pick if the release had not ended
  // the stroke.
  window.Image1MouseMove(window.Image1, Qt::LeftButton, PixelX(XOfTrace(12)), y);
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, count) << "a move after the release picks nothing";
}

TEST_F(Snv3DAnalysisPickMouseTest, RemoveTakesTheNearestPickOfTheActualCodeOnly) {
  TSnv3DAnalysis& window = PickingWindow();
  window.RemoveButton->click();
  window.UsePickCode->setChecked(true);
  window.ResetTakeOverOnlyActCode->setChecked(true);
  window.PickCodeEdit->setValue(2);
  // The click will land on the pick of code 1, seven traces from that of code 2, so the code must
  // be filtered before the nearest pick is sought.
  SetPicks({PickOfCut(5, 20, 1), PickOfCut(12, 20, 2)});
  // On the pick of code 1: the code edit keeps 2, and the pick of code 2 goes.
  Click(window, PixelX(XOfTrace(5)), PixelY(TimeOfSample(20)));
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
  EXPECT_EQ(PickAt(1).Code, 1);
  EXPECT_EQ(window.ActPickCode->text().toStdString(), "act 1");
  Click(window, PixelX(XOfTrace(5)), PixelY(TimeOfSample(20)));
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 1) << "no pick of code 2 is left";

  // Without "only act code" the code under the cursor becomes the actual one.
  window.ResetTakeOverOnlyActCode->setChecked(false);
  // One click does both: it takes code 1 over into the edit and removes the pick found there.
  Click(window, PixelX(XOfTrace(5)), PixelY(TimeOfSample(20)));
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0);
  EXPECT_EQ(window.PickCodeEdit->value(), 1);
}

TEST_F(Snv3DAnalysisPickMouseTest, ChangeReplacesTheNearestPickByOneAtTheCursor) {
  TSnv3DAnalysis& window = PickingWindow();
  window.ChangeButton->click();
  SetPicks({PickOfCut(5, 20, 1), PickOfCut(15, 20, 1)});
  Click(window, PixelX(XOfTrace(6)), PixelY(TimeOfSample(24)));
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 2);
  // The pick on trace 5 is one trace from the click and is taken out; the new one is appended, so
  // the far pick moves up from place 2 to 1.
  EXPECT_DOUBLE_EQ(PickAt(1).SourceX, XOfTrace(15)) << "the far pick stays";
  EXPECT_NEAR(PickAt(2).SourceX, XOfTrace(6), CutView.WindowUnitsPerPixelX[1]);
  EXPECT_NEAR(PickAt(2).Time, TimeOfSample(24), CutView.WindowUnitsPerPixelY[1]);
}

TEST_F(Snv3DAnalysisPickMouseTest, TheButtonsCorrectTheCutShownOrAllCutsButNotInSlices) {
  TSnv3DAnalysis& window = PickingWindow();
  CorrectCodeOneToMaximum(window);
  // The next line, or the one before when the last line is shown.
  const int32_t otherLine = LineShown() < kPickedLines ? LineShown() + 1 : LineShown() - 1;
  // Both picks start at sample 27. The buttons alter the list in place, so the set is renewed for
  // each case; after PickCorrectAllButton both would already stand on 30.
  const auto reset = [&] { SetPicks({PickOfCut(5, kWaveletPeak - 3, 1), PickOn(9, otherLine, kWaveletPeak - 3, 1)}); };
  // Samples expected after the click, for the pick in the cut shown and for the one in the
  // neighbouring cut.
  struct Case {
    QAbstractButton* Button;
    int32_t Shown;
    int32_t Other;
  };
  // The first button moves 27 to 30 in the cut shown, the second in both cuts. Up and down shift
  // the shown pick by one sample, to 26 and 28, without going to the maximum.
  for (const Case& c : {Case{window.PickCorrectActButton, kWaveletPeak, kWaveletPeak - 3},
                        Case{window.PickCorrectAllButton, kWaveletPeak, kWaveletPeak},
                        Case{window.SpeedPickUp, kWaveletPeak - 4, kWaveletPeak - 3},
                        Case{window.SpeedPickDown, kWaveletPeak - 2, kWaveletPeak - 3}}) {
    reset();
    c.Button->click();
    EXPECT_DOUBLE_EQ(PickAt(1).Time, TimeOfSample(c.Shown)) << c.Button->text().toStdString();
    EXPECT_DOUBLE_EQ(PickAt(2).Time, TimeOfSample(c.Other)) << c.Button->text().toStdString();
  }
  window.SpeedButton3->click();  // slices
  reset();
  // The same button moved both picks above; in slices they must stay at 27.
  window.PickCorrectAllButton->click();
  EXPECT_DOUBLE_EQ(PickAt(1).Time, TimeOfSample(kWaveletPeak - 3));
  EXPECT_DOUBLE_EQ(PickAt(2).Time, TimeOfSample(kWaveletPeak - 3));
}

}  // namespace
}  // namespace threed
