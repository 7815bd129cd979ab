#pragma once
// The time-slice parameter file (*.tsl, and PARM.TSL in the project folder): one value a line,
// CR LF. Lines 1-15 the raster, time, interpolation and choice values of TimeSliceParameters,
// 16 the typed file name, 17-26 the points and tolerance of the 3D window's individual cut, 27
// the generate scaling, and, written only while the time-slice window exists, 28 and 29 its
// check boxes "interpolate for pure x-and y-lines" and "use envelope". Reals are the
// 23-character scientific texts, integers their shortest form.
#include <string>

namespace threed {

// The two check boxes of the time-slice window kept in lines 28 and 29.
struct TimeSliceWindowChecks {
  bool PureXYInterpolation = false;
  bool UseEnvelope = false;
};

// Rewrites `fileName` with lines 1-27 and, with `checks`, lines 28 and 29. False when the file
// cannot be written (the file that stood there is then unchanged).
bool WriteTimeSliceParameterLines(const std::string& fileName, const TimeSliceWindowChecks* checks);

// Reads `fileName` line by line into the same places; a line missing at the end, or one that
// holds no value of its type, leaves its value as it was. With `checks` lines 28 and 29 set the
// boxes: on for a line holding 1, off otherwise (a missing line too). False, nothing changed,
// when the file does not open.
bool ReadTimeSliceParameterLines(const std::string& fileName, TimeSliceWindowChecks* checks);

}  // namespace threed
