#pragma once
// How the cores are drawn over the current profile, on screen or on paper: the profile's units
// and display flags, the global settings' core options and the hyperbola velocity that layers
// without a velocity take.
#include "velocity/CoreBars.h"

namespace plot {

// A view with the display settings filled in; the caller adds the transform, the origin and
// the clip rectangle, and whether bases are drawn in time.
velocity::CoreBarView CoreBarDisplaySettings();

}  // namespace plot
