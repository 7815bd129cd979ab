// The 2D data analysis window's side of the video synchronisation: the video moved to a trace
// while it follows the profile, and window 1 scrolled to the trace the video shows.
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/VideoSynchroForm.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"

namespace analysis {

bool TDataAnalysis::VideoFollowsProfile() const {
  return SpeedVideoSynchronization->isChecked() && VideoSynchroForm != nullptr &&
         VideoSynchroForm->AutoSynchronization->ItemIndex() == 2;
}

void TDataAnalysis::MoveVideoToTrace(int32_t trace, bool correctTracePosition) {
  if (!VideoFollowsProfile()) return;
  VideoSynchroForm->show();
  VideoSynchroForm->raise();
  VideoSynchroForm->ActualizeActVideo(trace, correctTracePosition);
}

void TDataAnalysis::ScrollWindowOneTo(double offset) {
  plot::SectionWindowState& window = AnalysisWindow.Win[1];
  window.XScrollOffset = offset;
  const auto steps = static_cast<int32_t>(std::nearbyint(offset / window.XScrollStep));
  // On a rotated display the distance runs down the window.
  if (plot::PlotGlobals.Rotate90Degree) {
    SetScrollBarPosition(VerScrollBars[1], vertBars_[1], vertBars_[1].Min + steps);
  } else {
    SetScrollBarPosition(HorScrollBars[1], horzBars_[1], horzBars_[1].Min + steps);
  }
  ReplotWindowAfterScroll(1);
}

}  // namespace analysis
