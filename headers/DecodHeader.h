#pragma once
// The 1536-byte file header at the start of a DECOD data file: 512 little-endian 16-bit words
// (wheel pulses per revolution, line spacing, channel count, sample interval code, samples per
// trace), further blocks the import passes over, and 16 four-byte values of which the first is
// the wheel radius.
#include <cstdint>
#include <span>
#include <string>

namespace io {

inline constexpr int32_t DecodHeaderBytes = 1536;
// Most channels a DECOD file may hold.
inline constexpr int32_t DecodMaxChannels = 32;

// Reads the header `bytes` (DecodHeaderBytes of them) of the file `path` into the header
// globals: LineIncrement, MarkDistance (the wheel distance of one pulse, 0 without pulses per
// revolution), TimeIncrement, NumberOfSamples (at most 65500; `storedSamples` gets the count
// the traces hold), TimeRange and, without "read traceincr.", TraceIncrement 1. Distances are
// in the units of SeismicImport.DistanceUnitPerMeter. A channel count above 32 or fewer than
// one sample per trace gives a message naming `path` and false.
bool ReadDecodHeader(std::span<const uint8_t> bytes, const std::string& path, int32_t& channelCount,
                     int32_t& storedSamples);

}  // namespace io
