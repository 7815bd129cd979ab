#pragma once
// The 1024-byte header at the start of an OSU DZ2 file: text fields ended by ';', of which the
// 13th holds the volt scale and the time range.
#include <cstdint>
#include <span>

namespace io {

inline constexpr int32_t OsuDz2HeaderBytes = 1024;
// Samples of every OSU DZ2 trace.
inline constexpr int32_t OsuDz2Samples = 500;

// Reads `bytes` (the header, or what the file holds of it) into the header globals: TimeRange
// (the time of the 13th field times 2e10), NumberOfSamples 500 and the time increment. Returns the amplitude factor of the 8-bit samples: 16, or with readVoltScale and a
// volt scale in the header 10 * scale / 0.256 (16 when the scale is not positive).
float ReadOsuDz2Header(std::span<const uint8_t> bytes, bool readVoltScale);

}  // namespace io
