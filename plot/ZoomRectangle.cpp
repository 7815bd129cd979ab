/*
 * Turns a dragged rectangle into a start corner and zoom factors, and multiplies such factors into
 * the scales of PlotGlobals.
 */
#include "plot/ZoomRectangle.h"

#include <algorithm>
#include <cstdlib>

#include "plot/PlotState.h"

namespace plot {

std::optional<ZoomRectangle> ManualZoomRectangle(const ZoomRectangleDrag& drag) {
  // A drag may have gone beyond the image's edges.
  const auto inColumns = [&drag](int32_t x) { return std::clamp(x, 0, std::max(drag.ImageWidth - 1, 0)); };
  // The inner max keeps the upper bound at 0 or more for an empty image, since std::clamp needs
  // ordered bounds.
  const auto inRows = [&drag](int32_t y) { return std::clamp(y, 0, std::max(drag.ImageHeight - 1, 0)); };
  const int32_t startX = inColumns(drag.StartX);
  const int32_t endX = inColumns(drag.EndX);
  const int32_t startY = inRows(drag.StartY);
  const int32_t endY = inRows(drag.EndY);
  const int32_t width = std::abs(endX - startX);
  const int32_t height = std::abs(endY - startY);
  // Also keeps the divisions below from dividing by zero.
  if (width < 1 || height < 1) return std::nullopt;
  ZoomRectangle r;
  // Independent of the drag's direction.
  r.CornerX = drag.FlipX ? std::max(startX, endX) : std::min(startX, endX);
  r.CornerY = drag.FlipY ? std::max(startY, endY) : std::min(startY, endY);
  // An 800 pixel image with margins 60 and 40 and a 200 pixel rectangle gives 700 / 200 = 3.5.
  r.XFactor = static_cast<float>(drag.ImageWidth - drag.MarginLeft - drag.MarginRight) / static_cast<float>(width);
  r.YFactor = static_cast<float>(drag.ImageHeight - drag.MarginTop - drag.MarginBottom) / static_cast<float>(height);
  return r;
}

void MultiplyZoomFactors(float screenX, float screenY) {
  PlotOptionGlobals& g = PlotGlobals;
  const bool rotated = g.Rotate90Degree;
  // Multiplies, so successive zooms accumulate.
  g.XScale *= rotated ? screenY : screenX;
  g.YScale *= rotated ? screenX : screenY;
}

}  // namespace plot
