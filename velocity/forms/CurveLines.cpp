/*
 * Keeps curves with their pens and replays them in order; a curve without pieces is not stored, so
 * Empty stays true.
 */
#include "velocity/forms/CurveLines.h"

#include <utility>

namespace velocity {

void CurveLines::Add(const platform::Pen& pen, std::vector<platform::LineSegment> pieces) {
  if (!pieces.empty()) curves_.push_back({pen, std::move(pieces)});
}

void CurveLines::DrawOn(platform::Canvas& canvas) const {
  for (const Curve& curve : curves_) {
    canvas.pen = curve.pen;
    canvas.Segments(curve.pieces);
  }
}

}  // namespace velocity
