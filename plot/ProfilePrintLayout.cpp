/*
 * Adds up the size of a print in centimetres, tests it against the printer's page and turns it
 * into pixel offsets and page lengths. CalculateProfilePrintLayout works from axis margins,
 * comment room and colour bar through window count and frame to a height test, then either settles
 * on one page or cuts the distance range into pages. Results go to the job and back into
 * PrintSettings, so a later call starts from the borders and lengths an earlier one left there.
 * RecomputeProfilePageWidth depends on the margins set here and runs again when the last page is
 * shortened.
 */
#include "plot/ProfilePrintLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int32_t RoundPrintPx(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Leaves `font` selected on the canvas. Without a canvas the height is 0, so margins built from it
// vanish.
int32_t LayoutTextHeight(platform::Canvas* canvas, const platform::Font& font, const char* text) {
  if (canvas == nullptr) return 0;
  canvas->font = font;
  return canvas->TextHeight(text);
}

// Ends a running job (not while only calculating) and tells the user why the print stops.
void RefuseProfileLayout(ProfilePrintJob& job, bool& abort, const char* message) {
  if (!job.CalculateOnly) platform::CurrentPrinter().Abort();
  platform::ShowError(message);
  abort = true;
}

// The offsets of a centred print moved onto the printable area, and the borders that give them.
void AdjustCentredOffsets(ProfilePrintJob& job) {
  PrintOptionGlobals& s = PrintSettings;
  const PrinterMetricGlobals& m = PrinterMetrics;
  job.TopOffsetPx = RoundPrintPx(s.PrintUpperBorder * m.PrinterPixelsPerCmY) - m.PrinterOffsetY;
  job.LeftOffsetPx = RoundPrintPx(s.PrintLeftBorder * m.PrinterPixelsPerCmX) - m.PrinterOffsetX;
  // An offset below the right margin less the left one is dropped: with PrinterOffsetX 50 and
  // PrinterRightMargin 80, an offset of 20 is under 30 and becomes 0.
  if (m.PrinterRightMargin - m.PrinterOffsetX > job.LeftOffsetPx) job.LeftOffsetPx = 0;
  if (job.LeftOffsetPx < 0) job.LeftOffsetPx = 0;
  // The border is written back from the final offset because PlaceFirstPrintWindow starts from the
  // border, not from LeftOffsetPx.
  if (m.PrinterPixelsPerCmX > 0) s.PrintLeftBorder = (m.PrinterOffsetX + job.LeftOffsetPx) / m.PrinterPixelsPerCmX;
  if (m.PrinterBottomMargin - m.PrinterOffsetY > job.TopOffsetPx) job.TopOffsetPx = 0;
  if (job.TopOffsetPx < 0) job.TopOffsetPx = 0;
  if (m.PrinterPixelsPerCmY > 0) s.PrintUpperBorder = (m.PrinterOffsetY + job.TopOffsetPx) / m.PrinterPixelsPerCmY;
}

// Slots count from 1. A divisor of 1 gives the full length for a single page, ScaleFactor the
// share of one page.
void SetSlotBlockLengths(ProfilePrintJob& job, float divisor) {
  for (int32_t i = 1; i <= 4; ++i)
    job.SlotBlockLength[i] = (PrintSettings.XScaleForOutput ? job.ProfileLength : job.SlotLength[i]) / divisor;
}

}  // namespace

void RecomputeProfilePageWidth(ProfilePrintJob& job) {
  // With a frame, both axis margins already carry 0.1 cm from the layout, so a framed page grows
  // by 0.3 cm in all.
  job.PageWidth = job.PageDataLength + job.AxisMarginX + job.DepthAxisMargin + job.PrintColorBarWidth;
  if (PrintSettings.PrintWithFrame) job.PageWidth += 0.1F;
  job.PageWidthPx = RoundPrintPx(job.PageWidth * PrinterMetrics.PrinterPixelsPerCmX);
}

void CalculateProfilePrintLayout(ProfilePrintJob& job, bool First, bool& Abort) {
  PrintOptionGlobals& s = PrintSettings;
  const PrinterMetricGlobals& m = PrinterMetrics;
  const PlotOptionGlobals& g = PlotGlobals;
  const shell::GlobalState& fonts = shell::Globals;
  const bool banner = AxisPrintFlags.PrinterWithoutOffsets;
  Abort = false;

  // Margins of the axes.
  job.AxisMarginX = 0;
  job.DepthAxisMargin = 0;
  job.AxisMarginY = 0;
  if (g.ShowAxis) {
    const int32_t h = LayoutTextHeight(job.Canvas, fonts.TextFont, "H");
    const int32_t one = LayoutTextHeight(job.Canvas, fonts.NumberFont, "1");
    // With an "H" of 40 pixels, a "1" of 30 and 100 pixels per cm, the margins are 0.8 + 0.9 = 1.7
    // cm in x and 0.8 + 0.6 = 1.4 cm in y.
    job.AxisMarginX = 2.0F * h / m.PrinterPixelsPerCmX + 3.0F * one / m.PrinterPixelsPerCmX;
    job.AxisMarginY = 2.0F * h / m.PrinterPixelsPerCmY + 2.0F * one / m.PrinterPixelsPerCmY;
    if (g.DepthAxis) job.DepthAxisMargin = job.AxisMarginX;
  }
  // Comes after the depth margin is copied, so the depth axis keeps its room when the time axis is
  // off.
  if (!job.DrawTimeAxis) job.AxisMarginX = 0;
  float totalX = s.PrintXLength + job.AxisMarginX + job.DepthAxisMargin;
  float totalY = s.PrintYLength + job.AxisMarginY;

  // Room of the comment lines.
  job.CommentHeight = 0;
  if (s.PrintFileComment) {
    const int32_t h = LayoutTextHeight(job.Canvas, fonts.TextFont, "H");
    job.CommentHeight = m.PrinterPixelsPerCmY > 0 ? 3.2F * h / m.PrinterPixelsPerCmY : 1.0F;
    // A second line enlarges the room by half, rounded to whole centimetres: 1.28 becomes 1.92 and
    // then 2.
    if (!shell::FileHeader.CommentText[2].empty())
      job.CommentHeight = m.PrinterPixelsPerCmY > 0 ? static_cast<float>(std::nearbyint(1.5F * job.CommentHeight))
                                                    : 2.0F * job.CommentHeight;
  }

  // Colour bar.
  job.PrintColorBarWidth = 0;
  job.PrintColorBarHeight = 0;
  if (job.ShowColorBar) {
    if (g.HorizontalSplit && job.SeparateColorBars) job.PrintColorBarHeight = 2;
    else job.PrintColorBarWidth = 3;
  }
  // Added before the multiplication below, so stacked windows each get comment room; the colour
  // bar is added after it and counts once.
  totalY += job.CommentHeight;

  // Several windows side by side or one above the other.
  const bool layerShowBoth =
      PlotHost.SpeedLayerShowDown && job.Dialog.PrintLine && job.Dialog.PrintLayerShow;
  if (g.VerticalSplit && (g.ShowSecondLine || layerShowBoth)) {
    totalY *= static_cast<float>(g.DataSlotCount);
  } else if (g.HorizontalSplit && g.ShowSecondLine) {
    totalX *= static_cast<float>(g.DataSlotCount);
  } else if (g.DataSlotCount > 2) {
    totalX *= 2;
    totalY *= 2;
  }
  totalY += job.PrintColorBarHeight;
  totalX += job.PrintColorBarWidth;

  // The totals already contain the margins, so the frame's share is added to both separately; the
  // enlarged margins take effect in the page widths below.
  if (s.PrintWithFrame) {
    totalY += 0.2F;
    if (g.DataSlotCount > 2 && g.VerticalSplit) totalY += 0.2F;
    job.AxisMarginX += 0.1F;
    job.DepthAxisMargin += 0.1F;
    totalX += 0.4F;
    if (g.DataSlotCount > 2 && g.HorizontalSplit) totalX += 0.4F;
    job.AxisMarginY += 0.1F;
  }
  s.TotalPrintWidth = totalX;
  s.TotalPrintHeight = totalY;

  // Pages divide the distance direction, not the height, so a print that is too high has to be
  // refused.
  if (totalY > m.PrintableHeightCm) {
    RefuseProfileLayout(job, Abort, "print size in y-direction too big - abort");
    return;
  }

  job.TotalWidthPx = RoundPrintPx(totalX * m.PrinterPixelsPerCmX);
  job.TotalHeightPx = RoundPrintPx(totalY * m.PrinterPixelsPerCmY);
  job.SinglePage = true;
  if (First) s.PrintPageCount = 1;

  // Provisional borders at the edge of the printable area make the offsets 0, so the width test
  // sees the full page. The centred borders follow once the page width is known.
  if (s.AutoCenterPrint) {
    s.PrintLeftBorder = m.PrinterOffsetX / m.PrinterPixelsPerCmX;
    s.PrintUpperBorder = m.PrinterOffsetY / m.PrinterPixelsPerCmY;
  }
  job.LeftOffsetPx = std::max(0, RoundPrintPx(s.PrintLeftBorder * m.PrinterPixelsPerCmX) - m.PrinterOffsetX);
  // An upper border inside the unprintable margin would put the frame and the general comment
  // above the page: the printed area starts at the top of the printable area then.
  job.TopOffsetPx = std::max(0, RoundPrintPx(s.PrintUpperBorder * m.PrinterPixelsPerCmY) - m.PrinterOffsetY);

  const float margins = job.AxisMarginX + job.DepthAxisMargin + job.PrintColorBarWidth;
  // 2000 printable pixels at 100 per cm, no left offset and 3 cm of margins leave 17 cm for data.
  job.AvailableDataWidth = static_cast<float>(m.PrinterHorzRes - job.LeftOffsetPx) / m.PrinterPixelsPerCmX - margins;
  if (s.PageBlockingOn)
    for (int32_t i = 1; i <= 4; ++i) job.SlotBlockLength[i] = s.PageBlockingLength;
  job.PageWidthPx = job.TotalWidthPx;

  const bool tooWide =
      totalX > job.AvailableDataWidth + margins || (s.PageBlockingOn && job.ProfileLength > s.PageBlockingLength);
  if (!tooWide) {
    if (s.AutoCenterPrint) {
      s.PrintLeftBorder = static_cast<float>(m.PrinterPhysicalWidth - job.TotalWidthPx) / m.PrinterPixelsPerCmX * 0.5F;
      s.PrintUpperBorder = static_cast<float>(m.PrinterPhysicalHeight - job.TotalHeightPx) / m.PrinterPixelsPerCmY * 0.5F;
      AdjustCentredOffsets(job);
    }
    if (s.AutoCenterPrint || !s.PageBlockingOn) {
      if (!s.PageBlockingOn) {
        s.PageBlockingLength = job.ProfileLength;
        SetSlotBlockLengths(job, 1);
      }
      job.PageDataLength = s.PrintXLength;
    }
    return;
  }

  if (g.HorizontalSplit) {
    RefuseProfileLayout(job, Abort, "print size in x-direction too big for hor.split mode - abort");
    return;
  }
  job.SinglePage = false;
  // A 51 cm print with 17 cm available gives a ScaleFactor of 3, so a profile of 300 has 100 on a
  // page.
  if (!s.PageBlockingOn) {
    job.ScaleFactor = s.PrintXLength / job.AvailableDataWidth;
    s.PageBlockingLength = job.ProfileLength / job.ScaleFactor;
    SetSlotBlockLengths(job, job.ScaleFactor);
  }
  if (s.XScaleForOutput) {
    // From here PrintXLength is the length of one page. A page of 100 at PrintXScale 1000 and 1
    // unit per metre is 10 cm long.
    if (s.PrintXScale > 0) s.PrintXLength = s.PageBlockingLength / s.PrintXScale * (100.0F / job.UnitsPerMetre);
    job.PageDataLength = s.PrintXLength;
  } else if (s.PageBlockingOn) {
    job.PageDataLength = s.PrintXLength;
  } else {
    job.PageDataLength = s.PrintXLength * s.PageBlockingLength / job.ProfileLength;
  }
  RecomputeProfilePageWidth(job);
  if (job.PageWidthPx > m.PrinterHorzRes) {
    RefuseProfileLayout(job, Abort, "page blocking size in x-direction too big - abort");
    return;
  }

  if (First) {
    if (banner) {
      job.PrintedProfileLength = totalX;
      // Counts paper widths here, not profile lengths: 5500 pixels on a 2000 pixel page give 2 + 1
      // = 3 pages.
      s.PrintPageCount = static_cast<int32_t>(totalX * m.PrinterPixelsPerCmX / static_cast<float>(m.PrinterHorzRes)) + 1;
    } else {
      job.PrintedProfileLength = job.ProfileLength;
      // With 100 per page, a profile of 350 gives 3 + 1 = 4 pages; one of 300 also gives 4 and is
      // corrected to 3 below.
      s.PrintPageCount = static_cast<int32_t>(job.ProfileLength / s.PageBlockingLength) + 1;
      // An exact multiple of the page length leaves no empty last page.
      if (static_cast<float>(s.PrintPageCount - 1) * s.PageBlockingLength >= job.ProfileLength) --s.PrintPageCount;
    }
    job.SinglePage = s.PrintPageCount < 2;
  }
  // Centres one page's width, whereas the single-page case above centres the total width.
  if (s.AutoCenterPrint) {
    s.PrintUpperBorder = static_cast<float>(m.PrinterPhysicalHeight - job.TotalHeightPx) / m.PrinterPixelsPerCmY * 0.5F;
    s.PrintLeftBorder = static_cast<float>(m.PrinterPhysicalWidth - job.PageWidthPx) / m.PrinterPixelsPerCmX * 0.5F;
    AdjustCentredOffsets(job);
  }
}

}  // namespace plot
