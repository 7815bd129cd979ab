#pragma once
// Scans of the tomography's travel-time data file (one ray a line: time, code, source x y z,
// receiver x y z) before a run: the extent of its sources and receivers, its apparent
// velocities, whether a second coordinate is always 0, and the top nodes of the start raster.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modelling/TomographyRecord.h"

namespace modelling {

// How the data's columns become the model's axes: in 3D y is the y columns and the second
// coordinate the z columns; in 2D y is 0 and the second coordinate the y columns ("sec.coord."
// on "y-coord.") or the z columns.
struct TomographyDataAxes {
  bool ThreeD = false;
  bool SecondCoordinateY = false;
};

// What a scan found: the lines read, the extents of sources and receivers (Z the second
// coordinate) and the apparent velocities (distance / time, 0 for a time <= 0, times 1000 for
// the seismic model types).
struct TomographyDataSummary {
  int32_t Lines = 0;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
  double MinVelocity = 0, MaxVelocity = 0, MeanVelocity = 0;
};

// The first `count` numbers of a data line; false when one of them is missing or no number.
bool TomographyLineNumbers(const std::string& line, int count, std::vector<double>& numbers);

// Reads the data file up to its end or its first line without eight numbers, empty lines
// skipped, with `xOffset` subtracted from every x. None when the file cannot be read or holds no
// ray.
std::optional<TomographyDataSummary> SummarizeTomographyData(const std::string& fileName, const TomographyDataAxes& axes,
                                                             int32_t modelType, double xOffset);

// The scan before a tomography: the extents (x reduced by `xOffset`) into DataXMin..DataZMax of
// `record`, the velocity range into ShowRayMinVel and ShowRayMaxVel. Nothing changes when the
// file cannot be read or holds no ray; false then.
bool ScanTomographyData(TTomographyRecord& record, const std::string& fileName, const TomographyDataAxes& axes,
                        int32_t modelType, double xOffset);

// Of a 2D data file: whether the chosen second coordinate (source and receiver y with
// `secondIsY`, else z) is 0 on every line, and whether the other one is.
struct SecondCoordinateZeros {
  bool Read = false;  // the file could be read
  bool ChosenAlwaysZero = true;
  bool OtherAlwaysZero = true;
};
SecondCoordinateZeros ScanSecondCoordinates(const std::string& fileName, bool secondIsY);

// The whole millions of a data x coordinate beyond +-1,000,000 (truncated towards 0), else 0.
double TomographyXOffsetOf(double x);

// The size of the top-node table of a start raster: one entry per raster column from index 1.
inline constexpr int32_t MaxStartRasterColumns = 32000;

// For each column j (1-based, at most MaxStartRasterColumns) of the start raster `rasterPath`
// of nx + 1 columns of nz + 1 nodes: the 1-based row of the deepest node at or below
// `airThreshold`, 0 for none. Entry 0 is unused; a raster that cannot be opened gives zeros, one
// that ends early zeros from the first column it does not hold completely.
std::vector<int32_t> ReadStartRasterTopIndices(const std::string& rasterPath, int32_t nx, int32_t nz,
                                               float airThreshold);

}  // namespace modelling
