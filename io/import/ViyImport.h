#pragma once
// VIY files: a file header of fixed fields around a text, then, from the data offset it gives,
// traces of 32-bit samples without trace headers.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t ViyFormat = 46;  // "VIY"

std::unique_ptr<ImportFormatReader> MakeViyReader();

}  // namespace io
