/*
 * Imports several recorder formats whose traces have one fixed length per file, through a single
 * reader that branches on the format code. OpenInput decodes the file header and sets the sample
 * layout, the stored length, the start of the data and any trace count. ReadTrace depends on those
 * values: it reads the bytes to keep, skips the rest of the trace, decodes into the shared trace
 * buffer and pads with zeros. The header's sample count in shell::FileHeader is the output length,
 * which can differ from the length stored in the file.
 */
#include "io/import/ShotRecordImport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "headers/SeismographHeaders.h"
#include "io/import/RadarTraceInput.h"
#include "io/import/RecorderFields.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kNicoletHeaderBytes = 1084;
constexpr int32_t kAbemTrailerBytes = 48;
// Four 16-bit mantissas and two bytes holding four 4-bit exponents.
constexpr int32_t kBison2BlockBytes = 10;

// The factor of the NICOLET sample interval (in ms) for the time unit of the import.
double NicoletTimeFactor() {
  // Only the first and the ms unit depend on the setting. An unknown unit gives 1, which leaves
  // the interval in ms.
  const shell::ShortString& unit = shell::FileHeader.TimeDimension;
  const bool psNs = ImportSettings.PsNsTimeIncrement;
  if (unit == "\xB5s") return psNs ? 1 : 1000;
  if (unit == "ps") return 1000;
  if (unit == "ns") return 1000000;
  if (unit == "ms") return psNs ? 0.001 : 1;
  return 1;
}

// How the samples of one trace are stored.
enum class SampleLayout { Int16, UInt16, Int32, Bison2Blocks };

int32_t BytesPerSample(SampleLayout layout) {
  // The 2 does not apply to Bison2Blocks; both callers work out block sizes themselves before they
  // get here.
  return layout == SampleLayout::Int32 ? 4 : 2;
}

class ShotRecordReader final : public ImportFormatReader {
 public:
  explicit ShotRecordReader(int32_t code) : code_(code) {}

  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    ClearRadarHeaderValues(false);
    // The values of an earlier file are reset, since the branches below set only those their own
    // format needs.
    scale_ = 1;
    offset_ = 0;
    countedTraces_ = 0;
    trailerBytes_ = 0;
    int64_t dataStart = 0;
    switch (code_) {
      case NicoletFormat: {
        std::string bytes(kNicoletHeaderBytes, ' ');
        file.read(bytes.data(), kNicoletHeaderBytes);
        if (file.gcount() < kNicoletHeaderBytes) return false;
        const NicoletHeader header = DecodeNicoletHeader(bytes);
        layout_ = SampleLayout::Int16;
        dataStart = header.dataOffset;
        stored_ = header.samplesPerTrace;
        offset_ = header.sampleOffset;
        scale_ = header.sampleScale;
        // An interval of 0.0005 in the header is 0.5 ms, and with the unit ns it becomes 500000.
        h.TimeIncrement = static_cast<float>(header.sampleInterval * 1000 * NicoletTimeFactor());
        break;
      }
      case CspFormat:
        layout_ = SampleLayout::Int32;
        dataStart = CspHeaderBytes;
        stored_ = ReadCspHeader(file);
        break;
      case Bison2Format: {
        const Bison2Header header = ReadBison2Header(file);
        layout_ = header.layout == Bison2Layout::Words      ? SampleLayout::UInt16
                  : header.layout == Bison2Layout::Integers ? SampleLayout::Int32
                                                            : SampleLayout::Bison2Blocks;
        dataStart = header.headerBytes;
        stored_ = header.samplesPerTrace;
        countedTraces_ = header.traceCount;
        break;
      }
      case AbemFormat: {
        // The text header lies in the first 2048 bytes; what follows are samples.
        std::string head(AbemHeaderBytes, '\0');
        file.read(head.data(), AbemHeaderBytes);
        // In a file shorter than the header the string is cut to the bytes really read, so the
        // filler zeros do not reach the parser.
        head.resize(static_cast<size_t>(file.gcount()));
        std::istringstream text(head);
        abem_ = ReadAbemHeader(text);
        layout_ = SampleLayout::Int16;
        dataStart = AbemHeaderBytes;
        // The count comes from the shared header, so it must be taken after ReadAbemHeader and
        // before the limited count is stored there below.
        stored_ = h.NumberOfSamples;
        trailerBytes_ = kAbemTrailerBytes;
        break;
      }
      default:  // NWF
        layout_ = SampleLayout::Int16;
        dataStart = NwfHeaderBytes;
        stored_ = ReadNwfHeader(file);
        countedTraces_ = h.NumberOfTraces;
        break;
    }
    // A negative offset or length from a damaged header would otherwise enter the byte counts and
    // seek position.
    if (dataStart < 0 || stored_ < 0) return false;
    frame.InputSampleCount = stored_;
    // stored_ keeps the file's own length, because TraceBytes needs it to find the next trace even
    // when fewer samples are imported.
    h.NumberOfSamples = LimitedRadarSampleCount(stored_);
    // Combined NICOLET files with "check tracelength" are padded to the longest trace.
    if (code_ == NicoletFormat && frame.MaxSampleCount > 0) h.NumberOfSamples = LimitedRadarSampleCount(frame.MaxSampleCount);
    // A trace without samples (fewer than one block of four) is no trace: nothing is converted.
    if (TraceBytes() - trailerBytes_ <= 0) h.NumberOfSamples = 0;
    readTraces_ = 0;
    return input_.Open(path, dataStart);
  }

  bool ReadTrace(ImportFrame& frame) override {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    static_cast<shell::TTraceHeader&>(trace) = shell::TTraceHeader{};
    trace.Gain = 1;
    const int32_t samples = shell::FileHeader.NumberOfSamples;
    // With padding to a longer trace, stored_ is the smaller of the two; with a limited count,
    // samples is.
    const int32_t kept = std::min(stored_, samples);
    const int64_t traceBytes = TraceBytes();
    if (samples < 1 || traceBytes - trailerBytes_ <= 0) return false;  // no samples: no trace
    // Blocks are read whole: 998 kept samples need (998 + 3) / 4 = 250 blocks, or 2500 bytes. The
    // minimum matters when the stored length is no multiple of 4: 1002 samples would ask for 251
    // blocks, but the trace holds only 250.
    const int64_t keptBytes = layout_ == SampleLayout::Bison2Blocks
                                  ? std::min<int64_t>(traceBytes, static_cast<int64_t>((kept + 3) / 4) * kBison2BlockBytes)
                                  : static_cast<int64_t>(kept) * BytesPerSample(layout_);
    bytes_.resize(static_cast<size_t>(keptBytes) + 1);
    // Skipping the samples not kept and the trailer leaves the input at the start of the next
    // trace.
    if (!input_.Read(bytes_.data(), keptBytes) || !input_.Skip(traceBytes - keptBytes)) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      frame.Aborted = true;
      return false;
    }
    ++readTraces_;
    const int32_t decoded = DecodeSamples(kept, keptBytes);
    float* buffer = &shell::Traces.TraceBuffer[1];
    // The buffer is shared by all traces, so without the zeros the tail would still show samples
    // of an earlier one. The maximum keeps the end of the range from lying before its start.
    std::fill(buffer + decoded, buffer + std::max(decoded, samples), 0.0F);
    trace.TraceNumber = frame.TraceCounter;
    trace.NumberOfSamples = samples;
    if (code_ == AbemFormat && ImportSettings.ReadCoordinates) PlaceAbemTrace(frame.FileTraceCounter, trace);
    // The trace just read is complete and is still returned; only the frame is marked as aborted.
    // A count of 0 turns the check off.
    if (countedTraces_ > 0 && readTraces_ < countedTraces_ && input_.AtEnd()) {
      ReportMissingTraces(input_.Path(), readTraces_, countedTraces_);
      frame.Aborted = true;
    }
    return true;
  }

  bool AtEnd() const override {
    // BISON-2 traces beyond the count of the header are not converted.
    return input_.AtEnd() || (code_ == Bison2Format && readTraces_ >= countedTraces_);
  }
  void CloseInput() override { input_.Close(); }

 private:
  // Bytes of one stored trace.
  int64_t TraceBytes() const {
    // The division drops an incomplete block: 1002 samples occupy 250 * 10 = 2500 bytes.
    if (layout_ == SampleLayout::Bison2Blocks) return static_cast<int64_t>(stored_ / 4) * kBison2BlockBytes;
    return static_cast<int64_t>(stored_) * BytesPerSample(layout_) + trailerBytes_;
  }

  // Samples 1..kept of TraceBuffer from the bytes read; returns how many there were.
  int32_t DecodeSamples(int32_t kept, int64_t keptBytes) const {
    const float scaling = shell::FileHeader.InputScaling;
    float* buffer = &shell::Traces.TraceBuffer[1];
    const uint8_t* bytes = bytes_.data();
    switch (layout_) {
      case SampleLayout::Int16:
        if (code_ == NicoletFormat) {
          for (int32_t i = 0; i < kept; ++i) {
            // A stored 100 with offset 20, scale 0.5 and an input scaling of 2 gives 0.5 * (100 -
            // 20) * 2 = 80.
            buffer[i] = static_cast<float>(scale_ * (FieldAt<int16_t>(bytes, 2 * i) - offset_) * scaling);
          }
        } else {
          // ABEM and NWF samples are taken as stored, without the input scaling.
          for (int32_t i = 0; i < kept; ++i) buffer[i] = FieldAt<int16_t>(bytes, 2 * i);
        }
        return kept;
      case SampleLayout::UInt16:
        for (int32_t i = 0; i < kept; ++i) buffer[i] = FieldAt<uint16_t>(bytes, 2 * i);
        return kept;
      case SampleLayout::Int32: {
        // BISON-2 integers are scaled, CSP samples are taken as stored.
        const float factor = code_ == Bison2Format ? scaling : 1.0F;
        for (int32_t i = 0; i < kept; ++i) buffer[i] = static_cast<float>(FieldAt<int32_t>(bytes, 4 * i)) * factor;
        return kept;
      }
      case SampleLayout::Bison2Blocks: {
        // For 1002 kept samples and 2500 bytes this gives 1000; ReadTrace sets the last two to 0.
        const int32_t decoded = std::min<int32_t>(kept, static_cast<int32_t>(keptBytes / kBison2BlockBytes) * 4);
        for (int32_t i = 0; i < decoded; i += 4) {
          float block[4];
          DecodeBison2Block(bytes + (i / 4) * kBison2BlockBytes, block);
          // The second condition cuts the last block: with 998 samples the block at 996 supplies
          // only two values.
          for (int32_t k = 0; k < 4 && i + k < decoded; ++k) buffer[i + k] = block[k] * scaling;
        }
        return decoded;
      }
    }
    return 0;
  }

  // ABEM trace f lies between the first and the last receiver, the shot at its position.
  void PlaceAbemTrace(int32_t f, shell::TTraceRecord& trace) const {
    trace.ShotX = abem_.shot;
    // At least one space is assumed, so a single receiver does not lead to a division by zero.
    const int32_t spaces = std::max(abem_.receiverCount - 1, 1);
    // f counts from 1. With 24 receivers from 10 to 56, trace 1 lies at 10, trace 2 at 10 + 46 /
    // 23 = 12 and trace 24 at 56; a higher f continues the line beyond the last receiver.
    trace.RecX = abem_.firstReceiver + (f - 1) * (abem_.lastReceiver - abem_.firstReceiver) / spaces;
    trace.CMPX = trace.ShotX + (trace.RecX - trace.ShotX) * 0.5;
    trace.Distance = trace.RecX;
  }

  const int32_t code_;
  RadarTraceInput input_;
  SampleLayout layout_ = SampleLayout::Int16;
  int32_t stored_ = 0;         // samples per trace in the file
  int32_t trailerBytes_ = 0;   // bytes after the samples of each trace
  int32_t countedTraces_ = 0;  // traces the header counts (0: it counts none)
  int32_t readTraces_ = 0;
  double scale_ = 1, offset_ = 0;  // NICOLET: a and o
  // Filled by OpenInput for ABEM files only, and read only by PlaceAbemTrace.
  AbemGeometry abem_;
  // Kept between traces so that its memory can be used again.
  std::vector<uint8_t> bytes_;
};

// A NICOLET text field.
std::string_view NicoletField(std::string_view bytes, size_t offset, size_t width) {
  // substr throws when the offset lies beyond the end, so a short header gives an empty field
  // instead. The result points into the caller's text, which must outlive it.
  return offset < bytes.size() ? bytes.substr(offset, width) : std::string_view();
}

}  // namespace

NicoletHeader DecodeNicoletHeader(std::string_view bytes) {
  std::string text(bytes);
  // Zero bytes are replaced, not removed, because the fields below are found by their fixed
  // offsets.
  std::replace(text.begin(), text.end(), '\0', ' ');
  NicoletHeader header;
  header.dataOffset = LeadingWholeNumber(NicoletField(text, 8, 12));
  header.sampleOffset = LeadingNumber(NicoletField(text, 158, 12));
  header.sampleScale = LeadingNumber(NicoletField(text, 170, 24));
  header.samplesPerTrace = LeadingWholeNumber(NicoletField(text, 844, 12));
  header.sampleInterval = LeadingNumber(NicoletField(text, 1036, 24));
  return header;
}

void DecodeBison2Block(const uint8_t* block, float (&samples)[4]) {
  const uint8_t e1 = block[8];
  const uint8_t e2 = block[9];
  // The last byte serves samples 0 and 1, the one before it samples 2 and 3, high half first. If
  // block[9] is 0x3A, the exponents of samples 0 and 1 are 3 and 10.
  const int32_t exponents[4] = {e2 >> 4, e2 & 15, e1 >> 4, e1 & 15};
  for (int32_t k = 0; k < 4; ++k) {
    // A larger exponent means a smaller value: the word 100 with exponent 3 becomes 100 * 2^13 =
    // 819200. The power lies between 1 and 16, so the result is exact in a float and at most 2^31
    // in magnitude.
    samples[k] = std::ldexp(static_cast<float>(FieldAt<int16_t>(block, 2 * k)), 16 - exponents[k]);
  }
}

bool IsShotRecordFormat(int32_t code) {
  return code == CspFormat || code == Bison2Format || code == AbemFormat || code == NwfFormat || code == NicoletFormat;
}

// The code is not checked here: one that IsShotRecordFormat rejects would be read as NWF by the
// default branch of OpenInput.
std::unique_ptr<ImportFormatReader> MakeShotRecordReader(int32_t code) { return std::make_unique<ShotRecordReader>(code); }

}  // namespace io
