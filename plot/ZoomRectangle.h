#pragma once
// The manual zoom of a section image by a dragged rectangle: the corner where the shown range
// then starts and the zoom factor of each screen axis, and how the factors enter the zoom.
#include <cstdint>
#include <optional>

namespace plot {

struct ZoomRectangleDrag {
  int32_t StartX = 0, StartY = 0, EndX = 0, EndY = 0;  // pixels, as dragged
  int32_t ImageWidth = 0, ImageHeight = 0;
  int32_t MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  bool FlipX = false;  // the shown range starts at the right
  bool FlipY = false;  // the shown range starts at the bottom
};

struct ZoomRectangle {
  int32_t CornerX = 0, CornerY = 0;  // the pixel where the zoomed range starts
  float XFactor = 1, YFactor = 1;    // data area / rectangle, per screen axis
};

// The rectangle held inside the image; nothing when it has no width or no height there.
std::optional<ZoomRectangle> ManualZoomRectangle(const ZoomRectangleDrag& drag);

// Multiplies XScale and YScale by the screen factors; in a rotated display the horizontal
// factor applies to the time axis.
void MultiplyZoomFactors(float screenX, float screenY);

}  // namespace plot
