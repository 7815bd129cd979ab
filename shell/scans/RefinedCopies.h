#pragma once
// Refined copies of a profile for printing in point mode, and the filling of per-trace value
// tables between the traces where a value is known.
#include <cstdint>
#include <span>
#include <string>

namespace shell {

// Writes `outputFile` and its header (to OutputHeaderFileName, which the caller sets) as the
// profile of `dataFile` (header read for analysis slot `slot`) refined by linear interpolation:
// traceFactor * (traces - 1) + 1 traces of samples * sampleFactor samples. Factors below 1
// become 1; they are lowered to keep at most 3000000 traces and 65500 samples, and the caller
// reads the corrected values back. With ignoreMinColor (the plot option "no
// interp.f.min.color") a pair of values of which exactly one is 0 is not blended: the first
// half of the steps takes the first value, the rest the second. The header globals are left as
// they were. A copy that would not fit in the free space of the output's file system is
// refused with a message before anything is written; the data file is replaced only when
// complete, and its header only after it.
void AutoInterpolateDataFile(const std::string& dataFile, const std::string& outputFile, int32_t& traceFactor,
                             int32_t& sampleFactor, int32_t slot, bool ignoreMinColor);

// markers[i] != 0 marks entry i (1..n) as known. With at least two known entries, every
// other entry gets markers[i] := i and a position interpolated linearly between the known
// entries around it, or extrapolated from the first two (before the first) or the last two
// (after the last) known entries.
void InterpolateBetweenMarkers(std::span<int32_t> markers, std::span<double> positions, int32_t n);

}  // namespace shell
