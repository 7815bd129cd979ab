#pragma once
// SEG-Y import: files of the SEG-Y layout (an optional 3600-byte file header, then traces of a
// 240-byte header and their samples) and of its PRISM variant, whose trace header stores some
// values as IEEE numbers. The options are those of ImportSettings, ImportRun.IbmFloats and
// SeismicImport.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t SegyFormatCode = 20;
inline constexpr int32_t SegyPrismFormatCode = 47;

std::unique_ptr<ImportFormatReader> MakeSegyReader(int32_t code);

}  // namespace io
