#pragma once
// Elevations of shots and receivers from an x-z topography, and positions and distances
// measured along it.
#include <cstdint>
#include <string>
#include <vector>

namespace headerimport {

inline constexpr int32_t MaxTopographyPoints = 65500;

struct TopographyPoint {
  double X = 0, Z = 0;
};

// Reads a topography file: per line x and z as the first two fields (tab, blank, comma or
// semicolon between them, '.' as decimal point); z is read only when x is a number and keeps the
// previous line's value otherwise; a field that is not a number reads as 0 (an empty line gives
// x = 0). At most MaxTopographyPoints points, sorted by x ascending (equal x keep their order).
// False when the file cannot be opened.
bool ReadTopographyFile(const std::string& name, std::vector<TopographyPoint>& points);

// Height at x of points sorted by x: linear between the nearest points left and right of x
// (at or beside it), the nearest point's height outside them, 0 without points.
double TopographyHeightAt(const std::vector<TopographyPoint>& points, double x);

// The topography split at x = 0 into two branches that both start at the point at x = 0 and run
// outward: the points with x >= 0 in ascending x, and those with x <= 0 in descending x
// (|x| <= 1e-20 counts as 0). Arc length along a branch is counted from x = 0, negative on the
// negative branch.
struct TopographyBranches {
  std::vector<TopographyPoint> Positive, Negative;
};
// False when no point lies at x = 0.
bool SplitTopographyBranches(const std::vector<TopographyPoint>& points, TopographyBranches& branches);

// The point at arc length |s| along a branch (beyond its end the line goes on horizontally).
TopographyPoint ArcLengthToPosition(const std::vector<TopographyPoint>& branch, bool positive, double s);
// The arc length along a branch to the point above x = d (beyond its end counted horizontally).
double PositionToArcLength(const std::vector<TopographyPoint>& branch, bool positive, double d);

// Sets the shot (`updateShot`) and receiver (`updateReceiver`) elevations of every trace of
// `dataFile` from the topography in `sourceFile`, at the stored x coordinates
// (`useXCoordinates`) or the nominal trace positions. With `applyXZ` the stored x coordinates
// are arc lengths along the topography and the antennas move onto it; with
// `distanceAlongTopography` (and not `applyXZ`) each trace distance becomes the arc length to
// it. When the first trace's receiver x is negative (and `distanceAlongTopography` is off) the
// profile start becomes that x and the header file is rewritten after the data file. Errors:
// "error during opening topography file " + sourceFile; "xz topography must have a value at
// x=0" (the two along-topography options are then off, the elevations still set); those of
// the rewrite.
void UpdateTraceHeadersFromTopography(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                      bool updateShot, bool updateReceiver, bool useXCoordinates, bool applyXZ,
                                      bool distanceAlongTopography);

}  // namespace headerimport
