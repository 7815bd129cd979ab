#pragma once
// The print options' start values and the metrics of the current printer.
namespace plot {

// Start values of the print options (PlotState.h; the general-comment switch is left as it
// is), the largest print bitmap, and the printer's job title "sonvexw output".
void InitPrintOptionDefaults();

// Reads the current printer's capabilities into PrinterMetrics and the axis flag
// PrinterWithoutOffsets. `failed` when a pixels-per-cm value or the printable size is not
// positive (no printer); the caller tells the user.
void GetPrinterMetrics(bool& failed);

}  // namespace plot
