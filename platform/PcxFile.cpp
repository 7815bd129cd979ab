#include "platform/PcxFile.h"

#include <array>
#include <cerrno>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/IoResult.h"

namespace platform {
namespace {

// Longest run of one code byte; a data byte with the two top bits set must be written as a run.
constexpr int kPcxMaxRun = 63;
constexpr uint8_t kPcxRunFlag = 0xC0;

void PutPcxWord(std::array<uint8_t, PcxHeaderSize>& header, size_t offset, int32_t value) {
  header[offset] = static_cast<uint8_t>(value & 0xFF);
  header[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

std::array<uint8_t, PcxHeaderSize> PcxHeader(int32_t width, int32_t height, int32_t bytesPerLine) {
  std::array<uint8_t, PcxHeaderSize> header{};
  header[0] = 0x0A;  // manufacturer
  header[1] = 5;     // version 3.0 and later
  header[2] = 1;     // run-length encoding
  header[3] = 8;     // bits per pixel and plane
  PutPcxWord(header, 8, width - 1);    // x max (x min and y min stay 0)
  PutPcxWord(header, 10, height - 1);  // y max
  PutPcxWord(header, 12, 96);          // resolution
  PutPcxWord(header, 14, 96);
  header[65] = 3;  // planes
  PutPcxWord(header, 66, bytesPerLine);
  PutPcxWord(header, 68, 1);  // colour
  return header;
}

// Appends the run-length code of `plane` to `code`.
void EncodePcxPlane(std::span<const uint8_t> plane, std::vector<uint8_t>& code) {
  size_t i = 0;
  while (i < plane.size()) {
    const uint8_t value = plane[i];
    size_t run = 1;
    while (i + run < plane.size() && plane[i + run] == value && run < kPcxMaxRun) ++run;
    if (run > 1 || (value & kPcxRunFlag) == kPcxRunFlag) code.push_back(static_cast<uint8_t>(kPcxRunFlag | run));
    code.push_back(value);
    i += run;
  }
}

}  // namespace

int WritePcx24(const std::string& path, int32_t width, int32_t height, std::span<const Color> pixels) {
  if (width < 1 || height < 1 || width > PcxMaxSide || height > PcxMaxSide ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return IoSystemErrorBase + EINVAL;
  }
  const int32_t bytesPerLine = width + (width % 2);
  AtomicFileWriter out;
  if (!out.Begin(path)) return out.IoResult();
  BinaryFile& file = out.File().Bytes();
  const std::array<uint8_t, PcxHeaderSize> header = PcxHeader(width, height, bytesPerLine);
  file.Write(header.data(), header.size());
  std::vector<uint8_t> plane(static_cast<size_t>(bytesPerLine), 0);
  std::vector<uint8_t> code;
  for (int32_t y = 0; y < height; ++y) {
    code.clear();
    const std::span<const Color> row = pixels.subspan(static_cast<size_t>(y) * static_cast<size_t>(width),
                                                      static_cast<size_t>(width));
    for (int (*channel)(Color) : {&RedOf, &GreenOf, &BlueOf}) {
      for (size_t x = 0; x < row.size(); ++x) plane[x] = static_cast<uint8_t>(channel(row[x]));
      EncodePcxPlane(plane, code);
    }
    if (!file.Write(code.data(), code.size())) break;
  }
  out.Commit();
  return out.IoResult();
}

}  // namespace platform
