/*
 * Moves the distance ranges of the windows from page to page and turns the page's centimetres into
 * the pixel rectangle of window 1. The layout must have set PageDataLength and the slot block
 * lengths first. ShortenLastProfilePage reads the previous page's PageXEnd, so it belongs before
 * AdvanceProfilePageRanges for that page, and PlaceFirstPrintWindow belongs after it because it
 * uses the shortened length.
 */
#include "plot/ProfilePrintPages.h"

#include <algorithm>
#include <cmath>

#include "plot/PlotState.h"
#include "plot/ProfilePrintLayout.h"

namespace plot {
namespace {

int32_t RoundPagePx(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

// With a block of 100, an increment of 2 and several pages, page 1 covers 0 to 101 and page 2
// covers 100 to 201.
void AdvanceProfilePageRanges(ProfilePrintJob& job, int32_t windowCount, int32_t pageCount, float traceIncrement) {
  const bool severalPages = pageCount > 1;
  for (int32_t w = 1; w <= windowCount; ++w) {
    float start = job.PageXEnd[w];
    if (job.Page > 1 && severalPages) start -= traceIncrement * 0.5F;
    float end = start + job.SlotBlockLength[w];
    if (severalPages) end += traceIncrement * 0.5F;
    job.PageXStart[w] = start;
    job.PageXEnd[w] = end;
  }
}

void ShortenLastProfilePage(ProfilePrintJob& job, bool withSlot2) {
  const PlotOptionGlobals& g = PlotGlobals;
  float r1 = 0;
  // With 100 per page, a maximum of 350 and a previous end of 301, the rest is 0.49 of a page.
  if (job.SlotBlockLength[1] > 0) r1 = (g.XMaxValues[1] - job.PageXEnd[1]) / job.SlotBlockLength[1];
  float r2 = 0;
  if (withSlot2 && job.SlotBlockLength[2] > 0) r2 = (g.XMaxValues[2] - job.PageXEnd[2]) / job.SlotBlockLength[2];
  const float r = std::max(r1, r2);
  // Paper length and distance shrink by the same factor, which keeps the distance per centimetre
  // of the earlier pages.
  job.PageDataLength *= r;
  for (int32_t i = 1; i <= 4; ++i) job.SlotBlockLength[i] *= r;
  RecomputeProfilePageWidth(job);
}

bool PlaceFirstPrintWindow(ProfilePrintJob& job) {
  const PrintOptionGlobals& s = PrintSettings;
  const PrinterMetricGlobals& m = PrinterMetrics;
  job.DataWidthPx = RoundPagePx(job.PageDataLength * m.PrinterPixelsPerCmX);
  job.DataHeightPx = RoundPagePx(s.PrintYLength * m.PrinterPixelsPerCmY);
  job.Left = std::max(0, RoundPagePx((s.PrintLeftBorder + job.AxisMarginX) * m.PrinterPixelsPerCmX) - m.PrinterOffsetX);
  // With FlipYAxis the distance axis lies below the data, so no axis margin is needed above it.
  const float top = PlotGlobals.FlipYAxis ? s.PrintUpperBorder : s.PrintUpperBorder + job.AxisMarginY;
  job.Top = std::max(0, RoundPagePx(top * m.PrinterPixelsPerCmY) - m.PrinterOffsetY);
  job.Right = job.Left + job.DataWidthPx;
  job.Bottom = job.Top + job.DataHeightPx;
  // Leaves before the divisions by the pixel sizes below.
  if (job.DataWidthPx <= 0 || job.DataHeightPx <= 0) return false;
  job.WindowYMin = PlotGlobals.YMinValues[1];
  job.WindowYMax = PlotGlobals.YMaxValues[1];
  job.XPerPx = std::fabs(job.SlotBlockLength[1]) / static_cast<float>(job.DataWidthPx);
  job.YPerPx = std::fabs(job.SlotTimeRange[1]) / static_cast<float>(job.DataHeightPx);
  return true;
}

std::vector<PrintSectionPart> SplitPrintedSection(float start, float end, int32_t left, int32_t right, int32_t count,
                                                  bool flipX) {
  std::vector<PrintSectionPart> parts;
  if (count < 1) return parts;
  const int32_t width = right - left;
  float partLength = (end - start) / static_cast<float>(count);
  const int32_t partPx = width / count;
  const int32_t covered = count * partPx;
  // Shortens the parts so that they have the same distance per pixel as the whole. A range of 0 to
  // 300 over 1000 pixels in 3 parts gives 333 pixels and 99.9 for each, and 299.7 to 300 goes into
  // the last pixel.
  if (covered > 0) partLength /= static_cast<float>(width) / static_cast<float>(covered);
  const int32_t leftover = right - (left + covered);
  for (int32_t k = 1; k <= count; ++k) {
    PrintSectionPart part;
    part.Start = start + static_cast<float>(k - 1) * partLength;
    part.End = part.Start + partLength;
    part.X = flipX ? left + leftover + (count - k) * partPx : left + (k - 1) * partPx;
    part.Width = partPx;
    parts.push_back(part);
  }
  if (end > parts.back().End) {
    PrintSectionPart rest;
    rest.Start = parts.back().End;
    rest.End = end;
    rest.X = flipX ? left : left + covered;
    rest.Width = leftover;
    parts.push_back(rest);
  }
  return parts;
}

}  // namespace plot
