#pragma once
// UTSI lines: the header file .HDR and the sample file .DAT, in which every trace is its 16-bit
// (or 32-bit) samples followed by one marker byte.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t UtsiFormat = 14;  // "UTSI"

std::unique_ptr<ImportFormatReader> MakeUtsiReader();

}  // namespace io
