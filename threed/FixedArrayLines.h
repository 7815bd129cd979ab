#pragma once
// The parallel lines of the fixed-array window: the header of one line, and the loading of a
// chosen set of lines in the order of their y position with the check that they share one
// geometry.
#include <cstdint>
#include <string>
#include <vector>

namespace threed {

// Makes line n (1..FixedArray.LineCount) the current data file and reads its header into the
// header globals, keeping the display settings and refreshing no display slot; FixedArray.LineY[n]
// takes its y position (ConstantStart). A failed read sets FileHeader.HeaderReadError.
void LoadFixedArrayLineHeader(int32_t n);

// Loads the chosen files (names in `folder`, at most MaxFixedArrayLines of them in their given
// order): sorted by name, then by y; the first distances and the y range noted; the line spacing
// derived. Lines that differ in samples, traces, time or trace increment leave no line loaded
// ("number of samples and scans as well as timeincrement and traceincrement must be the same for
// all 2d-lines"); a spacing that is not positive becomes 1 ("rasterincrement in transverse
// direction wrong - a value of 1 has been assumed"). Returns the names without folder in y order.
std::vector<std::string> LoadFixedArrayLines(const std::string& folder, std::vector<std::string> names);

// The line (1-based, not limited to the loaded lines) whose y position is nearest to `y`, halves
// to even: halfway between lines 3 and 4 is line 4, between lines 2 and 3 line 2.
int32_t FixedArrayLineAt(double y);
// The slice (1-based, not limited to the slices made) whose window of `window` time units from
// FixedArray.TimeSliceFrom holds `time` nearest to its start, halves to even; 0 for a window that
// is not positive.
int32_t FixedArraySliceAt(double time, double window);

// The data file of time slice n in PROCDATA: timeslice + n padded to four digits + ".00t".
std::string FixedArraySliceFileName(int32_t n);
// The data file of the transverse section in PROCDATA.
std::string FixedArrayTransverseFileName();

}  // namespace threed
