#pragma once
// What a page of a profile print shows: window 1 with its section, overlays, axes, texts and
// colour bar, then the layer-show interpretation window or the further data windows, and the
// page end (frame, common colour bar, comment boxes).
#include "plot/ProfilePrintJob.h"

namespace plot {

// Draws the windows of page job.Page; false when a section print failed (the message is shown;
// the caller ends the job).
bool PrintProfilePageWindows(ProfilePrintJob& job);

// Wiggle colour back, the frame, the common colour bar and the page's comment boxes.
void PrintProfilePageEnd(ProfilePrintJob& job);

// The section of `fileName` over the job's current data rectangle for window `window`
// (distance range PageXStart[window] .. PageXEnd[window], the window's time range): wiggles
// directly, point mode as rectangles or, with fast print, as the window's dummy bitmap
// stretched onto the page - in parts side by side when it is too large for one bitmap. False
// when it failed (after its message).
bool PrintWindowSection(ProfilePrintJob& job, int32_t window, const std::string& fileName);

}  // namespace plot
