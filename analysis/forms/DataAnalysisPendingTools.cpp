// Parts of the interpretation tools that the switches and the mouse handlers call but that come
// with their own tools: the CMP boxes of the CMP tabs, the intercept-time table and the core
// data. Until then the CMP boxes stay as they are, no intercept times are computed and the
// line has no cores.
#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"

namespace analysis {

void TDataAnalysis::SetCMPBoxes() {}
void TDataAnalysis::ResetCMPBoxes() { AnalysisWindow.CMPDisplayActive = false; }
void TDataAnalysis::UpdateInterceptTimeAndEditString1ForInterceptTime(QObject*, int32_t) {}

void TDataAnalysis::PlotCores(int32_t, int32_t, int32_t, bool, int32_t& coreIndex, int32_t& layerIndex) {
  coreIndex = 0;
  layerIndex = 0;
}

std::vector<velocity::CoreLayerColumn> TDataAnalysis::CoreColumns() const { return {}; }

std::optional<TDataAnalysis::CoreLayerValues> TDataAnalysis::CoreLayerAt(int32_t, int32_t) const {
  return std::nullopt;
}

}  // namespace analysis
