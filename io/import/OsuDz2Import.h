#pragma once
// OSU DZ2 files: a 1024-byte text header, then traces of a 24-byte trace header and 500
// 16-bit words whose low byte is an 8-bit sample about 128.
#include <cstdint>
#include <memory>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t OsuDz2Format = 26;  // "OSU DZ2"

std::unique_ptr<ImportFormatReader> MakeOsuDz2Reader();

}  // namespace io
