/*
 * Gives the shared print options their start values back and turns the raw capabilities of the
 * current printer into the shared PrinterMetrics record. PrintProfile has the metrics read after
 * it has set the paper orientation and, for a real print, begun the document; it then converts
 * centimetres to printer pixels with them.
 */
#include "plot/PrinterMetrics.h"

#include <algorithm>
#include <cmath>

#include "platform/Printer.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace plot {

void InitPrintOptionDefaults() {
  PrintOptionGlobals defaults;
  defaults.PrintWithGeneralComment = PrintSettings.PrintWithGeneralComment;
  // The page count belongs to the last layout, not to the options.
  defaults.PrintPageCount = PrintSettings.PrintPageCount;
  PrintSettings = defaults;
  shell::GlobalSettings.PrinterBitmapSize = shell::GlobalSettingsState{}.PrinterBitmapSize;
  platform::CurrentPrinter().SetTitle("sonvexw output");
}

void GetPrinterMetrics(bool& failed) {
  failed = false;
  const platform::PrinterCapabilities caps = platform::CurrentPrinter().Capabilities();
  PrinterMetricGlobals& m = PrinterMetrics;
  m.PrinterPhysicalWidth = caps.PhysicalWidth;
  m.PrinterPhysicalHeight = caps.PhysicalHeight;
  m.PrinterHorzRes = caps.HorzRes;
  m.PrinterVertRes = caps.VertRes;
  m.PrinterOffsetX = caps.PhysicalOffsetX;
  m.PrinterOffsetY = caps.PhysicalOffsetY;
  // What the sheet leaves beside the printable area and the left margin: 2480 - 2400 - 40 gives 40
  // pixels.
  m.PrinterRightMargin = m.PrinterPhysicalWidth - m.PrinterHorzRes - m.PrinterOffsetX;
  m.PrinterBottomMargin = m.PrinterPhysicalHeight - m.PrinterVertRes - m.PrinterOffsetY;
  // A device without curves that prints from the paper's very edge (a banner printer).
  AxisPrintFlags.PrinterWithoutOffsets = !caps.CurveCaps && (m.PrinterOffsetY == 0 || m.PrinterOffsetX == 0);
  m.PrinterDpiX = caps.LogPixelsX;
  m.PrinterDpiY = caps.LogPixelsY;
  m.PrinterPixelsPerCmX = static_cast<float>(m.PrinterDpiX / 2.54);
  m.PrinterPixelsPerCmY = static_cast<float>(m.PrinterDpiY / 2.54);
  // Without a pixel density the centimetre sizes keep their earlier values, so they count only
  // when `failed` is false.
  if (m.PrinterPixelsPerCmX > 0) m.PrintableWidthCm = static_cast<float>(m.PrinterHorzRes) / m.PrinterPixelsPerCmX;
  if (m.PrinterPixelsPerCmY > 0) m.PrintableHeightCm = static_cast<float>(m.PrinterVertRes) / m.PrinterPixelsPerCmY;
  // One pen unit per 300 dpi, at least 1: 600 dpi gives 2, 0 dpi gives 1.
  m.PrinterPenFactor = std::max(1, static_cast<int32_t>(std::nearbyint(m.PrinterDpiX / 300.0)));
  failed = m.PrinterPixelsPerCmX <= 0 || m.PrinterPixelsPerCmY <= 0 || m.PrinterHorzRes <= 0 || m.PrinterVertRes <= 0;
}

}  // namespace plot
