/*
 * Converts two-channel UWB-MEODAT recordings, whose records each name their own sample count and
 * channel. OpenInput reads the first record header to fix the trace length for the whole file,
 * then opens the file afresh so that ReadTrace meets that record again. ReadTrace holds each later
 * record against that length, scales its samples into the shared trace buffer and reports the
 * channel through the frame.
 */
#include "io/import/UwbMeodatImport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kRecordHeaderBytes = 36;
constexpr size_t kSampleCountByte = 8;
constexpr size_t kChannelByte = 13;
constexpr int32_t kChannels = 2;
constexpr float kTimeIncrement = 0.1F;

// The count is copied out bytewise because it lies inside a byte array, where a direct 16-bit
// access would not be valid.
uint16_t RecordSampleCount(const std::array<uint8_t, kRecordHeaderBytes>& header) {
  uint16_t count = 0;
  std::memcpy(&count, header.data() + kSampleCountByte, sizeof count);
  return count;
}

class UwbMeodatReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    frame.ChannelCount = kChannels;
    if (!input_.Open(path)) return false;
    std::array<uint8_t, kRecordHeaderBytes> header{};
    if (!input_.Read(header.data(), kRecordHeaderBytes)) {
      platform::ShowError("the first UWB-MEODAT record of " + path + " is cut off - the file is not converted");
      return false;
    }
    samples_ = RecordSampleCount(header);
    // Checks the count against the bytes left behind the header: 512 samples need 2048 more bytes.
    // The product is formed in 64 bits.
    if (samples_ > 0 && 4 * static_cast<int64_t>(samples_) > input_.Size() - input_.Position()) {
      platform::ShowError("the first UWB-MEODAT record of " + path + " gives " + std::to_string(samples_) +
                          " samples, more than the file holds - the file is not converted");
      return false;
    }
    // The header read has moved the position by 36 bytes; reopening puts it back to the first
    // record.
    input_.Close();
    if (!input_.Open(path)) return false;
    // Only the kept length is limited. samples_ holds the full count, which ReadTrace needs to
    // find the next record.
    h.NumberOfSamples = static_cast<uint16_t>(std::min(samples_, MaxRadarHeaderSamples));
    h.TimeIncrement = kTimeIncrement;
    h.TimeRange = kTimeIncrement * static_cast<float>(h.NumberOfSamples);
    frame.InputSampleCount = samples_;
    // Whole scans of both channels the file holds.
    const int64_t scanBytes = kChannels * (kRecordHeaderBytes + 4 * static_cast<int64_t>(samples_));
    // With 512 samples a scan takes 2 * (36 + 2048) = 4168 bytes, so a file of 10000 bytes counts
    // as 2 scans. The limit is applied before the cast to keep the value within 32 bits.
    frame.TracesFromFileSize =
        static_cast<int32_t>(std::min<int64_t>(input_.Size() / scanBytes, std::numeric_limits<int32_t>::max()));
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    std::array<uint8_t, kRecordHeaderBytes> header{};
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    const bool whole = input_.Read(header.data(), kRecordHeaderBytes);
    // Tested only on a complete header; an incomplete one goes on to the cut-off report below.
    if (whole && RecordSampleCount(header) != samples_) {
      // The profiles hold traces of one length: a record of another is damage.
      platform::ShowError("UWB-MEODAT record " + std::to_string(frame.FileTraceCounter) + " of " + input_.Path() +
                          " holds " + std::to_string(RecordSampleCount(header)) + " samples where the first holds " +
                          std::to_string(samples_) + " - the records before it are converted");
      return false;
    }
    const uint8_t* samples = whole ? input_.ReadSamples(samples_, kept, 4) : nullptr;
    if (!samples) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      return false;
    }
    const float scaling = shell::FileHeader.InputScaling;
    for (int32_t i = 0; i < kept; ++i) {
      float value = 0;
      std::memcpy(&value, samples + 4 * i, sizeof value);
      // The trace buffer is filled from index 1, so input sample 0 goes to element 1.
      shell::Traces.TraceBuffer[static_cast<size_t>(i) + 1] = value * scaling;
    }
    // Channels count from 1 in the file and from 0 in the frame.
    frame.ChannelIndex = header[kChannelByte] - 1;
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  RadarTraceInput input_;
  int32_t samples_ = 0;  // samples per record, by the first record
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeUwbMeodatReader() { return std::make_unique<UwbMeodatReader>(); }

}  // namespace io
