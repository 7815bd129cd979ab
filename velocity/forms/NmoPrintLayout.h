#pragma once
// The page layout of the velocity analysis window's print: the model, CMPDisplayScale times
// the x-axis length wide, and the gather and (when shown) the analysis image, each x-axis length
// wide, side by side, each with room for its axes on the left, its depth axis on the right and
// its distance axis above.
#include "platform/Canvas.h"
#include "plot/PrintLayout.h"

namespace velocity {

// Lays the print out on the printer page `canvas` (whose text heights give the axis margins)
// with the print options and printer metrics; a layout that does not fit the printable area
// ends the job after "print size in y-direction too big - abort" or "print size in
// x-direction too big - abort" (Failed). With automatic centring the borders of the
// print options are rewritten.
plot::PrintPageLayout CalculateNmoPrintLayout(platform::Canvas& canvas, bool analysisShown);

}  // namespace velocity
