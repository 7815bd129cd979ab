#pragma once
// 24-bit PCX files (version 5): a 128-byte header, then every row as three run-length encoded
// planes (red, green, blue) of an even number of bytes. Files are replaced safely
// (AtomicFileWriter).
#include <cstdint>
#include <span>
#include <string>

#include "platform/Canvas.h"

namespace platform {

// Bytes of the header in front of the encoded rows.
inline constexpr int32_t PcxHeaderSize = 128;
// Widest and highest picture a PCX file can hold (its corners are 16-bit numbers).
inline constexpr int32_t PcxMaxSide = 65535;

// Writes a file of `width` x `height` pixels given row by row from the top. Returns the I/O
// result (0 on success); a pixel count other than width x height, or a side beyond PcxMaxSide,
// writes nothing and gives IoSystemErrorBase + EINVAL.
int WritePcx24(const std::string& path, int32_t width, int32_t height, std::span<const Color> pixels);

}  // namespace platform
