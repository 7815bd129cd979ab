#include "io/import/RadanImport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "io/import/RadanCompanions.h"
#include "io/import/RadanHeader.h"
#include "io/import/RadanTraceMarks.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/WholeFileScans.h"

namespace io {

namespace {

// Single-channel 32-bit files whose header gives a data offset below 1024 keep their scans here.
constexpr int64_t kForced32BitDataStart = 131072;

// Stored sample i (0-based) of a trace of `bits` bits: a signed 32-bit value, an unsigned word
// or an unsigned byte.
int32_t StoredRadanSample(const uint8_t* bytes, int32_t bits, int32_t i) {
  if (bits == 32) {
    int32_t value = 0;
    std::memcpy(&value, bytes + 4 * i, sizeof value);
    return value;
  }
  if (bits == 16) {
    uint16_t value = 0;
    std::memcpy(&value, bytes + 2 * i, sizeof value);
    return value;
  }
  return bytes[i];
}

// The sample value of a stored one: 32 bits scaled, words less 32768, bytes less 128 times 16
// and scaled.
float RadanSampleValue(int32_t bits, int32_t stored) {
  const float scaling = shell::FileHeader.InputScaling;
  if (bits == 32) return static_cast<float>(stored) * scaling;
  if (bits == 16) return static_cast<float>(stored - 32768);
  return static_cast<float>((stored - 128) * 16) * scaling;
}

// The `count` samples of a trace into `buffer`, one loop per width.
void ConvertRadanSamples(const uint8_t* bytes, int32_t bits, int32_t count, float* buffer) {
  const float scaling = shell::FileHeader.InputScaling;
  if (bits == 32) {
    for (int32_t i = 0; i < count; ++i) {
      int32_t value = 0;
      std::memcpy(&value, bytes + 4 * i, sizeof value);
      buffer[i] = static_cast<float>(value) * scaling;
    }
  } else if (bits == 16) {
    for (int32_t i = 0; i < count; ++i) {
      uint16_t value = 0;
      std::memcpy(&value, bytes + 2 * i, sizeof value);
      buffer[i] = static_cast<float>(static_cast<int32_t>(value) - 32768);
    }
  } else {
    for (int32_t i = 0; i < count; ++i) buffer[i] = static_cast<float>((static_cast<int32_t>(bytes[i]) - 128) * 16) * scaling;
  }
}

class RadanReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    const std::string base = PathWithExtension(path, "");
    dzxScans_.clear();
    if (RadarImportOptions.UseDzxMarkers) {
      for (const RadanDzxMarker& marker : ReadRadanDzxFile(base, ImportSettings.ReadCoordinates)) {
        dzxScans_.push_back(marker.Trace);
      }
      std::sort(dzxScans_.begin(), dzxScans_.end());
    }
    tmf_ = ReadRadanTmfFile(base, ImportConversion.ReadTraceHeader);
    frame.ReportLines.insert(frame.ReportLines.end(), tmf_.ReportLines.begin(), tmf_.ReportLines.end());

    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    int64_t dataStart = 0;
    if (!ReadChannelHeaders(in, path, frame, dataStart)) return false;
    frame.InputSampleCount = shell::FileHeader.NumberOfSamples;
    channels_ = frame.ChannelCount;
    traceIndex_ = 0;
    marks_ = {};
    savedMarker_ = 0;
    if (!input_.Open(path, dataStart)) return false;
    CountScansOfFile(frame, dataStart);
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    const int32_t n = ++traceIndex_;
    const int32_t channels = frame.ChannelCount;
    const int32_t channel = (n - 1) % channels + 1;
    const int32_t bits = bits_[static_cast<size_t>(channel)];
    const int32_t samples = samples_[static_cast<size_t>(channel)];
    const uint8_t* bytes = input_.ReadSamples(samples, samples, bits / 8);
    if (!bytes) {
      ReportCutOffTrace(input_.Path(), n);
      return false;
    }
    uint16_t marker = ConvertSamples(bytes, bits, samples, n, (n % channels) == 0);
    if (dzxScans_.empty()) {
      if (channel == 1) savedMarker_ = marker;
      marker = savedMarker_;
    }
    shell::Traces.TraceHeader.Marker = marker;
    SetTmfValues(n, channels, frame);
    if (n == 1 && RadarImportOptions.SingleHeader && channels > 1 &&
        shell::DetectNoisyTrace(std::span<const float>(shell::Traces.TraceBuffer), samples)) {
      platform::ShowWarning("strange values for first trace of first channel - please check if single header is correct");
    }
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

  void UseChannelHeader(int32_t k) override {
    if (k >= 0 && k < channels_) ApplyRadanHeaderValues(headers_[static_cast<size_t>(k + 1)]);
  }

 private:
  // The header of every channel; `dataStart` gets the position of the first scan.
  bool ReadChannelHeaders(std::ifstream& in, const std::string& path, ImportFrame& frame, int64_t& dataStart) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    RadanChannelHeader first;
    if (!ReadRadanHeader(in, true, path, first)) return false;
    if (first.Bits == 32) {
      h.DataFormat = 3;
      if (h.InputScaling >= 1) h.InputScaling = 0.01F;
    } else if (h.InputScaling <= 0.02F) {
      h.InputScaling = 1;
    }
    h.PlotScale = first.Bits == 8 ? 1.0F : 0.0625F;
    frame.ChannelCount = first.Channels;
    bits_.fill(first.Bits);
    samples_.fill(first.Samples);
    headers_[1] = CaptureRadanHeaderValues();
    dataStart = first.End;
    for (int32_t k = 2; k <= frame.ChannelCount; ++k) {
      RadanChannelHeader further;
      if (!ReadRadanHeader(in, false, path, further)) return false;
      const auto at = static_cast<size_t>(k);
      if (!RadarImportOptions.SingleHeader) bits_[at] = further.Bits, samples_[at] = further.Samples;
      headers_[at] = CaptureRadanHeaderValues();
      dataStart = further.End;
    }
    frame.ChannelSampleCounts.assign(samples_.begin() + 1, samples_.begin() + 1 + frame.ChannelCount);
    if (first.Bits == 32 && first.ForcedDataOffset) dataStart = kForced32BitDataStart;
    return true;
  }

  // The whole scans after the headers, for a trace increment still to be derived from the line.
  void CountScansOfFile(ImportFrame& frame, int64_t dataStart) const {
    frame.TracesFromFileSize = 0;
    if (!ImportRun.DeriveTraceIncrement) return;
    const int64_t scanBytes = BytesBeforeChannel(frame.ChannelCount + 1);
    if (scanBytes < 1) return;
    const int64_t scans = std::max<int64_t>(input_.Size() - dataStart, 0) / scanBytes;
    frame.TracesFromFileSize = static_cast<int32_t>(std::min<int64_t>(scans, std::numeric_limits<int32_t>::max()));
  }

  // Bytes of the traces of channels 1 .. c - 1 in a scan.
  int64_t BytesBeforeChannel(int32_t c) const {
    int64_t bytes = 0;
    for (size_t k = 1; k < static_cast<size_t>(c); ++k) bytes += static_cast<int64_t>(samples_[k]) * (bits_[k] / 8);
    return bytes;
  }

  // The samples of trace n into the trace buffer; returns the trace's marker code.
  uint16_t ConvertSamples(const uint8_t* bytes, int32_t bits, int32_t samples, int32_t n, bool scanEnds) {
    float* buffer = &shell::Traces.TraceBuffer[1];
    const int32_t word = samples >= 2 ? StoredRadanSample(bytes, bits, 1) : 0;
    if (n == 1 && ImportConversion.ReadMarkerEvent) ChooseRadanThresholds(bits, word);

    uint16_t marker = 0;
    int32_t drawSign = 0;
    if (bits == 32) {
      marker = dzxScans_.empty() ? Radan32BitMarker(word, RadarImportOptions.Ignore32BitWheelMarker)
                                 : (std::binary_search(dzxScans_.begin(), dzxScans_.end(), ScanOf(n)) ? 2 : 0);
    } else {
      marker = RadanMarker(bits, word, marks_, scanEnds, drawSign);
      if (shell::FileHeader.FormatMarkerMode == 1) drawSign = 0;
    }
    ConvertRadanSamples(bytes, bits, samples, buffer);
    if (drawSign != 0) {
      // The mark is drawn into the stored values of the first tenth of the trace.
      std::vector<int32_t>& marked = stored_;
      marked.resize(static_cast<size_t>(samples / 10));
      for (size_t i = 0; i < marked.size(); ++i) marked[i] = StoredRadanSample(bytes, bits, static_cast<int32_t>(i));
      DrawRadanMark(bits, drawSign, samples, marked.data());
      for (size_t i = 0; i < marked.size(); ++i) buffer[i] = RadanSampleValue(bits, marked[i]);
    }
    // The first sample and the mark word are no data.
    const float replacement = bits == 32 && samples >= 3 ? buffer[2] : 0.0F;
    for (int32_t i = 0; i < std::min(samples, 2); ++i) buffer[i] = replacement;
    return marker;
  }

  // The 1-based scan of input trace n.
  int32_t ScanOf(int32_t n) const { return (n - 1) / channels_ + 1; }

  // Positions and times of the .TMF file for the trace.
  void SetTmfValues(int32_t n, int32_t channels, ImportFrame& frame) {
    if (!tmf_.Read) return;
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    const int32_t scan = (n - 1) / channels;
    const bool entryTimes = ImportConversion.ReadTraceHeader;
    if (!entryTimes || tmf_.EntryCount < 2) {
      // The last scan starts where the file holds no more than its channels after the first.
      const int64_t lastScanStart = input_.Size() - (BytesBeforeChannel(channels + 1) - BytesBeforeChannel(2));
      if (scan == 0) {
        trace.RecX = tmf_.StartLatitude, trace.RecY = tmf_.StartLongitude, trace.RecZ = tmf_.StartHeight;
        trace.TimeCollect = tmf_.StartTime;
      } else if (input_.Position() >= lastScanStart) {
        std::string line = CompleteTmfEndTimeFromScans(tmf_, n, shell::FileHeader.ScansPerSecond);
        if (!line.empty()) frame.ReportLines.push_back(std::move(line));
        trace.RecX = tmf_.EndLatitude, trace.RecY = tmf_.EndLongitude, trace.RecZ = tmf_.EndHeight;
        trace.TimeCollect = tmf_.EndTime;
      }
    }
    if (entryTimes) {
      const auto entry = tmf_.TickOfScan.find(scan);
      if (entry != tmf_.TickOfScan.end()) trace.TimeCollect = tmf_.StartTime + (static_cast<double>(entry->second) - tmf_.StartTick) * 0.001;
    }
  }

  RadarTraceInput input_;
  std::array<int32_t, RadanMaxChannels + 1> bits_{};     // bits per sample of channels 1..32
  std::array<int32_t, RadanMaxChannels + 1> samples_{};  // samples per trace of channels 1..32
  std::array<RadanHeaderValues, RadanMaxChannels + 1> headers_{};  // the header of channels 1..32
  std::vector<int32_t> stored_;                          // the stored samples a mark is drawn into
  std::vector<int32_t> dzxScans_;                        // scans marked in the .DZX file, sorted
  RadanTmfFile tmf_;
  RadanMarkState marks_;
  uint16_t savedMarker_ = 0;  // the marker of the first channel of the current scan
  int32_t traceIndex_ = 0;    // traces read from the current input
  int32_t channels_ = 1;      // channels interleaved in the current input
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeRadanReader() { return std::make_unique<RadanReader>(); }

}  // namespace io
