#pragma once
// PulseEkko lines: the text header .HD and the trace file .DT1, in which every trace is a
// 128-byte trace header (25 singles and 28 comment characters) followed by its samples,
// 32-bit singles or, with the option "16 bit data", 16-bit integers.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t PulseEkkoFormat = 5;

std::unique_ptr<ImportFormatReader> MakePulseEkkoReader();

}  // namespace io
