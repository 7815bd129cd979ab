#pragma once
// Curves drawn as straight pieces, each curve in its pen: what the travel-time curves of a model
// draw over a data window, kept so that a drawing can be told from the one before.
#include <vector>

#include "platform/Canvas.h"

namespace velocity {

class CurveLines {
 public:
  // One curve: its pieces, each a line of its own, in `pen`.
  void Add(const platform::Pen& pen, std::vector<platform::LineSegment> pieces);
  // The curves in the order they were added, each in its pen; the canvas keeps the last pen.
  void DrawOn(platform::Canvas& canvas) const;
  bool Empty() const { return curves_.empty(); }
  friend bool operator==(const CurveLines&, const CurveLines&) = default;

 private:
  struct Curve {
    platform::Pen pen;
    std::vector<platform::LineSegment> pieces;
    friend bool operator==(const Curve& a, const Curve& b) {
      return a.pen.color == b.pen.color && a.pen.width == b.pen.width && a.pen.style == b.pen.style &&
             a.pen.mode == b.pen.mode && a.pieces == b.pieces;
    }
  };
  std::vector<Curve> curves_;
};

}  // namespace velocity
