#pragma once
// The places of the three image windows of the xyz-cuts view: the time slice, the y-cut and the
// x-cut, in one of five groupings, optionally at true scale in x and y and in the time axis.
#include <cstdint>

namespace threed {

// The groupings of the xyz-cuts view, in the order of its choice.
inline constexpr int32_t XYZByGeometry = 0;     // "by geometry": the x-cut rotated beside the slice
inline constexpr int32_t XYZByColumnsRows = 1;  // "by colums/rows"
inline constexpr int32_t XYZByRowsColumns = 2;  // "by rows/colums"
inline constexpr int32_t XYZByColumns = 3;      // "by colums"
inline constexpr int32_t XYZByRows = 4;         // "by rows"

struct XYZCutsLayoutRequest {
  // (count - 1) x spacing of the x and y axes and of the samples (a time).
  double ExtentX = 0;
  double ExtentY = 0;
  double ExtentZ = 0;
  // The time extent times this is the depth extent (0.5 x velocity in distance per time unit).
  double DepthFactor = 0;
  // The room for the windows beside the options, and the plot margins left and top.
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t MarginLeft = 0;
  int32_t MarginTop = 0;
  int32_t Grouping = XYZByGeometry;
  bool DistortionFreeXY = false;  // "xy-axis free of distortion"
  bool TrueTimeScale = false;     // "time-axis free of distortion"
};

struct XYZBox {
  int32_t Left = 0;  // from the place of the first window
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

struct XYZCutsLayout {
  XYZBox Slice;  // window 2
  XYZBox YCut;   // window 1
  XYZBox XCut;   // window 3
  // The grouping used: "by geometry" gives way to "by colums/rows" when x and y cannot share a
  // scale.
  int32_t Grouping = XYZByGeometry;
  // The true-scale options that the extents do not allow, switched off for this layout.
  bool DistortionFreeXYOff = false;
  bool TrueTimeScaleOff = false;
};

// The boxes of the three windows. Extents that are not positive count as 1, and no box is
// narrower or lower than its margins plus one pixel.
XYZCutsLayout ArrangeXYZCuts(const XYZCutsLayoutRequest& request);

}  // namespace threed
