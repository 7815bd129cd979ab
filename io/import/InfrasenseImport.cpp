/*
 * Turns INFRASENSE records into traces in the shared buffers, one record per ReadTrace, with both
 * channels decoded from the same three-byte groups. OpenInput has to run first: it takes the start
 * count, the counts per unit and both time ranges from the header record and resets the line
 * state. ReadTrace then uses the distance count of each record to find the start of the line and
 * to flag traces to skip. UseChannelHeader switches the shared file header to the time range of
 * one channel.
 */
#include "io/import/InfrasenseImport.h"

#include <array>
#include <cstring>
#include <string>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/numeric/BitRoutines.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kRecordBytes = 768;
constexpr int32_t kSamples = 254;
// The distance count follows the groups at byte 762; the last two bytes of a record are not used.
constexpr int32_t kGroupBytes = 3 * kSamples;
constexpr size_t kStartCountByte = 105;
constexpr size_t kCountsPerUnitByte = 109;
constexpr size_t kTimeRangeTextBytes = 6;
constexpr std::array<size_t, 2> kTimeRangeByte = {126, 168};

// The time range written as text at `offset` of the header.
float TimeRangeText(const uint8_t* header, size_t offset) {
  std::string text(reinterpret_cast<const char*>(header + offset), kTimeRangeTextBytes);
  std::string digits;
  for (const char c : text) {
    // Blanks and NULs are dropped wherever they stand, so padding on either side of the number
    // does not matter.
    if (c != ' ' && c != '\0') digits += c;
  }
  return static_cast<float>(PointNumberOrZero(digits));
}

class InfrasenseReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    if (!input_.Open(path)) return false;
    std::array<uint8_t, kRecordBytes> header{};
    if (!input_.Read(header.data(), kRecordBytes)) {
      platform::ShowError("the INFRASENSE header of " + path + " is cut off - the file is not converted");
      return false;
    }
    std::memcpy(&startCount_, header.data() + kStartCountByte, sizeof startCount_);
    std::memcpy(&countsPerUnit_, header.data() + kCountsPerUnitByte, sizeof countsPerUnit_);
    for (size_t k = 0; k < timeRanges_.size(); ++k) timeRanges_[k] = TimeRangeText(header.data(), kTimeRangeByte[k]);
    h.NumberOfSamples = kSamples;
    h.TimeRange = timeRanges_[0];
    h.TimeIncrement = h.TimeRange / kSamples;
    frame.InputSampleCount = kSamples;
    // For this format the swap-bytes setting asks for the second channel; it does not change the
    // byte order.
    frame.ChannelCount = ImportSettings.SwapBytes ? 2 : 1;  // "read 2.channel"
    // Each channel's profile gets its own time range.
    frame.ChannelSampleCounts.assign(static_cast<size_t>(frame.ChannelCount), kSamples);
    blankTrace_ = false;
    lineStarted_ = false;
    lineStart_ = lineEnd_ = 0;
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    std::array<uint8_t, kRecordBytes> record{};
    if (!input_.Read(record.data(), kRecordBytes)) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      return false;
    }
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    // The flag still describes the previous record here, so the trace after a blank one gets the
    // marker. This has to come before the flag is set anew.
    if (blankTrace_) trace.Marker = 1;
    frame.SkipTrace = false;
    blankTrace_ = true;
    for (int32_t i = 1; i <= kSamples; ++i) {
      const uint8_t* group = record.data() + 3 * (i - 1);
      float& first = shell::Traces.TraceBuffer[static_cast<size_t>(i)];
      DecodeInfrasenseGroup(group[0], group[1], group[2], first, frame.TraceBuffer2[static_cast<size_t>(i)]);
      // Samples 1 and 2 are left out of the blank test, and so is channel 2: a record with values
      // only there and a count of 0 is still blank.
      if (i > 2 && first != 0) blankTrace_ = false;
    }
    int32_t count = 0;
    std::memcpy(&count, record.data() + kGroupBytes, sizeof count);
    if (count != 0) blankTrace_ = false;
    // With 0 counts per unit the distance is left as it was. 500 counts at 100 per unit give 5.
    if (countsPerUnit_ != 0) trace.Distance = static_cast<double>(count) / countsPerUnit_;

    const bool readCoordinates = ImportSettings.ReadCoordinates;
    // The line starts at the first trace with data whose count equals the start count exactly.
    // Earlier traces are skipped only when coordinates are read.
    if (count == startCount_ && !lineStarted_ && !blankTrace_) {
      lineStarted_ = true;
      lineStart_ = trace.Distance;
    } else if (lineStarted_) {
      lineEnd_ = trace.Distance;
    } else if (readCoordinates) {
      frame.SkipTrace = true;  // before the start of the line
    } else {
      lineEnd_ = trace.Distance;
    }
    if (blankTrace_ && readCoordinates) frame.SkipTrace = true;
    if (readCoordinates) {
      // Set again at each trace with the ends known so far, so the last trace read decides the end
      // of the axis.
      SetRadarProfileAxis(lineStart_, lineEnd_);
      shell::FileHeader.TraceIncrement = 0;
    }
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

  void UseChannelHeader(int32_t k) override {
    // k counts from 0; another channel number leaves the header unchanged.
    if (k < 0 || k >= static_cast<int32_t>(timeRanges_.size())) return;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.TimeRange = timeRanges_[static_cast<size_t>(k)];
    h.TimeIncrement = h.TimeRange / kSamples;
  }

 private:
  RadarTraceInput input_;
  int32_t startCount_ = 0;     // C0: the count at the start of the line
  float countsPerUnit_ = 0;    // D: counts per distance unit
  std::array<float, 2> timeRanges_{};
  bool blankTrace_ = false;    // the last trace held no data
  bool lineStarted_ = false;
  double lineStart_ = 0, lineEnd_ = 0;
};

}  // namespace

void DecodeInfrasenseGroup(uint8_t b1, uint8_t b2, uint8_t b3, float& first, float& second) {
  const int32_t nibble = shell::LowNibble(b2);
  // Nibbles 8 to 15 stand for -8 to -1. With b1 = 16 and a low nibble of 15 the sample is -256 +
  // 16 = -240.
  const int32_t high = nibble >= 8 ? nibble - 16 : nibble;
  first = static_cast<float>(high * 256 + b1);
  // The 12 bits fill the top of a 16-bit word, so the cast gives the sign and channel 2 values are
  // multiples of 16: b3 = 1 and a high nibble of 2 give 256 + 32 = 288.
  const auto word = static_cast<uint16_t>(b3 << 8 | shell::HighNibble(b2) * 16);
  second = static_cast<float>(static_cast<int16_t>(word));
}

std::unique_ptr<ImportFormatReader> MakeInfrasenseReader() { return std::make_unique<InfrasenseReader>(); }

}  // namespace io
