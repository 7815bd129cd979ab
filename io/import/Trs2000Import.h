#pragma once
// TRS2000 lines: the text header .IXC (one for the whole folder in "auto mode") and the sample
// file of traces of 16-bit samples without trace headers.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t Trs2000Format = 6;  // "TRS2000"

std::unique_ptr<ImportFormatReader> MakeTrs2000Reader();

}  // namespace io
