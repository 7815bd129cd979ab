#pragma once
// The text header (.HD) of a PulseEkko line: comment lines, then parameter lines of a
// 20-character key field and a value, found by their position after the line whose key begins
// with "NUMBER" (the trace count).
#include <cstdint>
#include <vector>
#include <string>

namespace io {

// Reads the header lines into the header globals; `samples` is the stored sample count per
// trace (NumberOfSamples gets at most 65500 of it). The three options: the time-zero point
// gives StartTime; the start and final positions give the profile axis; the step size stays
// the trace increment. The position units ("m", "ft", "cm", or a unit name as this program's
// export writes it) become DistanceDimension, which is true then; a header without a unit of
// these keeps the unit chosen for the import and gives false.
bool ReadPulseEkkoHeader(const std::vector<std::string>& lines, int32_t& samples, bool readStartTime,
                         bool readCoordinates, bool readTraceIncrement);

}  // namespace io
