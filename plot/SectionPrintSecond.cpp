// The second profile of a two-profile print, printed partition by partition through its dummy
// bitmap.
#include <cmath>
#include <string>

#include "plot/ColorBar.h"
#include "plot/PlotState.h"
#include "plot/SecondProfileOptions.h"
#include "plot/SectionImagePlotSteps.h"
#include "plot/SectionPrint.h"
#include "shell/profile/ProfileState.h"

namespace plot {
namespace {

constexpr int32_t kSecondProfileSlot = 2;
constexpr std::size_t kSecondProfileFileIndex = 7;

// One call of PrintSectionData for the second profile over x range xMin..xMax.
SectionPrintResult PrintSecondProfilePart(platform::Canvas& canvas, const SecondProfilePrint& print, float xMin,
                                          float xMax) {
  SectionPrintRequest request;
  request.FullHeader = PlotGlobals.HeaderOptionsAlways;
  request.FastPrint = print.FastPrint;
  request.DrawPointMode = true;
  request.Slot = kSecondProfileSlot;
  request.PlotWidthPx = print.PlotWidthPx;
  request.PlotHeightPx = print.PlotHeightPx;
  request.WiggleFactor = print.WiggleFactor;
  SectionPrintArea area;
  // Only the x range differs between calls; the plot size and rectangle stay those of the whole
  // plot even for one partition.
  area.XMin = xMin;
  area.XMax = xMax;
  area.YMin = print.YMin;
  area.YMax = print.YMax;
  area.XUnitsPerPixel = print.XUnitsPerPixel;
  area.YUnitsPerPixel = print.YUnitsPerPixel;
  area.PrintRect = print.PlotRect;
  // A copy, because PrintSectionData takes the name by non-const reference and the header's own
  // entry should stay as it is.
  std::string fileName = shell::FileHeader.DataFileNames[kSecondProfileFileIndex];
  return PrintSectionData(canvas, request, fileName, area);
}

}  // namespace

void PrintSectionViaBitmap(platform::Canvas& canvas, SecondProfilePrint& print) {
  if (shell::FileHeader.DataFileNames[kSecondProfileFileIndex].empty()) return;
  const SecondProfileOptions options;
  const platform::Rect& r = print.PlotRect;
  // The first call tries the whole range. Its result tells whether the section is done, waits in
  // the dummy bitmap or must be split.
  SectionPrintResult first = PrintSecondProfilePart(canvas, print, print.XMin, print.XMax);
  if (first.Failed) {
    print.Failed = true;
    return;
  }
  const bool pointMode = shell::FileHeader.PlotMode == "Pointmode";
  if (first.Partitioned && first.PartitionCount > 1) {
    const int32_t n = first.PartitionCount;
    // Whole pixels per partition: a rectangle 1000 wide in 3 parts gives 333 each and used = 999.
    // For a range of 0 to 300, length then shrinks from 100 to 99.9, leaving 299.7 to 300 for the
    // last pixel column.
    const int32_t partWidth = r.Width() / n;
    const int32_t used = n * partWidth;
    float length = (print.XMax - print.XMin) / static_cast<float>(n);
    // Each partition covers exactly the distance its whole pixels show.
    if (used > 0) length /= static_cast<float>(r.Width()) / static_cast<float>(used);
    for (int32_t i = 1; i <= n; ++i) {
      const float start = print.XMin + static_cast<float>(i - 1) * length;
      const SectionPrintResult part = PrintSecondProfilePart(canvas, print, start, start + length);
      if (part.Failed || part.Partitioned) {
        print.Failed = print.Failed || part.Failed;
        return;
      }
      // Must come before the next partition is printed, as all of them go through the same dummy
      // bitmap. Neighbours share an edge: with partWidth 333, part 2 runs from left + 333 to left
      // + 666.
      if (!StretchPrintDummyBitmap(canvas, kSecondProfileSlot,
                                   {r.left + (i - 1) * partWidth, r.top, r.left + i * partWidth, r.bottom})) {
        print.Failed = true;
        return;
      }
    }
    const float partitionsEnd = print.XMin + static_cast<float>(n) * length;
    // The pixel columns lost by the integer division get the remaining distance as one more,
    // narrow part. Both conditions are needed, since float rounding alone can leave a tiny
    // distance with no column to show it.
    if (print.XMax > partitionsEnd && used < r.Width()) {
      const SectionPrintResult rest = PrintSecondProfilePart(canvas, print, partitionsEnd, print.XMax);
      if (rest.Failed || rest.Partitioned ||
          !StretchPrintDummyBitmap(canvas, kSecondProfileSlot, {r.left + used, r.top, r.right, r.bottom})) {
        print.Failed = print.Failed || rest.Failed;
        return;
      }
    }
  } else if (pointMode && print.FastPrint) {
    // Only an unsplit fast point print waits in the dummy bitmap; wiggles and normal point mode
    // are on the page already.
    if (!StretchPrintDummyBitmap(canvas, kSecondProfileSlot, r)) {
      print.Failed = true;
      return;
    }
  }

  if (print.ColorBar && (print.LastPage || !AxisPrintFlags.PrinterWithoutOffsets)) {
    const double bar = print.ColorBarWidthCm * 0.66 * PrinterMetrics.PrinterPixelsPerCmX;
    // The bar takes 66 % of the width given. For 2 cm at 118 pixels per cm that is 155.76 pixels:
    // width is 155 - 2 = 153, and x lies 156 pixels left of start plus offset.
    const int32_t width = TruncToInt32(bar) - 2;
    const int32_t x = print.ColorBarStartPx + print.ColorBarOffsetPx - RoundToInt32(bar);
    DrawColorBar(canvas, platform::clWhite, x, r.top, width, r.Height(), "AMPLITUDE");
  }
}

}  // namespace plot
