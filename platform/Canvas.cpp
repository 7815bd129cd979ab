/*
 * Draws lines through the subclass's DrawLine, then moves the pen to the end point left undrawn.
 */
#include "platform/Canvas.h"

namespace platform {

void Canvas::LineTo(int x, int y) {
  DrawLine(penPosition_, {x, y});
  penPosition_ = {x, y};
}

void Canvas::Segments(std::span<const LineSegment> segments) {
  for (const LineSegment& segment : segments) {
    DrawLine(segment.from, segment.to);
    penPosition_ = segment.to;
  }
}

}  // namespace platform
