#pragma once
// The ray check of the tomography data: for every ray of the travel-time data file its
// straight-ray distance and apparent velocity, in the fixed-width report MODEL/CHECKRAY.REP.
#include <string>

namespace modelling {

struct RayCheckRequest {
  // The tomography data file: per line time, code, source x, y, z and receiver x, y, z.
  std::string DataFileName;
  // The report written, and the name its first line gives.
  std::string ReportFileName;
  bool ThreeD = false;     // "3D-tomography": y columns, lines of 140 (first) and 160 characters
  bool SecondIsY = false;  // 2D: the depth is the y value ("y-coord."), else the z value
  bool Seismic = false;    // model type 10 and above: times in ms, velocities in m/s
  std::string DistanceUnit = "m";  // short distance unit of the velocity columns
};

enum class RayCheckResult { NoDataFile, Written, WriteFailed };

// Reads the data file (nothing is written when it cannot be read) and writes the report through
// a temporary file: a title line, the column titles, one line per ray (time, source and receiver
// coordinates, distance, velocity) and the number of rays with their mean velocity. Reading
// stops at the end of the file or at the first line that does not hold eight numbers; blank
// lines add no ray. A ray with a time of 0 or less has velocity 0 and still counts for the mean.
RayCheckResult WriteRayCheckReport(const RayCheckRequest& request);

}  // namespace modelling
