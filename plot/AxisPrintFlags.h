#pragma once
// Printer flags that change how axes are drawn on a printed page. PrinterWithoutOffsets is set
// by the print dialog for printers that print to the paper's edge; MultiPagePrint is set by the
// profile print while one profile is spread over several such pages (and cleared when a print
// starts). With both set, horizontal printer axes get one extra tick before the first, so that
// the ticks carry on across the join of two pages.
namespace plot {

struct AxisPrintFlagState {
  bool PrinterWithoutOffsets = false;
  bool MultiPagePrint = false;
};

inline AxisPrintFlagState AxisPrintFlags;

}  // namespace plot
