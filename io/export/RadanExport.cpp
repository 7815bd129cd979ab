#include "io/export/RadanExport.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>

#include "headers/IoState.h"
#include "io/import/OrderedBytes.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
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

// The speed of light in m/ns, and the velocity in m/ns of the depth axis of a fresh program,
// which stands in where the profile's units give no radar velocity.
constexpr float kLightVelocity = 0.2998F;
constexpr float kDefaultRadarVelocity = 0.1F;
constexpr float kMetresPerFoot = 0.3048F;

// The relative permittivity (c / v)^2 of the velocity v of the profile's depth axis in m/ns: the
// readers of the format take their depth scale from it, dividing by it.
float RadanDielectricConstant() {
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  const float velocity = plot::PlotGlobals.DepthAxisVelocity;
  float metresPerNs = 0;
  if (unit == "m/ns") metresPerNs = velocity;
  if (unit == "ft/ns") metresPerNs = velocity * kMetresPerFoot;
  if (!(metresPerNs > 0)) metresPerNs = kDefaultRadarVelocity;
  const float ratio = kLightVelocity / metresPerNs;
  return ratio * ratio;
}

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
  if (thirtyTwoBit_) {
    scan32_.assign(static_cast<size_t>(samplesPerScan_), 0);
  } else {
    scan16_.assign(static_cast<size_t>(samplesPerScan_), 0);
  }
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
  StoreOrdered<float>(&header[54], RadanDielectricConstant(), false);
  output.Write(header.data(), header.size());
}

// Scans are built in memory in the file's byte order (least significant byte first) and written
// as they lie there.
static_assert(std::endian::native == std::endian::little);

bool RadanExportWriter::WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) {
  const bool marked = shell::Traces.TraceHeader.Marker != 0;
  const size_t m = static_cast<size_t>(samplesPerScan_);
  if (thirtyTwoBit_) {
    int32_t* words = scan32_.data();
    const size_t n = std::min(trace.Samples.size(), m);
    const float* samples = trace.Samples.data();
    for (size_t i = 0; i < n; ++i) words[i] = RadanScanValue32(samples[i]);
    std::fill(words + n, words + m, 0);
    words[0] = trace.Counter;
    words[1] = marked ? kMarked32BitWord : 0;
    output.Write(words, m * sizeof(int32_t));
  } else {
    uint16_t* words = scan16_.data();
    const size_t n = std::min(trace.Samples16.size(), m);
    const int16_t* samples = trace.Samples16.data();
    for (size_t i = 0; i < n; ++i) words[i] = static_cast<uint16_t>(samples[i] + kZeroLevel16Bit);
    std::fill(words + n, words + m, kZeroLevel16Bit);
    words[0] = kScanStartWord;
    words[1] = marked ? kMarkedWord : kUnmarkedWord;
    output.Write(words, m * sizeof(uint16_t));
  }
  return true;
}

}  // namespace io
