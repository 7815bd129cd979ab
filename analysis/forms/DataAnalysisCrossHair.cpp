// The large cross hair of the 2D window: a horizontal and a vertical line through the cursor
// over the whole picture, followed in the split windows. Each beat restores only two bands
// around the previous cross (twice the movement on each side) from the work copy and draws the
// picks, cores and crossing points inside them again.
#include <QAction>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "pickfiles/PickPlot.h"
#include "pickfiles/PickState.h"
#include "plot/BitmapTools.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "velocity/CoreData.h"

namespace analysis {

void TDataAnalysis::RestoreRectFromWorkCopy(int32_t n, const platform::Rect& rect) {
  platform::QtPicture& image = Images[static_cast<size_t>(n)]->Picture();
  platform::Picture& work = *WorkImages[static_cast<size_t>(n)];
  const platform::Rect r =
      plot::ClipCopyRect(rect.Width(), rect.Height(), rect.left, rect.top, work.Width(), work.Height());
  if (r.Width() <= 0 || r.Height() <= 0) return;
  image.GetCanvas().StretchCopy(r, work.GetCanvas(), r, platform::CopyMode::Copy);
}

void TDataAnalysis::RedrawCoresOverFollowers() {
  if (!Coredata1->isChecked()) return;
  if (!SpeedVelAdaptation->isChecked() && !SpeedLayerShow->isChecked()) {
    velocity::ReadCoreDataFile(AnalysisWindow.CoreFileName, shell::FileHeader.DataFileNames[1]);
  }
  shell::ReadListedFileHeader(1);
  PlotCoresOfWindow(1, false);
  if (plot::PlotGlobals.ShowSecondLine) PlotCoresOfWindow(2, false);
}

void TDataAnalysis::LargeCrossHairMove(QObject* Sender, int32_t X, int32_t Y) {
  MouseState& m = Mouse;
  if (!LargeCross1->isChecked() || m.MouseMoveCount % std::max(shell::GlobalSettings.PlotDelay, 1) != 0) return;
  if (shell::FileHeader.DataFileNames[1].empty()) return;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  m.MouseMoveCount = 0;
  m.DragWindow = Sender == Images[2] ? 2 : 1;
  const int32_t main = m.DragWindow;
  const int32_t other = 3 - main;
  const int32_t w = std::max(2 * std::abs(X - m.CrossLastPixelX), 1);
  const int32_t h = std::max(2 * std::abs(Y - m.CrossLastPixelY), 1);
  const platform::Rect horizontalBand{0, Y - h, width(), Y + h};
  const platform::Rect verticalBand{X - w, 0, X + w, height()};
  // The windows that share the cross's lines with the main window: the other window of the
  // pair and the further split windows in use.
  std::vector<int32_t> followers{other};
  for (int32_t n = 3; n <= std::min(g.DataSlotCount, AnalysisWindowCount); ++n) followers.push_back(n);
  const bool verticalLines = g.VerticalSplit && g.ShowSecondLine;
  const bool horizontalLines = !verticalLines && g.HorizontalSplit && g.ShowSecondLine;

  RestoreRectFromWorkCopy(main, horizontalBand);
  RestoreRectFromWorkCopy(main, verticalBand);
  if (verticalLines || horizontalLines) {
    for (const int32_t n : followers) RestoreRectFromWorkCopy(n, verticalLines ? verticalBand : horizontalBand);
  }
  picks::PickSetGlobals& p = picks::PickSets;
  if (SpeedPick->isChecked()) {
    picks::PickPlotStyle style = PickStyleFor(1);
    style.CrossHairBands = {horizontalBand, verticalBand};
    picks::PlotPicks(Images[1]->Picture(), *WorkImages[1], PickViewOf(1), style,
                     {.First = 1, .Last = p.ActLineGraphPointCount, .CrossHairOnly = true}, p.ActLineGraphPointCount,
                     p.ActLineGraph);
    if (shell::GlobalSettings.PlotPicksOnSecondLine && g.DataSlotCount > 1) {
      PlotPicksInWindow(2, p.ActLineGraphPointCount, p.ActLineGraph, 1, p.ActLineGraphPointCount, false, false,
                        false);
    }
  }
  RedrawCoresOverFollowers();
  if (main == 1) PlotCrossingPointsInWindow(1);
  if (crossingpoints1->isChecked()) {
    for (int32_t n = 1; n <= std::min(g.DataSlotCount, AnalysisWindowCount); ++n) PlotCrossingPointsInWindow(n);
  }
  if (m.LastAdaptationWindow != m.DragWindow) RestoreFromWorkCopy(other);

  // A move over window 3 or 4 only clears the cross of window 1.
  if (Sender != Images[3] && Sender != Images[4]) {
    const platform::Color colour = g.BackgroundColor == platform::clBlack ? platform::clWhite : platform::clBlack;
    const auto line = [colour](platform::QtPicture& image, bool horizontal, int32_t at) {
      platform::Canvas& canvas = image.GetCanvas();
      canvas.pen = {.color = colour};
      if (horizontal) {
        canvas.MoveTo(0, at);
        canvas.LineTo(image.Width(), at);
      } else {
        canvas.MoveTo(at, 0);
        canvas.LineTo(at, image.Height());
      }
    };
    platform::QtPicture& image = Images[static_cast<size_t>(main)]->Picture();
    line(image, true, Y);
    line(image, false, X);
    if (verticalLines || horizontalLines) {
      for (const int32_t n : followers) line(Images[static_cast<size_t>(n)]->Picture(), horizontalLines,
                                             horizontalLines ? Y : X);
    }
  }
  Images[static_cast<size_t>(main)]->Picture().Repaint();
  for (const int32_t n : followers) Images[static_cast<size_t>(n)]->Picture().Repaint();
  m.LastAdaptationWindow = m.DragWindow;
  m.CrossLastPixelX = X;
  m.CrossLastPixelY = Y;
}

}  // namespace analysis
