#pragma once
// RADSYS files: a 256-byte file header, then traces of 16-bit samples without trace headers.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t RadsysFormat = 24;  // "RADSYS"

std::unique_ptr<ImportFormatReader> MakeRadsysReader();

}  // namespace io
