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

void CalculatePrintLayout(platform::Canvas& canvas, float& leftCm, float& rightCm, float& topCm, float& totalWidthCm,
                          float& totalHeightCm, float& commentCm, int32_t& totalWidthPx, int32_t& totalHeightPx,
                          int32_t& offsetXPx, int32_t& offsetYPx, bool doubleHeight, bool rightAxis, bool& failed) {
  const PrinterMetricGlobals& m = PrinterMetrics;
  PrintOptionGlobals& o = PrintSettings;
  failed = false;
  const platform::Font keptFont = canvas.font;
  const int titleHeight = TextHeightInFont(canvas, shell::Globals.TextFont, "H");
  const int numberHeight = TextHeightInFont(canvas, shell::Globals.NumberFont, "1");

  // Room for the vertical axis title and numbers, and for the horizontal ones above.
  leftCm = (2.0F * titleHeight + 3.0F * numberHeight) / m.PrinterPixelsPerCmX;
  topCm = (2.0F * titleHeight + 2.0F * numberHeight) / m.PrinterPixelsPerCmY;
  rightCm = rightAxis ? leftCm : 0;
  totalWidthCm = o.PrintXLength + leftCm + rightCm;
  totalHeightCm = o.PrintYLength + topCm;
  if (doubleHeight) totalHeightCm *= 2;

  commentCm = 0;
  if (o.PrintFileComment) {
    const bool known = m.PrinterPixelsPerCmY > 0;
    commentCm = known ? static_cast<float>(titleHeight * 3.2 / m.PrinterPixelsPerCmY) : 1.0F;
    if (!shell::FileHeader.CommentText[2].empty()) {
      commentCm = known ? static_cast<float>(RoundPrintPixels(commentCm * 1.5)) : commentCm * 2;
    }
    totalHeightCm += commentCm;
  }
  canvas.font = keptFont;

  if (o.PrintWithFrame) {
    totalHeightCm += 0.2F;
    leftCm += 0.1F;
    rightCm += 0.1F;
    totalWidthCm += 0.4F;
    topCm += 0.1F;
  }

  if (totalHeightCm > m.PrintableHeightCm || totalWidthCm > m.PrintableWidthCm) {
    // Nothing of the job has been drawn yet: it is dropped, not handed to the printer.
    platform::CurrentPrinter().Abort();
    platform::ShowError(totalHeightCm > m.PrintableHeightCm ? "print size in y-direction too big - abort"
                                                            : "print size in x-direction too big - abort");
    failed = true;
    return;
  }

  totalWidthPx = RoundPrintPixels(totalWidthCm * m.PrinterPixelsPerCmX);
  totalHeightPx = RoundPrintPixels(totalHeightCm * m.PrinterPixelsPerCmY);

  if (!o.AutoCenterPrint) {
    // A border inside the unprintable margin puts the picture at the printable area's edge.
    offsetXPx = std::max(0, RoundPrintPixels(o.PrintLeftBorder * m.PrinterPixelsPerCmX) - m.PrinterOffsetX);
    offsetYPx = std::max(0, RoundPrintPixels(o.PrintUpperBorder * m.PrinterPixelsPerCmY) - m.PrinterOffsetY);
    return;
  }
  CenterPrintAxis(m.PrinterPhysicalWidth, totalWidthPx, m.PrinterOffsetX, m.PrinterRightMargin, m.PrinterPixelsPerCmX,
                  o.PrintLeftBorder, offsetXPx);
  CenterPrintAxis(m.PrinterPhysicalHeight, totalHeightPx, m.PrinterOffsetY, m.PrinterBottomMargin,
                  m.PrinterPixelsPerCmY, o.PrintUpperBorder, offsetYPx);
}

}  // namespace plot
