/*
 * Turns trace numbers, times and comment markers into pixels and paints them over a plotted
 * section. A position starts as a distance, worked out from the file header or taken from the
 * current trace header, less the shown minimum and divided by the units per pixel. The marker
 * routines use shell::Traces.TraceHeader as it stands, so the trace must have been read before
 * they are called. The curve routines draw the points of the shared table shell::EditValues,
 * counted from 1, and restore the left margin on return. Pen, brush and font belong to the canvas
 * and outlast each call, so most routines set them back before leaving.
 */
#include "plot/SectionOverlays.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "plot/TraceDrawing.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/CommentFile.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace plot {
namespace {

using platform::Canvas;
using platform::Color;
using platform::Point;

// Codes from here up refer to a comment; lower ones are drawn as plain markers without text.
constexpr int32_t kFirstCommentMarker = 101;
constexpr int32_t kMaxCurveX = 32000;

// Slots count from 1. Routines that are given a slot test it here before indexing the per-slot
// arrays with it.
bool IsOverlaySlot(int32_t slot) { return slot >= 1 && slot <= DisplaySlotCount; }

// Pixel offset of a data offset (nearest, ties to even); values beyond any picture, including
// the result of a zero scale, are held far outside instead of overflowing.
int32_t OverlayPixel(double value) {
  // Fits an int32_t and leaves room for a margin to be added to the result without overflow.
  constexpr double kFar = 1e9;
  // Zero offset over zero scale gives NaN, which clamp does not catch and whose conversion to an
  // integer is undefined.
  if (std::isnan(value)) return static_cast<int32_t>(-kFar);
  // Infinity from a zero scale ends at the limit; 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int32_t>(std::nearbyint(std::clamp(value, -kFar, kFar)));
}

// Traces count from 1, so trace 1 lies at ProfileStart. With start 10 and increment 0.5, trace 5
// lies at 12.
double OverlayTraceDistance(int32_t trace) {
  return shell::FileHeader.ProfileStart + (trace - 1) * static_cast<double>(shell::FileHeader.TraceIncrement);
}

// Column of a trace in the section picture of the slot.
int32_t TraceColumn(int32_t trace, int32_t slot) {
  // Distance 30 with a shown minimum of 10 and 0.5 units per pixel is 40 pixels in; a left margin
  // of 60 makes it column 100.
  const double offset = OverlayTraceDistance(trace) - PlotGlobals.ShownXMinValues[slot];
  return PlotGlobals.PlotMarginLeft + OverlayPixel(offset / PlotGlobals.XUnitsPerPixel[slot]);
}

// Pen width and font are not touched, so a routine that changes the width has to restore it
// itself.
void ResetOverlayPenAndBrush(Canvas& canvas) {
  canvas.pen.color = platform::clBlack;
  canvas.pen.style = platform::PenStyle::Solid;
  canvas.brush.color = platform::clWhite;
  canvas.brush.style = platform::BrushStyle::Solid;
}

void DrawMarkerLine(Canvas& canvas, int32_t x, int32_t top, int32_t length) {
  canvas.MoveTo(x, top);
  canvas.LineTo(x, top + length);
}

// Tests for a prefix, case included. An empty marker setting would match every text, hence the
// extra test.
bool IsConstructionChange(const std::string& text) {
  const std::string& marker = shell::GlobalSettings.ConstructionChangeMarker;
  return !marker.empty() && text.compare(0, marker.size(), marker) == 0;
}

// The comment text centred on x with its top at `top`, on white or without background.
void WriteCommentText(Canvas& canvas, const std::string& text, int32_t x, int32_t top) {
  // The font has to be set before TextWidth is asked, or the text would be centred by the width of
  // another font.
  canvas.font = shell::Globals.NumberFont;
  canvas.brush.color = platform::clWhite;
  canvas.brush.style = shell::GlobalSettings.CommentMarkerTransparent != 0 ? platform::BrushStyle::Clear
                                                                          : platform::BrushStyle::Solid;
  canvas.TextOut(x - canvas.TextWidth(text) / 2, top, text);
  // A brush left clear would leave boxes drawn later unfilled.
  canvas.brush.style = platform::BrushStyle::Solid;
}

std::string SlotDataFile(int32_t slot) { return shell::FileHeader.DataFileNames[static_cast<size_t>(slot)]; }

// The comment file is opened and read from its start on each call; nothing is kept between
// markers.
std::string CommentText(int32_t marker, const std::string& dataFileName) {
  std::string text;
  GetCommentMarkerText(text, marker, dataFileName);
  return text;
}

// The left margin strip of a picture (PlotMarginLeft x picture height), kept while a curve is
// drawn so that nothing painted over the axis survives.
class MarginStrip {
 public:
  // Has to be constructed before the first stroke, since it saves the strip as it is at that
  // moment.
  explicit MarginStrip(platform::Picture& image)
      : image_(image), width_(std::max(PlotGlobals.PlotMarginLeft, 0)), height_(image.Height()) {
    // Without a margin or height no copy is made, and the destructor then has nothing to put back.
    if (width_ == 0 || height_ <= 0) return;
    copy_ = image.CreateCompatible(width_, height_);
    const platform::Rect area{0, 0, width_, height_};
    copy_->GetCanvas().StretchCopy(area, image.GetCanvas(), area, platform::CopyMode::Copy);
  }
  // Runs when the drawing routine returns, after the last stroke and the hatching, and so covers
  // whatever reached left of the plot area.
  ~MarginStrip() {
    if (!copy_) return;
    const platform::Rect area{0, 0, width_, height_};
    image_.GetCanvas().StretchCopy(area, copy_->GetCanvas(), area, platform::CopyMode::Copy);
  }
  MarginStrip(const MarginStrip&) = delete;
  MarginStrip& operator=(const MarginStrip&) = delete;

 private:
  // Held by reference: the picture has to outlive the strip and keep its size meanwhile.
  platform::Picture& image_;
  int width_;
  int height_;
  std::unique_ptr<platform::Picture> copy_;
};

// Pen and mark size of the edit curves, from the symbol font.
struct CurveStyle {
  int32_t h = 0;  // half size of a point mark
  int32_t e = 0;  // extra pixel of the marks drawn with the thick pen
};

// Prepares font and pen for a curve and returns the mark size. FinishCurve is the counterpart that
// undoes the pen width and colour.
CurveStyle SetCurveStyle(Canvas& canvas) {
  const platform::Font& font = shell::Globals.SymbolFont;
  canvas.font = font;
  canvas.pen.color = font.color;
  canvas.pen.style = platform::PenStyle::Solid;
  CurveStyle style;
  if (font.IsBoldOnly()) {
    canvas.pen.width = 2;
    style.e = 1;
  } else {
    canvas.pen.width = 1;
  }
  // Size 10 gives a half size of 2; sizes below 4 give 0.
  style.h = font.size / 4;
  return style;
}

// Two crossing diagonals; the extra pixel lengthens only the far end of each. Point (100, 50) with
// h = 2 and e = 1 gives strokes (98, 48) to (103, 53) and (98, 52) to (103, 47).
void DrawPointMark(Canvas& canvas, Point p, const CurveStyle& s) {
  canvas.MoveTo(p.x - s.h, p.y - s.h);
  canvas.LineTo(p.x + s.h + s.e, p.y + s.h + s.e);
  canvas.MoveTo(p.x - s.h, p.y + s.h);
  canvas.LineTo(p.x + s.h + s.e, p.y - s.h - s.e);
}

// Position of edit point j: the trace's distance and the time v.
Point EditPointPosition(int32_t j, double v, int32_t slot, bool orientationRules) {
  const PlotOptionGlobals& g = PlotGlobals;
  const double distance = OverlayTraceDistance(shell::EditValues.TraceNumbers[static_cast<size_t>(j)]);
  // Kept without a margin, because rotation decides below whether this offset runs across or down.
  const int32_t distanceOffset = OverlayPixel((distance - g.ShownXMinValues[slot]) / g.XUnitsPerPixel[slot]);
  const bool flipped = orientationRules && g.FlipYAxis;
  // For a shown range of 0 to 100 at 0.5 per pixel, time 30 lies 60 pixels from the edge, or 140
  // when flipped.
  const double timeFromEdge = flipped ? g.ShownYMaxValues[slot] - v : v - g.ShownYMinValues[slot];
  const int32_t timeOffset = OverlayPixel(timeFromEdge / g.YUnitsPerPixel[slot]);
  Point p{g.PlotMarginLeft + distanceOffset, g.PlotMarginTop + timeOffset};
  // The offsets change places while the margins stay with their sides of the picture.
  if (orientationRules && g.Rotate90Degree) p = {g.PlotMarginLeft + timeOffset, g.PlotMarginTop + distanceOffset};
  p.x = std::min(p.x, kMaxCurveX);
  return p;
}

// Polygon points up to the chunk size; a point beyond it replaces the last one.
class PolygonBuffer {
 public:
  // With room for three points, adding A, B, C, D leaves A, B, D: the shape loses detail but still
  // ends at the point added last.
  void Add(Point p) {
    if (static_cast<int32_t>(points_.size()) < PolylineChunkSize) {
      points_.push_back(p);
    } else {
      points_.back() = p;
    }
  }
  void FillHatched(Canvas& canvas) {
    if (points_.empty()) return;
    canvas.brush.color = shell::Globals.SymbolFont.color;
    canvas.brush.style = platform::BrushStyle::DiagonalCross;
    canvas.Polygon(points_);
  }

 private:
  std::vector<Point> points_;
};

// The width goes back to 1 because ResetOverlayPenAndBrush would not undo a thick pen. The brush
// stays clear here, not solid white.
void FinishCurve(Canvas& canvas) {
  canvas.pen.color = platform::clBlack;
  canvas.pen.width = 1;
  canvas.brush.style = platform::BrushStyle::Clear;
}

}  // namespace

// Reads line by line up to the wanted one: marker 103 takes three reads, for codes 101, 102 and
// 103. The text is cleared first, so each early return leaves it empty.
void GetCommentMarkerText(std::string& text, int32_t marker, const std::string& dataFileName) {
  text.clear();
  if (marker < kFirstCommentMarker) return;
  std::ifstream file(shell::CommentFileToRead(dataFileName), std::ios::binary);
  if (!file) return;
  std::string line;
  for (int32_t code = kFirstCommentMarker; code <= marker; ++code) {
    if (!std::getline(file, line)) return;
  }
  // Binary mode keeps the carriage return of a CR LF ending. It has to go first, or the blanks
  // before it would not be at the end; the blank removal keeps at least one character.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  while (line.size() > 1 && line.back() == ' ') line.pop_back();
  text = line;
}

void DrawTraceRangeMarks(platform::Picture& image, int32_t firstTrace, int32_t lastTrace, int32_t slot,
                         bool highlight) {
  if (!IsOverlaySlot(slot)) return;
  Canvas& canvas = image.GetCanvas();
  const int32_t top = PlotGlobals.PlotMarginTop;
  canvas.pen.color = highlight ? PlotGlobals.WiggleColor : platform::clWhite;
  canvas.brush.style = platform::BrushStyle::Solid;
  const int32_t traces[] = {firstTrace, lastTrace};
  const Color fills[] = {platform::clAqua, platform::clRed};
  // The last trace is drawn second, so its box lies on top when both traces share a column.
  for (int i = 0; i < 2; ++i) {
    const int32_t x = TraceColumn(traces[i], slot);
    canvas.brush.color = highlight ? fills[i] : platform::clWhite;
    canvas.Rectangle(x - 5, top - 10, x + 5, top);
  }
  ResetOverlayPenAndBrush(canvas);
}

void DrawTraceMarkSymbol(platform::Picture& image, int32_t trace, int32_t slot, Color color, int32_t yOffset,
                         bool circle) {
  if (trace < 1 || !IsOverlaySlot(slot)) return;
  Canvas& canvas = image.GetCanvas();
  const int32_t x = TraceColumn(trace, slot);
  const int32_t y = PlotGlobals.PlotMarginTop + yOffset;
  // Only marks whose top centre lies over the plot area (right margin excluded).
  const bool inside = x >= PlotGlobals.PlotMarginLeft && x < image.Width() - PlotGlobals.PlotMarginRight && y >= 0 &&
                      y < image.Height();
  if (inside) {
    canvas.pen.color = PlotGlobals.WiggleColor;
    canvas.brush.color = color;
    canvas.brush.style = platform::BrushStyle::Solid;
    if (circle) {
      canvas.Ellipse(x - 5, y, x + 5, y + 10);
    } else {
      canvas.Rectangle(x - 5, y, x + 5, y + 10);
    }
  }
  // Also runs when the mark lay outside, so pen and brush end up the same either way.
  ResetOverlayPenAndBrush(canvas);
}

// With a top margin of 40 the box spans 45 to 55. Not highlighted, it is filled white but keeps
// its outline in the wiggle colour.
void DrawTraceMarkBox(platform::Picture& image, int32_t trace, int32_t slot, bool highlight) {
  DrawTraceMarkSymbol(image, trace, slot, highlight ? platform::clAqua : platform::clWhite, 5, false);
}

void DrawTraceCommentMarker(platform::Picture& image, int32_t trace, int32_t slot, int32_t lineLength, double xMin,
                            double xMax, double xPerPixel) {
  if (!IsOverlaySlot(slot)) return;
  Canvas& canvas = image.GetCanvas();
  const shell::TTraceRecord& header = shell::Traces.TraceHeader;
  const double distance = PlotGlobals.TraceHeaderDistances ? header.Distance : OverlayTraceDistance(trace);
  // Mirrored, the distance counts from the right end: 30 in a range of 0 to 100 gives an offset of
  // 70.
  const double offset = IsChecked(PlotOptionControls.FlipXAxis) ? xMax - distance : distance - xMin;
  const int32_t x = PlotGlobals.PlotMarginLeft + OverlayPixel(offset / xPerPixel);
  const int32_t y0 = PlotGlobals.PlotMarginTop;
  // Done before the option tests, so the early return below also leaves the default pen and brush.
  ResetOverlayPenAndBrush(canvas);

  if (header.Marker >= kFirstCommentMarker) {
    if (!IsChecked(PlotOptionControls.ShowCommentMarker)) return;
    canvas.brush.color = platform::clYellow;
    // The box appears even when no comment text is found for the code.
    canvas.Rectangle(x - 5, y0, x + 5, y0 + 10);
    const std::string text = CommentText(header.Marker, SlotDataFile(slot));
    if (!text.empty()) {
      const int32_t top = y0 + 10 > 0 ? y0 + 10 : 0;
      WriteCommentText(canvas, text, x, top);
      if (IsConstructionChange(text)) DrawMarkerLine(canvas, x, y0 + 10, lineLength);
    }
  } else if (IsChecked(PlotOptionControls.ShowHeadermarker)) {
    // Code 0 would also be drawn here, so the caller has to decide beforehand whether the trace
    // carries a marker.
    if (shell::GlobalSettings.MarkerType == 1) {
      canvas.pen.style = platform::PenStyle::DashDot;
      DrawMarkerLine(canvas, x, y0, lineLength);
      canvas.pen.style = platform::PenStyle::Solid;
    } else {
      canvas.Rectangle(x - 5, y0, x + 5, y0 + 10);
    }
  }
  ResetOverlayPenAndBrush(canvas);
}

void DrawTraceCommentMarkerSimple(Canvas& canvas, int32_t trace, int32_t left, int32_t top, int32_t lineLength,
                                  double xStart, double xMin, double xPerPixel) {
  const shell::TTraceRecord& header = shell::Traces.TraceHeader;
  const double distance = PlotGlobals.TraceHeaderDistances
                              ? header.Distance
                              : xStart + (trace - 1) * static_cast<double>(shell::FileHeader.TraceIncrement);
  const int32_t x = left + OverlayPixel((distance - xMin) / xPerPixel);
  ResetOverlayPenAndBrush(canvas);
  if (header.Marker >= kFirstCommentMarker) {
    if (!IsChecked(PlotOptionControls.ShowCommentMarker)) return;
    // No slot is passed in, so the comment file is that of the data file in slot 1.
    const std::string text = CommentText(header.Marker, SlotDataFile(1));
    if (!text.empty()) {
      WriteCommentText(canvas, text, x, top);
      if (IsConstructionChange(text)) DrawMarkerLine(canvas, x, top + 10, lineLength);
    }
  } else if (IsChecked(PlotOptionControls.ShowHeadermarker)) {
    canvas.Rectangle(x - 5, top, x + 5, top + 10);
  }
  ResetOverlayPenAndBrush(canvas);
}

void DrawTraceCommentMarkerOnCanvas(Canvas& canvas, int32_t slot, int32_t trace, int32_t traceOffset,
                                    bool withCross) {
  if (!IsOverlaySlot(slot)) return;
  const PlotOptionGlobals& g = PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::TTraceRecord& header = shell::Traces.TraceHeader;
  const double blockXMin = PlotBlocks.BlockXMin[slot];
  // traceOffset turns a trace number within a block into one of the file: trace 3 with offset 100
  // is trace 103, 102 increments from the start.
  const double distance = g.TraceHeaderDistances
                              ? header.Distance
                              : h.ProfileStart + (trace + traceOffset - 1) * static_cast<double>(h.TraceIncrement);
  const double offset = distance - blockXMin;
  const int32_t x = g.PlotMarginLeft + OverlayPixel(offset / g.XUnitsPerPixel[slot]);
  // The marker sits where StartTime falls: start 0, minimum -10 and 0.5 per pixel put it 20 pixels
  // below the top margin.
  const int32_t y = g.PlotMarginTop + OverlayPixel((h.StartTime - g.YMinValues[slot]) / g.YUnitsPerPixel[slot]);
  // The options for showing markers are not consulted here, and the pen and brush settings remain
  // after the call.
  canvas.pen.color = g.WiggleColor;
  canvas.pen.style = platform::PenStyle::Solid;

  if (header.Marker < kFirstCommentMarker) {
    canvas.brush.color = platform::clWhite;
    canvas.brush.style = platform::BrushStyle::Solid;
    canvas.Rectangle(x - 3, y, x + 3, y + 6);
    if (withCross) canvas.TextOut(x, y + 3, "X");
    return;
  }
  const std::string text = CommentText(header.Marker, SlotDataFile(slot));
  if (text.empty()) return;
  WriteCommentText(canvas, text, x, y);
  if (IsConstructionChange(text)) DrawMarkerLine(canvas, x, y, g.PrintMarkerLineLength);
}

void DrawTimeCurveOnSection(platform::Picture& image, int32_t slot, bool lines, bool extendToEdges, bool fillAbove,
                            bool fillBelow) {
  if (!IsOverlaySlot(slot)) return;
  // Declared before any drawing, so it is destroyed after all of it.
  const MarginStrip strip(image);
  Canvas& canvas = image.GetCanvas();
  const CurveStyle style = SetCurveStyle(canvas);
  const int32_t left = PlotGlobals.PlotMarginLeft;
  const int32_t top = PlotGlobals.PlotMarginTop;
  const int32_t width = image.Width();
  const int32_t height = image.Height();
  // In this mode the table values count from StartTime, which is added back to each point below.
  const bool moveTraces = processing::TraceProcessingDialog.Exists && processing::TraceProcessingDialog.MoveTraces;

  PolygonBuffer buffer;
  // The hatched area starts in a left corner, follows the curve and ends in the matching right
  // corner, added after the loop.
  if (fillAbove) buffer.Add({left, top});
  if (fillBelow) buffer.Add({left, height});
  // The table is shared, so its count is held to the capacity before it bounds the index; a count
  // of 0 skips the loop.
  const int32_t count = std::clamp(shell::EditValues.Count, 0, shell::EditPointCapacity);
  Point previous{};
  for (int32_t j = 1; j <= count; ++j) {
    double v = shell::EditValues.Values[static_cast<size_t>(j)];
    if (moveTraces) v += shell::FileHeader.StartTime;
    const Point p = EditPointPosition(j, v, slot, true);
    DrawPointMark(canvas, p, style);
    if (lines) {
      // A single point is both first and last, so it gets both extensions: a level line across the
      // plot.
      if (j == 1 && extendToEdges) {
        canvas.MoveTo(left, p.y);
        canvas.LineTo(p.x, p.y);
        buffer.Add({left, p.y});
      }
      if (j > 1) {
        canvas.MoveTo(previous.x, previous.y);
        canvas.LineTo(p.x, p.y);
      }
      // Points join the polygon only when lines are drawn, in the same order as the strokes, so
      // the hatching follows the visible curve.
      buffer.Add(p);
      if (j == count && extendToEdges) {
        canvas.MoveTo(p.x, p.y);
        canvas.LineTo(width, p.y);
        buffer.Add({width, p.y});
      }
    }
    previous = p;
  }
  if (fillAbove) buffer.Add({width, top});
  if (fillBelow) buffer.Add({width, height});
  if (fillAbove || fillBelow) buffer.FillHatched(canvas);
  FinishCurve(canvas);
}

void DrawFilterPolygonOnSection(platform::Picture& image, int32_t slot, bool lines) {
  if (!IsOverlaySlot(slot)) return;
  const MarginStrip strip(image);
  Canvas& canvas = image.GetCanvas();
  const CurveStyle style = SetCurveStyle(canvas);
  canvas.brush.style = platform::BrushStyle::Clear;

  PolygonBuffer buffer;
  const int32_t count = std::clamp(shell::EditValues.Count, 0, shell::EditPointCapacity);
  Point first{};
  Point previous{};
  for (int32_t j = 1; j <= count; ++j) {
    // Passing false places the points unflipped and unrotated, whatever the display options say.
    const Point p = EditPointPosition(j, shell::EditValues.Values[static_cast<size_t>(j)], slot, false);
    DrawPointMark(canvas, p, style);
    if (j == 1 || j == count) {
      // The square around the first and last point clears the cross by two pixels: a half size of
      // 2 gives a square of 8 x 8.
      const int32_t s = style.h + 2;
      canvas.brush.style = platform::BrushStyle::Clear;
      canvas.Rectangle(p.x - s, p.y - s, p.x + s, p.y + s);
    }
    if (lines && j > 1) {
      canvas.MoveTo(previous.x, previous.y);
      canvas.LineTo(p.x, p.y);
    }
    if (j == 1) first = p;
    buffer.Add(p);
    previous = p;
  }
  // Without points, first is still the default (0, 0) and must not enter the polygon. Otherwise it
  // is added again to close the outline, even when the buffer is full.
  if (count > 0) {
    buffer.Add(first);
    buffer.FillHatched(canvas);
  }
  FinishCurve(canvas);
}

}  // namespace plot
