#pragma once
// The one print routine for profiles: what the 2D data analysis window shows - one to four
// profile windows, or a profile with its layer-show interpretation - printed at the sizes and
// scales of the print options, cut into pages when the profile is long. In calculate-only mode
// it lays the print out (PrintSettings.TotalPrintWidth, TotalPrintHeight, PrintPageCount) and
// begins no job.
#include <array>
#include <cstdint>
#include <string>

#include "plot/ProfilePrintJob.h"

namespace plot {

// Prints on platform::CurrentPrinter(). `measure` is the canvas on which a calculate-only run
// measures its texts (a running job measures on its page). The job's arguments (ShowColorBar,
// FileNames, ImageWidth, LegendPosition, CalculateOnly, PrintHeaderBoxes, Dialog) are set by
// the caller. Afterwards the 2D window's slots are rebuilt from the job's file names and the
// window is replotted through PlotHost.ResetPrintedWindows.
void PrintProfile(ProfilePrintJob& job, platform::Canvas* measure = nullptr);

// With "use current zoom": stores the four slots' ranges in the job (with save) and sets them to
// what the windows show; in layer-show mode slot 2 takes slot 1's.
void UseCurrentZoomForPrint(ProfilePrintJob& job, bool save);
// Puts the stored ranges back.
void RestoreZoomAfterPrint(ProfilePrintJob& job);

}  // namespace plot
