// What the 3D data interpretation window draws over a cut after its picture: the mirror image
// of a flipped y axis, the margins and axes with the depth axis, the comment markers of a 2D
// line, the picks being edited or the pick files of a 2D line, the cores, isolines, model
// contours, a symbol file, the cross of the xyz-cuts view, the colour bar and the frame. The
// picture then becomes the work copy that the cross cursor restores.
#include <QAction>
#include <QFileInfo>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickImage.h"
#include "pickfiles/PickState.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/Axis.h"
#include "plot/AxisTitles.h"
#include "plot/ColorBar.h"
#include "plot/DepthAxis.h"
#include "plot/IsolineSettings.h"
#include "plot/PlotState.h"
#include "plot/SectionOverlays.h"
#include "plot/Units.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "signal/Isolines.h"
#include "signal/ProcessingState.h"
#include "threed/PickCutGeometry.h"
#include "threed/SymbolFile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/SurfaceCanvas.h"

namespace threed {
namespace {

// Rounds with the current floating-point mode, by default half to even: 2.5 gives 2 and 3.5 gives
// 4.
int32_t RoundPixel(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The plot area of a cut and its margins: window offset, margins, size and units per pixel.
struct CutFrame {
  int32_t WX = 0;
  int32_t WY = 0;
  int32_t LM = 0;
  int32_t TM = 0;
  int32_t BM = 0;
  int32_t RM = 0;
  // W and H are the pixel size of the plot rectangle alone; the margins lie outside it, so the
  // plot starts at WX + LM, WY + TM.
  int32_t W = 0;
  int32_t H = 0;
  // Xs to Xe is the range along the cut and Ys to Ye the range of its vertical axis. Under
  // Rotate90Degree the first runs down the image and the second across it, but the names stay.
  double Xs = 0;
  double Xe = 0;
  double Ys = 0;
  double Ye = 0;
  // Data units per pixel. The pixel formulas divide by these, so they must not be zero.
  float Ux = 1;
  float Uy = 1;
};

// Takes the ends xe and ye apart from the call, so that a caller can pass range ends of its own.
CutFrame FrameOf(const TSnv3DAnalysis::CutPlotCall& call, double xe, double ye) {
  const CutViewState& v = CutView;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const auto w = static_cast<size_t>(call.UnitsWindow);
  // The values are matched to the fields by position, with the bottom margin before the right one.
  // Reordering the int32_t fields of CutFrame would still compile but mix up the margins.
  return {v.WindowOffsetX, v.WindowOffsetY, v.PlotMarginLeft3D, g.PlotMarginTop, g.PlotMarginBottom, g.PlotMarginRight,
          call.Rect.Right - call.Rect.Left, call.Rect.Bottom - call.Rect.Top, call.Xs, xe, call.Ys, ye,
          v.WindowUnitsPerPixelX[w], v.WindowUnitsPerPixelY[w]};
}

// The rows of the plot rectangle mirrored top to bottom.
void MirrorPlotRows(platform::PaletteSurface& surface, const CutWindowRect& r) {
  // Clipping to the surface keeps the swaps inside its memory when the window hangs over an edge.
  // Bottom and Right are exclusive here.
  const int32_t top = std::max(r.Top, 0);
  const int32_t bottom = std::min(r.Bottom, surface.Height());
  const int32_t left = std::max(r.Left, 0);
  const int32_t right = std::min(r.Right, surface.Width());
  // A reversed range would send swap_ranges past the row. An empty height needs no such test,
  // because the loop below then never starts.
  if (right <= left) return;
  // Rows are stored bottom-up: on a surface 100 rows high, y = 0 is stored row 99.
  const auto rowAt = [&surface](int32_t y) {
    return surface.Bits() + static_cast<size_t>(surface.Height() - 1 - y) * surface.RowStride();
  };
  // Works inward from both ends. With top 10 and bottom 15 it swaps 10 with 14 and 11 with 13, and
  // row 12 stays in place.
  for (int32_t y1 = top, y2 = bottom - 1; y1 < y2; ++y1, --y2) {
    std::swap_ranges(rowAt(y1) + left, rowAt(y1) + right, rowAt(y2) + left);
  }
}

// The vertical axis of the data is a time (its unit is no distance unit).
bool DataTimeUnitIsTime() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return h.TimeDimension.Str() != h.DistanceDimension.Str();
}

// The z of the first sample of xyz data in `dataWindow` outside the slices view.
std::optional<double> XyzZStartOf(int32_t dataWindow) {
  const Analysis3DState& a = Analysis3D;
  // The per-window arrays are read at 1 or 2 only, so any other window number falls back to the
  // nearer of the two.
  const auto w = static_cast<size_t>(std::clamp(dataWindow, 1, 2));
  if (a.Data3DFormats[w] != XyzGridFormat || a.SlicesMode) return std::nullopt;
  return Reader3D.ZStart3D[w];
}

// Paints the background of the margins before the axes are drawn; called later, it would cover
// their labels. The right strip is painted only with DepthAxis set, and the canvas brush stays
// changed on return.
void FillMarginBands(platform::Canvas& canvas, const CutFrame& f, bool bandBelow) {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  canvas.brush.color = g.TotalBackgroundColor;
  canvas.brush.style = platform::BrushStyle::Solid;
  if (bandBelow) {
    canvas.FillRect({f.WX, f.WY + f.H, f.WX + f.W + f.LM + f.RM, f.WY + f.BM + f.H});
  } else {
    canvas.FillRect({f.WX, f.WY, f.WX + f.W + f.LM + f.RM, f.WY + f.TM});
  }
  canvas.FillRect({f.WX, f.WY, f.WX + f.LM, f.WY + f.H + f.TM});
  if (g.DepthAxis) canvas.FillRect({f.WX + f.LM + f.W, f.WY, f.WX + f.LM + f.RM + f.W, f.WY + f.TM + f.H});
}

// Fills in what the axes of a cut have in common; the caller adds range, title and, where needed,
// direction and grid. Side is -1 for an axis above or to the right of the plot and 1 for one below
// or to the left. marginY is a parameter because the axis may sit in the top or the bottom margin.
plot::AxisRequest AxisAlong(bool horizontal, int32_t x0, int32_t y0, const CutFrame& f, int32_t side,
                            int32_t marginY) {
  plot::AxisRequest axis;
  axis.X0 = x0;
  axis.Y0 = y0;
  axis.Width = f.W;
  axis.Height = f.H;
  axis.Side = side;
  axis.Horizontal = horizontal;
  axis.ShowLabels = plot::PlotGlobals.ShowAxis;
  axis.Grid = plot::PlotGlobals.ShowGrid;
  axis.MarginX = f.LM;
  axis.MarginY = marginY;
  return axis;
}

// The value axis from ys to ye (xyz data: labelled zStart - ys to zStart - ye), growing
// downward unless `upward`.
void SetValueRange(plot::AxisRequest& axis, const CutFrame& f, std::optional<double> zStart, bool upward) {
  if (zStart) {
    // Subtracting from zStart reverses the order, so Ye yields the minimum and the direction must
    // turn as well. With zStart 500 and a range of 0 to 200 the axis runs from 300 to 500 with
    // direction -1, which puts 500 at the top.
    axis.MinValue = static_cast<float>(*zStart - f.Ye);
    axis.MaxValue = static_cast<float>(*zStart - f.Ys);
    axis.Direction = upward ? 1 : -1;
  } else {
    axis.MinValue = static_cast<float>(f.Ys);
    axis.MaxValue = static_cast<float>(f.Ye);
    axis.Direction = upward ? -1 : 1;
  }
}

// Draws the distance and value axes first and the depth axis last, since the depth axis takes its
// default step from the value axis. The xyz start shifts only the value labels.
void DrawCutAxes(platform::Canvas& canvas, const CutFrame& f, std::optional<double> zStart) {
  const Analysis3DState& a = Analysis3D;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t o = g.AxisGap;
  // In the xyz-cuts view only the slices are flipped; elsewhere FlipYAxis alone decides.
  // AnnotateCutWindow mirrors the picture under the same condition, and the two must stay equal or
  // the labels no longer fit the rows.
  const bool flippedLayout = g.FlipYAxis && (!CutView.XYZCutsMode || a.SlicesMode);
  FillMarginBands(canvas, f, g.FlipYAxis && !CutView.XYZCutsMode);
  float incrementX = g.AxisIncrementX[1];
  float incrementY = g.AxisIncrementY[1];
  // With DepthAxis set the value axis asks for no grid; of the two depth axes, only the non-linear
  // one keeps ShowGrid.
  const bool valueGrid = g.ShowGrid && !g.DepthAxis;
  // Rotated, the values run across the top and the distances down the left side, so Uy scales the
  // horizontal axis and Ux the vertical one.
  if (g.Rotate90Degree) {
    plot::AxisRequest values = AxisAlong(true, f.WX + f.LM, f.WY + f.TM - o, f, -1, f.TM);
    SetValueRange(values, f, zStart, false);
    values.Grid = valueGrid;
    values.Title = h.YAxisText;
    plot::DrawAxis(canvas, values, f.Uy, incrementY);
    plot::AxisRequest distances = AxisAlong(false, f.WX + f.LM - o, f.WY + f.TM, f, 1, f.TM);
    distances.MinValue = static_cast<float>(f.Xs);
    distances.MaxValue = static_cast<float>(f.Xe);
    distances.Title = h.XAxisText;
    plot::DrawAxis(canvas, distances, f.Ux, incrementX);
  } else {
    // A flipped cut has its distance axis under the plot, but in the xyz-cuts view the axis stays
    // on top even when a slice is flipped.
    const bool bottom = flippedLayout && !CutView.XYZCutsMode;
    plot::AxisRequest distances = bottom ? AxisAlong(true, f.WX + f.LM, f.WY + f.TM + f.H + o, f, 1, f.BM)
                                         : AxisAlong(true, f.WX + f.LM, f.WY + f.TM - o, f, -1, f.TM);
    distances.MinValue = static_cast<float>(f.Xs);
    distances.MaxValue = static_cast<float>(f.Xe);
    distances.Title = h.XAxisText;
    plot::DrawAxis(canvas, distances, f.Ux, incrementX);
    plot::AxisRequest values = AxisAlong(false, f.WX + f.LM - o, f.WY + f.TM, f, 1, std::max(f.TM, f.BM));
    SetValueRange(values, f, zStart, flippedLayout);
    values.Grid = valueGrid;
    values.Title = h.YAxisText;
    plot::DrawAxis(canvas, values, f.Uy, incrementY);
  }
  // Stored back before the depth axis is handled, because its default step below is computed from
  // AxisIncrementY[1].
  g.AxisIncrementX[1] = incrementX;
  g.AxisIncrementY[1] = incrementY;
  // The vertical axis of a slice is a horizontal coordinate, so it has no depth to show.
  if (!g.DepthAxis || a.SlicesMode || !a.DepthAxisAllowed3D) return;
  float f1 = 1;
  float f2 = 1;
  plot::GetVelocityUnitAndFactors(f1, f2, h.VelocityDimension, true);
  const bool timeUnit = DataTimeUnitIsTime();
  // Depth per unit of the vertical axis. Times are two-way, hence the half: velocity 0.1 with f1 =
  // 1 gives 0.05, and a time of 100 becomes depth 5. Data already in distance units keep the
  // factor 1.
  const double d = timeUnit ? g.DepthAxisVelocity * 0.5 * f1 : 1.0;
  const plot::PlotOptionControlState& options = plot::PlotOptionControls;
  // A manual step counts only when it is positive. Otherwise the step of the value axis is
  // converted by d, so that ticks of both axes fall on the same rows: a step of 20 with d = 0.05
  // becomes 1.
  float increment = options.ManualAxisIncrements.Checked && g.AxisIncrementZ > 0
                        ? g.AxisIncrementZ
                        : static_cast<float>(g.AxisIncrementY[1] * d);
  std::string title;
  plot::BuildDepthAxisTitle(title, timeUnit, 3);
  // This axis exists only for the plain layout; rotated or flipped cuts fall through to the linear
  // one. It receives the range Ys to Ye unscaled, while the linear axis gets values already
  // multiplied by d.
  if (options.NonLinearDepthAxis.Checked && !g.Rotate90Degree && !g.FlipYAxis) {
    plot::AxisRequest depth = AxisAlong(false, f.W + f.WX + f.LM + o, f.WY + f.TM, f, -1, f.TM);
    depth.MinValue = static_cast<float>(f.Ys);
    depth.MaxValue = static_cast<float>(f.Ye);
    depth.Title = title;
    // The axis stands in the right margin, so the left margin set by AxisAlong must be replaced.
    depth.MarginX = f.RM;
    plot::DrawDepthAxis(canvas, depth, increment);
    return;
  }
  plot::AxisRequest depth = g.Rotate90Degree ? AxisAlong(true, f.WX + f.LM, f.WY + f.TM + f.H + o, f, 1, f.BM)
                                             : AxisAlong(false, f.W + f.WX + f.LM + o, f.WY + f.TM, f, -1, f.TM);
  depth.MinValue = static_cast<float>(d * f.Ys);
  depth.MaxValue = static_cast<float>(d * f.Ye);
  depth.Direction = !g.Rotate90Degree && g.FlipYAxis ? -1 : 1;
  depth.Grid = false;
  depth.Title = title;
  if (!g.Rotate90Degree) depth.MarginX = f.RM;
  // The units per pixel are scaled by d like the range, so the axis keeps the pixel length of the
  // plot.
  plot::DrawAxis(canvas, depth, static_cast<float>(d * f.Uy), increment);
}

// The comment markers of the traces of a 2D line that lie inside the plot rectangle.
void DrawCommentMarkersOfLine(platform::Canvas& canvas, const TSnv3DAnalysis::CutPlotCall& call, const CutFrame& f) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::RecordFile file;
  // A file that can't be opened just leaves the cut without markers. The record length has to fit
  // the file for the seeks below to land on whole traces.
  if (!file.Open(call.FileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return;
  const int32_t traces = std::min(CutView.CutPointsX, h.NumberOfTraces);
  for (int32_t k = 1; k <= traces; ++k) {
    // Traces count from 1 and the first one lies at X0. With X0 = 10, Xs = 0, Dx = 2 and Ux = 0.5,
    // trace 3 is 28 pixels right of the plot's left edge.
    const int32_t x = RoundPixel((call.X0 - f.Xs + (k - 1) * call.Dx) / f.Ux) + f.WX + f.LM;
    // Tested before the read, so traces outside the visible part cost no file access.
    if (x < call.Rect.Left || x > call.Rect.Right) continue;
    // Records count from 0, hence k - 1. A trace that can't be read is passed over and the rest
    // still get their markers.
    if (!file.Seek(k - 1) || !shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) continue;
    const int32_t marker = shell::Traces.TraceHeader.Marker;
    // In mode 1 any non-zero marker counts, in the other modes only values above 100: a marker of
    // 50 shows in mode 1 alone.
    if ((h.FormatMarkerMode == 1 && marker != 0) || marker > 100) {
      plot::DrawTraceCommentMarkerSimple(canvas, k, f.WX + f.LM, f.WY + f.TM, f.H, call.X0, f.Xs, f.Ux);
    }
  }
}

// The pixel of a point (horizontal a, vertical b) of the cut.
platform::Point CutPixel(const CutFrame& f, double a, double b, bool flipped) {
  // The rotated layout swaps the axes and ignores `flipped`.
  if (plot::PlotGlobals.Rotate90Degree) {
    return {f.WX + f.LM + RoundPixel((b - f.Ys) / f.Uy), f.WY + f.TM + RoundPixel((a - f.Xs) / f.Ux)};
  }
  // Flipped values count from Ye instead of Ys. With a range of 0 to 200 and Uy = 0.5, b = 50 lies
  // 100 rows below the top unflipped and 300 rows flipped.
  const double rows = flipped ? (f.Ye - b) / f.Uy : (b - f.Ys) / f.Uy;
  return {std::min(f.WX + f.LM + RoundPixel((a - f.Xs) / f.Ux), 32000), f.WY + f.TM + RoundPixel(rows)};
}

// All four edges count as inside, unlike in MirrorPlotRows, where Right and Bottom are excluded.
bool InsideRect(const CutWindowRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

std::string UpperCase(std::string text) {
  // std::toupper is undefined for negative values other than EOF, so a signed char must pass
  // through unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Cuts at the last dot, so "line.a.dat" becomes "line.a". A dot before the last slash belongs to a
// folder, and "data.v1/line" stays whole.
std::string WithoutExtension(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  const size_t slash = name.find_last_of("/\\");
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? name : name.substr(0, dot);
}

std::string FileNamePart(const std::string& path) {
  // Accepts both kinds of slash; a path that ends in one gives an empty name.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Runs once the cut's picture is on the surface. Later layers cover earlier ones, so the order of
// the calls decides what remains visible.
void TSnv3DAnalysis::AnnotateCutWindow(const CutPlotCall& call, double xe, double ye) {
  const Analysis3DState& a = Analysis3D;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  platform::PaletteSurface& surface = call.Image->DIBSurface();
  // Must come before any drawing, or axis texts and markers would be mirrored along with the data.
  if (g.FlipYAxis && (!CutView.XYZCutsMode || a.SlicesMode)) MirrorPlotRows(surface, call.Rect);
  const CutFrame f = FrameOf(call, xe, ye);
  {
    // The inner block ends the painter's life before the surface is copied and shown below.
    SurfaceCanvas painter(surface);
    platform::Canvas& canvas = painter.Canvas();
    canvas.pen.color = platform::clBlack;
    if (g.ShowAxis) DrawCutAxes(canvas, f, XyzZStartOf(call.DataWindow));
    if (call.FromFile && g.ShowMarker) DrawCommentMarkersOfLine(canvas, call, f);
    // Picks being edited take precedence: while they are drawn, the pick files are left out even
    // if Picks1 is checked.
    if (CutMouse.PickModeActive && a.Primary3DFileLoaded) {
      DrawPicksInCut(canvas, call, xe, ye);
    } else if (Picks1->isChecked() && !CutMouse.PickFileList.empty()) {
      DrawPickFilesOfLine(painter.Picture(), call, xe, ye);
    }
    if (DrawCoresInCut && a.Primary3DFileLoaded) {
      DrawCoresInCut(canvas, {f.Xs, f.Ys, f.Ye, f.Ux, f.Uy, f.WX + f.LM, f.WY + f.TM});
    }
    if (plot::PlotOptionControls.ShowIsolines.Checked) DrawIsolinesOfCut(canvas, call, xe, ye);
    DrawModelContoursOfCut(canvas, call, ye);
    if (symbols1->isChecked()) {
      // The pen is set again because the layers above share this canvas and may have changed it.
      canvas.pen.color = platform::clBlack;
      canvas.pen.width = 1;
      DrawSymbolFile(canvas, CutMouse.SymbolsFileName, {f.Xs, f.Ys, f.Ux, f.Uy, f.LM + f.WX, f.TM + f.WY});
    }
    if (SpeedButton25->isChecked()) DrawXYZCutCrosshair(canvas, call, ye);
    const CutWindowRect& r = call.Rect;
    // Back to the default pen and a clear brush; a solid brush would make Rectangle fill over the
    // finished picture. The frame encloses the margins too.
    canvas.pen = {};
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.Rectangle(r.Left - f.LM, r.Top - f.TM, r.Right + f.RM, r.Bottom + f.BM);
  }
  if (ShowColorBars->isChecked()) {
    platform::QtPicture& bar = ColorBarsImage->Picture();
    plot::DrawColorBar(bar.GetCanvas(), platform::clBtnFace, 0, 0, bar.Width(), bar.Height(), "AMPLITUDE");
    ColorBarsImage->update();
  }
  // Has to follow all drawing on the surface: whatever is added afterwards is lost when the work
  // copy is put back.
  WorkSurfaceOf(call.Image) = surface;
  call.Image->update();
}

// Projects each pick onto the current cut and draws those that lie within the cut's thickness and
// inside the plot rectangle.
void TSnv3DAnalysis::DrawPicksInCut(platform::Canvas& canvas, const CutPlotCall& call, double xe, double ye) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const CutFrame f = FrameOf(call, xe, ye);
  const Axes3DState& axes = Axes3D;
  const PickGrid grid{Analysis3D.GridOriginX, Analysis3D.GridOriginY, Analysis3D.GridOriginTime,
                      axes.XIncrement3D,      axes.YIncrement3D,      axes.ZIncrement3D};
  const bool flipped = (g.FlipYAxis || (plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked && a.SlicesMode)) &&
                       (!v.XYZCutsMode || a.SlicesMode);
  const picks::TotalLineGraphRecord& set = picks::PickSets.ActLineGraph;
  const int32_t count = picks::ValidPickCount(picks::PickSets.ActLineGraphPointCount, set);
  // With several windows each has its own cut position; the clamp keeps the index inside the
  // array.
  const double cutPosition =
      a.WindowsMode ? v.WindowCutPositions[static_cast<size_t>(std::clamp(v.CurrentWindow, 0, MaxCutWindows))]
                    : v.CurrentCutPosition;
  for (int32_t i = 1; i <= count; ++i) {
    const picks::LineGraphValueRecord& pick = set.LineGraphValues[static_cast<size_t>(i - 1)];
    double thickness = 0;
    PickInCut p = PickToCutCoordinates(CurrentDirection(), pick.SourceX, pick.SourceY, pick.Time, grid, a.CutSmoothing,
                                       thickness);
    // Kept in the shared mouse state, where it holds the thickness of the last pick converted.
    CutMouse.CutThickness = thickness;
    // Half the thickness counts on either side, limits included: a cut at 10 with thickness 2
    // shows picks from 9 to 11.
    if (std::abs(cutPosition - p.Across) > thickness / 2) continue;
    // Turns z into the distance below the first sample, the scale of the frame: with a start of
    // 500, a pick at z 420 lies at 80. SetValueRange applies the reverse step to the labels.
    if (a.Data3DFormats[1] == XyzGridFormat && !a.SlicesMode) p.Vertical = Reader3D.ZStart3D[1] - p.Vertical;
    const platform::Point pixel = CutPixel(f, p.Horizontal, p.Vertical, flipped);
    if (InsideRect(call.Rect, pixel.x, pixel.y)) {
      // The qualifier is needed because the member function of the same name hides the free one.
      threed::DrawPickMarker(canvas, pixel.x, pixel.y, false, pick.Code, shell::GlobalSettingsControls.PickSymbols.ItemIndex,
                     g.Rotate90Degree, shell::Globals.SymbolFont, CutMouse.PickMarks);
    }
  }
}

// Draws or erases one marker on the visible surface, without redrawing the cut and without
// touching the work copy.
void TSnv3DAnalysis::DrawPickMarker(platform::PaletteSurfaceWidget* image, int32_t px, int32_t py, bool erase,
                                    int32_t pickIndex) {
  const picks::TotalLineGraphRecord& set = picks::PickSets.ActLineGraph;
  // pickIndex counts from 1; an index without a valid pick leaves the image unchanged.
  if (pickIndex < 1 || pickIndex > picks::ValidPickCount(picks::PickSets.ActLineGraphPointCount, set)) return;
  {
    SurfaceCanvas painter(image->DIBSurface());
    threed::DrawPickMarker(painter.Canvas(), px, py, erase, set.LineGraphValues[static_cast<size_t>(pickIndex - 1)].Code,
                           shell::GlobalSettingsControls.PickSymbols.ItemIndex, plot::PlotGlobals.Rotate90Degree,
                           shell::Globals.SymbolFont, CutMouse.PickMarks);
  }
  image->update();
}

// Goes through the listed pick files and plots those whose header names the current line. Each
// file is opened for its header first and loaded in full only on a match, which keeps long lists
// quick.
void TSnv3DAnalysis::DrawPickFilesOfLine(platform::Picture& picture, const CutPlotCall& call, double xe, double ye) {
  const CutFrame f = FrameOf(call, xe, ye);
  // Folder and extension are dropped, so the comparison rests on the bare line name.
  const std::string line = UpperCase(WithoutExtension(FileNamePart(CutView.CurrentDataFileName)));
  size_t longestStoredName = 0;
  bool matched = false;
  for (const std::string& name : CutMouse.PickFileList) {
    std::string file = CutMouse.PickFileListFolder + "/" + name;
    picks::TotalLineGraphRecord set;
    int32_t count = 0;
    bool failed = false;
    picks::PickFileLoadOptions headerOnly;
    headerOnly.HeaderOnly = true;
    picks::LoadPickFile(count, set, failed, file, headerOnly);
    // An unreadable file is skipped without a message and the others are still tried.
    if (failed) continue;
    const std::string stored = set.LineGraphHeader.CorrDataFileName.Str();
    longestStoredName = std::max(longestStoredName, stored.size());
    if (WithoutExtension(stored) != line) continue;
    picks::LoadPickFile(count, set, failed, file);
    if (failed) continue;
    matched = true;
    picks::PickCurvePlacement placement;
    placement.XStart = static_cast<float>(f.Xs);
    placement.TimeStart = static_cast<float>(f.Ys);
    placement.TimeEnd = static_cast<float>(f.Ye);
    placement.XScale = f.Ux;
    placement.TimeScale = f.Uy;
    placement.Left = f.WX + f.LM;
    placement.Top = f.WY + f.TM;
    placement.Right = call.Image->width();
    placement.Bottom = call.Image->height();
    placement.Rotated = plot::PlotGlobals.Rotate90Degree;
    placement.FlipY = plot::PlotGlobals.FlipYAxis;
    picks::PlotPickCurveIntoImage(picture, placement, count, set, 1, count);
  }
  // Speaks up only if nothing matched and a stored name is long enough to have been cut off. If
  // the longest stored name has 12 characters, the cut simply stays without picks.
  if (!matched && longestStoredName >= 20) {
    platform::ShowInformation(
        "no pickfile fits - maybe the datafilename is too big - only 20 characters incl file extension allowed");
  }
}

void TSnv3DAnalysis::DrawIsolinesOfCut(platform::Canvas& canvas, const CutPlotCall& call, double xe, double ye) {
  const Analysis3DState& a = Analysis3D;
  const CutViewState& v = CutView;
  const CutFrame f = FrameOf(call, xe, ye);
  processing::IsolinePlotGeometry geometry;
  geometry.xMinimum = f.Xs;
  geometry.xMaximum = f.Xe;
  geometry.yMinimum = f.Ys;
  geometry.yMaximum = f.Ye;
  geometry.xUnitsPerPixel = f.Ux;
  geometry.yUnitsPerPixel = f.Uy;
  geometry.leftPixel = f.WX + f.LM;
  geometry.topPixel = f.WY + f.TM;
  geometry.clip = {call.Rect.Left, call.Rect.Top, call.Rect.Right, call.Rect.Bottom};
  // The header globals are borrowed below to describe the cut, so both branches must reach the
  // restore at the end; an early return would leave the cut's sizes in the header of the loaded
  // file.
  shell::SaveFileHeaderGlobals();
  if (!a.Primary3DFileLoaded) {
    processing::PlotIsolines(canvas, v.CurrentDataFileName, geometry, plot::CurrentIsolineOptions());
  } else {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.NumberOfTraces = v.CutPointsX;
    // The field has 16 bits: 70000 points would wrap to 4464, so the count is capped first.
    h.NumberOfSamples = static_cast<uint16_t>(std::clamp(v.CutPointsY, 0, 65500));
    h.TraceIncrement = static_cast<float>(v.CutIncrementX);
    h.TimeIncrement = static_cast<float>(v.CutIncrementY);
    h.ProfileStart = v.WindowXOrigin[1];
    h.StartTime = static_cast<float>(v.WindowYOrigin[1]);
    processing::SingleMatrix& matrix = processing::Section.SectionMatrix;
    // If the matrix can't be allocated the isolines are left out, but the header is still
    // restored. SectionMatrix itself is shared and keeps the cut's values afterwards.
    if (matrix.Resize(v.CutPointsX + 1, v.CutPointsY + 1)) {
      // The grid counts columns and samples from 1, the matrix from 0. The smaller of both sizes
      // is used, so a grid smaller than the view is not read past its end.
      for (int32_t c = 1; c <= std::min(v.CutPointsX, cutGrid_.PointsX()); ++c) {
        const int32_t* column = cutGrid_.Column(c);
        for (int32_t s = 1; s <= std::min(v.CutPointsY, cutGrid_.PointsY()); ++s) matrix[c - 1][s - 1] = static_cast<float>(column[s]);
      }
      processing::PlotIsolines(canvas, "", geometry, plot::CurrentIsolineOptions());
    }
  }
  shell::RestoreFileHeaderGlobals();
}

void TSnv3DAnalysis::DrawXYZCutCrosshair(platform::Canvas& canvas, const CutPlotCall& call, double ye) {
  const Analysis3DState& a = Analysis3D;
  canvas.pen = {};
  const CutFrame f = FrameOf(call, call.Xe, ye);
  const XYZCutsViewState& x = XYZCutsView;
  // Track values count from 1: with start 100 and increment 5, position 3 lies at 110.
  const double cx = x.XYZXStart + (x.XTrackValue - 1) * x.XYZXIncrement;
  const double cy = x.XYZYStart + (x.YTrackValue - 1) * x.XYZYIncrement;
  const double cz = x.XYZZStart + (x.ZTrackValue - 1) * x.XYZZIncrement;
  // Picks the two coordinates that span the current view: x and y for a slice, y and z for an x
  // cut, x and z otherwise.
  const double h = a.SlicesMode ? cx : a.XCutsMode ? cy : cx;
  const double vv = a.SlicesMode ? cy : cz;
  // Only slices are flipped in the xyz-cuts view, so the other cuts pass false whatever FlipYAxis
  // says.
  const platform::Point p = CutPixel(f, h, vv, a.SlicesMode && plot::PlotGlobals.FlipYAxis);
  const CutWindowRect& r = call.Rect;
  canvas.MoveTo(r.Left, p.y);
  canvas.LineTo(r.Right, p.y);
  canvas.MoveTo(p.x, r.Top);
  canvas.LineTo(p.x, r.Bottom);
}

// Only chooses the file; the symbols appear when AnnotateCutWindow next runs and finds the action
// checked.
void TSnv3DAnalysis::symbols1Click() {
  if (!symbols1->isChecked()) return;
  platform::FileDialogRequest request;
  request.filter = "symbols(*.sym)|*.sym|all data|*.*";
  request.folder = shell::Globals.ProjectDir + "/ASCII";
  request.multiSelect = true;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) {
    // A cancelled dialog clears the check mark, so that an earlier file name is not drawn as if
    // just chosen. Should this call the handler again, its first line returns at once.
    symbols1->setChecked(false);
    return;
  }
  CutMouse.SymbolsFileName = chosen.front();
}

}  // namespace threed
