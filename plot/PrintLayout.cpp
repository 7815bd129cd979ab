#include "plot/PrintLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace plot {

namespace {

int32_t RoundPrintPixels(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

int TextHeightInFont(platform::Canvas& canvas, const platform::Font& font, const char* text) {
  canvas.font = font;
  return canvas.TextHeight(text);
}

// The border (cm from the sheet's edge) that centres `totalPx` on a sheet of `physicalPx`, and
// the picture's offset from the printable area that goes with it. The offset drops to 0 when
// it would not clear the unprintable margins.
void CenterPrintAxis(int32_t physicalPx, int32_t totalPx, int32_t offsetPx, int32_t farMarginPx, float pixelsPerCm,
                     float& borderCm, int32_t& offsetFromPrintable) {
  borderCm = static_cast<float>((physicalPx - totalPx) / pixelsPerCm * 0.5);
  offsetFromPrintable = RoundPrintPixels(borderCm * pixelsPerCm) - offsetPx;
  if (farMarginPx - offsetPx > offsetFromPrintable) offsetFromPrintable = 0;
  if (offsetFromPrintable < 0) offsetFromPrintable = 0;
  const float border = static_cast<float>((offsetPx + offsetFromPrintable) / pixelsPerCm);
  if (border > 0) borderCm = border;
}

}  // namespace

PrintPageLayout CalculatePrintLayout(platform::Canvas& canvas, bool doubleHeight, bool rightAxis) {
  const PrinterMetricGlobals& m = PrinterMetrics;
  PrintOptionGlobals& o = PrintSettings;
  PrintPageLayout layout;
  const platform::Font keptFont = canvas.font;
  const int titleHeight = TextHeightInFont(canvas, shell::Globals.TextFont, "H");
  const int numberHeight = TextHeightInFont(canvas, shell::Globals.NumberFont, "1");

  // Room for the vertical axis title and numbers, and for the horizontal ones above.
  layout.LeftCm = (2.0F * titleHeight + 3.0F * numberHeight) / m.PrinterPixelsPerCmX;
  layout.TopCm = (2.0F * titleHeight + 2.0F * numberHeight) / m.PrinterPixelsPerCmY;
  layout.RightCm = rightAxis ? layout.LeftCm : 0;
  layout.TotalWidthCm = o.PrintXLength + layout.LeftCm + layout.RightCm;
  layout.TotalHeightCm = o.PrintYLength + layout.TopCm;
  if (doubleHeight) layout.TotalHeightCm *= 2;

  if (o.PrintFileComment) {
    const bool known = m.PrinterPixelsPerCmY > 0;
    layout.CommentCm = known ? static_cast<float>(titleHeight * 3.2 / m.PrinterPixelsPerCmY) : 1.0F;
    if (!shell::FileHeader.CommentText[2].empty()) {
      layout.CommentCm = known ? static_cast<float>(RoundPrintPixels(layout.CommentCm * 1.5)) : layout.CommentCm * 2;
    }
    layout.TotalHeightCm += layout.CommentCm;
  }
  canvas.font = keptFont;

  if (o.PrintWithFrame) {
    layout.TotalHeightCm += 0.2F;
    layout.LeftCm += 0.1F;
    layout.RightCm += 0.1F;
    layout.TotalWidthCm += 0.4F;
    layout.TopCm += 0.1F;
  }

  if (layout.TotalHeightCm > m.PrintableHeightCm || layout.TotalWidthCm > m.PrintableWidthCm) {
    // Nothing of the job has been drawn yet: it is dropped, not handed to the printer.
    platform::CurrentPrinter().Abort();
    platform::ShowError(layout.TotalHeightCm > m.PrintableHeightCm ? "print size in y-direction too big - abort"
                                                                   : "print size in x-direction too big - abort");
    layout.Failed = true;
    return layout;
  }

  layout.TotalWidthPx = RoundPrintPixels(layout.TotalWidthCm * m.PrinterPixelsPerCmX);
  layout.TotalHeightPx = RoundPrintPixels(layout.TotalHeightCm * m.PrinterPixelsPerCmY);

  if (!o.AutoCenterPrint) {
    // A border inside the unprintable margin puts the picture at the printable area's edge.
    layout.OffsetXPx = std::max(0, RoundPrintPixels(o.PrintLeftBorder * m.PrinterPixelsPerCmX) - m.PrinterOffsetX);
    layout.OffsetYPx = std::max(0, RoundPrintPixels(o.PrintUpperBorder * m.PrinterPixelsPerCmY) - m.PrinterOffsetY);
    return layout;
  }
  CenterPrintAxis(m.PrinterPhysicalWidth, layout.TotalWidthPx, m.PrinterOffsetX, m.PrinterRightMargin,
                  m.PrinterPixelsPerCmX, o.PrintLeftBorder, layout.OffsetXPx);
  CenterPrintAxis(m.PrinterPhysicalHeight, layout.TotalHeightPx, m.PrinterOffsetY, m.PrinterBottomMargin,
                  m.PrinterPixelsPerCmY, o.PrintUpperBorder, layout.OffsetYPx);
  return layout;
}

}  // namespace plot
