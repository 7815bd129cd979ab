#pragma once
// Where a pick lies in a window's picture and how its mark is drawn: shared by every routine
// that draws picks over a section.
#include <cstdint>
#include <vector>

#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"

namespace picks {

// How a window's picture shows its section, as the section plot left it: the plot area starts
// at pixel (MarginLeft, MarginTop); distance and time run along its columns and rows (rows and
// columns exchanged when rotated).
struct PickWindowView {
  double DistanceStart = 0;     // distance at the first pixel of the plot area
  double DistancePerPixel = 0;  // distance units per pixel
  double TimeStart = 0;         // time at the first pixel of the plot area
  double TimeEnd = 0;           // time at its last pixel: the top row with FlipYAxis
  double TimePerPixel = 0;      // time units per pixel
  int32_t MarginLeft = 0;
  int32_t MarginTop = 0;
  int32_t MarginRight = 0;
  bool Rotate90Degree = false;  // distance down, time across
  bool FlipYAxis = false;       // time grows upwards (not read when rotated)
  // The depth-axis velocity in distance per time unit (DepthAxisVelocity times the unit
  // factor). With UseReductionVelocity and a velocity not 0 the picks are shown at reduced times
  // Time - |Distance - X| / Velocity, X being ShotPosition for picks with a SourceY and the
  // pick's SourceX otherwise.
  double Velocity = 0;
  bool UseReductionVelocity = false;
  double ShotPosition = 0;
};

// Largest pixel column of a mark.
inline constexpr int64_t MaxPickColumn = 32000;

struct PickPixel {
  int64_t x = 0;
  int64_t y = 0;
};

// The time at which `pick` is shown (reduced as the view says).
double DisplayTimeOf(const PickWindowView& view, const LineGraphValueRecord& pick);

// The pixel of distance d and display time t; the column is cut to MaxPickColumn.
PickPixel PickPixelOf(const PickWindowView& view, double distance, double time);

// The entry of the layer-show colour table for a pick code: code mod 100, 100 when that is
// outside 1..100 (codes 0, 100, 200 and negative remainders).
int32_t LayerShowColorIndexOfCode(int32_t code);

// Half size of a mark and the pixel by which the far ends of a cross reach further.
struct PickMarkSize {
  int Half = 0;
  int FarEnd = 0;
};

// Makes the canvas ready for marks in `color`: solid pen of width 2 when the symbol font is bold
// only (no far-end pixel), else 1 (one far-end pixel); the symbol font, whose "x" height div 6
// is the half size.
PickMarkSize SetUpPickMarkPen(platform::Canvas& canvas, platform::Color color);

// Marks and lines in the colours of their picks, collected and drawn with one canvas call per
// run of one colour: a long row of picks costs a few drawings instead of two per mark. The
// picture is the same as with each line drawn at once, as long as nothing else is drawn
// between: Flush before drawing anything else (text) and at the end.
class PickMarkBatch {
 public:
  explicit PickMarkBatch(platform::Canvas& canvas) : canvas_(canvas) {}
  PickMarkBatch(const PickMarkBatch&) = delete;
  PickMarkBatch& operator=(const PickMarkBatch&) = delete;

  // The pen colour of the following marks and lines; a change draws what was collected first.
  void SetColor(platform::Color color);
  // A diagonal cross through (x, y).
  void AddCross(int x, int y, PickMarkSize size);
  // A dash of twice the half size through (x, y) along the distance axis: horizontal, vertical
  // when rotated.
  void AddDash(int x, int y, PickMarkSize size, bool rotated);
  void AddLine(int x1, int y1, int x2, int y2);
  // Draws what was collected with the canvas's pen in the current colour.
  void Flush();

 private:
  platform::Canvas& canvas_;
  platform::Color color_ = platform::clBlack;
  std::vector<platform::LineSegment> segments_;
};

}  // namespace picks
