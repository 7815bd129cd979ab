/*
 * Reads traces made of a 256-byte header and one or two channels of 480 unsigned 16-bit samples.
 * OpenInput takes the channel count and time axis from the first trace header, then opens the file
 * again so that ReadTrace starts with that same trace. ReadTrace decodes each header anew, puts
 * the first channel in the shared trace buffer and the second in the frame's own buffer.
 */
#include <algorithm>
#include <array>
#include <string>

#include "io/import/RadarTraceInput.h"
#include "io/import/RecorderFields.h"
#include "io/import/RecorderImport.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int64_t kFileHeaderBytes = 128;
constexpr int32_t kTraceHeaderBytes = 256;
constexpr int32_t kSamples = 480;
// One channel takes 2 + 960 = 962 bytes.
constexpr int32_t kChannelBytes = 2 + 2 * kSamples;  // 2 bytes not used, then the samples

// The values of one SES trace header.
struct SesTraceHeader {
  int32_t channels = 1;
  double x = 0, y = 0;
  double startTime = 0;
  float timeIncrement = 0;
};

// A text field of 12 characters as a number (zero bytes dropped).
double TextFieldNumber(const uint8_t* bytes) {
  std::string text;
  for (int32_t i = 0; i < 12; ++i) {
    if (bytes[i] != 0) text += static_cast<char>(bytes[i]);
  }
  return LeadingNumber(text);
}

SesTraceHeader DecodeSesTraceHeader(const uint8_t* bytes) {
  SesTraceHeader header;
  header.x = TextFieldNumber(bytes + 92);
  header.y = TextFieldNumber(bytes + 104);
  // Any value other than 2 counts as one channel, so the count is never 0.
  header.channels = bytes[116] == 2 ? 2 : 1;
  const int32_t delay = FieldAt<int32_t>(bytes, 125);
  const int32_t recordLength = FieldAt<int32_t>(bytes, 129);
  uint16_t divisor = FieldAt<uint16_t>(bytes, 238);
  // A zero divisor would make the two divisions below fail to give a finite number; 2 turns the
  // factor 2000 / divisor into 1000.
  if (divisor == 0) divisor = 2;
  header.startTime = 2000.0 * delay / divisor;
  // With a record length of 48 and a divisor of 2 the increment is 2000 * 48 / 2 / 480 = 100.
  header.timeIncrement = static_cast<float>(2000.0 * recordLength / divisor / kSamples);
  return header;
}

// 480 unsigned samples after the 2 unused bytes of a channel, halved.
void TakeChannel(const uint8_t* bytes, shell::SampleArray& target) {
  for (int32_t i = 0; i < kSamples; ++i) {
    // Samples start at element 1 of the target. The shift drops the lowest bit, so 65535 becomes
    // 32767 and 3 becomes 1.
    target[static_cast<size_t>(i + 1)] = static_cast<float>(FieldAt<uint16_t>(bytes, 2 + 2 * i) >> 1);
  }
}

class SesReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    if (!input_.Open(path, kFileHeaderBytes)) return false;
    std::array<uint8_t, kTraceHeaderBytes> bytes{};
    frame.ChannelCount = 1;
    // When not even one trace header can be read, the channel count stays 1 and the start time and
    // increment keep their earlier values.
    if (input_.Read(bytes.data(), kTraceHeaderBytes)) {
      const SesTraceHeader first = DecodeSesTraceHeader(bytes.data());
      frame.ChannelCount = first.channels;
      h.StartTime = first.startTime;
      h.TimeIncrement = first.timeIncrement;
    }
    frame.InputSampleCount = kSamples;
    h.NumberOfSamples = kSamples;
    return input_.Open(path, kFileHeaderBytes);
  }

  bool ReadTrace(ImportFrame& frame) override {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    // The cast assigns only the header base of the record, so members that the record adds itself
    // are not reset here.
    static_cast<shell::TTraceHeader&>(trace) = shell::TTraceHeader{};
    trace.Gain = 1;
    std::array<uint8_t, kTraceHeaderBytes + 2 * kChannelBytes> bytes{};
    bool whole = input_.Read(bytes.data(), kTraceHeaderBytes + kChannelBytes);
    const SesTraceHeader header = DecodeSesTraceHeader(bytes.data());
    // The second channel can be read only after the header has told that it exists; it is placed
    // directly behind the first in the same array.
    if (whole && header.channels == 2) whole = input_.Read(bytes.data() + kTraceHeaderBytes + kChannelBytes, kChannelBytes);
    if (!whole) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      frame.Aborted = true;
      return false;
    }
    TakeChannel(bytes.data() + kTraceHeaderBytes, shell::Traces.TraceBuffer);
    if (header.channels == 2) TakeChannel(bytes.data() + kTraceHeaderBytes + kChannelBytes, frame.TraceBuffer2);
    trace.TraceNumber = frame.TraceCounter;
    trace.NumberOfSamples = kSamples;
    trace.RecX = trace.ShotX = header.x;
    trace.RecY = trace.ShotY = header.y;
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  RadarTraceInput input_;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeSesReader() { return std::make_unique<SesReader>(); }

}  // namespace io
