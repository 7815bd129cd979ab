/*
 * Reads a PulseEkko line from its text header and its trace file into the profile state. OpenInput
 * settles which two files belong together, takes what the .HD file gives and lets the first trace
 * header supply a sample count or time range that is still absent. ReadTrace then reads one trace
 * per call into shell::Traces. Two counts link these steps: frame.InputSampleCount is the number
 * of samples stored per trace, FileHeader.NumberOfSamples the number kept. Both must be settled
 * before the first ReadTrace.
 */
#include "io/import/PulseEkkoImport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include "headers/CommentMarkerCodes.h"
#include "headers/IoState.h"
#include "headers/PulseEkkoHeader.h"
#include "headers/RadarHeaderText.h"
#include "io/import/FixedTraceLayout.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kTraceHeaderBytes = 128;
constexpr int32_t kTraceHeaderWords = 25;
constexpr int32_t kCommentBytes = 28;
// Sample counts a first trace header may give when the .HD file does not.
constexpr int32_t kLargestTraceHeaderSamples = 100000;

// The 25 words of a trace header, 1-based; magnitudes at or below 1e-20 and at or above 1e20
// (and values that are no numbers) count as 0.
struct PulseEkkoTraceHeader {
  std::array<float, kTraceHeaderWords + 1> words{};
  std::string comment;  // without NUL characters
};

PulseEkkoTraceHeader DecodePulseEkkoTraceHeader(const uint8_t* bytes) {
  PulseEkkoTraceHeader header;
  for (int32_t w = 1; w <= kTraceHeaderWords; ++w) {
    float value = 0;
    // Word w lies at byte 4 * (w - 1), so word 3 is at bytes 8 to 11. memcpy takes the value in
    // the machine's byte order and needs no alignment of `bytes`.
    std::memcpy(&value, bytes + 4 * (w - 1), sizeof value);
    const float magnitude = std::fabs(value);
    // A NaN fails both comparisons and so becomes 0 without a test of its own.
    header.words[static_cast<size_t>(w)] = magnitude > 1e-20F && magnitude < 1e20F ? value : 0.0F;
  }
  for (int32_t i = 0; i < kCommentBytes; ++i) {
    const char c = static_cast<char>(bytes[kTraceHeaderBytes - kCommentBytes + i]);
    if (c != '\0') header.comment += c;
  }
  return header;
}

class PulseEkkoReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    std::string dataPath = path;
    std::string headerPath = PathWithExtension(path, ".HD");
    if (UpperExtension(path) == "HD") {
      headerPath = path;
      // Dropping two characters keeps the dot: line.HD becomes line.DT1. A path with another
      // extension is itself taken as the trace file.
      dataPath = path.substr(0, path.size() - 2) + "DT1";
    }
    dataPath = CompanionFilePath(dataPath);
    // Comes before ReadFirstTraceHeader, which takes a sample count or time range from the trace
    // only where this step left 0.
    if (!ReadHeaderFile(headerPath, frame)) return false;
    if (!input_.Open(dataPath)) return false;
    return ReadFirstTraceHeader(dataPath, frame);
  }

  bool ReadTrace(ImportFrame& frame) override {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    // Resets the header part of the record, so that fields not set below do not keep the values of
    // the previous trace.
    static_cast<shell::TTraceHeader&>(trace) = shell::TTraceHeader{};
    trace.Gain = 1;
    std::array<uint8_t, kTraceHeaderBytes> bytes{};
    // For this format the ReadTraceHeader flag selects 16-bit samples; the layout test in
    // ReadFirstTraceHeader depends on the same flag and has to agree with it.
    const bool sixteenBit = ImportConversion.ReadTraceHeader;
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    const uint8_t* samples = nullptr;
    if (input_.Read(bytes.data(), kTraceHeaderBytes)) {
      samples = input_.ReadSamples(frame.InputSampleCount, kept, sixteenBit ? 2 : 4);
    }
    // Null covers both a cut-off trace header and cut-off samples, as `samples` is set only after
    // the header was read.
    if (!samples) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      return false;
    }
    PulseEkkoTraceHeader header = DecodePulseEkkoTraceHeader(bytes.data());
    uint16_t marker = 0;
    if (header.words[25] == 1) GetCommentMarkerCode(header.comment, marker, "", ImportConversion.ConvertedDataFile);
    trace.TraceNumber = frame.TraceCounter;
    trace.NumberOfSamples = kept;
    trace.EnsembleNumber = 1;
    trace.Marker = marker;
    trace.Distance = header.words[2];
    trace.ShotZ = header.words[4];
    trace.RecZ = header.words[4];
    trace.TimeCollect = header.words[24];

    const float scaling = shell::FileHeader.InputScaling;
    float* buffer = &shell::Traces.TraceBuffer[1];
    for (int32_t i = 0; i < kept; ++i) {
      if (sixteenBit) {
        int16_t value = 0;
        std::memcpy(&value, samples + 2 * i, sizeof value);
        buffer[i] = static_cast<float>(value) * scaling;
      } else {
        float value = 0;
        std::memcpy(&value, samples + 4 * i, sizeof value);
        buffer[i] = value * scaling;
      }
    }
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  // The .HD file; without one the user decides whether the values of the trace file suffice.
  static bool ReadHeaderFile(const std::string& headerPath, ImportFrame& frame) {
    const std::optional<std::vector<std::string>> lines = ReadRadarHeaderLines(headerPath);
    if (!lines) {
      if (!platform::AskYesNo("PulseEkko headerfile not found - headervalues may be wrong if continuing import")) {
        return false;
      }
      ImportRun.DeriveTraceIncrement = true;
      // 0 stands for "not given" and makes ReadFirstTraceHeader use word 3 of the first trace.
      frame.InputSampleCount = 0;
      return true;
    }
    const bool unitRead = ReadPulseEkkoHeader(*lines, frame.InputSampleCount, ImportSettings.ReadStartTime,
                                              ImportSettings.ReadCoordinates, ImportConversion.ReadTraceIncrement);
    if (unitRead) {
      frame.ReportLines.push_back("  distance unit " + shell::FileHeader.DistanceDimension.Str() + " taken from " +
                                  headerPath);
    }
    const bool noIncrement = shell::FileHeader.TraceIncrement == 0;
    ImportRun.DeriveTraceIncrement = noIncrement;
    ImportConversion.TraceIncrementMissing = noIncrement;
    return true;
  }

  // The sample count and time range that the .HD file did not give, from the first trace header;
  // false when no count fits the file.
  bool ReadFirstTraceHeader(const std::string& dataPath, ImportFrame& frame) const {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // A stream of its own, so that probing the headers does not move input_, from which ReadTrace
    // takes the traces in order.
    std::ifstream file(dataPath, std::ios::binary);
    // The samples per trace (word 3) of the trace header at `position`, 0 when it gives none.
    const TraceHeaderCount countAt = [&file](int64_t position) -> std::optional<int64_t> {
      std::array<uint8_t, kTraceHeaderBytes> bytes{};
      // A read past the end leaves the stream in a failed state, and without this the next seek
      // and read would fail too.
      file.clear();
      file.seekg(position);
      // No value means that the header could not be read in full; 0 means that it is there but
      // gives no usable count.
      if (!file.read(reinterpret_cast<char*>(bytes.data()), kTraceHeaderBytes)) return std::nullopt;
      const float samples = DecodePulseEkkoTraceHeader(bytes.data()).words[3];
      return samples > 0 && samples < kLargestTraceHeaderSamples ? static_cast<int64_t>(std::nearbyint(samples)) : 0;
    };
    std::array<uint8_t, kTraceHeaderBytes> bytes{};
    // Has to run before countAt moves the stream. After a short read the bytes that were not
    // reached stay 0 and decode to 0.
    file.read(reinterpret_cast<char*>(bytes.data()), kTraceHeaderBytes);
    const PulseEkkoTraceHeader header = DecodePulseEkkoTraceHeader(bytes.data());
    const int64_t firstTraceCount = countAt(0).value_or(0);
    if (frame.InputSampleCount == 0) frame.InputSampleCount = static_cast<int32_t>(firstTraceCount);
    // The .HD file's count, tested against the size of the trace file and its trace headers.
    const FixedTraceLayout layout{0, input_.Size(), kTraceHeaderBytes, ImportConversion.ReadTraceHeader ? 2 : 4};
    const std::optional<int64_t> count =
        TakeTraceCount(dataPath, layout, std::max(frame.InputSampleCount, 0), firstTraceCount, countAt);
    if (!count) return false;
    frame.InputSampleCount = static_cast<int32_t>(*count);
    bool rangeFromTrace = false;
    // Word 7 is tried before word 9, but a word 7 that rounds to the trace counter is taken for a
    // trace number. With trace counter 1, word 7 = 1 and word 9 = 200, the range becomes 200. Once
    // a value is accepted, TimeRange is no longer 0 and the other word is passed over.
    for (const int32_t word : {7, 9}) {
      const float value = header.words[static_cast<size_t>(word)];
      const bool isTraceNumber = word == 7 && std::nearbyint(value) == frame.TraceCounter;
      if (h.TimeRange == 0 && value > 0 && !isTraceNumber) {
        h.TimeRange = value;
        rangeFromTrace = true;
      }
    }
    h.NumberOfSamples = LimitedRadarSampleCount(frame.InputSampleCount);
    // The time range of the .HD file covers the stored samples only.
    const int32_t rangeSamples = rangeFromTrace ? frame.InputSampleCount : h.NumberOfSamples;
    // With 1000 samples stored, 800 kept and a range of 500 from the trace, the increment is 500 /
    // 1000 = 0.5 and the range below shrinks to 0.5 * 800 = 400. A .HD range of 400 gives 400 /
    // 800 = 0.5 and stays 400.
    h.TimeIncrement = rangeSamples < 1 ? 0.0F : h.TimeRange / static_cast<float>(rangeSamples);
    h.TimeRange = h.TimeIncrement * h.NumberOfSamples;
    return true;
  }

  RadarTraceInput input_;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakePulseEkkoReader() { return std::make_unique<PulseEkkoReader>(); }

}  // namespace io
