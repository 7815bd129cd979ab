#pragma once
// The isoline options as the plot options dialog and the plot globals set them, for the
// windows and images that draw isolines over a point-mode section.
#include "signal/Isolines.h"

namespace plot {

// Point mode from the header's PlotMode; level step, first and last level and label step from
// the dialog's isoline edits (an empty or unreadable edit leaves the value unset); labels from
// "show labels"; the colour range, FlipYAxis and Rotate90Degree from the plot globals, FlipXAxis
// from its check box; pen and label font from the symbol font.
processing::IsolineOptions CurrentIsolineOptions();

}  // namespace plot
