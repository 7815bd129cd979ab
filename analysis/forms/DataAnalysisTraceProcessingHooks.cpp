// What the trace-processing window's edit tools ask of the 2D data analysis window: the mark of
// a removed edit point and the instruction in the status line.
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
}

}  // namespace analysis
