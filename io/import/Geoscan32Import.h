#pragma once
// GEOSCAN32 files: a 1536-byte file header (counts, time window, trace spacing and start in mm,
// acquisition time), a block of one float per sample, then trace records of a 36- or 44-byte
// header (time stamp, distance and receiver position in mm, marker) and float samples.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t Geoscan32Format = 10;  // "GEOSCAN32"

std::unique_ptr<ImportFormatReader> MakeGeoscan32Reader();

}  // namespace io
