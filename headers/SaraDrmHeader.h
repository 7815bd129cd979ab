#pragma once
// The 50000-byte text header at the start of a SARA DRM file: "key=value" lines of the
// sampling frequency, the samples per trace, the receiver positions and the shot position.
#include <array>
#include <cstdint>
#include <span>

namespace io {

inline constexpr int32_t SaraDrmHeaderBytes = 50000;
// Receiver positions the header holds at most.
inline constexpr int32_t SaraDrmMaxReceivers = 128;

struct SaraDrmHeader {
  int32_t samples = 0;  // samples per trace stored in the file
  // Receiver positions 1..128 ("coordinatax="), 0 where the header gives none.
  std::array<double, SaraDrmMaxReceivers + 1> receiverX{};
  double shotX = 0;  // "shotx="
};

// Reads `bytes` (the header, or what the file holds of it) into the header globals: the time
// increment (1000 / "sps=" in MHz), NumberOfSamples ("numerocampioni=", at most 65500 of the
// stored samples) and, with readCoordinates, XStart and XEnd (the first and the last receiver),
// ShotPosition and ZStart (the shot) and ZEnd 0.
SaraDrmHeader ReadSaraDrmHeader(std::span<const uint8_t> bytes, bool readCoordinates);

}  // namespace io
