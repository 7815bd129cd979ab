#include "io/export/RadanExport.h"

#include <array>
#include <cmath>
#include <string>

#include "io/IoState.h"
#include "io/import/OrderedBytes.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// A scan's samples per scan are a 16-bit header field.
constexpr int32_t kLargestSamplesPerScan = 32768;
constexpr uint16_t kRadanTag = 255;
constexpr uint16_t kZeroLevel16Bit = 32768;
constexpr uint16_t kScanStartWord = 0xFFFF;
constexpr uint16_t kUnmarkedWord = 0x7000;
constexpr uint16_t kMarkedWord = 0xE100;
constexpr int32_t kMarked32BitWord = 20000;

// The 32-bit scan value of a sample: its nearest integer, limited to +-1,024,000,000.
int32_t RadanScanValue32(float x) {
  if (std::isnan(x)) return 0;
  if (std::fabs(x) > static_cast<float>(RadanExportLargest32BitSample)) {
    return x < 0 ? -RadanExportLargest32BitSample : RadanExportLargest32BitSample;
  }
  return static_cast<int32_t>(std::nearbyint(x));
}

}  // namespace

RadanExportWriter::RadanExportWriter(bool thirtyTwoBit) : thirtyTwoBit_(thirtyTwoBit) {}

bool RadanExportWriter::WriteHeader(platform::BinaryFile& output) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  samplesPerScan_ = shell::NextPowerOfTwo(h.NumberOfSamples);
  if (samplesPerScan_ > kLargestSamplesPerScan) {
    platform::ShowError("max. number of samples for RADAN-format is 32768 - export not possible for " +
                        ExportRun.OutputFileName);
    return false;
  }
  if (h.TraceIncrement == 0) {
    platform::ShowError("traceincrement = 0 - export not possible for " + ExportRun.OutputFileName);
    return false;
  }
  scan_.assign(static_cast<size_t>(samplesPerScan_) * (thirtyTwoBit_ ? 4 : 2), 0);
  WriteDztHeader(output);
  return true;
}

void RadanExportWriter::WriteDztHeader(platform::BinaryFile& output) const {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  std::array<uint8_t, RadanExportHeaderBytes> header{};
  StoreOrdered<uint16_t>(&header[0], kRadanTag, false);
  StoreOrdered<uint16_t>(&header[2], static_cast<uint16_t>(RadanExportHeaderBytes), false);
  StoreOrdered<uint16_t>(&header[4], static_cast<uint16_t>(samplesPerScan_), false);
  StoreOrdered<uint16_t>(&header[6], static_cast<uint16_t>(thirtyTwoBit_ ? 32 : 16), false);
  StoreOrdered<float>(&header[14], 1.0F / h.TraceIncrement, false);  // scans per metre
  StoreOrdered<float>(&header[22], static_cast<float>(h.StartTime), false);  // position
  StoreOrdered<float>(&header[26], h.TimeIncrement * static_cast<float>(samplesPerScan_), false);  // range
  StoreOrdered<uint16_t>(&header[52], 1, false);  // channels
  output.Write(header.data(), header.size());
}

bool RadanExportWriter::WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) {
  const bool marked = shell::Traces.TraceHeader.Marker != 0;
  uint8_t* bytes = scan_.data();
  if (thirtyTwoBit_) {
    const size_t n = trace.Samples.size();
    for (size_t i = 0; i < static_cast<size_t>(samplesPerScan_); ++i) {
      StoreOrdered<int32_t>(bytes + 4 * i, i < n ? RadanScanValue32(trace.Samples[i]) : 0, false);
    }
    StoreOrdered<int32_t>(bytes, trace.Counter, false);
    StoreOrdered<int32_t>(bytes + 4, marked ? kMarked32BitWord : 0, false);
  } else {
    const size_t n = trace.Samples16.size();
    for (size_t i = 0; i < static_cast<size_t>(samplesPerScan_); ++i) {
      const int32_t value = (i < n ? trace.Samples16[i] : 0) + kZeroLevel16Bit;
      StoreOrdered<uint16_t>(bytes + 2 * i, static_cast<uint16_t>(value), false);
    }
    StoreOrdered<uint16_t>(bytes, kScanStartWord, false);
    StoreOrdered<uint16_t>(bytes + 2, marked ? kMarkedWord : kUnmarkedWord, false);
  }
  output.Write(scan_.data(), scan_.size());
  return true;
}

}  // namespace io
