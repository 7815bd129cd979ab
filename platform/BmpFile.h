#pragma once
// Uncompressed BMP files: 8-bit files with a colour table of 256 entries (one palette index per
// pixel) and 24-bit files (blue, green, red per pixel). Rows are stored bottom-up, each padded to
// a multiple of 4 bytes. Files are replaced safely (AtomicFileWriter).
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/Canvas.h"
#include "platform/PaletteSurface.h"

namespace platform {

// Bytes in front of the pixels of an 8-bit file: file header, info header, colour table.
inline constexpr int32_t Bmp8PixelOffset = 1078;
// Bytes in front of the pixels of a 24-bit file.
inline constexpr int32_t Bmp24PixelOffset = 54;

// Bytes of one stored row: the row's pixel bytes rounded up to a multiple of 4.
constexpr int64_t BmpRowStride(int64_t width, int32_t bitsPerPixel) { return (width * bitsPerPixel / 8 + 3) / 4 * 4; }

// The 1078 bytes in front of the pixels of an 8-bit file of `width` x `height` pixels (a
// positive height: bottom-up rows) whose pixel data are `imageSize` bytes: file size 1078 +
// imageSize, resolutions 0, 256 colours used, the colour table as blue, green, red, 0.
std::array<uint8_t, Bmp8PixelOffset> Bmp8Header(int32_t width, int32_t height, int32_t imageSize,
                                                const PaletteTable& colors);

// Writes the surface (pixels and colour table) as an 8-bit file; its memory rows are already
// in file order. Returns the I/O result (0 on success). The program writes its dummy bitmaps
// row by row (plot/DummyBitmaps); the tests write their 8-bit fixtures with this.
int WriteBmp8(const std::string& path, const PaletteSurface& surface);

// Writes a 24-bit file of `width` x `height` pixels given row by row from the top. Returns the
// I/O result (0 on success); a pixel count other than width x height writes nothing and gives
// IoSystemErrorBase + EINVAL.
int WriteBmp24(const std::string& path, int32_t width, int32_t height, std::span<const Color> pixels);

// Reads an uncompressed 8-bit file (rows bottom-up or top-down, any colour count up to 256)
// into `surface`: its size, pixels (memory row 0 the bottom row) and colour table (entries
// beyond the file's colours black). False, with the surface unchanged, for a missing,
// truncated or other kind of file.
bool ReadBmp8(const std::string& path, PaletteSurface& surface);

}  // namespace platform
