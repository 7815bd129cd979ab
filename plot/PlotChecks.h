#pragma once
// The checks that run before a section is drawn: whether a profile is loaded with positive
// trace and sample intervals, and (the full check before an off-screen plot) which x range of
// the profile a display slot draws.
#include <cstdint>
#include <string>

#include "plot/PlotState.h"

namespace plot {

// Quick check right before drawing, without file access: "no profile loaded" when the file
// name or the header name is empty, else "traceincrement <= 0" or "timeincrement <= 0" for a
// non-positive interval of the header globals. `failed` is true after a message, else false.
void CheckProfileLoaded(bool& failed, const std::string& fileName);

// Full check before an off-screen plot of `fileName` in display slot `slot` (1..12): raises
// XScale and YScale that are not positive to 1, reads the profile's header into the header
// globals (keeping the display settings) and sets the slot's plot block from its entries of
// XMinValues and XMaxValues. Fails quietly for an empty name, a slot outside 1..12, an
// unreadable header (its reader's message) and ranges beyond 1e9 traces or samples; fails
// with a message for a non-positive interval; only warns when the time unit is empty.
void CheckPlotRange(bool& failed, const std::string& fileName, int32_t slot);

}  // namespace plot
