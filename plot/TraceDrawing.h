#pragma once
// Drawing one trace of a section from DisplayTrace: as a wiggle line, as a wiggle whose lobes
// are filled, or as a column of cells in the colours of its samples. The section plot chooses
// the routine from the plot mode and the wiggle options; these routines only draw.
#include <cstdint>
#include <span>

#include "platform/Canvas.h"

namespace plot {

// Points per polyline or polygon call.
inline constexpr int32_t PolylineChunkSize = 15000;

// Where a trace lies on the canvas.
struct TraceGeometry {
  int32_t first = 1;         // sample i = 1..n of the loop is DisplayTrace[i + first - 1]
  int32_t n = 0;             // samples to draw
  int32_t trace = 1;         // trace number
  int32_t traceOffset = 0;   // added to the trace number for the x position
  int32_t step = 1;          // time stretch: sample k lies at tStart + (k - 1) * dt * step
  float xMin = 0;            // distance at the left edge of the plot area
  float yMin = 0;            // time at its top edge
  float xStart = 0;          // ProfileStart
  float tStart = 0;          // StartTime
  float dx = 0;              // TraceIncrement
  float dt = 0;              // TimeIncrement
  float xPerPixel = 1;       // data units per pixel
  float yPerPixel = 1;
  int32_t top = 0;           // plot area in pixels
  int32_t left = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool flipY = false;        // mirrored vertically inside the plot area
  // What the three-component colours read in place of DisplayTrace (indices as DisplayTrace):
  // the angles of this trace at the samples shown, from a caller that computed them.
  std::span<const float> thirdComponent;
};

// The trace as a line in the wiggle colour (the secondary colour for component 2 when
// "ikomp" is checked, the layer-show colour when layer-show colours are used), with a small
// cross at every point when single points are shown. Long traces are drawn in chunks of
// PolylineChunkSize points that join without a gap.
void DrawWiggleTrace(platform::Canvas& canvas, const TraceGeometry& geometry);

// The lobes of the wiggle on the side chosen by WiggleFill (positive, negative, or both for
// "pos./neg." and "colors") as polygons between the trace line and the wiggle, closed at the
// zero crossings; in the fill colour, the layer-show colour, or with "colors" the colour of the
// lobe's largest sample. Leaves the pen black and the brush white.
void DrawWiggleTraceFilled(platform::Canvas& canvas, const TraceGeometry& geometry);

// Every sample as a rectangle in its colour, centred on the trace position and the time of the
// following sample, each reaching back over the previous one so that the cells leave no gaps.
// An even cell width is drawn one pixel wider.
void DrawPointTraceRectangles(platform::Canvas& canvas, const TraceGeometry& geometry, int32_t cellWidth,
                              int32_t cellHeight);

}  // namespace plot
