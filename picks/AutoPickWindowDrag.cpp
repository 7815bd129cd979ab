/*
 * Both functions write straight into the parameter record: the drag sets the corners and leaves
 * Slope alone, and the turn sets Slope from the corners.
 */
#include "picks/AutoPickWindowDrag.h"

#include <cmath>
#include <numbers>

namespace picks {

void TurnAutoPickWindow(AutoPickParameterRecord& params, double time) {
  const double width = params.EndDistance - params.FirstDistance;
  // Guards the division below; 10 time units over a width of 10 give 45 degrees.
  if (width == 0) return;
  params.Slope = static_cast<float>(std::atan((time - params.EndTime) / width) * 180 / std::numbers::pi);
}

void DragAutoPickWindow(AutoPickParameterRecord& params, AutoPickDragPoint start, AutoPickDragPoint last,
                        AutoPickDragPoint cursor) {
  params.FirstTime = static_cast<float>(start.Time);
  params.FirstDistance = static_cast<float>(start.Distance);
  if (params.Slope == 0) {
    params.EndTime = static_cast<float>(cursor.Time);
    params.EndDistance = static_cast<float>(cursor.Distance);
  } else {
    // The moves add up, so `last` must be the cursor of the previous call.
    params.EndTime = static_cast<float>(params.EndTime + cursor.Time - last.Time);
    params.EndDistance = static_cast<float>(params.EndDistance + cursor.Distance - last.Distance);
  }
}

}  // namespace picks
