/*
 * Writes uncompressed bitmap files from a palette surface or an array of colours, and loads 8-bit
 * ones back. Both writers build their header bytes in memory and pass them with a row callback to
 * WriteBmpFile, which streams one row at a time into an AtomicFileWriter. ReadBmp8 validates
 * headers and sizes first, then reads the colour table and the pixels, turning either row order
 * into bottom-up memory rows.
 */
#include "platform/BmpFile.h"

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/IoResult.h"

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "bitmap headers are written byte for byte");

// Packing keeps FileSize at byte 2; with normal alignment two filler bytes would follow Type and
// the record could not be copied straight to or from the file.
struct [[gnu::packed]] BmpFileHeaderRecord {
  uint16_t Type;         // "BM"
  uint32_t FileSize;
  uint16_t Reserved1;
  uint16_t Reserved2;
  uint32_t PixelOffset;
};
static_assert(sizeof(BmpFileHeaderRecord) == 14);
static_assert(offsetof(BmpFileHeaderRecord, PixelOffset) == 10);

struct [[gnu::packed]] BmpInfoHeaderRecord {
  uint32_t HeaderSize;
  int32_t Width;
  int32_t Height;  // positive: rows bottom-up
  uint16_t Planes;
  uint16_t BitsPerPixel;
  uint32_t Compression;  // 0: none
  uint32_t ImageSize;
  int32_t XPixelsPerMeter;
  int32_t YPixelsPerMeter;
  uint32_t ColorsUsed;
  uint32_t ColorsImportant;
};
static_assert(sizeof(BmpInfoHeaderRecord) == 40);
static_assert(offsetof(BmpInfoHeaderRecord, ImageSize) == 34 - sizeof(BmpFileHeaderRecord));
static_assert(offsetof(BmpInfoHeaderRecord, ColorsUsed) == 46 - sizeof(BmpFileHeaderRecord));

constexpr uint16_t kBitmapSignature = 0x4D42;  // "BM"
constexpr int kBmpHeadersSize = sizeof(BmpFileHeaderRecord) + sizeof(BmpInfoHeaderRecord);
static_assert(kBmpHeadersSize == Bmp24PixelOffset);
static_assert(kBmpHeadersSize + 4 * kPaletteSize == Bmp8PixelOffset);

template <size_t N>
void PutBmpHeaders(std::array<uint8_t, N>& bytes, const BmpFileHeaderRecord& file, const BmpInfoHeaderRecord& info) {
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
}

BmpInfoHeaderRecord BmpInfoHeaderFor(int32_t width, int32_t height, uint16_t bitsPerPixel, uint32_t imageSize,
                            uint32_t colorsUsed) {
  return {sizeof(BmpInfoHeaderRecord), width, height, 1, bitsPerPixel, 0, imageSize, 0, 0, colorsUsed, 0};
}

// Writes `header` and then `rowCount` rows produced by `row(i, buffer)` (file order).
template <class RowWriter>
int WriteBmpFile(const std::string& path, std::span<const uint8_t> header, int64_t rowCount, int64_t stride,
                    RowWriter row) {
  AtomicFileWriter out;
  if (!out.Begin(path)) return out.IoResult();
  BinaryFile& file = out.File().Bytes();
  // Needs no check of its own: a failed write leaves its error pending, so the first row's Write
  // returns false and ends the loop.
  file.Write(header.data(), header.size());
  // One buffer serves all rows and starts as zeros, so bytes the callback leaves alone become zero
  // padding: a 24-bit row 3 pixels wide fills 9 of 12 bytes.
  std::vector<uint8_t> buffer(static_cast<size_t>(stride), 0);
  for (int64_t i = 0; i < rowCount; ++i) {
    row(i, buffer.data());
    if (!file.Write(buffer.data(), buffer.size())) break;
  }
  out.Commit();
  return out.IoResult();
}

}  // namespace

std::array<uint8_t, Bmp8PixelOffset> Bmp8Header(int32_t width, int32_t height, int32_t imageSize,
                                                const PaletteTable& colors) {
  std::array<uint8_t, Bmp8PixelOffset> bytes{};
  const BmpFileHeaderRecord file{kBitmapSignature, static_cast<uint32_t>(Bmp8PixelOffset + imageSize), 0, 0,
                              Bmp8PixelOffset};
  PutBmpHeaders(bytes, file, BmpInfoHeaderFor(width, height, 8, static_cast<uint32_t>(imageSize), kPaletteSize));
  for (size_t i = 0; i < colors.size(); ++i) {
    // Entry i starts at byte 54 + 4 * i, so entry 255 ends exactly at the last byte, 1077.
    uint8_t* quad = bytes.data() + kBmpHeadersSize + 4 * i;
    quad[0] = colors[i].blue;
    quad[1] = colors[i].green;
    quad[2] = colors[i].red;
    quad[3] = 0;
  }
  return bytes;
}

int WriteBmp8(const std::string& path, const PaletteSurface& surface) {
  const auto imageSize = static_cast<int32_t>(surface.Size());
  const auto header = Bmp8Header(surface.Width(), surface.Height(), imageSize, surface.Palette());
  const int64_t stride = surface.RowStride();
  // Whole memory rows are copied, padding included, so the surface's RowStride must equal the
  // file's rounded row size, and Size() must be RowStride times Height.
  return WriteBmpFile(path, header, surface.Height(), stride, [&](int64_t row, uint8_t* buffer) {
    std::memcpy(buffer, surface.Bits() + row * stride, static_cast<size_t>(stride));
  });
}

int WriteBmp24(const std::string& path, int32_t width, int32_t height, std::span<const Color> pixels) {
  // Negative sizes are refused before the casts, which would turn them into huge counts. Zero
  // sizes with no pixels pass and give a file of headers alone.
  if (width < 0 || height < 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return IoSystemErrorBase + EINVAL;
  }
  const int64_t stride = BmpRowStride(width, 24);
  const int64_t imageSize = stride * height;
  std::array<uint8_t, Bmp24PixelOffset> header{};
  const BmpFileHeaderRecord file{kBitmapSignature, static_cast<uint32_t>(Bmp24PixelOffset + imageSize), 0, 0,
                              Bmp24PixelOffset};
  PutBmpHeaders(header, file, BmpInfoHeaderFor(width, height, 24, static_cast<uint32_t>(imageSize), 0));
  return WriteBmpFile(path, header, height, stride, [&](int64_t row, uint8_t* buffer) {
    // File row 0 is the bottom row of the picture.
    const Color* source = pixels.data() + static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width);
    for (int32_t x = 0; x < width; ++x) {
      buffer[3 * x] = static_cast<uint8_t>(BlueOf(source[x]));
      buffer[3 * x + 1] = static_cast<uint8_t>(GreenOf(source[x]));
      buffer[3 * x + 2] = static_cast<uint8_t>(RedOf(source[x]));
    }
  });
}

bool ReadBmp8(const std::string& path, PaletteSurface& surface) {
  BinaryFile file;
  if (!file.Open(path, OpenMode::ReadOnly)) return false;
  BmpFileHeaderRecord fileHeader{};
  BmpInfoHeaderRecord info{};
  if (!file.Read(&fileHeader, sizeof fileHeader) || !file.Read(&info, sizeof info)) return false;
  // A longer info header is accepted, since tableStart skips its extra bytes. INT32_MIN is refused
  // because its negation below would overflow, and the limit on ColorsUsed bounds the loop that
  // fills the palette.
  if (fileHeader.Type != kBitmapSignature || info.HeaderSize < sizeof info || info.BitsPerPixel != 8 ||
      info.Compression != 0 || info.Planes != 1 || info.Width <= 0 || info.Height == 0 ||
      info.Height == INT32_MIN || info.ColorsUsed > kPaletteSize) {
    return false;
  }
  const int32_t width = info.Width;
  const int32_t height = info.Height > 0 ? info.Height : -info.Height;
  const bool bottomUp = info.Height > 0;
  const uint32_t colorCount = info.ColorsUsed == 0 ? kPaletteSize : info.ColorsUsed;
  const int64_t stride = BmpRowStride(width, 8);
  const int64_t tableStart = sizeof fileHeader + int64_t{info.HeaderSize};
  // The whole pixel area must be in the file before anything is allocated for it.
  const int64_t fileSize = file.Size();
  // The sums are made in 64 bits so that large header values cannot wrap around. For 5 x 3 pixels
  // at offset 1078 the stride is 8 and the file needs at least 1102 bytes.
  if (fileSize < 0 || tableStart + 4 * int64_t{colorCount} > fileSize ||
      int64_t{fileHeader.PixelOffset} + stride * height > fileSize) {
    return false;
  }

  PaletteTable colors{};
  std::vector<uint8_t> quads(4 * colorCount);
  if (!file.Seek(tableStart) || !file.Read(quads.data(), quads.size())) return false;
  for (uint32_t i = 0; i < colorCount; ++i) colors[i] = {quads[4 * i + 2], quads[4 * i + 1], quads[4 * i], 0};

  PaletteSurface loaded(width, height);
  std::vector<uint8_t> row(static_cast<size_t>(stride));
  if (!file.Seek(fileHeader.PixelOffset)) return false;
  for (int32_t fileRow = 0; fileRow < height; ++fileRow) {
    // The padding is read along so that the next read starts at the next row, but just width bytes
    // are copied: of 8 bytes for a width of 5, the last 3 are dropped.
    if (!file.Read(row.data(), row.size())) return false;
    // Memory row 0 is the bottom row, so in a top-down file of height 3 file row 0 goes to memory
    // row 2.
    const int32_t memoryRow = bottomUp ? fileRow : height - 1 - fileRow;
    std::memcpy(loaded.Bits() + static_cast<size_t>(memoryRow) * static_cast<size_t>(loaded.RowStride()), row.data(),
                static_cast<size_t>(width));
  }
  loaded.SetPalette(colors);
  // The caller's surface is first touched here, after the last read has succeeded.
  surface = std::move(loaded);
  return true;
}

}  // namespace platform
