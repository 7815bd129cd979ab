#pragma once
// The surface below which "topography migration" hangs its diffraction curves: elevations from
// an x-y-z topography text file (interpolated at a trace's coordinates from the nearest point
// of each quadrant around it) or from the trace headers' receiver elevations.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/profile/TraceRecord.h"

namespace processing {

// One point of a topography file.
struct SurfacePoint {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// Most points a topography file gives.
inline constexpr int32_t kMaxSurfacePoints = 65500;

// Reads the points of the text file `name`, one "x y z" a line (text after z is ignored; with
// `depths` every z is negated). A line that ends before its z ends the list and is dropped, so
// an empty line ends it too. Refused with an error box ("error during opening topography file
// " + name, "error during reading topography file " + name for text where a number stands, and
// "no points in topography file " + name): false. At 65500 points a warning says "max. number
// 65500 of topographic values reached" and the points read are kept.
bool ReadTopographyPointsFile(const std::string& name, bool depths, std::vector<SurfacePoint>& points);

// How the lines of a topography file are taken.
struct TopographyFileLayout {
  bool Depths = false;          // every z negated
  bool TwoNumberLines = false;  // a line ending right after its second number is x and z (y 0)
  bool EmptyIsError = true;     // "no points in topography file " + name
};

// ReadTopographyPointsFile with the lines taken as `layout` says; without EmptyIsError a file
// without points is read without a message.
bool ReadTopographyPoints(const std::string& name, const TopographyFileLayout& layout, std::vector<SurfacePoint>& points);

// The nearest point of each quadrant around (x, y) (index 0..3 for Q1 px >= x, py >= y; Q2 px >=
// x, py < y; Q3 px < x, py < y; Q4 px < x, py >= y), -1 for an empty one, and its distance (the
// squared distance when `squaredDistances`); of points at one distance the first wins.
std::array<int32_t, 4> NearestQuadrantPoints(const std::vector<SurfacePoint>& points, double x, double y,
                                             bool squaredDistances, std::array<double, 4>& distances);

// The surface at (x, y): the inverse-distance mean of the nearest point of each occupied
// quadrant around it (Q1 px >= x, py >= y; Q2 px >= x, py < y; Q3 px < x, py < y; Q4 px < x,
// py >= y), with squared distances when `squaredDistances`; a point at distance 0 gives its z.
// 0 without points.
float InterpolateTopography(const std::vector<SurfacePoint>& points, double x, double y, bool squaredDistances);

// Where a step takes the elevation of a trace from.
struct SurfaceSource {
  // 0 "altitudes/file", 1 "depths/file", 2 "altitudes/header" (RecZ), 3 "depths/header" (-RecZ).
  int32_t Kind = 0;
  // The coordinates of a trace for the file kinds: false from the file header's geometry,
  // true RecX and RecY of its header.
  bool HeaderCoordinates = false;
  bool SquaredDistances = false;

  bool FromHeader() const { return Kind == 2 || Kind == 3; }
};

// The elevation of trace `traceNo` with `header`. The file-header coordinates are those of the
// 2D geometry of the header globals (Traces.TraceHeader's ScanDirection is set there).
float TraceElevation(const SurfaceSource& source, const std::vector<SurfacePoint>& points, int32_t traceNo,
                     const shell::TTraceHeader& header);

}  // namespace processing
