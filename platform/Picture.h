#pragma once
// A picture whose owner can change its size: the picture of a window's image control, the work
// bitmap of a display slot, an off-screen image. Drawing goes through its canvas; a window
// picture shows what was drawn when it is repainted.
#include <memory>

#include "platform/Canvas.h"

namespace platform {

class Picture {
 public:
  virtual ~Picture() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // New size (negative values count as 0). The content becomes white; the canvas keeps its pen,
  // brush and font.
  virtual void SetSize(int width, int height) = 0;
  // The canvas that draws on the picture; valid until the next SetSize.
  virtual Canvas& GetCanvas() = 0;
  // Shows the picture as drawn so far (a window picture); off-screen pictures do nothing.
  virtual void Repaint() {}
  // A new white off-screen picture of the same kind, for temporary copies.
  virtual std::unique_ptr<Picture> CreateCompatible(int width, int height) const = 0;
};

}  // namespace platform
