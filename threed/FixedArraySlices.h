#pragma once
// What the fixed-array window derives from its lines: the time slices (the mean absolute
// amplitude of every line at every trace position over consecutive time windows, one profile
// file pair per window with the traces along the lines and one sample per line), their report
// FIXED_ARRAY_TIMESLIC.REP, and the transverse section (one trace of every line at a distance).
#include <cstdint>
#include <string>
#include <vector>

namespace threed {

// The time range and smoothing of a slice generation. Slice n covers the window
// From + (n - 1) * s * TimeIncrement .. + s * TimeIncrement (s + 1 samples; neighbouring windows
// share their border sample).
struct FixedArraySliceRange {
  float From = 0;
  float To = 0;
  int32_t Smoothing = 1;
};

// The number of slices of `range` for the sample interval `timeIncrement` (halves to even).
int32_t FixedArraySliceCount(const FixedArraySliceRange& range, float timeIncrement);

// The window start time of slice n (1-based) of `range`, as the generation computes it.
float FixedArraySliceStart(const FixedArraySliceRange& range, float timeIncrement, int32_t n);

// The 1-based samples first..last that slice n takes of lines with `samples` samples from
// `startTime` in steps of `timeIncrement` (> 0), held inside 1..samples.
void FixedArraySliceSamples(const FixedArraySliceRange& range, double startTime, float timeIncrement,
                            int32_t samples, int32_t n, int32_t& first, int32_t& last);

// The report of a generation, as it is written and read back.
struct FixedArraySliceReport {
  std::string Name;  // the report's full name
  double From = 0;
  double To = 0;
  int32_t Smoothing = 1;
  int32_t SliceCount = 0;
  std::vector<std::string> LineFiles;  // in y order
};

// <project>/FIXED_ARRAY_TIMESLIC.REP.
std::string FixedArraySliceReportName();
// Writes the report; false (the file that stood there unchanged) when it cannot be written.
bool WriteFixedArraySliceReport(const FixedArraySliceReport& report);
// Reads the report back; false when it is missing or incomplete.
bool ReadFixedArraySliceReport(FixedArraySliceReport& report);

// Writes slices 1..count of `range` from the loaded lines (FixedArray), all in one pass over
// the lines, into PROCDATA (FixedArraySliceFileName); line 1's header is in the header globals
// afterwards. False, with the slices of the pass that failed left as they were, when fewer than
// two lines are loaded (no message), line 1 has no positive time increment, a line cannot be
// read, a slice cannot be written (its message; CancelProcessing set) or Cancel was pressed.
bool GenerateFixedArraySlices(const FixedArraySliceRange& range, int32_t count);

// Writes the transverse section at `distance` (FixedArrayTransverseFileName, also kept in
// FixedArray.TransverseFileName): trace j is line j's trace at that distance (the first or last
// trace of line 1 before or beyond it). False, with the file that stood there unchanged, when no
// line is loaded or a file cannot be read or written.
bool GenerateTransverseSection(double distance);

}  // namespace threed
