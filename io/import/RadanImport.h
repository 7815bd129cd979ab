#pragma once
// RADAN .DZT files: one header per channel, then scans of interleaved channel traces of 8-, 16-
// or 32-bit samples whose second word carries the marks of the instrument; companion .TMF GPS
// and .DZX mark files.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t RadanFormat = 1;  // "RADAN", "RADAN_ANALOG"

std::unique_ptr<ImportFormatReader> MakeRadanReader();

}  // namespace io
