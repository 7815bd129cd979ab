// Replot, reset, zoom steps, the scroll bars of windows 1 to 4 and the autoscroll of the 2D
// data analysis window, with the kept zoom values that "keep" applies again after a processing run.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "analysis/AnalysisState.h"
#include "analysis/ScrollGeometry.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/Timing.h"

namespace analysis {
namespace {

// The scroll handlers and the autoscroll mark that a scroll runs while they work.
class ScrollInProgressMark {
 public:
  // Being tied to a local object, the mark ends on every way out of a handler, early returns
  // included.
  ScrollInProgressMark() { AnalysisWindow.ScrollInProgress = true; }
  ~ScrollInProgressMark() { AnalysisWindow.ScrollInProgress = false; }
};

}  // namespace

// Without a split the windows share one display, so they scroll together whatever the setting
// says; with a split the setting decides. Without a second line there is nothing to follow.
bool TDataAnalysis::Synchronised() const {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  return g.ShowSecondLine &&
         (shell::GlobalSettings.SynchronizeScrolling == 1 || (!g.VerticalSplit && !g.HorizontalSplit));
}

void TDataAnalysis::SyncScrollBarWidgets() {
  // QScrollBar reports a changed value even when the program sets it; the flag marks these changes
  // as the program's own while they run.
  syncingBars_ = true;
  for (size_t n = 1; n <= AnalysisWindowCount; ++n) {
    for (auto [widget, state] : {std::pair{HorScrollBars[n], &horzBars_[n]}, std::pair{VerScrollBars[n], &vertBars_[n]}}) {
      // The range goes first, because the widget cuts a value to the range it has at that moment.
      // A maximum below the minimum, as with nothing to scroll, is raised to the minimum.
      widget->setRange(state->Min, std::max(state->Min, state->Max));
      widget->setValue(state->Position);
    }
  }
  syncingBars_ = false;
}

void TDataAnalysis::SetScrollBarPosition(QScrollBar* bar, plot::ScrollBarState& state, int32_t position) {
  // std::clamp needs a lower limit that is not above the upper one, hence the inner maximum. With
  // a range of 0 to 10, position 12 becomes 10 and -1 becomes 0, so callers may step past an end.
  state.Position = std::clamp(position, state.Min, std::max(state.Min, state.Max));
  syncingBars_ = true;
  bar->setValue(state.Position);
  syncingBars_ = false;
}

void TDataAnalysis::ReplotWindowAfterScroll(int32_t window) {
  PlotDataAndOverlaysIntoImage(window, shell::FileHeader.DataFileNames[static_cast<size_t>(window)], false, false, true);
}

void TDataAnalysis::ReplotScrolledWindows(int32_t first, int32_t last) {
  // While a movie is recorded every scroll step is a new slide of the whole display.
  if (shell::GlobalSettings.CompletePlotScroll == 1 || creatempegfile1->isChecked()) {
    // A complete load draws the whole display, so the range of windows asked for no longer
    // matters.
    LoadDataClick(Plot1);
    return;
  }
  for (int32_t k = first; k <= last; ++k) ReplotWindowAfterScroll(k);
}

void TDataAnalysis::ShowScrollPosition() {
  const plot::SectionWindowState& s = AnalysisWindow.Win[1];
  // The offset is worked out from the bar and not from XScrollOffset, which is not yet updated
  // while the bar is being dragged. With a minimum of 0, an offset of 20 and a shown width of 20,
  // the centre is 30.
  const double centre = plot::PlotGlobals.XMinValues[1] + OffsetOf(horzBars_[1], s.XScrollStep) +
                        (s.ShownXMax - s.ShownXMin) * 0.5;
  ActScrollPosition->setText(platform::FromWin1252("     act scroll position: " + plot::FloatToTextGeneral(centre, 7)));
  // Painted at once, because a long replot may follow before the event loop runs again.
  ActScrollPosition->repaint();
}

void TDataAnalysis::Reset1Click(QObject* Sender) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // A running autoscroll would go on stepping through the display that is being rebuilt here.
  StopAutoScrollBeforeLoad();
  // An explicit reset gives up the kept zoom. With the button unchecked, the call below just puts
  // its label back to "keep" and applies nothing.
  if (SpeedButton20->isChecked() && (Sender == SpeedButton10 || Sender == Reset1)) {
    SpeedButton20->setChecked(false);
    getzoomvalues1Click(SpeedButton20);
  }
  SpeedButton10->setChecked(true);
  // A call from the plot options keeps the scales chosen there. The test for null matters when
  // that form does not exist either, since both pointers would then be equal and the scales would
  // stay.
  if (Sender == nullptr || Sender != plot::PlotOptions) {
    g.XScale = g.YScale = g.XPixelScale = g.YPixelScale = 1;
  }
  GenerateBoxSizes(true, Sender);
  const plot::PlotOptionControlState& options = plot::PlotOptionControls;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Names entered by hand are copied into the header before the load, so the plot made by it shows
  // them.
  if (g.XAxisNameManual) h.XAxisText = options.XAxisEdit.Text;
  if (g.YAxisNameManual) h.YAxisText = options.YAxisEdit.Text;
  if (g.DepthAxisNameManual) g.DepthAxisText = options.DepthAxisEdit.Text;
  LoadDataClick(Reset1);
  // The bar lying along the distance axis gets its new maximum: the vertical one on a rotated
  // display, otherwise the horizontal one. The widgets follow with the call after the loop.
  for (size_t n : {1U, 2U}) {
    if (g.Rotate90Degree) {
      vertBars_[n].Max = ScrollPositions(g.YScale);
    } else {
      horzBars_[n].Max = ScrollPositions(g.XScale);
    }
  }
  SyncScrollBarWidgets();
  SpeedButton10->setChecked(false);
  // After a processing run the kept zoom comes back. It is applied after the load, because its
  // factors are relative to the present scales: a kept scale of 4 against a reset scale of 1 gives
  // a factor of 4.
  if (SpeedButton20->isChecked() && (Sender == N1DFilter1 || Sender == StaticCorrectionmuting1)) {
    getzoomvalues1Click(Sender);
  }
}

void TDataAnalysis::savezoomvalues1Click(QObject*) {
  AnalysisWindowState& w = AnalysisWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  w.KeptXScale = g.XScale;
  w.KeptYScale = g.YScale;
  // The start is kept as a position on the axis and not as a scroll offset, so it does not depend
  // on the position of a scroll bar.
  w.KeptStartX = static_cast<float>(g.XMinValues[1] + w.Win[1].XScrollOffset);
  w.KeptStartY = static_cast<float>(g.YMinValues[1] + w.Win[1].YScrollOffset);
  SpeedButton16->setDown(false);
}

void TDataAnalysis::getzoomvalues1Click(QObject* Sender) {
  const AnalysisWindowState& w = AnalysisWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (Sender == SpeedButton20) {
    SpeedButton20->setText(QStringLiteral("keep"));
    // Releasing the button changes the label and stops here. Pressing it saves the present zoom
    // and goes on, so the values are applied at once with factors of 1.
    if (!SpeedButton20->isChecked()) return;
    savezoomvalues1Click(Sender);
    SpeedButton20->setText(QStringLiteral("kept"));
  }
  // Kept scales of zero or less hold no usable zoom, and current scales of zero must not reach the
  // divisions below.
  if (w.KeptXScale <= 0 || w.KeptYScale <= 0 || g.XScale <= 0 || g.YScale <= 0) return;
  // The zoom routine takes the factors and the start along the screen's axes: on a rotated
  // display the distance runs down the screen.
  float fx = w.KeptXScale / g.XScale;
  float fy = w.KeptYScale / g.YScale;
  float startX = w.KeptStartX;
  float startY = w.KeptStartY;
  if (g.Rotate90Degree) {
    std::swap(fx, fy);
    std::swap(startX, startY);
  }
  GenerateNewPlotScaleAndPlotData(fx, fy, startX, startY, true, 1);
  SpeedButton17->setDown(false);
}

void TDataAnalysis::SpeedButton6Click(QObject*) {
  SpeedButton6->setDown(true);
  // The boxes are sized without the reset that Reset1Click asks for, and the scales stay as they
  // are, so this plots again with the present zoom.
  GenerateBoxSizes(false, SpeedButton6);
  LoadDataClick(Plot1);
  if (Load1To4LayerShows->isChecked()) Load1To4LayerShowsClick(SpeedButton6);
  SpeedButton6->setDown(false);
}

void TDataAnalysis::SpeedButton12Click(QObject* Sender) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // One handler serves both directions: SpeedButton12 enlarges, any other sender reduces.
  const float d = Sender == SpeedButton12 ? 1.0F : -1.0F;
  SpeedButton20->setChecked(false);  // a zoom step ends the kept zoom
  if (g.PixelsPerTrace) {
    g.XPixelScale += d * g.XPixelScale * 0.1F;
  } else {
    // A step is a tenth of the present scale, so in and out do not cancel: 2.0 becomes 2.2 and
    // then 1.98.
    g.XScale += d * g.XScale * 0.1F;
    g.YScale += d * g.YScale * 0.1F;
  }
  // A scale never falls below 1, so reducing ends at the full view.
  g.XScale = std::max(g.XScale, 1.0F);
  g.YScale = std::max(g.YScale, 1.0F);
  // The windows are plotted anew with the new zoom and their scroll offsets.
  for (size_t n = 1; n <= AnalysisWindowCount; ++n) {
    (g.Rotate90Degree ? vertBars_[n] : horzBars_[n]).Max = ScrollPositions(g.XScale);
  }
  // Set before the load, so that the plot can see that the scale has changed.
  AnalysisWindow.PlotScaleChanged = true;
  LoadDataClick(Plot1);
  SpeedButton12->setChecked(false);
  SpeedButton11->setChecked(false);
}

void TDataAnalysis::HorScrollBar1Scroll(QObject*, ScrollCode code) {
  ScrollInProgressMark mark;
  AnalysisWindowState& w = AnalysisWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  horzBars_[1].Position = HorScrollBars[1]->value();
  if (!g.Rotate90Degree) ShowScrollPosition();
  // While the bar is dragged, just the position text and the map follow. The offset stays
  // untouched, so the final event still sees a difference and plots.
  if (code == ScrollCode::Track) {
    RecentreWebMap();
    return;
  }
  // On a rotated display the horizontal bar moves the time axis, so the Y offset changes and the
  // whole display is loaded.
  if (g.Rotate90Degree) {
    w.Win[1].YScrollOffset = OffsetOf(horzBars_[1], w.Win[1].YScrollStep);
    LoadDataClick(Plot1);
    RecentreWebMap();
    return;
  }
  const double offset = OffsetOf(horzBars_[1], w.Win[1].XScrollStep);
  // Compared before the new offset is stored; the other way round no scroll would ever count as a
  // change.
  const bool changed = offset != w.Win[1].XScrollOffset;
  w.Win[1].XScrollOffset = offset;
  const bool synchronised = Synchronised();
  // At least window 2 follows, even with one data slot, and never more than the existing windows:
  // 1 slot gives 2, 3 slots give 3.
  const int32_t last = synchronised ? std::clamp(g.DataSlotCount, 2, AnalysisWindowCount) : 1;
  if (changed) {
    for (int32_t k = 2; k <= last; ++k) {
      const auto i = static_cast<size_t>(k);
      SetScrollBarPosition(HorScrollBars[i], horzBars_[i], horzBars_[1].Position);
      // Each window uses its own step, so the same bar position can mean a different offset there.
      w.Win[i].XScrollOffset = OffsetOf(horzBars_[i], w.Win[i].XScrollStep);
    }
    ReplotScrolledWindows(1, last);
  }
  w.PickDisplayReady = true;
  RecentreWebMap();
}

// Window 2 scrolls for itself and does not move the others. A change of the distance plots window
// 2 alone, a change of the time on a rotated display loads everything.
void TDataAnalysis::HorScrollBar2Scroll(QObject*, ScrollCode code) {
  ScrollInProgressMark mark;
  AnalysisWindowState& w = AnalysisWindow;
  horzBars_[2].Position = HorScrollBars[2]->value();
  if (code == ScrollCode::Track) return;
  if (plot::PlotGlobals.Rotate90Degree) {
    const double offset = OffsetOf(horzBars_[2], w.Win[2].YScrollStep);
    const bool changed = offset != w.Win[2].YScrollOffset;
    w.Win[2].YScrollOffset = offset;
    if (changed) LoadDataClick(Plot1);
    return;
  }
  const double offset = OffsetOf(horzBars_[2], w.Win[2].XScrollStep);
  const bool changed = offset != w.Win[2].XScrollOffset;
  w.Win[2].XScrollOffset = offset;
  if (changed) ReplotScrolledWindows(2, 2);
  w.PickDisplayReady = true;
}

void TDataAnalysis::VerScrollBar1Scroll(QObject*, ScrollCode code) {
  ScrollInProgressMark mark;
  AnalysisWindowState& w = AnalysisWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  vertBars_[1].Position = VerScrollBars[1]->value();
  if (code == ScrollCode::Track) return;
  // Here the vertical bar runs along the distance, so window 1 can be plotted alone, without a
  // full load.
  if (g.Rotate90Degree) {
    w.Win[1].XScrollOffset = OffsetOf(vertBars_[1], w.Win[1].XScrollStep);
    ReplotWindowAfterScroll(1);
    return;
  }
  const double offset = OffsetOf(vertBars_[1], w.Win[1].YScrollStep);
  const bool changed = offset != w.Win[1].YScrollOffset;
  w.Win[1].YScrollOffset = offset;
  // The other bars are lined up even when the offset has not changed. Their offsets have to be set
  // before the load at the end, which draws the windows from them.
  if (Synchronised()) {
    for (int32_t k = 2; k <= std::clamp(g.DataSlotCount, 2, AnalysisWindowCount); ++k) {
      const auto i = static_cast<size_t>(k);
      SetScrollBarPosition(VerScrollBars[i], vertBars_[i], vertBars_[1].Position);
      w.Win[i].YScrollOffset = OffsetOf(vertBars_[i], w.Win[i].YScrollStep);
    }
  }
  if (changed) LoadDataClick(Plot1);
}

void TDataAnalysis::VerScrollBar2Scroll(QObject*, ScrollCode code) {
  ScrollInProgressMark mark;
  AnalysisWindowState& w = AnalysisWindow;
  vertBars_[2].Position = VerScrollBars[2]->value();
  if (code == ScrollCode::Track) return;
  if (plot::PlotGlobals.Rotate90Degree) {
    w.Win[2].XScrollOffset = OffsetOf(vertBars_[2], w.Win[2].XScrollStep);
    ReplotWindowAfterScroll(2);
    return;
  }
  // The time offset of window 2 is stored and everything loaded, without a test for a change.
  w.Win[2].YScrollOffset = OffsetOf(vertBars_[2], w.Win[2].YScrollStep);
  LoadDataClick(Plot1);
}

// Shared by windows 3 and 4, which follow the pattern of window 2: a rotated display means a time
// offset and a full load, otherwise a distance offset and a plot of that window.
void TDataAnalysis::SplitWindowHorScroll(int32_t window, ScrollCode code) {
  ScrollInProgressMark mark;
  AnalysisWindowState& w = AnalysisWindow;
  const auto n = static_cast<size_t>(window);
  const bool rotated = plot::PlotGlobals.Rotate90Degree;
  horzBars_[n].Position = HorScrollBars[n]->value();
  if (code == ScrollCode::Track) return;
  // A reference to the offset that this bar controls, so that the comparison and the store below
  // work on the same field in both orientations.
  double& offset = rotated ? w.Win[n].YScrollOffset : w.Win[n].XScrollOffset;
  const double moved = OffsetOf(horzBars_[n], rotated ? w.Win[n].YScrollStep : w.Win[n].XScrollStep);
  const bool changed = moved != offset;
  offset = moved;
  if (changed && rotated) {
    LoadDataClick(Plot1);
  } else if (changed) {
    ReplotScrolledWindows(window, window);
  }
  w.PickDisplayReady = true;
}

void TDataAnalysis::SplitWindowVerScroll(int32_t window, ScrollCode code) {
  ScrollInProgressMark mark;
  AnalysisWindowState& w = AnalysisWindow;
  const auto n = static_cast<size_t>(window);
  const bool rotated = plot::PlotGlobals.Rotate90Degree;
  vertBars_[n].Position = VerScrollBars[n]->value();
  if (code == ScrollCode::Track) return;
  (rotated ? w.Win[n].XScrollOffset : w.Win[n].YScrollOffset) =
      OffsetOf(vertBars_[n], rotated ? w.Win[n].XScrollStep : w.Win[n].YScrollStep);
  LoadDataClick(Plot1);
}

void TDataAnalysis::HorScrollBar3Scroll(QObject*, ScrollCode code) { SplitWindowHorScroll(3, code); }
void TDataAnalysis::HorScrollBar4Scroll(QObject*, ScrollCode code) { SplitWindowHorScroll(4, code); }
void TDataAnalysis::VerScrollBar3Scroll(QObject*, ScrollCode code) { SplitWindowVerScroll(3, code); }
void TDataAnalysis::VerScrollBar4Scroll(QObject*, ScrollCode code) { SplitWindowVerScroll(4, code); }

void TDataAnalysis::StopAutoScrollBeforeLoad() {
  AnalysisWindowState& w = AnalysisWindow;
  // The autoscroll through files loads data itself; without the test for autoScrollFileStep_ it
  // would stop itself at each file.
  if (!w.AutoScrollActive || autoScrollFileStep_) return;
  w.AutoScrollRunning = false;
  w.AutoScrollLeftRunning = false;
  // Clearing the directions ends the loop at its next test; the request also makes it leave
  // straight after the events are processed, before it does more work on the newly loaded data.
  w.AutoScrollStopRequested = true;
}

// Moves all shown windows by one bar position along the distance axis. Bar 1 leads and is limited
// at its ends, and the others take over its position, so a step at an end leaves everything where
// it is.
void TDataAnalysis::ScrollProfileStep(bool forwards) {
  AnalysisWindowState& w = AnalysisWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool rotated = g.Rotate90Degree;
  std::array<QScrollBar*, 5>& bars = rotated ? VerScrollBars : HorScrollBars;
  std::array<plot::ScrollBarState, 5>& states = rotated ? vertBars_ : horzBars_;
  SetScrollBarPosition(bars[1], states[1], states[1].Position + (forwards ? 1 : -1));
  SetScrollBarPosition(bars[2], states[2], states[1].Position);
  w.Win[1].XScrollOffset = OffsetOf(states[1], w.Win[1].XScrollStep);
  const int32_t last = !g.ShowSecondLine ? 1 : std::clamp(g.DataSlotCount, 2, AnalysisWindowCount);
  for (int32_t k = 2; k <= last; ++k) {
    const auto i = static_cast<size_t>(k);
    // Bar 2 has been placed above, whether or not a second line is shown, so the loop sets just
    // the bars from 3 on.
    if (k >= 3) SetScrollBarPosition(bars[i], states[i], states[1].Position);
    w.Win[i].XScrollOffset = OffsetOf(states[i], w.Win[i].XScrollStep);
  }
  ReplotScrolledWindows(1, last);
}

void TDataAnalysis::SpeedButton1Click(QObject* Sender) {
  AnalysisWindowState& w = AnalysisWindow;
  // The loop below processes events, so a click can arrive here while an autoscroll is still
  // running. It changes the direction flags and returns instead of starting a second loop inside
  // the first.
  if (w.AutoScrollActive && Sender != SpeedButton26 && Sender != SpeedButton27) {
    // A running autoscroll takes the new direction at its next step.
    w.AutoScrollRunning = Sender == SpeedButton1 || Sender == AutoscrollRight1;
    w.AutoScrollLeftRunning = !w.AutoScrollRunning;
    return;
  }
  if (Sender == SpeedButton1 || Sender == AutoscrollRight1) {
    w.AutoScrollRunning = true;
    w.AutoScrollLeftRunning = false;
    SpeedButton1->setChecked(true);
    SpeedButton3->setChecked(false);
  } else if (Sender == SpeedButton2 || Sender == AutoscrollLeft1) {
    w.AutoScrollRunning = false;
    w.AutoScrollLeftRunning = true;
    SpeedButton2->setChecked(true);
    SpeedButton3->setChecked(false);
  }
  const bool singleStep = Sender == SpeedButton26 || Sender == SpeedButton27;
  // The direction is asked for anew at each step, because a click handled in between may have
  // changed the flags. For a single step the sender itself stands for the direction.
  const auto forwards = [&] { return w.AutoScrollRunning || Sender == SpeedButton26; };
  const auto backwards = [&] { return w.AutoScrollLeftRunning || Sender == SpeedButton27; };
  ScrollInProgressMark mark;
  w.AutoScrollActive = true;
  w.AutoScrollStopRequested = false;
  const auto pumpMessages = [&] {
    // Lets clicks and repaints through between steps; without it neither the stop button nor a
    // change of direction would be noticed.
    QApplication::processEvents();
    return !w.AutoScrollStopRequested;
  };

  if (AutoScrollNextFile->isChecked()) {
    while (w.AutoScrollRunning || w.AutoScrollLeftRunning || singleStep) {
      shell::DelayMs(AutoScrollDelay->value());
      // When there is no further step to a file, both directions are switched off and the loop
      // ends.
      if (!AutoScrollFileStep(forwards())) w.AutoScrollRunning = w.AutoScrollLeftRunning = false;
      if (!pumpMessages() || singleStep) break;
    }
  } else {
    // Held by reference, so the loop sees the position that ScrollProfileStep changes. With a
    // maximum of 3 and a position of 1, a forward scroll makes two steps and ends.
    const plot::ScrollBarState& bar = plot::PlotGlobals.Rotate90Degree ? vertBars_[1] : horzBars_[1];
    while ((bar.Position < bar.Max && forwards()) || (bar.Position > bar.Min && backwards())) {
      shell::DelayMs(AutoScrollDelay->value());
      ScrollProfileStep(forwards());
      if (!pumpMessages()) break;
      if (!plot::PlotGlobals.Rotate90Degree) {
        ContinuePhaseFollower();
        w.PickDisplayReady = true;
      }
      if (singleStep) {
        ShowScrollPosition();
        break;
      }
    }
  }
  w.AutoScrollActive = false;
  w.AutoScrollStopRequested = false;
  // A single step leaves the three autoscroll buttons as they were, since it never switched them.
  if (singleStep) return;
  w.AutoScrollRunning = false;
  SpeedButton1->setChecked(false);
  SpeedButton2->setChecked(false);
  SpeedButton3->setChecked(true);
}

// Clearing both directions is enough to stop: a running loop finds them off at its next test and
// does its own closing work in SpeedButton1Click.
void TDataAnalysis::SpeedButton3Click(QObject*) {
  AnalysisWindowState& w = AnalysisWindow;
  w.AutoScrollRunning = false;
  w.AutoScrollLeftRunning = false;
  SpeedButton1->setChecked(false);
  SpeedButton2->setChecked(false);
  SpeedButton3->setChecked(true);
}

}  // namespace analysis
