#pragma once
// SEG-2 import ("SEG2" and "SEG2-RADAR"): a file descriptor with its strings, then per trace a
// descriptor with its strings and a data block of 16- or 32-bit integers, 20-bit floats,
// 32- or 64-bit IEEE floats. The options are those of ImportSettings and SeismicImport.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t Seg2FormatCode = 21;

std::unique_ptr<ImportFormatReader> MakeSeg2Reader();

}  // namespace io
