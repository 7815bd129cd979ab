#pragma once
// The print state of the plot engine: the options of the print dialog that the print routines
// read, the layout results the print routines leave for the dialog and the preview, and the
// metrics of the current printer. ResetPrintState gives them their start-up values back.
//
// The largest print bitmap in pixels is a program-wide setting of the settings file and lives
// there (shell::GlobalSettings.PrinterBitmapSize); whether the printer prints to the paper's
// edge is one of the axis flags (AxisPrintFlags.PrinterWithoutOffsets in PlotState.h).
#include <cstdint>

#include "platform/SharedStateRegistry.h"

namespace plot {

// Options of the print dialog. Lengths and borders are centimetres on paper.
struct PrintOptionGlobals {
  bool PrintFileComment = false;         // print the comment stored in the file header
  bool PrintWithGeneralComment = false;  // print the text of the general comment edit
  bool PrintWithFrame = false;
  bool PrintWithFileName = true;         // the file name at the upper left corner
  bool LandscapePrint = false;           // output turned by 90 degrees
  bool AutoCenterPrint = true;           // the picture is centred; the borders are computed
  bool XScaleForOutput = false;          // x size from the scale 1:PrintXScale, not PrintXLength
  bool YScaleForOutput = false;          // y size from the scale 1:PrintYScale, not PrintYLength
  bool PageBlockingOn = false;           // one block of PageBlockingLength per page
  bool PrintHeaderBoxesOn = false;       // print the comment boxes of the page slots
  bool PrintConfirmed = false;           // the dialog was left with PRINT and the printer confirmed
  float PrintXScale = 1000;              // scale relation 1:N
  float PrintYScale = 1000;
  float PrintXLength = 10;               // x-axis length (with page blocking: the block on paper)
  float PrintYLength = 8;                // y-axis length
  float PrintUpperBorder = 1;
  float PrintLeftBorder = 1.5F;
  float PageBlockingLength = 200;        // profile length (distance units) on one page
  int32_t MaxScansPerPartition = 32000;  // traces in one print bitmap at most

  // Results of the last print layout: the total print size in cm and the number of pages.
  float TotalPrintWidth = 0;
  float TotalPrintHeight = 0;
  int32_t PrintPageCount = 0;
};

inline PrintOptionGlobals PrintSettings;

// The current printer's metrics as GetPrinterMetrics read them; integers are device pixels.
struct PrinterMetricGlobals {
  int32_t PrinterPhysicalWidth = 0;
  int32_t PrinterPhysicalHeight = 0;
  int32_t PrinterHorzRes = 0;   // printable area
  int32_t PrinterVertRes = 0;
  int32_t PrinterOffsetX = 0;   // unprintable left and top margins
  int32_t PrinterOffsetY = 0;
  int32_t PrinterRightMargin = 0;   // unprintable right and bottom margins
  int32_t PrinterBottomMargin = 0;
  int32_t PrinterDpiX = 0;
  int32_t PrinterDpiY = 0;
  float PrinterPixelsPerCmX = 0;
  float PrinterPixelsPerCmY = 0;
  float PrintableWidthCm = 0;
  float PrintableHeightCm = 0;
  int32_t PrinterPenFactor = 1;  // line widths on the printer are multiplied by it
};

inline PrinterMetricGlobals PrinterMetrics;

inline void ResetPrintState() {
  PrintSettings = {};
  PrinterMetrics = {};
}

inline const bool PrintStateResetRegistered = platform::RegisterSharedStateReset(&ResetPrintState);

}  // namespace plot
