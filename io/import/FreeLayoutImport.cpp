/*
 * Reads traces of raw samples whose layout comes from the import settings and converts them to
 * single floats in the shared trace buffer. OpenInput fixes the byte order and the size of one
 * stored trace, then skips the file header; each ReadTrace skips a trace header, reads one block
 * and hands it to ConvertFreeLayoutSamples. The reader counts the bytes it has consumed, and AtEnd
 * compares that count with the file size taken at opening. The sample count in the frame must
 * therefore be set before OpenInput.
 */
#include "io/import/FreeLayoutImport.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "headers/IoState.h"
#include "io/import/OrderedBytes.h"
#include "platform/ReadAheadFile.h"
#include "shell/numeric/ByteOrder.h"
#include "shell/numeric/IbmFloat.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

std::array<uint8_t, 4> FourBytes(const uint8_t* bytes) { return {bytes[0], bytes[1], bytes[2], bytes[3]}; }

class FreeLayoutReader final : public ImportFormatReader {
 public:
  explicit FreeLayoutReader(int32_t code) : code_(code) {}

  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    std::error_code error;
    // The error_code overload reports a missing or unreadable file through `error` instead of
    // throwing; the size is used only after that check.
    size_ = static_cast<int64_t>(std::filesystem::file_size(path, error));
    if (error || !input_.Open(path, 0, size_)) return false;
    order_ = {ImportSettings.SwapBytes, ImportRun.IbmFloats};
    position_ = SkipInputBytes(input_, ImportSettings.FreeFileHeaderSize);
    // A negative sample count is taken as 0 before the cast, which would otherwise turn it into a
    // huge size.
    bytes_.resize(static_cast<size_t>(std::max(frame.InputSampleCount, 0)) *
                  static_cast<size_t>(FreeLayoutSampleSize(code_)));
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    position_ += SkipInputBytes(input_, ImportSettings.FreeTraceHeaderSize);
    const size_t read = input_.Read(bytes_.data(), bytes_.size());
    position_ += static_cast<int64_t>(read);
    // A block that is not complete is given up before conversion, so the trace buffer is not
    // filled from a mix of new bytes and those of the preceding trace.
    if (read < bytes_.size()) return false;
    // The smaller count keeps the conversion inside both the bytes read and the samples the header
    // announces. The whole stored trace was consumed above, so the next trace header is still met
    // at its place.
    const int32_t count = std::min<int32_t>(shell::FileHeader.NumberOfSamples, frame.InputSampleCount);
    // Samples are numbered from 1 in the trace buffer.
    ConvertFreeLayoutSamples(code_, order_, bytes_.data(), count, &shell::Traces.TraceBuffer[1]);
    return true;
  }

  bool AtEnd() const override { return position_ >= size_; }
  void CloseInput() override { input_.Close(); }

 private:
  int32_t code_;
  FreeLayoutSampleOrder order_;
  platform::ReadAheadFile input_;
  int64_t size_ = 0;
  int64_t position_ = 0;
  std::vector<uint8_t> bytes_;  // the samples of one trace as stored
};

}  // namespace

int64_t SkipInputBytes(platform::ReadAheadFile& input, int64_t count) {
  // A length outside 1 to 200000 skips nothing and adds 0 to the caller's position.
  if (count < 1 || count > 200000) return 0;
  return static_cast<int64_t>(input.Skip(static_cast<size_t>(count)));
}

bool IsFreeLayoutFormat(int32_t code) {
  return code == FreeFormat8Bit || code == FreeFormat16Bit || code == FreeFormat32Bit ||
         code == FreeFormat32BitFloat || code == FreeFormat64BitFloat;
}

int32_t FreeLayoutSampleSize(int32_t code) {
  switch (code) {
    case FreeFormat8Bit: return 1;
    case FreeFormat16Bit: return 2;
    case FreeFormat64BitFloat: return 8;
    // Covers both 32-bit types, and also a code that is not a free-layout one.
    default: return 4;
  }
}

void ConvertFreeLayoutSamples(int32_t code, FreeLayoutSampleOrder order, const uint8_t* bytes, int32_t count,
                              float* samples) {
  const bool swap = order.swapBytes;
  switch (code) {
    case FreeFormat8Bit:
      // Centres the unsigned byte on zero and widens it: 0 gives -2048, 128 gives 0 and 255 gives
      // 2032.
      for (int32_t i = 0; i < count; ++i) samples[i] = static_cast<float>((static_cast<int32_t>(bytes[i]) - 128) * 16);
      break;
    case FreeFormat16Bit:
      for (int32_t i = 0; i < count; ++i) samples[i] = LoadOrdered<int16_t>(bytes + 2 * i, swap);
      break;
    case FreeFormat32Bit:
      // A float holds integers exactly only up to 16777216; larger values are rounded to the
      // nearest float.
      for (int32_t i = 0; i < count; ++i) samples[i] = static_cast<float>(LoadOrdered<int32_t>(bytes + 4 * i, swap));
      break;
    case FreeFormat32BitFloat:
      if (!swap) {
        for (int32_t i = 0; i < count; ++i) samples[i] = std::bit_cast<float>(LoadOrdered<uint32_t>(bytes + 4 * i, false));
      } else if (order.ibmFloats) {
        for (int32_t i = 0; i < count; ++i) samples[i] = static_cast<float>(shell::IbmToReal(FourBytes(bytes + 4 * i)));
      } else {
        for (int32_t i = 0; i < count; ++i) samples[i] = shell::SwappedBytesToSingleHalf(FourBytes(bytes + 4 * i));
      }
      break;
    case FreeFormat64BitFloat:
      for (int32_t i = 0; i < count; ++i) {
        samples[i] = static_cast<float>(std::bit_cast<double>(LoadOrdered<uint64_t>(bytes + 8 * i, swap)));
      }
      break;
    default:
      // An unknown code leaves the samples as they were.
      break;
  }
}

std::unique_ptr<ImportFormatReader> MakeFreeLayoutReader(int32_t code) {
  return std::make_unique<FreeLayoutReader>(code);
}

}  // namespace io
