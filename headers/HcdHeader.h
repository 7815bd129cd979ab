#pragma once
// The text header ".HAD" of HCD lines, values known by their line number.
#include <cstdint>
#include <string>
#include <vector>

namespace io {

// Reads the header into the header globals: the bits of a sample (line 1, 16 when it gives
// none; returned), the antenna frequency, the samples per trace (`samples` gets the stored
// count, NumberOfSamples at most 65500 of them), the sampling frequency, the trace count, the
// trace increment (kept only with readTraceIncrement) and the antenna separation. 32-bit
// samples switch the output to 32-bit floats, with an input scaling of 1 or more made 0.01.
int32_t ReadHcdHeader(const std::vector<std::string>& lines, int32_t& samples, bool readTraceIncrement);

}  // namespace io
