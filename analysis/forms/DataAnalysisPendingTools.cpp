// Parts of the interpretation tools that the switches and the mouse handlers call but that come
// with their own tools: the CMP boxes of the CMP tabs. Until then they stay as they are.
#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"

namespace analysis {

void TDataAnalysis::SetCMPBoxes() {}
void TDataAnalysis::ResetCMPBoxes() { AnalysisWindow.CMPDisplayActive = false; }

}  // namespace analysis
