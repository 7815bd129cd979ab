#pragma once
// INFRASENSE files: a 768-byte header (start count, counts per distance unit, the time ranges
// of both channels as text), then 768-byte records of 254 three-byte groups that hold one
// 12-bit sample of channel 1 and one 12-bit sample of channel 2 each, and the distance count.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t InfrasenseFormat = 16;  // "INFRASENSE"

std::unique_ptr<ImportFormatReader> MakeInfrasenseReader();

// Channel 1 and channel 2 samples of the group b1, b2, b3: a signed 12-bit value of the low
// nibble of b2 and b1, and the signed 16-bit value of b3 and the high nibble of b2 times 16.
void DecodeInfrasenseGroup(uint8_t b1, uint8_t b2, uint8_t b3, float& first, float& second);

}  // namespace io
