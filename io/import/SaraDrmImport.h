#pragma once
// SARA DRM files: a 50000-byte text header, then traces of 32-bit samples without trace
// headers; the header's receiver and shot positions go into the trace headers.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t SaraDrmFormat = 52;  // "SARA DRM"

std::unique_ptr<ImportFormatReader> MakeSaraDrmReader();

}  // namespace io
