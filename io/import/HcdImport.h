#pragma once
// HCD lines: the text header .HAD, the trace file .HCD of 16-bit or 32-bit samples without trace
// headers and the optional marker list .HCM of the trace numbers that carry a marker.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t HcdFormat = 54;  // "HCD"

std::unique_ptr<ImportFormatReader> MakeHcdReader();

}  // namespace io
