/*
 * Converts recorder files made of a text header (.HDR) and 16-bit waveform data (.WVF).
 * ReadYokogawaHeader parses the fixed-width header lines, returning the layout and scales and
 * writing time values and byte order straight into shared state. OpenInput must therefore run it
 * before it looks for the gain or opens the data. ReadTrace then turns each raw sample into a
 * scaled value, until the data or the announced number of traces is used up.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "headers/SeismographHeaders.h"
#include "io/import/RadarTraceInput.h"
#include "io/import/RecorderFields.h"
#include "io/import/RecorderImport.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr size_t kKeyWidth = 18;
constexpr size_t kValueWidth = 15;
constexpr int32_t kScaledTraces = 16;

// Seconds of the header in the time unit of the import.
float SecondsFactor() {
  // For the unit "ns" a header value of 2e-9 becomes 2. A unit not listed here leaves the value in
  // seconds.
  const shell::ShortString& unit = shell::FileHeader.TimeDimension;
  if (unit == "ms") return 1e3F;
  if (unit == "\xB5s") return 1e6F;
  if (unit == "ns") return 1e9F;
  if (unit == "ps") return 1e12F;
  return 1;
}

// Value column j (0-based) of a header line.
std::string_view ValueColumn(std::string_view line, size_t j) {
  // Column 0 starts at character 18 and column 1 at 33. The test is needed because substr throws
  // when the start lies beyond the end of the line.
  const size_t start = kKeyWidth + kValueWidth * j;
  return start < line.size() ? line.substr(start, kValueWidth) : std::string_view();
}

// Fills the target from index 1, so that it can be indexed by trace number. Columns after the
// sixteenth are ignored, and entries without a column keep their value.
void ReadScaleColumns(std::string_view line, int32_t columns, std::array<float, 17>& target) {
  for (int32_t j = 0; j < std::min(columns, kScaledTraces); ++j) {
    target[static_cast<size_t>(j + 1)] = static_cast<float>(LeadingNumber(ValueColumn(line, static_cast<size_t>(j))));
  }
}

class YokogawaReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    ClearRadarHeaderValues(false);
    h.TraceIncrement = 0;
    h.StartTime = 0;
    // Both names are derived from the chosen path, so either file of the pair can be chosen.
    const std::string headerPath = CompanionFilePath(PathWithExtension(path, ".HDR"));
    const std::string dataPath = CompanionFilePath(PathWithExtension(path, ".WVF"));
    std::ifstream text(headerPath, std::ios::binary);
    if (!text) {
      // Without its header a recording cannot be read: its sample count and layout are there.
      platform::ShowError("error during reading headerfile " + headerPath);
      return false;
    }
    header_ = ReadYokogawaHeader(text);
    frame.InputSampleCount = header_.samplesPerTrace;
    h.NumberOfSamples = LimitedRadarSampleCount(header_.samplesPerTrace);
    gain_ = 1;
    // The search relies on the trace total and sample count of header_, so it comes after the
    // header is read.
    if (ImportSettings.ReadFileHeaderValues) gain_ = ExternalGain(dataPath);
    readTraces_ = 0;
    // A negative offset is taken as the start of the file.
    return input_.Open(dataPath, std::max<int64_t>(header_.dataOffset, 0));
  }

  bool ReadTrace(ImportFrame& frame) override {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    // The assignment through the base type resets just the header part of the record; its other
    // members stay as they are.
    static_cast<shell::TTraceHeader&>(trace) = shell::TTraceHeader{};
    trace.Gain = 1;
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    const uint8_t* samples = input_.ReadSamples(frame.InputSampleCount, kept, 2);
    if (!samples) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      frame.Aborted = true;
      return false;
    }
    ++readTraces_;
    // The file ends before the announced number of traces. The trace just read is whole and is
    // still delivered, but the import is marked as aborted.
    if (input_.AtEnd() && readTraces_ < header_.traceTotal) {
      ReportMissingTraces(input_.Path(), readTraces_, header_.traceTotal);
      frame.Aborted = true;
    }
    const bool swap = ImportSettings.SwapBytes;
    const int32_t k = frame.FileTraceCounter;
    // Trace k of the file uses scale column k. Traces after the sixteenth have no column and are
    // only divided by the gain.
    const bool scaled = k >= 1 && k <= kScaledTraces;
    float* buffer = &shell::Traces.TraceBuffer[1];
    for (int32_t i = 0; i < kept; ++i) {
      // The gain comes off before the scale is applied: a raw 2000 with gain 2, resolution 0.5 and
      // offset 1 gives 1000 * 0.5 + 1 = 501.
      float value = static_cast<float>(FieldAt<int16_t>(samples, 2 * i, swap)) / gain_;
      if (scaled) value = value * header_.vResolution[static_cast<size_t>(k)] + header_.vOffset[static_cast<size_t>(k)];
      buffer[i] = value;
    }
    trace.TraceNumber = frame.TraceCounter;
    trace.NumberOfSamples = kept;
    trace.EnsembleNumber = 1;
    return true;
  }

  // The announced total ends the reading even when bytes remain, so text behind the waveforms is
  // not read as samples.
  bool AtEnd() const override { return input_.AtEnd() || readTraces_ >= header_.traceTotal; }
  void CloseInput() override { input_.Close(); }

 private:
  // The recorder's external gain, written after the waveform data behind "EXTGAIN:"; 1 when
  // there is none or it is not above 0.
  float ExternalGain(const std::string& dataPath) const {
    std::ifstream data(dataPath, std::ios::binary);
    // 4 traces of 1000 samples give 8000 bytes, and the search starts there, which spares it a
    // pass through that much sample data. The first cast makes the whole product 64-bit.
    const int64_t dataBytes = static_cast<int64_t>(header_.traceTotal) * header_.samplesPerTrace * 2;
    data.seekg(std::max<int64_t>(dataBytes, 0));
    // The read that follows counts on the stream standing right behind the key.
    if (!data || FindKeyInBinaryFile(data, "EXTGAIN:") == 0) return 1;
    std::string value(12, ' ');
    data.read(value.data(), static_cast<std::streamsize>(value.size()));
    // Near the end of the file fewer than 12 characters may come; the unread rest is cut away.
    value.resize(static_cast<size_t>(data.gcount()));
    const double gain = LeadingNumber(value);
    return gain > 0 ? static_cast<float>(gain) : 1.0F;
  }

  YokogawaHeader header_;
  float gain_ = 1;
  int32_t readTraces_ = 0;
  RadarTraceInput input_;
};

}  // namespace

// Reads up to the line "$Group21" or the end of the text. A key that occurs again overwrites the
// earlier value, and without an "Endian" line the byte order setting stays as it was.
YokogawaHeader ReadYokogawaHeader(std::istream& text) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  YokogawaHeader header;
  // A resolution of 1 leaves the samples of a trace unscaled when the header gives none for it.
  header.vResolution.fill(1);
  std::string line;
  while (std::getline(text, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string key = line.substr(0, kKeyWidth);
    // Padding to the full width lets a line that ends right after its key match the blank-filled
    // names below.
    key.resize(kKeyWidth, ' ');
    const std::string_view value = ValueColumn(line, 0);
    if (key == "$Group21          ") break;
    if (key == "TraceTotalNumber  ") header.traceTotal = LeadingWholeNumber(value);
    if (key == "TraceNumber       ") header.tracesPerGroup = LeadingWholeNumber(value);
    if (key == "DataOffset        ") header.dataOffset = LeadingWholeNumber(value);
    if (key == "BlockSize         ") header.samplesPerTrace = LeadingWholeNumber(value);
    if (key == "HResolution       ") h.TimeIncrement = static_cast<float>(LeadingNumber(value));
    if (key == "HOffset           ") h.StartTime = LeadingNumber(value);
    // The number of columns comes from "TraceNumber", so that line has to stand before the two
    // scale lines.
    if (key == "VResolution       ") ReadScaleColumns(line, header.tracesPerGroup, header.vResolution);
    if (key == "VOffset           ") ReadScaleColumns(line, header.tracesPerGroup, header.vOffset);
    if (key == "Endian            ") {
      // For a blank value the search returns npos, where substr would throw; the limit turns that
      // into an empty text.
      const std::string trimmed = std::string(value.substr(std::min(value.find_first_not_of(' '), value.size())));
      if (trimmed.starts_with("Big")) ImportSettings.SwapBytes = true;
      if (trimmed.starts_with("Little")) ImportSettings.SwapBytes = false;
      // Clears the increment read so far, so an "HResolution" line counts only when it follows
      // this one.
      if (trimmed.starts_with("Big") || trimmed.starts_with("Little")) h.TimeIncrement = 0;
    }
  }
  // Applied once after the loop, so the order of the time lines does not affect the conversion
  // from seconds.
  const float factor = SecondsFactor();
  h.TimeIncrement *= factor;
  h.StartTime *= factor;
  return header;
}

std::unique_ptr<ImportFormatReader> MakeYokogawaReader() { return std::make_unique<YokogawaReader>(); }

}  // namespace io
