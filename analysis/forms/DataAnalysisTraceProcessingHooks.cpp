// What the trace-processing window asks of the 2D data analysis window: the mark of a removed
// edit point, the instruction in the status line, the pick-save form after a run that
// replaced the actual picks, and the pick-load dialog whose picks fill the edit list.
#include <QLabel>

#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/Win1252.h"
#include "plot/SectionOverlays.h"
#include "processing/ProcessingState.h"

namespace analysis {

void TDataAnalysis::InstallTraceProcessingEditHooks() {
  processing::AnalysisWindowHandOver.DrawEditMark = [this](int32_t trace, bool highlight) {
    plot::DrawTraceMarkBox(Images[1]->Picture(), trace, 1, highlight);
    Images[1]->Picture().Repaint();
  };
  processing::AnalysisWindowHandOver.ShowInstruction = [this](const std::string& text) {
    WorkingInfo->setText(platform::FromWin1252(text));
  };
  processing::AnalysisWindowHandOver.OpenPickSave = [this] { SavePickClick(); };
  processing::AnalysisWindowHandOver.LoadPicks = [this] { LoadPickClick(); };
}

}  // namespace analysis
