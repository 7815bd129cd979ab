#include "platform/Canvas.h"

namespace platform {

void Canvas::LineTo(int x, int y) {
  DrawLine(penPosition_, {x, y});
  penPosition_ = {x, y};
}

}  // namespace platform
