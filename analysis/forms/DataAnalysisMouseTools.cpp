// The tools the mouse handlers of the display windows hand over to and that come with the
// picking and the mouse tools of the window; until then they do nothing.
#include "analysis/forms/DataAnalysis.h"

namespace analysis {

void TDataAnalysis::PickClick(QObject*, Qt::MouseButton, int32_t, int32_t) {}

void TDataAnalysis::ContinuousPickEnd() {}

void TDataAnalysis::ClickTail() {}

}  // namespace analysis
