#pragma once
// DECOD files: the 1536-byte file header (ReadDecodHeader), then scans of one trace per channel,
// each of four 16-bit words (the wheel count in words 3 and 4) and unsigned 16-bit samples.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t DecodFormat = 51;  // "DECOD"

std::unique_ptr<ImportFormatReader> MakeDecodReader();

}  // namespace io
