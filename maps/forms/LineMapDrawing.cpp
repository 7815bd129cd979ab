/*
 * Draws the line map in layers, each over the one before: axes, lines or tracks, CMP geometry, map
 * picks, point-file crosses. DrawLineMap leads: it computes the view's units per pixel, which the
 * later pixel conversions rest on, then takes each table row through RowColor and either a
 * straight segment or DrawTrack. The helpers share the canvas and leave their font, pen and brush
 * on it, so each layer sets what it needs. Line ends, choice states and layer-show colours come
 * from global tables whose rows count from 1. DrawCurrentPicks and DrawPositionMark stand apart
 * and need a view whose units are already computed.
 */
#include "maps/forms/LineMapDrawing.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "maps/MapState.h"
#include "maps/forms/LineTable.h"
#include "maps/forms/LineTraceCache.h"
#include "pickfiles/PickMarks.h"
#include "plot/Axis.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"
#include "velocity/EnsembleExtraction.h"
#include "velocity/VelocityState.h"

namespace maps {
namespace {

// The symbol font's marks: half size of a cross, the pixel by which its far arms reach further
// and the pen width.
struct SymbolMarks {
  int32_t Half = 0;
  int32_t FarEnd = 1;
  int32_t PenWidth = 1;
};

// Sets the font before measuring, since the mark size follows the height of "x": a height of 13
// gives a half size of 2, and one below 6 gives 0. The pen width and clear brush stay on the
// canvas for the marks that follow.
SymbolMarks StartSymbols(platform::Canvas& canvas) {
  canvas.font = shell::Globals.SymbolFont;
  const bool bold = canvas.font.IsBoldOnly();
  SymbolMarks marks{canvas.TextHeight("x") / 6, bold ? 0 : 1, bold ? 2 : 1};
  canvas.pen.width = marks.PenWidth;
  canvas.brush.style = platform::BrushStyle::Clear;
  return marks;
}

// A line with the pen from `from` to `to`, without the end point.
void Line(platform::Canvas& canvas, platform::Point from, platform::Point to) {
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

// The extra `e` makes up for the end point that Line leaves out. At pixel 10 with s = 2 and e = 1
// a stroke runs from 8 towards 13 and stops at 12, even on both sides of the centre.
void DiagonalCross(platform::Canvas& canvas, int32_t px, int32_t py, int32_t s, int32_t e) {
  Line(canvas, {px - s, py - s}, {px + s + e, py + s + e});
  Line(canvas, {px - s, py + s}, {px + s + e, py - s - e});
}

void Plus(platform::Canvas& canvas, int32_t px, int32_t py, int32_t s) {
  Line(canvas, {px - s, py}, {px + s, py});
  Line(canvas, {px, py - s}, {px, py + s});
}

void DrawAxes(platform::Canvas& canvas, LineMapView& view, const LineMapDrawOptions& options) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const std::string unit = " [" + shell::FileHeader.DistanceDimension.Str() + "]";
  const bool savedManualScaling = g.ManualScaling;
  // The plot-wide switch is borrowed for the two axes and put back below, so that other plots keep
  // their own setting.
  g.ManualScaling = options.ManualScaling;
  const int32_t axisRoom = options.AxisRoomLeft > 0 ? options.AxisRoomLeft : view.MarginLeft;
  plot::AxisRequest across{.X0 = view.MarginLeft, .Y0 = view.MarginTop + view.DrawHeight + 5, .Width = view.DrawWidth,
                           .Height = view.DrawHeight, .MinValue = static_cast<float>(view.MapXMin),
                           .MaxValue = static_cast<float>(view.MapXMax), .Side = 1, .Horizontal = true,
                           .Direction = 1, .ShowLabels = g.ShowAxis, .Grid = g.ShowGrid,
                           .Title = options.Direction1 + unit, .MarginX = axisRoom,
                           .MarginY = view.MarginBottom};
  plot::AxisRequest down{.X0 = view.MarginLeft - 5, .Y0 = view.MarginTop, .Width = view.DrawWidth,
                         .Height = view.DrawHeight, .MinValue = static_cast<float>(view.MapYMin),
                         .MaxValue = static_cast<float>(view.MapYMax), .Side = 1, .Horizontal = false,
                         .Direction = -1, .ShowLabels = g.ShowAxis, .Grid = g.ShowGrid,
                         .Title = options.Direction2 + unit, .MarginX = axisRoom,
                         .MarginY = view.MarginBottom};
  // Copies are handed to DrawAxis, so the steps stored in the view stay as they are whatever it
  // does with its argument.
  float stepX = view.AxisStepX;
  float stepY = view.AxisStepY;
  plot::DrawAxis(canvas, across, static_cast<float>(view.XUnitsPerPixel), stepX);
  plot::DrawAxis(canvas, down, static_cast<float>(view.YUnitsPerPixel), stepY);
  g.ManualScaling = savedManualScaling;
}

// Compares exactly and end for end, so a line stored in reverse is a different one. Both arguments
// index the tables unchecked and must be valid rows.
bool SameLineEnds(int32_t a, int32_t b) {
  const LineEndTable& c = LineEndCoordinates;
  return c.StartX[a] == c.StartX[b] && c.EndX[a] == c.EndX[b] && c.StartY[a] == c.StartY[b] && c.EndY[a] == c.EndY[b];
}

platform::Color RowColor(int32_t i, const LineMapDrawOptions& options) {
  const LineChoiceTable& table = LineChoice;
  if (options.ProfileLinePanelVisible) {
    // Red sets the primary lines apart only if there are others: with 1 primary line of 5 row 1 is
    // red, with 5 of 5 all rows are black. Layer-show colours, when on, replace both.
    platform::Color color = i <= options.PrimaryLineCount && options.PrimaryLineCount < table.ChoiceLineCount
                                ? platform::clRed
                                : platform::clBlack;
    if (options.ProfileLinePanel2Visible && options.UseLayerShowColors) color = LayerShowColorOf(i);
    return color;
  }
  const int32_t state = table.ChoiceLineState[static_cast<std::size_t>(i)];
  if (state >= 0) return platform::clRed;
  // Rows are drawn in ascending order, so an unchosen row would paint black over a chosen one with
  // the same ends. Only earlier rows matter here, as a later chosen row paints itself red on top.
  for (int32_t k = 1; k < i; ++k) {
    if (table.ChoiceLineState[static_cast<std::size_t>(k)] > 0 && SameLineEnds(k, i)) return platform::clRed;
  }
  return platform::clBlack;
}

// Mode 3: the primary profile red, the other shown profiles red while "other lines" is down and
// blue otherwise, any other line black.
platform::Color ShownProfileColor(const std::string& line, const LineMapDrawOptions& options) {
  const auto& names = options.DataFileNames;
  // Slot 1 is compared whatever DataSlotCount says, and it comes first, so a profile shown in
  // several slots counts as the primary one. Element 0 of the names is not used.
  if (line == names[1]) return platform::clRed;
  for (int32_t slot = 2; slot <= 4; ++slot) {
    if (options.DataSlotCount >= slot && line == names[static_cast<std::size_t>(slot)]) {
      return options.ShowOtherLinesDown ? platform::clRed : platform::clBlue;
    }
  }
  return platform::clBlack;
}

// The track of row i from the trace headers of its data file; false when the file cannot be
// opened.
bool DrawTrack(platform::Canvas& canvas, const LineMapView& view, const LineMapDrawOptions& options,
               const LineTableRow& row, const SymbolMarks& marks, LineTraceCache& cache, LineMapDrawResult& result) {
  const int32_t mode = options.ChoiceMode;
  // In the other modes the pen keeps the colour that DrawLineMap took from RowColor.
  if (mode == 3) canvas.pen.color = ShownProfileColor(FolderOf(row.DataFile) + row.ItemName, options);
  const int32_t traces = shell::TraceCountOf(row.Header);
  // The division drops the remainder, so the step thins a track to somewhere between 1000 and 2000
  // points: 4500 traces give step 4 and about 1125 points, while 1999 traces still give step 1.
  const int32_t step = options.ShowAllCoordinates ? 1 : std::max(1, traces / 1000);
  const std::vector<TrackPoint>* track = cache.Track(row.DataFile, row.Header, step);
  if (track == nullptr) {
    result.Completed = false;
    result.UnopenableDataFile = row.DataFile;
    return false;
  }
  const bool labelled = (options.ProfileLineShowFilenames && mode == 3) || (options.ShowFilenames && mode == 1);
  platform::Point previous, previousShot;
  int32_t previousEnsemble = 0;
  for (const TrackPoint& p : *track) {
    const double x = p.RecX;
    const double y = options.UseZ ? p.RecZ : p.RecY;
    // Such a point is only reported, not left out: it is drawn and joined like the others. With
    // UseZ the second value tested is z.
    if (x == 0 && y == 0) result.ZeroCoordinatesFound = true;
    const platform::Point point{view.PixelX(x), view.PixelY(y)};
    const platform::Point shot{view.PixelX(p.ShotX), view.PixelY(options.UseZ ? p.ShotZ : p.ShotY)};
    // Trace 1 has no predecessor to join. With line parts on, a new ensemble number also breaks
    // the track: for ensembles 7, 7, 8 the second point is joined to the first, and the third
    // starts afresh as a single pixel.
    const bool joined = p.Trace > 1 && (!options.UseLineparts || p.Ensemble == previousEnsemble) && !options.ViewAsPoints;
    if (joined) {
      if (step == traces) {
        canvas.SetPixel(point.x, point.y, canvas.pen.color);
      } else {
        Line(canvas, previous, point);
      }
      if (options.CrossholeMode) Line(canvas, previousShot, shot);
    } else if (options.ViewAsPoints) {
      Plus(canvas, point.x, point.y, marks.Half);
    } else {
      canvas.SetPixel(point.x, point.y, canvas.pen.color);
    }
    // Kept for unjoined points as well, so that the next segment starts at the new part and not at
    // the end of the old one.
    previous = point;
    previousShot = shot;
    if (p.Trace == 1 && labelled) {
      const std::string name = shell::UpperCaseText(FileNameOf(row.DataFile));
      const int32_t w = canvas.TextWidth(name);
      const int32_t h = canvas.TextHeight(name);
      // On a Y profile the name stands centred above the first point, otherwise to the left of it
      // at mid height. An empty direction takes the second way.
      if (row.Header.ProfileDirection.View().substr(0, 1) == "Y") {
        canvas.TextOut(point.x - w / 2, point.y - h, name);
      } else {
        canvas.TextOut(point.x - w, point.y - h / 2, name);
      }
    }
    previousEnsemble = p.Ensemble;
  }
  return true;
}

// The shots (blue) and receivers (red) of the CMP geometry arrays, gathered by shot in one pass.
void DrawCmpGeometry(platform::Canvas& canvas, const LineMapView& view) {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  if (!g.CMPGeometryAllocated) return;
  const velocity::EnsembleIndex index(velocity::EnsembleKind::Shot, g.TraceCount, 1, g.LastShot);
  std::vector<velocity::EnsembleEntry> lists;
  for (int32_t shot = index.Lowest(); shot <= index.Highest(); ++shot) {
    velocity::CollectEnsembleTraces(index, shot, lists);
    // Entry 0 of the list is not read as a trace, so a size below 2 means that this shot number
    // has none and is skipped.
    if (lists.size() < 2) continue;
    velocity::SortEnsembleTraces(velocity::EnsembleKind::Shot, lists);
    const auto first = static_cast<std::size_t>(lists[1].TraceNumber);
    // One trace is enough for the shot's position: the first one after sorting. Its receivers are
    // drawn afterwards, so a receiver on the same pixel hides the blue one.
    DrawPositionMark(canvas, view, g.GeometryShotX[first], g.GeometryShotY[first], platform::clBlue, 0);
    for (std::size_t k = 1; k < lists.size(); ++k) {
      const auto t = static_cast<std::size_t>(lists[k].TraceNumber);
      DrawPositionMark(canvas, view, g.GeometryReceiverX[t], g.GeometryReceiverY[t], platform::clRed, 0);
    }
  }
}

void DrawMapPicks(platform::Canvas& canvas, const LineMapView& view, const LineMapDrawOptions& options,
                  const picks::TotalLineGraphRecord& mapPicks, int32_t count, const SymbolMarks& marks) {
  canvas.pen.width = marks.PenWidth;
  canvas.pen.color = platform::clRed;
  // The last point of each code, for the joined picks.
  std::unordered_map<int32_t, platform::Point> lastOfCode;
  for (int32_t k = 0; k < count; ++k) {
    const picks::LineGraphValueRecord& pick = mapPicks.LineGraphValues[static_cast<std::size_t>(k)];
    const int32_t code = pick.Code;
    if (options.PicksByCode) canvas.pen.color = LayerShowColorOf(picks::LayerShowColorIndexOfCode(code));
    platform::Point point{view.PixelX(pick.ReceiverX), view.PixelY(pick.ReceiverY)};
    if (!options.PickInterpolation) {
      Line(canvas, {point.x - 2, point.y - 2}, {point.x + 2, point.y + 2});
      Line(canvas, {point.x - 2, point.y + 2}, {point.x + 2, point.y - 2});
    }
    // In mode 6 the source gets a black square with the profile number. The pen then returns to
    // the pick's colour, because without colours by code red is set only once, before the loop.
    // Making the source the current point means that joined picks run from source to source here,
    // not between receivers.
    if (options.ChoiceMode == 6) {
      const platform::Point source{view.PixelX(pick.SourceX), view.PixelY(pick.SourceY)};
      const platform::Color pickColor = canvas.pen.color;
      canvas.pen.color = platform::clBlack;
      const platform::Point square[] = {{source.x - 2, source.y - 2}, {source.x - 2, source.y + 2},
                                        {source.x + 2, source.y + 2}, {source.x + 2, source.y - 2},
                                        {source.x - 2, source.y - 2}};
      canvas.Polyline(square);
      canvas.TextOut(source.x - 2, source.y + 2, std::to_string(int32_t{pick.ProfileNumber}));
      canvas.pen.color = options.PicksByCode ? pickColor : platform::clRed;
      point = source;
    }
    if (options.PickInterpolation) {
      // The last point is kept per code, so picks of different codes may alternate: for codes 1,
      // 2, 1 the third pick is joined to the first. The first pick of a code has nothing to join
      // and draws no line.
      const auto last = lastOfCode.find(code);
      if (last != lastOfCode.end()) Line(canvas, last->second, point);
      lastOfCode[code] = point;
    }
  }
}

// A cross per line "x y [text]" of the point file; nothing when it cannot be opened.
void DrawXYDataCrosses(platform::Canvas& canvas, const LineMapView& view, const std::string& fileName) {
  std::ifstream file(ExistingFilePath(fileName));
  if (!file) return;
  canvas.font = shell::Globals.SymbolFont;
  canvas.pen.color = canvas.font.color;
  const int32_t q = canvas.TextHeight("x") / 6;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    double x = 0, y = 0;
    // A line that does not start with two numbers, such as a heading or a blank one, is skipped,
    // and the reading goes on.
    if (!(fields >> x >> y)) continue;
    const int32_t px = view.PixelX(x);
    const int32_t py = view.PixelY(y);
    Line(canvas, {px - q, py - q}, {px + q, py + q});
    Line(canvas, {px - q, py + q}, {px + q, py - q});
  }
}

}  // namespace

void DrawCurrentPicks(platform::Canvas& canvas, const LineMapView& view, const picks::TotalLineGraphRecord& picks,
                      int32_t count, platform::Color color, int32_t width, bool byCode) {
  if (view.XUnitsPerPixel <= 0 || view.YUnitsPerPixel <= 0) return;
  canvas.font = shell::Globals.SymbolFont;
  canvas.pen = platform::Pen{color, width};
  canvas.brush = platform::Brush{color};
  const int32_t r = canvas.TextWidth("*") / 2;
  const int32_t n = picks::ValidPickCount(count, picks);
  for (int32_t k = 0; k < n; ++k) {
    const picks::LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<std::size_t>(k)];
    // Only the outline follows the code; the filling stays in `color` for all picks.
    if (byCode) canvas.pen.color = LayerShowColorOf(picks::LayerShowColorIndexOfCode(pick.Code));
    const int32_t px = view.PixelX(pick.ReceiverX);
    const int32_t py = view.PixelY(pick.ReceiverY);
    canvas.Ellipse(px - r, py - r, px + r, py + r);
  }
  // Only the pen is reset; the symbol font and the coloured brush stay on the canvas.
  canvas.pen = platform::Pen{platform::clBlack, 1};
}

platform::Color LayerShowColorOf(int32_t index) {
  // Taking 1 off before the remainder and adding it afterwards keeps the last entry reachable:
  // with 100 entries index 100 stays 100 and 101 becomes 1. An index of 0 or below gives entry 1.
  const int32_t entry = (std::max(index, 1) - 1) % shell::LayerShowLayerCount + 1;
  return shell::LayerShow.LayerShowColors[static_cast<std::size_t>(entry)];
}

void DrawPositionMark(platform::Canvas& canvas, const LineMapView& view, double x, double y, platform::Color color,
                      int32_t size) {
  if (view.XUnitsPerPixel <= 0 || view.YUnitsPerPixel <= 0) return;
  const int32_t px = view.PixelX(x);
  const int32_t py = view.PixelY(y);
  // This way leaves pen and brush untouched, whereas the circle below replaces both.
  // DrawCmpGeometry uses it for its many marks.
  if (size <= 0) {
    canvas.SetPixel(px, py, color);
    return;
  }
  canvas.pen = platform::Pen{color};
  canvas.brush = platform::Brush{color};
  canvas.Ellipse(px - size, py - size, px + size, py + size);
}

LineMapDrawResult DrawLineMap(platform::Canvas& canvas, LineMapView& view, const LineMapDrawOptions& options,
                              const std::vector<LineTableRow>& rows, LineTraceCache& cache,
                              const picks::TotalLineGraphRecord& mapPicks, int32_t mapPickCount) {
  LineMapDrawResult result;
  if (view.RangeUnset()) return result;
  if (view.DrawWidth > 0 && view.DrawHeight > 0) {
    // Must come before the axes, which are given the units per pixel. When the drawing area has no
    // size, units from an earlier call stay in force and the test below decides whether the lines
    // can be drawn.
    view.ComputeUnitsPerPixel();
    DrawAxes(canvas, view, options);
  }
  if (view.XUnitsPerPixel == 0 || view.YUnitsPerPixel == 0) return result;
  const int32_t mode = options.ChoiceMode;
  SymbolMarks marks = StartSymbols(canvas);
  const LineEndTable& c = LineEndCoordinates;
  // Element 0 of `rows` is not a line, hence the 1 taken off. The cast comes first, so that an
  // empty table gives -1 and no pass of the loop instead of a huge unsigned number.
  const int32_t count = std::min(LineChoice.ChoiceLineCount, static_cast<int32_t>(rows.size()) - 1);
  for (int32_t i = 1; i <= count; ++i) {
    const platform::Point start{view.PixelX(c.StartX[i]), view.PixelY(c.StartY[i])};
    const platform::Point end{view.PixelX(c.EndX[i]), view.PixelY(c.EndY[i])};
    int32_t same = 0;
    // The row matches itself too, so a line that shares its ends with no other has a count of 1.
    for (int32_t k = 1; k <= count; ++k) same += SameLineEnds(k, i) ? 1 : 0;
    canvas.pen.color = RowColor(i, options);
    canvas.pen.width = marks.PenWidth;
    if (!options.UseTraceHeaderCoordinates) Line(canvas, start, end);
    if (mode != 3 && mode != 5 && mode != 7 && !options.UseTraceHeaderCoordinates) {
      int32_t s = marks.Half;
      // Stacked lines look like one, so their number takes the place of the start cross, and the
      // end cross grows to half the number's width. With "*" 8 pixels wide and 16 high the text is
      // moved by (4 + 8) / 2 = 6 pixels left and up.
      if (same > 1) {
        const std::string number = std::to_string(same);
        const int32_t m = (canvas.TextWidth("*") / 2 + canvas.TextHeight("*") / 2) / 2;
        canvas.TextOut(start.x - m, start.y - m, number);
        s = canvas.TextWidth(number) / 2;
      } else {
        DiagonalCross(canvas, start.x, start.y, s, marks.FarEnd);
      }
      DiagonalCross(canvas, end.x, end.y, s, marks.FarEnd);
    }
    if (mode == 5) continue;
    // A data file that cannot be opened ends the whole drawing: the remaining rows, the picks and
    // the point file are left out, and the result names the file.
    if (options.UseTraceHeaderCoordinates &&
        !DrawTrack(canvas, view, options, rows[static_cast<std::size_t>(i)], marks, cache, result)) {
      return result;
    }
  }
  if (mode == 5) DrawCmpGeometry(canvas, view);
  if (options.ShowPicks && mapPickCount > 0) {
    DrawMapPicks(canvas, view, options, mapPicks, picks::ValidPickCount(mapPickCount, mapPicks), marks);
  }
  if (options.ShowXYData && !options.XYDataFileName.empty()) DrawXYDataCrosses(canvas, view, options.XYDataFileName);
  canvas.pen = platform::Pen{};
  return result;
}

std::string CursorCoordinateText(double value) {
  // The size decides the decimals, regardless of sign: 1234.5 gets 2, 123.4 gets 3 and 5 gets 5.
  // The limits belong to the smaller class, so exactly 1000 gets 3 and exactly 10 gets 5.
  const double magnitude = std::fabs(value);
  if (magnitude > 1000) return shell::FormatFixed(value, 10, 2);
  return shell::FormatFixed(value, 7, magnitude > 10 ? 3 : 5);
}

}  // namespace maps
