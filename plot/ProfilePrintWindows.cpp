/*
 * Draws the windows of one page and then what spans the whole page. PrintProfilePageWindows prints
 * window 1 in the rectangle and scales that PlaceFirstPrintWindow sets, then moves on to the layer
 * show or to the further data windows; PrintProfilePageEnd adds the frame, the shared colour bar
 * and the comment boxes. The job's rectangle, time range and units per pixel describe the current
 * window and are replaced for the next, so they must be set before the section, overlays and axes
 * are drawn. The global file header works likewise for titles and comments. A false result stops
 * the remaining drawing.
 */
#include "plot/ProfilePrintWindows.h"

#include <algorithm>
#include <cmath>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/BmpFile.h"
#include "platform/FileSystem.h"
#include "platform/PaletteSurface.h"
#include "platform/Prompter.h"
#include "plot/Axis.h"
#include "plot/AxisTitles.h"
#include "plot/BitmapTools.h"
#include "plot/ColorBar.h"
#include "plot/ColorPalettes.h"
#include "plot/DepthAxis.h"
#include "plot/IsolineSettings.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "plot/PrintOverlays.h"
#include "plot/ProfilePrintPages.h"
#include "plot/SectionPrint.h"
#include "plot/TraceHeaderAxis.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "signal/Isolines.h"

namespace plot {
namespace {

void PageLine(platform::Canvas& canvas, platform::Point from, platform::Point to) {
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

int32_t RoundWindowPx(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

bool LayerShowPrintMode() { return PlotHost.SpeedLayerShowDown; }

// Such a layer show gives window 1 a vertical colour bar of its own even without a vertical split.
bool LayerShowFilledWithVelocities(const ProfilePrintJob& job) {
  return LayerShowPrintMode() && job.View.LayerShow.FilledWithVelocities();
}

// With PrinterWithoutOffsets set, the depth axis and colour bars wait for the last page; otherwise
// they appear on every page.
bool LastPageOrNoBanner(const ProfilePrintJob& job) {
  return job.Page == PrintSettings.PrintPageCount || !AxisPrintFlags.PrinterWithoutOffsets;
}

// Gap between data and axes in printer pixels.
int32_t AxisGapX() { return RoundWindowPx(PlotOptionDialog.PrintAxisGap * PrinterMetrics.PrinterPixelsPerCmX); }
int32_t AxisGapY() { return RoundWindowPx(PlotOptionDialog.PrintAxisGap * PrinterMetrics.PrinterPixelsPerCmY); }

int32_t MarginXPx(const ProfilePrintJob& job) { return RoundWindowPx(job.AxisMarginX * PrinterMetrics.PrinterPixelsPerCmX); }
int32_t MarginYPx(const ProfilePrintJob& job) { return RoundWindowPx(job.AxisMarginY * PrinterMetrics.PrinterPixelsPerCmY); }
int32_t DepthMarginPx(const ProfilePrintJob& job) {
  return RoundWindowPx(job.DepthAxisMargin * PrinterMetrics.PrinterPixelsPerCmX);
}

float ElevationReferenceValue() {
  float reference = 0;
  shell::TextToSingle(PlotOptionControls.ElevationReferenceEdit.Text, reference);
  return reference;
}

// The dummy bitmap of `window`'s fast print stretched (combined by AND) into x, width of the
// data rectangle, flipped as the plot options say.
bool StretchPrintedBitmap(ProfilePrintJob& job, int32_t window, int32_t x, int32_t width) {
  platform::PaletteSurface bitmap;
  const std::string name =
      platform::JoinPath(shell::Globals.ParameterDir, "dummy" + std::to_string(window) + ".bmp");
  if (!platform::ReadBmp8(name, bitmap)) return false;
  // The two flips exclude each other here: with FlipYAxis set, a checked FlipXAxis has no effect
  // on the bitmap.
  if (PlotGlobals.FlipYAxis) FlipBitmapVertical(bitmap, bitmap);
  else if (IsChecked(PlotOptionControls.FlipXAxis)) FlipBitmapHorizontal(bitmap, bitmap);
  // An empty target is skipped and still counts as success; false means that the bitmap could not
  // be read. Combining by AND lets what is already on the canvas show through white pixels, which
  // overlaid windows need.
  if (width > 0 && job.Bottom > job.Top)
    StretchBitmapToDC(*job.Canvas, static_cast<uint16_t>(x), static_cast<uint16_t>(job.Top),
                      static_cast<uint16_t>(width), static_cast<uint16_t>(job.Bottom - job.Top), bitmap,
                      platform::CopyMode::And);
  return true;
}

// One call of the section print for `window` over start..end into `rect`.
bool RunSectionPrint(ProfilePrintJob& job, int32_t window, const std::string& fileName, float start, float end,
                     platform::Rect rect, bool drawPointMode, bool& partitioned, int32_t& partitionCount) {
  std::string name = fileName;
  SectionPrintRequest request;
  request.FastPrint = job.Dialog.FastPrint;
  request.DrawPointMode = drawPointMode;
  request.Slot = window;
  request.PlotWidthPx = rect.right - rect.left;
  request.PlotHeightPx = rect.bottom - rect.top;
  // Wiggles are scaled by the ratio of print to screen, so their size is not tied to printer
  // pixels alone.
  request.WiggleFactor = job.PrintToScreenRatio;
  SectionPrintArea area;
  area.XMin = start;
  area.XMax = end;
  area.YMin = job.WindowYMin;
  area.YMax = job.WindowYMax;
  // Derived from this call's own range and rectangle, not from job.XPerPx, because a part of a
  // section has its own width. The lower limit of 1 prevents a division by zero for an empty
  // rectangle.
  area.XUnitsPerPixel = (end - start) / static_cast<float>(std::max(1, rect.right - rect.left));
  area.YUnitsPerPixel = job.YPerPx;
  area.PrintRect = rect;
  const SectionPrintResult result = PrintSectionData(*job.Canvas, request, name, area);
  // Both outputs are set even when the print failed; the caller looks at the result first.
  partitioned = result.Partitioned;
  partitionCount = result.PartitionCount;
  return !result.Failed;
}

// Draws the distance axis and then the vertical one. `timeScale` is 1 for data windows; the layer
// show passes its depth factor, so the same code labels its vertical axis in depth. Both
// increments reach DrawAxis as references to the caller's values, not as copies.
void PrintWindowAxes(ProfilePrintJob& job, int32_t window, bool distanceGrid, bool timeGrid, const std::string& timeTitle,
                     float timeScale, float& timeIncrement) {
  PlotOptionGlobals& g = PlotGlobals;
  platform::Canvas& canvas = *job.Canvas;
  const int32_t sx = AxisGapX();
  const int32_t sy = AxisGapY();
  const int32_t w = job.Right - job.Left;
  const int32_t h = job.Bottom - job.Top;
  const bool flipX = IsChecked(PlotOptionControls.FlipXAxis);
  const std::string xTitle = shell::FileHeader.XAxisText;
  // The distance axis: from page 2 on with the ticks of manual scaling.
  if (job.Page > 1) g.ManualScaling = true;
  // A reference into the plot options, so the increment belongs to the window and carries over
  // from page to page.
  float& xIncrement = g.AxisIncrementX[window];
  AxisRequest distance{.Width = w,
                       .Height = h,
                       .MinValue = job.PageXStart[window],
                       .MaxValue = job.PageXEnd[window],
                       .ShowLabels = g.ShowAxis,
                       .Grid = distanceGrid,
                       .Title = xTitle,
                       .MarginX = MarginXPx(job),
                       .MarginY = MarginYPx(job)};
  // The first orientation that applies wins: FlipYAxis puts the distance axis below the window,
  // FlipXAxis keeps it above but runs it backwards, and Rotate90Degree puts it at the left.
  // Without any of them it lies above.
  if (g.FlipYAxis) {
    distance.X0 = job.Left;
    distance.Y0 = job.Bottom + sy;
    distance.Horizontal = true;
  } else if (flipX) {
    distance.X0 = job.Left;
    distance.Y0 = job.Top - sy;
    distance.Side = -1;
    distance.Horizontal = true;
    distance.Direction = -1;
  } else if (g.Rotate90Degree) {
    distance.X0 = job.Left - sx;
    distance.Y0 = job.Top;
  } else {
    distance.X0 = job.Left;
    distance.Y0 = job.Top - sy;
    distance.Side = -1;
    distance.Horizontal = true;
  }
  DrawAxis(canvas, distance, job.XPerPx, xIncrement);
  // ManualScaling is a global option, so it is put back as soon as the distance axis is drawn. The
  // vertical axis below then sees the saved setting on later pages too.
  g.ManualScaling = job.SavedManualScaling;

  // When the time axis is switched off the request is still made, as GridOnly, so that its grid
  // lines are not lost with it.
  AxisRequest time{.X0 = job.Left - sx,
                   .Y0 = job.Top,
                   .Width = w,
                   .Height = h,
                   .MinValue = job.WindowYMin * timeScale,
                   .MaxValue = job.WindowYMax * timeScale,
                   .ShowLabels = g.ShowAxis,
                   .Grid = timeGrid,
                   .Title = timeTitle,
                   .MarginX = MarginXPx(job),
                   .MarginY = MarginYPx(job),
                   .GridOnly = !job.DrawTimeAxis};
  // FlipXAxis does not matter for this axis: FlipYAxis reverses its direction, and Rotate90Degree
  // moves it from the left side to the top, where the distance axis otherwise lies.
  if (g.FlipYAxis) {
    time.Direction = -1;
  } else if (g.Rotate90Degree) {
    time.X0 = job.Left;
    time.Y0 = job.Top - sy;
    time.Side = -1;
    time.Horizontal = true;
    time.MarginX = DepthMarginPx(job);
  }
  DrawAxis(canvas, time, job.YPerPx * timeScale, timeIncrement);
}

// The depth axis right of the window (below it when rotated).
void PrintWindowDepthAxis(ProfilePrintJob& job, int32_t window, bool grid, bool allowNonLinear, const std::string& title) {
  PlotOptionGlobals& g = PlotGlobals;
  platform::Canvas& canvas = *job.Canvas;
  const int32_t sx = AxisGapX();
  const int32_t sy = AxisGapY();
  const int32_t w = job.Right - job.Left;
  const int32_t h = job.Bottom - job.Top;
  const float f = job.DepthFactor;
  // A manual increment is taken as a depth already; otherwise the vertical increment is converted,
  // so 20 with a factor of 0.05 gives 1. It is a local copy, and the option values stay unchanged.
  float increment = IsChecked(PlotOptionControls.ManualAxisIncrements) && g.AxisIncrementZ > 0
                        ? g.AxisIncrementZ
                        : g.AxisIncrementY[window] * f;
  // Right of the window, or below it when rotated.
  AxisRequest depth{.X0 = job.Right + sx,
                    .Y0 = job.Top,
                    .Width = w,
                    .Height = h,
                    .MinValue = job.WindowYMin * f,
                    .MaxValue = job.WindowYMax * f,
                    .Side = -1,
                    .ShowLabels = g.ShowAxis,
                    .Grid = grid,
                    .Title = title,
                    .MarginX = DepthMarginPx(job),
                    .MarginY = MarginYPx(job)};
  // The non-linear axis gets the window's own vertical range without the factor, since one
  // constant factor cannot describe it. It is left to the unrotated and unflipped plot, and the
  // layer show does not allow it.
  if (allowNonLinear && IsChecked(PlotOptionControls.NonLinearDepthAxis) && !g.Rotate90Degree && !g.FlipYAxis) {
    depth.MinValue = job.WindowYMin;
    depth.MaxValue = job.WindowYMax;
    DrawDepthAxis(canvas, depth, increment);
    return;
  }
  if (g.FlipYAxis) {
    depth.Direction = -1;
  } else if (IsCheckedAndEnabled(PlotOptionControls.ElevationAxis) && !g.Rotate90Degree) {
    // Depth counts down from the reference height. With a reference of 100, a vertical range of 0
    // to 200 and a factor of 0.05, the axis runs from 90 to 100, and the reversed direction puts
    // 100 at the top.
    const float reference = ElevationReferenceValue();
    depth.MinValue = reference - job.WindowYMax * f;
    depth.MaxValue = reference - job.WindowYMin * f;
    depth.Direction = -1;
  } else if (g.Rotate90Degree) {
    // Rotated, the axis moves from the right side to below the window, opposite the time axis, and
    // changes its side to match.
    depth.X0 = job.Left;
    depth.Y0 = job.Bottom + sy;
    depth.Side = 1;
    depth.Horizontal = true;
  }
  DrawAxis(canvas, depth, job.YPerPx * f, increment);
}

// Reads the window's header before asking for the factors, which are requested without naming a
// window. The factor is half the velocity times f1: a velocity of 0.1 with f1 at 1 gives 0.05. It
// stays in the job, where the layer show picks it up after window 1, so a page without a depth
// axis uses the value the job already had.
void RecomputeDepthFactor(ProfilePrintJob& job, int32_t window) {
  shell::ReadListedFileHeader(window);
  float f1 = 1, f2 = 1;
  shell::ShortString unit;
  GetVelocityUnitAndFactors(f1, f2, unit, false);
  job.DepthFactor = PlotGlobals.DepthAxisVelocity * 0.5F * f1;
}

// File name and file comment of the window, placed from its upper left and lower left corners.
void PrintWindowTexts(ProfilePrintJob& job, const std::string& name) {
  const PrintOptionGlobals& s = PrintSettings;
  const PrinterMetricGlobals& m = PrinterMetrics;
  platform::Canvas& canvas = *job.Canvas;
  canvas.font = shell::Globals.TextFont;
  // A clear brush keeps the text from painting a background over the plot; the solid style is put
  // back at the end for later drawing.
  canvas.brush.style = platform::BrushStyle::Clear;
  const int32_t x = job.Left - MarginXPx(job) + RoundWindowPx(0.2 * m.PrinterPixelsPerCmX);
  // Without PrinterWithoutOffsets the name is repeated on each page; with it, the first page alone
  // carries it.
  if (s.PrintWithFileName && (job.Page == 1 || !AxisPrintFlags.PrinterWithoutOffsets))
    canvas.TextOut(x, job.Top - MarginYPx(job) + RoundWindowPx(0.2 * m.PrinterPixelsPerCmY), name);
  if (s.PrintFileComment && (job.Page == 1 || s.PageBlockingOn)) {
    const int32_t base = job.Bottom + RoundWindowPx(job.CommentHeight * m.PrinterPixelsPerCmY);
    const std::string& line1 = shell::FileHeader.CommentText[1];
    const std::string& line2 = shell::FileHeader.CommentText[2];
    // An empty first line is measured as "H" to have a usable height, and its place stays free
    // when just the second line has text.
    canvas.TextOut(x, base - RoundWindowPx(2.4 * canvas.TextHeight(line1.empty() ? "H" : line1)), line1);
    if (!line2.empty()) canvas.TextOut(x, base - RoundWindowPx(1.2 * canvas.TextHeight(line2)), line2);
  }
  canvas.brush.style = platform::BrushStyle::Solid;
}

// A colour bar of the window's own: vertical at the right of the page or horizontal below the
// window.
void PrintWindowColorBar(ProfilePrintJob& job, bool vertical) {
  const PrinterMetricGlobals& m = PrinterMetrics;
  platform::Canvas& canvas = *job.Canvas;
  if (vertical) {
    // The bar fills about the right two thirds of its strip. For 3 cm at 100 pixels per cm it
    // starts 198 pixels before the page's right edge and is about 196 wide, which leaves the rest
    // of the strip as a gap to the data.
    const int32_t x = job.LeftOffsetPx + job.PageWidthPx - RoundWindowPx(0.66 * job.PrintColorBarWidth * m.PrinterPixelsPerCmX);
    const int32_t width = static_cast<int32_t>(0.66 * job.PrintColorBarWidth * m.PrinterPixelsPerCmX) - 2;
    DrawColorBar(canvas, platform::clWhite, x, job.Top, width, job.DataHeightPx, "AMPLITUDE");
  } else {
    // The band below the window is divided into a third of gap and two thirds of bar: 2 cm at 100
    // pixels per cm start the bar 66 pixels down and make it about 130 high.
    const int32_t y = job.Bottom + static_cast<int32_t>(0.33 * job.PrintColorBarHeight * m.PrinterPixelsPerCmY);
    const int32_t height = static_cast<int32_t>(0.66 * job.PrintColorBarHeight * m.PrinterPixelsPerCmY) - 2;
    DrawColorBar(canvas, platform::clWhite, job.Left, y, job.DataWidthPx, height, "AMPLITUDE");
  }
}

// The picks of `dataFile` from its pick file in LINEDATA, or none when it cannot be read.
void LoadSecondaryPicksOf(const std::string& dataFile) {
  // The directory is removed before the search for the last dot, so a dot in a folder name cannot
  // cut the path. "line01.dat" leads to LINE01.PCK.
  std::string base = platform::FileNameOfPath(dataFile);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos) base.resize(dot);
  // std::toupper needs a value in the range of unsigned char; a negative char, as for an accented
  // letter, would be undefined behaviour without the cast.
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string pickFile = platform::JoinPath(platform::JoinPath(shell::Globals.ProjectDir, "linedata"), base + ".PCK");
  picks::PickSetGlobals& p = picks::PickSets;
  bool failed = false;
  if (platform::FileExists(pickFile))
    picks::LoadPickFile(p.SecLineGraphPointCount, p.SecLineGraph, failed, pickFile, {.Format = 0});
  else
    failed = true;
  // The count is shared by the windows, so it must be cleared on failure; otherwise the picks of
  // the file loaded before would be printed over this one.
  if (failed) p.SecLineGraphPointCount = 0;
}

void PrintWindowIsolines(ProfilePrintJob& job, int32_t window) {
  if (!IsChecked(PlotOptionControls.ShowIsolines)) return;
  processing::IsolinePlotGeometry geometry;
  geometry.xMinimum = job.PageXStart[window];
  geometry.xMaximum = job.PageXEnd[window];
  geometry.yMinimum = job.WindowYMin;
  geometry.yMaximum = job.WindowYMax;
  geometry.xUnitsPerPixel = job.XPerPx;
  geometry.yUnitsPerPixel = job.YPerPx;
  geometry.leftPixel = job.Left;
  geometry.topPixel = job.Top;
  // Clipping to the window's rectangle keeps contour lines out of the axis margins and
  // neighbouring windows.
  geometry.clip = {job.Left, job.Top, job.Right, job.Bottom};
  processing::PlotIsolines(*job.Canvas, shell::FileHeader.DataFileNames[window], geometry, CurrentIsolineOptions());
}

bool PrintWindowCommentMarkers(ProfilePrintJob& job, int32_t window) {
  // Nothing to print counts as success, because the callers stop the page on false.
  if (!PlotGlobals.ShowMarker) return true;
  std::string name = shell::FileHeader.DataFileNames[window];
  SectionPrintArea area;
  area.XMin = job.PageXStart[window];
  area.XMax = job.PageXEnd[window];
  area.YMin = job.WindowYMin;
  area.YMax = job.WindowYMax;
  area.XUnitsPerPixel = job.XPerPx;
  area.YUnitsPerPixel = job.YPerPx;
  area.PrintRect = {job.Left, job.Top, job.Right, job.Bottom};
  // A global that has to be set before the call: the marker lines get the height of the current
  // window in printer pixels, not the one used on the screen.
  PlotGlobals.PrintMarkerLineLength = job.Bottom - job.Top;
  return PrintCommentMarkers(*job.Canvas, false, name, window, area, job.Bottom - job.Top);
}

// Window 1: section, overlays, axes, texts and its own colour bar.
bool PrintFirstWindow(ProfilePrintJob& job) {
  PlotOptionGlobals& g = PlotGlobals;
  const PrintOptionGlobals& s = PrintSettings;
  const PrinterMetricGlobals& m = PrinterMetrics;
  platform::Canvas& canvas = *job.Canvas;
  // The further windows load their own headers into the same global, so from page 2 on it may
  // describe another file. Window 1 has to load its header again before titles, comments and the
  // plot mode are taken from it.
  if (g.HeaderOptionsAlways) {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(shell::FileHeader.DataFileNames[1]);
    shell::ReadFileHeader(1, 0, 0);
  }
  // The section comes first because picks, core data, isolines and markers are drawn over it.
  // Without PrintProfileLine the section and its axes are left out and the overlays are still
  // printed.
  if (job.PrintProfileLine && !PrintWindowSection(job, 1, shell::FileHeader.DataFileNames[1])) return false;

  if (PlotHost.SpeedPickDown) {
    picks::PickSetGlobals& p = picks::PickSets;
    if (p.ActLineGraphPointCount > 0 || job.View.PickAutoLoadSecFiles || job.View.PickAutoLoad) {
      // Picks come from this file's own pick file if secondary files are loaded automatically, or
      // if picks are loaded automatically while several files are printed. Otherwise the active
      // picks in memory are used.
      if (job.View.PickAutoLoadSecFiles || (job.View.PickAutoLoad && job.Dialog.PrintSeveralFiles)) {
        LoadSecondaryPicksOf(shell::FileHeader.DataFileNames[1]);
        PrintPicks(job, p.SecLineGraphPointCount, p.SecLineGraph, job.View.PickStyle, 1);
      } else {
        PrintPicks(job, p.ActLineGraphPointCount, p.ActLineGraph, job.View.PickStyle, 1);
      }
    }
  }
  if (PlotHost.Coredata1Checked)
    PrintCoreData(job, job.XPerPx, job.YPerPx, 1, shell::FileHeader.VerticalAxisIsTime);
  if (PlotHost.SpeedVelAdaptationDown) PrintAdaptations(job, job.XPerPx, job.YPerPx, 1);
  PrintWindowIsolines(job, 1);
  if (!PrintWindowCommentMarkers(job, 1)) return false;

  if (job.PrintProfileLine) {
    std::string timeTitle = shell::FileHeader.YAxisText;
    if (g.UseReductionVelocity) AppendReductionVelocityText(timeTitle);
    // With a depth axis the time grid is left out, as the depth axis brings the horizontal grid
    // lines; drawing both would give two sets at different spacings.
    PrintWindowAxes(job, 1, g.ShowGrid, g.ShowGrid && !g.DepthAxis, timeTitle, 1, g.AxisIncrementY[1]);
  }
  if (g.DepthAxis && LastPageOrNoBanner(job)) {
    RecomputeDepthFactor(job, 1);
    std::string title = g.DepthAxisText;
    BuildDepthAxisTitle(title, shell::FileHeader.VerticalAxisIsTime, 1);
    PrintWindowDepthAxis(job, 1, g.ShowGrid, true, title);
  }
  PrintWindowTexts(job, job.FileNames[1].empty() ? platform::FileNameOfPath(shell::FileHeader.DataFileNames[1])
                                                  : job.FileNames[1]);
  // Separate colour bars belong to the windows; a shared one waits for PrintProfilePageEnd, which
  // tests the opposite of SeparateColorBars.
  if (LastPageOrNoBanner(job) && job.ShowColorBar && job.SeparateColorBars) {
    if ((g.VerticalSplit && g.HeaderOptionsAlways) || LayerShowFilledWithVelocities(job)) PrintWindowColorBar(job, true);
    else if (g.HorizontalSplit) PrintWindowColorBar(job, false);
  }
  if (s.PrintWithGeneralComment && (job.Page == 1 || s.PageBlockingOn)) {
    canvas.font = shell::Globals.TextFont;
    // The comment sits two text heights above the printed area: a text height of 40 puts it 80
    // pixels above TopOffsetPx.
    const float h = m.PrinterPixelsPerCmY > 0 ? 2.0F * canvas.TextHeight("H") / m.PrinterPixelsPerCmY : 1.0F;
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.TextOut(job.LeftOffsetPx, job.TopOffsetPx - RoundWindowPx(h * m.PrinterPixelsPerCmY), job.Dialog.GeneralComment);
    canvas.brush.style = platform::BrushStyle::Solid;
  }
  if (job.View.TraceHeaderAxis)
    DrawTraceHeaderAxis(canvas, shell::FileHeader.DataFileNames[1],
                        {.X0 = job.Left,
                         .Y0 = job.Top,
                         .Width = job.DataWidthPx,
                         .Height = job.DataHeightPx,
                         .XMin = job.PageXStart[1],
                         .XPerPixel = job.XPerPx,
                         .LabelIncrement = g.AxisIncrementX[1],
                         .AtTheTop = job.View.TraceHeaderAxisAtTheTop,
                         .AtTheBottom = job.View.TraceHeaderAxisAtTheBottom,
                         .AtMinDistance = job.View.TraceHeaderAxisAtMinDistance,
                         .WithTimeOfDay = job.View.TraceHeaderAxisTimeCollect});
  return true;
}

// Window 2 beside or below window 1 (or on it, for overlaid profiles).
void PlaceSecondWindow(ProfilePrintJob& job) {
  const PlotOptionGlobals& g = PlotGlobals;
  const PrinterMetricGlobals& m = PrinterMetrics;
  // The further windows and the shared colour bar measure from window 1, so its rectangle is kept
  // before the job's edges move.
  job.Window1Rect = {job.Left, job.Top, job.Right, job.Bottom};
  // A layer show without a window of its own is drawn over window 1 and keeps that rectangle.
  if (LayerShowPrintMode() && !(job.Dialog.PrintLine && job.Dialog.PrintLayerShow)) return;
  if (g.HorizontalSplit) {
    // The step is the data width plus both axis margins: 800 pixels and margins of 1.7 cm each at
    // 100 pixels per cm move the window by 1140 pixels.
    job.Left += job.DataWidthPx + RoundWindowPx((job.AxisMarginX + job.DepthAxisMargin) * m.PrinterPixelsPerCmX);
    job.Right = job.Left + RoundWindowPx(job.PageDataLength * m.PrinterPixelsPerCmX);
  } else if (g.VerticalSplit) {
    // The step down includes the comment room, as the layout counts it for stacked windows.
    job.Top += job.DataHeightPx + RoundWindowPx((job.AxisMarginY + job.CommentHeight) * m.PrinterPixelsPerCmY);
    job.Bottom = job.Top + RoundWindowPx(PrintSettings.PrintYLength * m.PrinterPixelsPerCmY);
  } else if (g.DataSlotCount < 3) {
    // An overlaid second profile needs its own wiggle colour to be told apart. The option is
    // global, so PrintProfilePageEnd puts the saved colour back.
    PlotGlobals.WiggleColor = g.SecWiggleColor;
  }
}

// The layer-show interpretation window.
bool PrintLayerShowWindow(ProfilePrintJob& job) {
  PlotOptionGlobals& g = PlotGlobals;
  job.WindowYMin = g.YMinValues[2];
  job.WindowYMax = g.YMaxValues[2];
  // The pixel size is still that of window 1, while distance and time come from slot 2, so the
  // layer show keeps its own scales in a rectangle of the same size.
  job.XPerPx = std::fabs(job.SlotBlockLength[2]) / static_cast<float>(job.DataWidthPx);
  job.YPerPx = std::fabs(job.SlotTimeRange[2]) / static_cast<float>(job.DataHeightPx);
  picks::ConstructionChangeTable cod;
  const std::string& file = job.View.LayerShowFileName;
  // Filled layers are painted before the axes, so that grid and labels stay visible on top;
  // unfilled ones follow after the axes. One of the two calls runs per page.
  if (job.View.LayerShow.Fill)
    PrintLayerShow(job, file, job.XPerPx, job.YPerPx, job.YPerPx * job.DepthFactor, job.Abort, cod, job.View.LayerShow);
  // Axes are needed just for a separate layer show window; drawn over the profile, it shares those
  // of window 1.
  if (job.Dialog.PrintLayerShow) {
    std::string title = g.DepthAxisText;
    BuildDepthAxisTitle(title, false, 2);
    float increment = IsChecked(PlotOptionControls.ManualAxisIncrements) && g.AxisIncrementZ > 0
                          ? g.AxisIncrementZ
                          : g.AxisIncrementY[2] * job.DepthFactor;
    // Passing the depth factor as the time scale turns the left axis into a depth axis, hence the
    // depth title and increment.
    PrintWindowAxes(job, 2, job.View.LayerShowGrid, job.View.LayerShowGrid, title, job.DepthFactor, increment);
    if (g.DepthAxis && LastPageOrNoBanner(job)) PrintWindowDepthAxis(job, 2, job.View.LayerShowGrid, false, title);
  }
  if (!job.View.LayerShow.Fill)
    PrintLayerShow(job, file, job.XPerPx, job.YPerPx, job.YPerPx * job.DepthFactor, job.Abort, cod, job.View.LayerShow);
  if (PlotHost.Coredata1Checked)
    PrintCoreData(job, job.XPerPx, job.YPerPx * job.DepthFactor, job.DepthFactor, false);
  job.Abort = false;  // an unreadable layer show leaves the rest of the page as it is
  return PrintWindowCommentMarkers(job, 2);
}

// Data windows 2 .. DataSlotCount.
bool PrintFurtherWindows(ProfilePrintJob& job) {
  PlotOptionGlobals& g = PlotGlobals;
  const PrinterMetricGlobals& m = PrinterMetrics;
  const platform::Rect w1 = job.Window1Rect;
  // Slot arrays are used from 1 to 4, so a larger DataSlotCount is cut to 4.
  const int32_t slots = std::min(g.DataSlotCount, 4);
  for (int32_t w = 2; w <= slots; ++w) {
    if (g.HeaderOptionsAlways) shell::ReadListedFileHeaderWithDisplay(w);
    // Three or more windows are placed here from window 1's rectangle, which replaces what
    // PlaceSecondWindow set. With two windows its rectangle is used as it is.
    if (slots >= 3) {
      const int32_t stepX = RoundWindowPx((job.AxisMarginX + job.DepthAxisMargin) * m.PrinterPixelsPerCmX) + job.DataWidthPx;
      const int32_t stepY = RoundWindowPx((job.AxisMarginY + job.CommentHeight) * m.PrinterPixelsPerCmY) + job.DataHeightPx;
      int32_t column = 0, row = 0;
      if (g.HorizontalSplit) column = w - 1;
      else if (g.VerticalSplit) row = w - 1;
      else {
        // Without a split the windows fill a grid of two columns: window 2 goes to column 1, row
        // 0, window 3 to column 0, row 1, and window 4 to column 1, row 1.
        column = (w - 1) % 2;
        row = (w - 1) / 2;
      }
      job.Left = w1.left + column * stepX;
      job.Right = job.Left + RoundWindowPx(job.PageDataLength * m.PrinterPixelsPerCmX);
      job.Top = w1.top + row * stepY;
      job.Bottom = job.Top + RoundWindowPx(PrintSettings.PrintYLength * m.PrinterPixelsPerCmY);
    }
    // With YScaleForOutput the time range set for window 1 stays in force for the further windows.
    if (!PrintSettings.YScaleForOutput) {
      job.WindowYMin = g.YMinValues[w];
      job.WindowYMax = g.YMaxValues[w];
    }
    job.XPerPx = std::fabs(job.SlotBlockLength[w]) / static_cast<float>(job.DataWidthPx);
    job.YPerPx = std::fabs(job.SlotTimeRange[w]) / static_cast<float>(job.DataHeightPx);
    // The overlay's palette must be in place before its section is printed, since that call takes
    // its colours from the global table. An index outside the loaded palettes keeps the current
    // colours.
    if (g.OverlaySplit && slots == 2 && g.OverlayPaletteIndex >= 1 && g.OverlayPaletteIndex <= Palettes.ColorPaletteCount) {
      Palettes.ColorPaletteIndex = g.OverlayPaletteIndex;
      SetColorTableFromPalette(Palettes.ColorPalettes[static_cast<std::size_t>(g.OverlayPaletteIndex)]);
    }
    if (!PrintWindowSection(job, w, shell::FileHeader.DataFileNames[w])) {
      g.WiggleColor = job.SavedWiggleColor;
      return false;
    }
    if (!PrintWindowCommentMarkers(job, w)) return false;
    // A second profile laid over the first gets no axes, because those of window 1 already frame
    // the same rectangle.
    if (g.VerticalSplit || g.HorizontalSplit || w != 2 || slots >= 3) {
      std::string timeTitle = shell::FileHeader.YAxisText;
      if (g.UseReductionVelocity) AppendReductionVelocityText(timeTitle);
      PrintWindowAxes(job, w, g.ShowGrid, g.ShowGrid && !g.DepthAxis, timeTitle, 1, g.AxisIncrementY[w]);
      if (g.DepthAxis && LastPageOrNoBanner(job)) {
        RecomputeDepthFactor(job, w);
        std::string title = g.DepthAxisText;
        BuildDepthAxisTitle(title, shell::FileHeader.VerticalAxisIsTime, 1);
        PrintWindowDepthAxis(job, w, g.ShowGrid, true, title);
      }
    }
    PrintWindowTexts(job, !job.FileNames[2].empty() && w < 3 ? job.FileNames[2]
                                                             : platform::FileNameOfPath(shell::FileHeader.DataFileNames[w]));
    // Further windows show picks from their own pick files; the active picks in memory are printed
    // with window 1 alone.
    if (PlotHost.SpeedPickDown && job.View.PickAutoLoadSecFiles) {
      LoadSecondaryPicksOf(shell::FileHeader.DataFileNames[w]);
      PrintPicks(job, picks::PickSets.SecLineGraphPointCount, picks::PickSets.SecLineGraph, job.View.PickStyle, w);
    }
    PrintWindowIsolines(job, w);
    if (LastPageOrNoBanner(job) && job.ShowColorBar && job.SeparateColorBars) {
      if (g.VerticalSplit && g.HeaderOptionsAlways) PrintWindowColorBar(job, true);
      else if (g.HorizontalSplit) PrintWindowColorBar(job, false);
    }
  }
  return true;
}

}  // namespace

// Prints one window's section in up to two stages. The first call covers the whole window; if it
// reports several partitions, the range is split and each part is printed and stretched into its
// own strip. A second call then adds wiggles over a point mode plot.
bool PrintWindowSection(ProfilePrintJob& job, int32_t window, const std::string& fileName) {
  const bool pointMode = shell::FileHeader.PlotMode == "Pointmode";
  const platform::Rect rect{job.Left, job.Top, job.Right, job.Bottom};
  bool partitioned = false;
  int32_t count = 1;
  if (!RunSectionPrint(job, window, fileName, job.PageXStart[window], job.PageXEnd[window], rect, true, partitioned,
                       count))
    return false;
  if (partitioned && count > 1) {
    const std::vector<PrintSectionPart> parts = SplitPrintedSection(
        job.PageXStart[window], job.PageXEnd[window], job.Left, job.Right, count, IsChecked(PlotOptionControls.FlipXAxis));
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const PrintSectionPart& part = parts[k];
      // SplitPrintedSection returns `count` equal parts and perhaps one more for the leftover
      // pixels. With a count of 3, index 3 is that rest, and its failure is reported here.
      const bool rest = k == static_cast<std::size_t>(count);
      bool again = false;
      int32_t n = 1;
      const platform::Rect partRect{part.X, job.Top, part.X + part.Width, job.Bottom};
      // A part that asks to be partitioned again also ends the print, as parts are not split a
      // second time.
      if (!RunSectionPrint(job, window, fileName, part.Start, part.End, partRect, true, again, n) || again) {
        if (rest) platform::ShowError("error ");
        return false;
      }
      // Has to follow the part's own print directly: the bitmap's name depends on the window
      // alone, so the parts share one file name.
      StretchPrintedBitmap(job, window, part.X, part.Width);
    }
  } else if (pointMode && job.Dialog.FastPrint) {
    // A fast print in point mode that fits one bitmap is stretched over the full width. If the
    // bitmap cannot be read, the print goes on without it.
    StretchPrintedBitmap(job, window, job.Left, job.Right - job.Left);
  }
  // The wiggles come last and in vector form over the whole window, so they are not covered by the
  // stretched bitmap and need no splitting.
  if (PlotGlobals.ShowWiggle && pointMode) {
    if (!RunSectionPrint(job, window, fileName, job.PageXStart[window], job.PageXEnd[window], rect, false, partitioned,
                         count))
      return false;
  }
  return true;
}

bool PrintProfilePageWindows(ProfilePrintJob& job) {
  if (!PrintFirstWindow(job)) return false;
  // Set here as well as in PlaceSecondWindow, because the shared colour bar needs it on pages with
  // a single window, where that method does not run.
  job.Window1Rect = {job.Left, job.Top, job.Right, job.Bottom};
  if (!(PlotGlobals.ShowSecondLine || LayerShowPrintMode())) return true;
  PlaceSecondWindow(job);
  if (LayerShowPrintMode()) return PrintLayerShowWindow(job);
  return PrintFurtherWindows(job);
}

void PrintProfilePageEnd(ProfilePrintJob& job) {
  PlotOptionGlobals& g = PlotGlobals;
  const PrinterMetricGlobals& m = PrinterMetrics;
  platform::Canvas& canvas = *job.Canvas;
  // Undoes the colour an overlaid second profile was given, so that window 1 of the next page
  // starts with the saved one.
  g.WiggleColor = job.SavedWiggleColor;
  if (PrintSettings.PrintWithFrame) {
    // With a solid brush the rectangle would be filled and would cover the finished page.
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.pen = {platform::clBlack, 1};
    canvas.Rectangle(job.LeftOffsetPx, job.TopOffsetPx, job.LeftOffsetPx + job.PageWidthPx,
                     job.TopOffsetPx + job.TotalHeightPx);
    // Two windows get a dividing line through the middle of the frame; larger numbers of windows
    // have the outer frame alone.
    if (g.ShowSecondLine && g.DataSlotCount == 2) {
      if (g.HorizontalSplit) {
        const int32_t x = job.LeftOffsetPx + job.PageWidthPx / 2;
        PageLine(canvas, {x, job.TopOffsetPx}, {x, job.TopOffsetPx + job.TotalHeightPx});
      } else if (g.VerticalSplit) {
        const int32_t y = job.TopOffsetPx + job.TotalHeightPx / 2;
        PageLine(canvas, {job.LeftOffsetPx, y}, {job.LeftOffsetPx + job.PageWidthPx, y});
      }
    }
    canvas.brush.style = platform::BrushStyle::Solid;
  }
  if (LastPageOrNoBanner(job) && job.ShowColorBar && !job.SeparateColorBars) {
    const int32_t x = job.LeftOffsetPx + job.PageWidthPx - RoundWindowPx(0.66 * job.PrintColorBarWidth * m.PrinterPixelsPerCmX);
    const int32_t width = static_cast<int32_t>(0.66 * job.PrintColorBarWidth * m.PrinterPixelsPerCmX) - 2;
    // Spans from the top of window 1 to the bottom of the window printed last, so the job's edges
    // must still be those of that window. For 1000 pixels the bar starts 100 down and is 800 high.
    const int32_t t = job.Bottom - job.Window1Rect.top;
    DrawColorBar(canvas, platform::clWhite, x, job.Window1Rect.top + t / 10, width, t - t / 5, "AMPLITUDE");
  }
  // The page's comment boxes, from its page record.
  PageCommentState& pages = PageCommentPages;
  // Pages beyond MaxPrintPages have no record, and the page number is tested before it is used as
  // an index. A page whose slot is empty prints no boxes.
  if (job.PrintHeaderBoxes && job.Page <= MaxPrintPages && pages.PageCommentSlots[static_cast<std::size_t>(job.Page)]) {
    // The record is copied into the current page comments first, since PrintCommentBoxes is handed
    // nothing but the canvas.
    pages.PageComments = *pages.PageCommentSlots[static_cast<std::size_t>(job.Page)];
    PrintCommentBoxes(canvas);
  }
}

}  // namespace plot
