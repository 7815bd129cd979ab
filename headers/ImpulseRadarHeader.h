#pragma once
// The text header of ImpulseRadar profiles: ".iprh" (layout 0) or the older ".iph" (layout 1),
// values known by their line number.
#include <cstdint>
#include <string>
#include <vector>

namespace io {

inline constexpr int32_t ImpulseRadarLayoutIprh = 0;
inline constexpr int32_t ImpulseRadarLayoutIph = 1;

// Reads the header into the header globals; `samples` gets the stored samples per trace
// (NumberOfSamples at most 65500 of them) and `sampleBits` the bits of a sample (16 or 32).
// With readCoordinates the profile axis runs from 0 to the stop position of an ".iprh" header
// (an ".iph" header gives none and the entered coordinates stay) and the trace increment is 0;
// without it and without readTraceIncrement the trace increment is 0.
void ReadImpulseRadarHeader(const std::vector<std::string>& lines, int32_t& samples, int32_t& sampleBits,
                            bool readCoordinates, bool readTraceIncrement, int32_t layout);

}  // namespace io
