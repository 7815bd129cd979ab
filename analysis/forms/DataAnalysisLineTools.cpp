// The velocity adaptation and the line tools under the mouse: the curve that follows the
// cursor, the adaptation click, the line drawn from a start point and the core adaptation.
// These come with the adaptation tool; until then a click or move with them does nothing.
#include "analysis/forms/DataAnalysis.h"

namespace analysis {

void TDataAnalysis::AdaptationClick(QObject*, int32_t, int32_t) {}
void TDataAnalysis::CoreAdaptationClick(QObject*, int32_t, int32_t) {}
void TDataAnalysis::LineStart(QObject*, int32_t, int32_t) {}
void TDataAnalysis::LineRubberBand(QObject*, int32_t, int32_t) {}
void TDataAnalysis::LineEnd(QObject*, int32_t, int32_t) {}
void TDataAnalysis::AdaptationFollower(QObject*, int32_t, int32_t) {}

}  // namespace analysis
