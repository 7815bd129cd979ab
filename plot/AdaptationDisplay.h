#pragma once
// How the current profile is displayed, as the adaptation curves need it over a window or a
// printed page: the profile's units and velocity factor, the display flags and the reduction.
#include "velocity/AdaptationCurves.h"

namespace plot {

// A view with the display settings filled in; the caller adds the window's transform, margins
// and bounds.
velocity::AdaptationWindowView AdaptationDisplaySettings();

}  // namespace plot
