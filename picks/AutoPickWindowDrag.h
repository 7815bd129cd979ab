#pragma once
// The search window of the automatic picker as the section windows set it with the mouse: a
// drag from one corner to the opposite one, and a click that turns the window about its left
// side. Both work in the data units (distance, time) of the profile the window shows.
#include "pickfiles/AutoPickParameters.h"

namespace picks {

// A point of the section in data units.
struct AutoPickDragPoint {
  double Distance = 0;
  double Time = 0;
};

// The window's slope becomes the angle (degrees, -90..90) whose tangent is the time from its
// lower left to `time` over its width, so that its lower right corner lies at `time`. Nothing
// for a window without width.
void TurnAutoPickWindow(AutoPickParameterRecord& params, double time);

// The window dragged from `start` to `cursor`: its top left corner at `start`; without slope its
// lower right corner at `cursor`, a slanted window stretched by the move from `last` to `cursor`.
void DragAutoPickWindow(AutoPickParameterRecord& params, AutoPickDragPoint start, AutoPickDragPoint last,
                        AutoPickDragPoint cursor);

}  // namespace picks
