// Set-up of a section plot in a display slot, the preparation of a scroll step and the
// overview picture.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "plot/PlotOptionSetup.h"
#include "plot/SectionGeometry.h"
#include "plot/SectionPlotSteps.h"
#include "plot/SectionWindow.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

// The NaN test comes first because NaN passes through clamp unchanged, and the clamp comes before
// the cast because converting a double outside the int32 range is undefined. Halves go to the even
// neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int32_t RoundSectionPixel(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::nearbyint(std::clamp(value, -2147483000.0, 2147483000.0)));
}

// Cuts toward zero, with the same guards as RoundSectionPixel: 4.9 gives 4, -0.5 gives 0.
int32_t TruncSectionIndex(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::trunc(std::clamp(value, -2147483000.0, 2147483000.0)));
}

// Scroll step of one axis: the part of the whole range not in view per scroll-bar position.
double ScrollStepOf(double wholeRange, double shownRange, const ScrollBarState& bar) {
  // A whole range of 100 with 40 in view on a bar from 0 to 30 gives 60 / 30 = 2 per position. A
  // range fully in view, or a bar without travel, gives 0 instead of a division by zero.
  const double rest = wholeRange - shownRange;
  return rest > 0 && bar.Max > bar.Min ? rest / (bar.Max - bar.Min) : 0;
}

// YScale of pixel mode: one sample per pixel row unless PixelsPerSample.
void SetPixelModeYScale(int32_t plotHeight) {
  // 1 stays in force when the plot has no height. With YPixelScale 1, 1000 samples on 500 rows
  // give YScale 2, so SetShownTimeRange then shows half of the time range.
  PlotGlobals.YScale = 1;
  if (!PlotGlobals.PixelsPerSample && plotHeight > 0) {
    PlotGlobals.YScale = PlotGlobals.YPixelScale * shell::FileHeader.NumberOfSamples / static_cast<float>(plotHeight);
  }
}

// The shown time range from YMinValues[slot] + offset, both ends on the sample grid.
void SetShownTimeRange(SectionWindowState& s, int32_t slot, double offset) {
  const PlotOptionGlobals& g = PlotGlobals;
  const float dt = shell::FileHeader.TimeIncrement;
  const double yRange = static_cast<double>(g.YMaxValues[static_cast<size_t>(slot)]) - g.YMinValues[static_cast<size_t>(slot)];
  // The end is measured from the snapped start, and ShownYRange is taken from both snapped ends,
  // so the three values agree. For 0 to 100, YScale 2 and offset 10, the range is 10 to 60 before
  // snapping.
  s.ShownYMin = SnapTimeToSampleGrid(g.YMinValues[static_cast<size_t>(slot)] + offset, dt);
  s.ShownYMax = SnapTimeToSampleGrid(s.ShownYMin + yRange / g.YScale, dt);
  s.ShownYRange = s.ShownYMax - s.ShownYMin;
}

// FirstTrace .. LastTrace of the shown distance range (every trace with header distances),
// and the same as the traces to draw.
void SetTraceRange(SectionWindowState& s) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (PlotGlobals.TraceHeaderDistances) {
    s.FirstTrace = 1;
    s.LastTrace = h.NumberOfTraces;
  } else {
    const double dx = h.TraceIncrement;
    // Trace 1 lies at ProfileStart. With start 0, increment 0.5 and a view of 10 to 20, the range
    // is trace 20 (at 9.5) to trace 41 (at 20), so it covers both edges of the view.
    s.FirstTrace = TruncSectionIndex((s.ShownXMin - h.ProfileStart) / dx);
    s.LastTrace = TruncSectionIndex((s.ShownXMax - h.ProfileStart) / dx) + 1;
  }
  s.DrawFirstTrace = s.FirstTrace;
  s.DrawLastTrace = s.LastTrace;
}

// Reads the shown time range, so SetShownTimeRange has to run first. In point mode a last sample
// above the maximum collapses the range to its first sample. Set-up asks for the message;
// scrolling does not, so it isn't repeated at each step.
void SetSampleRange(SectionWindowState& s, bool withMessage) {
  s.FirstSample = SampleNumberAtTime(s.ShownYMin);
  s.LastSample = SampleNumberAtTime(s.ShownYMax);
  if (IsPointModePlot() && s.LastSample > shell::MaxNumberOfSamples) {
    if (withMessage) platform::ShowError("max. number of samples to plot reached - please reduce max. time");
    s.LastSample = s.FirstSample;
  }
}

// Has to run before the plot size is worked out, because that size is the picture less these
// margins. Without an axis all four stay 0.
void SetPlotMargins() {
  PlotOptionGlobals& g = PlotGlobals;
  g.PlotMarginLeft = g.PlotMarginRight = g.PlotMarginTop = g.PlotMarginBottom = 0;
  if (!g.ShowAxis) return;
  g.PlotMarginLeft = g.DefaultMarginLeft;
  if (g.FlipYAxis) {
    g.PlotMarginBottom = g.DefaultMarginTop;
    if (g.DepthAxis) g.PlotMarginRight = g.DefaultMarginLeft;
  } else {
    g.PlotMarginTop = g.DefaultMarginTop;
    if (g.DepthAxis) {
      // Rotated, time runs across the picture, so the depth axis takes the bottom edge; otherwise
      // time runs down and it takes the right edge.
      if (g.Rotate90Degree) {
        g.PlotMarginBottom = g.DefaultMarginTop;
      } else {
        g.PlotMarginRight = g.DefaultMarginLeft;
      }
    }
  }
}

}  // namespace

void ReadSectionFileHeader(const std::string& fileName, int32_t slot, int32_t mode) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(fileName);
  h.HeaderFileName4 = h.HeaderFileName;
  shell::ReadFileHeader(slot, mode, 0);
  // Sorted by component, neighbouring traces are the components of one place. Moving the start
  // back lines them up: with start 10 and increment 0.5, trace 1 in slot 1 lies at 10, trace 2 in
  // slot 2 at 9.5 + 0.5 = 10, and trace 3 in slot 3 at 9 + 1 = 10.
  if (PlotHost.ThreeCompMode && PlotHost.ThreeCompSortBoxIndex == 1) {
    if (slot == 2) h.ProfileStart -= h.TraceIncrement;
    if (slot == 3) h.ProfileStart -= 2.0 * h.TraceIncrement;
  }
}

// Works in a fixed order: header, margins, scales, shown ranges, units per pixel, bitmap size.
// Later steps read what earlier ones stored in PlotGlobals and the window state. An empty name or
// a slot outside 1..DisplaySlotCount returns before anything is changed.
void SetupSectionWindow(SectionWindowControls& controls, SectionWindowState& s, bool keepScrollPosition,
                        int32_t slot, const std::string& fileName) {
  if (fileName.empty() || slot < 1 || slot > DisplaySlotCount) return;
  ReadSectionFileHeader(fileName, slot, shell::HeaderModeKeepDisplay);
  PlotOptionGlobals& g = PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const auto index = static_cast<size_t>(slot);

  SetPlotMargins();
  // Cleared in the shared options, so trace drawing sees the section unrotated too.
  if (g.PixelsPerTrace) g.Rotate90Degree = false;
  const bool rotated = g.Rotate90Degree;
  const int32_t pictureWidth = controls.Image.Width();
  const int32_t pictureHeight = controls.Image.Height();
  // Margins larger than the picture would give a negative size, hence the lower limit of 0.
  const int32_t plotWidth = std::max(0, pictureWidth - g.PlotMarginLeft - g.PlotMarginRight);
  const int32_t plotHeight = std::max(0, pictureHeight - g.PlotMarginTop - g.PlotMarginBottom);
  // First the distance extent of the plot area; the time extent follows once the time range
  // is known to be positive.
  int32_t bitmapWidth = rotated ? pictureWidth : plotWidth;
  int32_t bitmapHeight = rotated ? plotHeight : pictureHeight;

  if (g.PixelsPerTrace) {
    // XScale divides the distance range below, so it is set first and falls back to 1 for an empty
    // bitmap. With XPixelScale 1, 1000 traces on 500 pixels give 2: half of the range is in view,
    // and the bar's maximum becomes twice ScrollSize.
    g.XScale = bitmapWidth > 0 ? h.NumberOfTraces * g.XPixelScale / static_cast<float>(bitmapWidth) : 1.0F;
    SetPixelModeYScale(plotHeight);
    controls.HorzScrollBar.Max = RoundSectionPixel(static_cast<double>(g.XScale) * shell::GlobalSettings.ScrollSize);
  }
  // Bar positions and offsets are reset together, before the ranges below add the offsets.
  if (!keepScrollPosition) {
    controls.HorzScrollBar.Position = controls.HorzScrollBar.Min;
    controls.VertScrollBar.Position = controls.VertScrollBar.Min;
    s.XScrollOffset = 0;
    s.YScrollOffset = 0;
  }

  const double xRange = static_cast<double>(g.XMaxValues[index]) - g.XMinValues[index];
  s.ShownXMin = g.XMinValues[index] + s.XScrollOffset;
  // A range of 0 to 100 with XScale 4 and offset 30 shows 30 to 55.
  s.ShownXMax = s.ShownXMin + xRange / g.XScale;
  s.ShownXRange = s.ShownXMax - s.ShownXMin;
  // On a rotated plot distance runs down the picture, so the vertical bar scrolls it and the
  // horizontal bar scrolls time.
  s.XScrollStep = ScrollStepOf(g.XRangeValues[index], s.ShownXRange, rotated ? controls.VertScrollBar : controls.HorzScrollBar);
  // The view at offset 0. ScrollSectionWindow adds the current offset to it, so a scroll step
  // doesn't build on the result of the previous one.
  s.BaseXMin = g.XMinValues[index];
  s.BaseXMax = s.BaseXMin + xRange / g.XScale;

  SetShownTimeRange(s, slot, s.YScrollOffset);
  s.YScrollStep = ScrollStepOf(g.YRangeValues[index], s.ShownYRange, rotated ? controls.HorzScrollBar : controls.VertScrollBar);

  SetTraceRange(s);
  g.XUnitsPerPixel[index] = 0;
  g.YUnitsPerPixel[index] = 0;
  SectionPlot.WindowTimeDimension[index] = h.TimeDimension;
  SectionPlot.WindowDistanceDimension[index] = h.DistanceDimension;
  if (rotated && bitmapHeight > 0) {
    g.XUnitsPerPixel[index] = static_cast<float>(s.ShownXRange / bitmapHeight);
  } else if (bitmapWidth > 0) {
    g.XUnitsPerPixel[index] = static_cast<float>(s.ShownXRange / bitmapWidth);
  }

  SetSampleRange(s, true);
  if (s.ShownYRange > 0) {
    (rotated ? bitmapWidth : bitmapHeight) = rotated ? plotWidth : plotHeight;
  } else {
    // An empty time range leaves an empty bitmap, which stops the plot.
    (rotated ? bitmapWidth : bitmapHeight) = 0;
  }
  controls.Bitmap.SetSize(bitmapWidth, bitmapHeight);
  // A resized picture is white, the background of point mode.
  if (!IsPointModePlot()) FillSectionBackground(controls.Bitmap);
  s.RowOffset = 0;
  // Time per pixel needs the final bitmap size: a shown range of 2 on 400 rows gives 0.005.
  if (rotated && bitmapWidth > 0) {
    g.YUnitsPerPixel[index] = static_cast<float>(s.ShownYRange / bitmapWidth);
  } else if (bitmapHeight > 0) {
    g.YUnitsPerPixel[index] = static_cast<float>(s.ShownYRange / bitmapHeight);
  }
}

// Turns the offsets in the state into new shown ranges and reports through shiftPossible whether
// the old picture can be moved by PixelShift. It relies on the base range and units per pixel left
// by SetupSectionWindow, and on PrevFirstTrace and PrevLastTrace, which it only reads.
void ScrollSectionWindow(SectionWindowControls& controls, SectionWindowState& s, bool& shiftPossible,
                         bool keepScrollPosition, int32_t slot) {
  if (slot < 1 || slot > DisplaySlotCount) return;
  PlotOptionGlobals& g = PlotGlobals;
  const auto index = static_cast<size_t>(slot);
  const double xPerPixel = g.XUnitsPerPixel[index];
  const auto pixels = [&](double distance) { return xPerPixel != 0 ? RoundSectionPixel(distance / xPerPixel) : 0; };

  shiftPossible = true;
  const auto newXMin = static_cast<float>(s.BaseXMin + s.XScrollOffset);
  s.XShift = s.ShownXMin - newXMin;
  s.PixelShift = pixels(s.XShift);
  // A move wider than the picture leaves nothing to reuse, so the bitmap is cleared for a full
  // redraw.
  if (std::abs(s.PixelShift) > controls.Image.Width() || keepScrollPosition) {
    shiftPossible = false;
    FillSectionBackground(controls.Bitmap);
  }
  // The shift is the whole-pixel move of an actual trace position, not of the raw offset.
  const int32_t before = pixels(TraceDistance(s.LastTrace) - s.ShownXMin);
  s.ShownXMin = newXMin;
  s.ShownXMax = s.BaseXMax + s.XScrollOffset;
  s.ShownXRange = s.ShownXMax - s.ShownXMin;
  // Both positions use the old LastTrace, so SetTraceRange must stay below. With 0.5 per pixel and
  // the trace at 100, moving the left edge from 10.2 to 10.3 takes it from pixel 180 to 179: a
  // shift of -1, though the raw move rounds to 0.
  s.PixelShift = pixels(TraceDistance(s.LastTrace) - s.ShownXMin) - before;

  if (g.PixelsPerTrace) SetPixelModeYScale(controls.Image.Height() - g.PlotMarginTop - g.PlotMarginBottom);
  SetShownTimeRange(s, slot, s.YScrollOffset);

  SetTraceRange(s);
  SetSampleRange(s, false);
  s.RowOffset = 0;

  // Only the exposed strip, from one trace before it to one trace after it.
  if (!g.TraceHeaderDistances && shiftPossible) {
    // A negative shift moves the picture left and exposes its right side: previous traces 1..100
    // and new ones 21..120 draw 99..121. A positive shift mirrors this: 41..140 to 21..120 draws
    // 20..42. With no shift the full range stays.
    if (s.PixelShift < 0) {
      s.DrawFirstTrace = s.PrevLastTrace - 1;
      s.DrawLastTrace = s.DrawLastTrace + 1;
    } else if (s.PixelShift > 0) {
      s.DrawLastTrace = s.PrevFirstTrace + 1;
      s.DrawFirstTrace = s.DrawFirstTrace - 1;
    }
  }
}

void DrawOverviewRectangle(platform::Picture& overview, const SectionWindowState& s, float dataXMin, float dataXMax,
                           float dataYMin, float dataYMax) {
  // Written as negated comparisons so that NaN limits are refused along with empty ranges, which
  // would divide by zero.
  if (!(dataXMax > dataXMin) || !(dataYMax > dataYMin)) return;
  const auto fx = [&](double v) { return static_cast<float>((v - dataXMin) / (dataXMax - dataXMin)); };
  const auto fy = [&](double v) { return static_cast<float>((v - dataYMin) / (dataYMax - dataYMin)); };
  const int32_t w = overview.Width();
  const int32_t h = overview.Height();
  platform::Canvas& canvas = overview.GetCanvas();
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.brush.color = platform::clWhite;
  canvas.FillRect({0, 0, w, h});
  // On a picture 200 wide with data from 0 to 100, a view of 25 to 75 gives left 50 and width 100.
  const int32_t left = RoundSectionPixel(static_cast<double>(w) * fx(s.ShownXMin));
  const int32_t top = RoundSectionPixel(static_cast<double>(h) * fy(s.ShownYMin));
  const int32_t width = RoundSectionPixel(static_cast<double>(w) * (fx(s.ShownXMax) - fx(s.ShownXMin)));
  const int32_t height = RoundSectionPixel(static_cast<double>(h) * (fy(s.ShownYMax) - fy(s.ShownYMin)));
  canvas.pen = platform::Pen{};
  canvas.Rectangle(left, top, left + width, top + height);
}

}  // namespace plot
