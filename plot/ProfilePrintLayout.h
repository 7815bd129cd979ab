#pragma once
// Where a profile print goes on the paper: the margins of the axes, the comment lines and the
// colour bar, the total print size, whether the profile fits on one page or is cut into pages,
// the page count, and the offsets of the printed area on the printable area.
#include "plot/ProfilePrintJob.h"

namespace plot {

// Lays out `job` with the print options (PrintSettings), the printer metrics and the plot
// options. First (the first call of a print) also sets PrintSettings.PrintPageCount. Sets
// PrintSettings.TotalPrintWidth and TotalPrintHeight and, as the cases ask, the options'
// PageBlockingLength, PrintXLength, PrintLeftBorder and PrintUpperBorder. `abort` is set when
// the print does not fit, after the message; a running job is then aborted unless
// job.CalculateOnly. Text heights are measured on job.Canvas with the global fonts.
void CalculateProfilePrintLayout(ProfilePrintJob& job, bool First, bool& Abort);

// PageWidth and PageWidthPx of the job's PageDataLength and margins.
void RecomputeProfilePageWidth(ProfilePrintJob& job);

}  // namespace plot
