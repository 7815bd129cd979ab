#pragma once
// The header file ".HDR" of UTSI lines: texts of one length byte and that many characters, and
// a few single bytes.
#include <cstdint>
#include <span>

namespace io {

struct UtsiHeader {
  int32_t samples = 256;    // samples per trace stored in the data file
  int32_t sampleBits = 16;  // 16 or 32 bits a sample
};

// Reads `bytes` (the whole header file) into the header globals: the comment, the time range,
// the samples per trace (NumberOfSamples at most 65500 of them), the antenna separation, with
// readTraceIncrement the trace increment (given in mm, in units of `unitsPerMeter`; a positive
// one clears TraceIncrementMissing and DeriveTraceIncrement), with readStartTime the start
// time, and the time increment of the time range over the samples.
UtsiHeader ReadUtsiHeader(std::span<const uint8_t> bytes, bool readTraceIncrement, bool readStartTime,
                          float unitsPerMeter);

}  // namespace io
