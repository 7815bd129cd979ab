// Rectangles and edits under the mouse: the manual zoom's rectangle, the automatic picker's
// search window, the rectangles and points taken for the processing windows, trace moves,
// trace gains, comment-marker points and the spectrum range. Only the manual zoom is part of
// the window yet; the others come with their tools and do nothing until then.
#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"

namespace analysis {

void TDataAnalysis::RectangleStart(QObject* Sender, int32_t X, int32_t Y) {
  if (Mouse.ManualZoomActive) {
    ManualZoomRectangleStart(Sender == Images[2] ? 2 : 1, X, Y);
  } else {
    AutoPickWindowStart(Sender, X, Y);
  }
}

void TDataAnalysis::RectangleEnd(QObject* Sender, int32_t X, int32_t Y) {
  if (Mouse.ManualZoomActive) {
    ManualZoomRectangleEnd();
  } else {
    AutoPickWindowEnd(Sender, X, Y);
  }
}

// The automatic picker's window does not exist yet: its right click (turning the search window
// or bringing the picker to the front) never applies.
bool TDataAnalysis::AutoPickRightClick(QObject*) { return false; }
void TDataAnalysis::AutoPickWindowStart(QObject*, int32_t, int32_t) {}
void TDataAnalysis::AutoPickWindowDrag(QObject*, Qt::MouseButtons, int32_t, int32_t) {}
void TDataAnalysis::AutoPickWindowEnd(QObject*, int32_t, int32_t) {}
void TDataAnalysis::RectangleRubberBand(QObject*, int32_t, int32_t) {}
void TDataAnalysis::TraceGainClick(QObject*, int32_t, int32_t, bool) {}
void TDataAnalysis::FilterWindowClick(QObject*, Qt::MouseButton, int32_t, int32_t) {}
void TDataAnalysis::TraceProcessingClick(QObject*, Qt::MouseButton, int32_t, int32_t) {}
void TDataAnalysis::CommentMarkerPointClick(QObject*, int32_t, int32_t) {}
void TDataAnalysis::HistogramRangeStart(QObject*, int32_t, int32_t) {}
void TDataAnalysis::HistogramRangeEnd(QObject*, int32_t, int32_t) {}
void TDataAnalysis::FilterPreviewTraceMove(QObject*, int32_t, int32_t) {}
void TDataAnalysis::TraceMoveDrag(QObject*, int32_t, int32_t) {}
void TDataAnalysis::TraceMoveEnd(QObject*, int32_t, int32_t) {}
void TDataAnalysis::ProcessingRectangleEnd(QObject*, int32_t, int32_t) {}
void TDataAnalysis::BackgroundRemovalRectangleEnd(QObject*, int32_t, int32_t) {}

}  // namespace analysis
