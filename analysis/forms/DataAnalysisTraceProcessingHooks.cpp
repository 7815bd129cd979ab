// What the trace-processing window asks of the 2D data analysis window: the mark of a removed
// edit point, the picture its edit points are drawn over and the clean section that takes them
// away, the traces that "move" shows at their new times, the instruction in the status line,
// the pick-save form after a run that replaced the actual picks, and the pick-load dialog whose
// picks fill the edit list.
#include <QLabel>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/Win1252.h"
#include "plot/SectionOverlays.h"
#include "signal/ProcessingState.h"

namespace analysis {

void TDataAnalysis::InstallTraceProcessingEditHooks() {
  processing::AnalysisWindowHandOver.DrawEditMark = [this](int32_t trace, bool highlight) {
    plot::DrawTraceMarkBox(Images[1]->Picture(), trace, 1, highlight);
    Images[1]->Picture().Repaint();
  };
  processing::AnalysisWindowHandOver.FirstSectionPicture = [this]() -> platform::Picture& {
    return Images[1]->Picture();
  };
  processing::AnalysisWindowHandOver.ClearFirstSectionOverlay = [this] { RestoreFromWorkCopy(1); };
  processing::AnalysisWindowHandOver.DrawMovedTrace = [this](int32_t trace, float time) {
    MouseState& m = Mouse;
    m.SelectedTraceFirst = trace;
    m.ClickedShift = time;
    m.LastClickedShift = time;
    GenerateMoveTraceAndPlotIt(true);
  };
  processing::AnalysisWindowHandOver.ShowInstruction = [this](const std::string& text) {
    WorkingInfo->setText(platform::FromWin1252(text));
  };
  processing::AnalysisWindowHandOver.OpenPickSave = [this] { SavePickClick(); };
  processing::AnalysisWindowHandOver.LoadPicks = [this] { LoadPickClick(); };
}

}  // namespace analysis
