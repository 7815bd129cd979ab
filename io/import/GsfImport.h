#pragma once
// GEOSCANNERS_GSF files: a file header with one block per channel, then trace records of a
// 40-byte trace header (marker and coordinates) and 16-bit samples, the channels in turn.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t GsfFormat = 45;  // "GEOSCANNERS_GSF"

std::unique_ptr<ImportFormatReader> MakeGsfReader();

}  // namespace io
