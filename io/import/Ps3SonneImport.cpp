#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "headers/IoState.h"
#include "io/import/RadarTraceInput.h"
#include "io/import/RecorderFields.h"
#include "io/import/SubBottomImport.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// The header numbers of PS3-Sonne traces are always least significant byte first.
template <typename T>
T Field(const uint8_t* header, int32_t offset) {
  return FieldAt<T>(header, offset);
}

// A scale of the trace header: v >= 1 gives v, v < 0 gives 1 / -v, 0 gives 1.
double HeaderScale(int16_t v) { return v >= 1 ? v : v < 0 ? -1.0 / v : 1.0; }

// The delay of a trace: field 75 / 0.75, rounded, in the time unit of the import.
double TraceDelay(const uint8_t* header) { return std::nearbyint(Field<int16_t>(header, 192) / 0.75) * SubBottomTimeFactor(); }

class Ps3SonneReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    if (!input_.Open(path)) return false;
    inputSamples_ = frame.InputSampleCount;
    // The files of a combined line keep the start time of the first.
    startTaken_ = ImportConversion.ConversionSequence == "combine lines/shots" && ImportRun.CurrentImportFileIndex >= 2;
    if (startTaken_) h.StartTime = savedStartTime_;
    bool read = ReadHeaderAndPass();
    while (read && SkipsTrace() && !input_.AtEnd()) read = ReadHeaderAndPass();
    savedStartTime_ = h.StartTime;
    frame.InputSampleCount = inputSamples_;
    h.NumberOfSamples = static_cast<uint16_t>(std::clamp(inputSamples_, 0, 65500));
    if (h.NumberOfSamples > 0 && !SubBottomCountFits(path, 2, inputSamples_, false)) return false;
    return input_.Open(path);
  }

  bool ReadTrace(ImportFrame& frame) override {
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    bool read = ReadWholeTrace(kept);
    while (read && SkipsTrace() && !input_.AtEnd()) read = ReadWholeTrace(kept);
    if (!read) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      frame.Aborted = true;
      return false;
    }
    if (SkipsTrace()) return false;  // the file ends with traces without delay
    savedStartTime_ = shell::FileHeader.StartTime;
    frame.InputSampleCount = inputSamples_;
    FillTraceHeader(frame);
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  // Reads the next trace header and passes over its samples; false when the file ends before.
  bool ReadHeaderAndPass() {
    if (!input_.Read(header_.data(), SubBottomTraceHeaderBytes)) return false;
    TakeFileValues();
    return input_.Skip(2 * static_cast<int64_t>(std::max(inputSamples_, 0)));
  }

  // Reads the next trace with its first `kept` samples decoded into TraceBuffer (the rest 0).
  bool ReadWholeTrace(int32_t kept) {
    if (!input_.Read(header_.data(), SubBottomTraceHeaderBytes)) return false;
    TakeFileValues();
    const int32_t count = std::min(kept, inputSamples_);
    const uint8_t* samples = input_.ReadSamples(inputSamples_, count, 2);
    if (samples == nullptr) return false;
    float* buffer = &shell::Traces.TraceBuffer[1];
    for (int32_t i = 0; i < count; ++i) buffer[i] = Ps3SonneSample(samples[2 * i], samples[2 * i + 1]);
    std::fill(buffer + count, buffer + std::max(count, kept), 0.0F);
    return true;
  }

  // The sample count, sample interval and start time a trace header gives.
  void TakeFileValues() {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    const int16_t count = Field<int16_t>(header_.data(), 114);
    if ((inputSamples_ < 1 && count > 0) || (ImportConversion.ReadTraceHeader && count >= 0)) inputSamples_ = count;
    const int16_t interval = Field<int16_t>(header_.data(), 116);
    if (h.TimeIncrement <= 0 && interval > 0) h.TimeIncrement = static_cast<float>(interval * 0.001 * SubBottomTimeFactor());
    if (!ImportSettings.ReadStartTime || SkipsTrace()) return;
    // The start time is the smallest delay of the traces.
    const double delay = TraceDelay(header_.data());
    h.StartTime = startTaken_ ? std::min(h.StartTime, delay) : delay;
    startTaken_ = true;
  }

  // "ignore 0-delay traces": the trace just read has no delay and is passed over.
  bool SkipsTrace() const { return ImportConversion.ReadMarkerEvent && TraceDelay(header_.data()) == 0; }

  void FillTraceHeader(const ImportFrame& frame) {
    const uint8_t* header = header_.data();
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    static_cast<shell::TTraceHeader&>(trace) = shell::TTraceHeader{};
    trace.Gain = 1;
    trace.TraceNumber = frame.TraceCounter;
    trace.NumberOfSamples = shell::FileHeader.NumberOfSamples;
    trace.FieldRecordNumber = Field<int32_t>(header, 8);
    trace.TraceInRecord = Field<int32_t>(header, 12);
    trace.EnsembleNumber = Field<int32_t>(header, 184);
    const int32_t microseconds = Field<int32_t>(header, 209);
    TakeTraceClock(header, false, microseconds >= 0 && microseconds <= 999999 ? microseconds : 0, trace);
    trace.TimeDelay = static_cast<float>(TraceDelay(header));
    TakePositions(header, trace);
    const int16_t marker = Field<int16_t>(header, 192);
    if (marker != 0 && marker != lastMarker_ && ImportConversion.ReadMarkerEvent) {
      trace.Marker = MarkerCodeOfNumber(marker);
      lastMarker_ = marker;
    }
  }

  static void TakePositions(const uint8_t* header, shell::TTraceRecord& trace) {
    double c = HeaderScale(Field<int16_t>(header, 70));
    double h = HeaderScale(Field<int16_t>(header, 68));
    if (SeismicImport.CoordinatesInArcSeconds) c /= 3600;
    if (SeismicImport.IgnoreCoordinateScaler) c = h = 1;
    trace.Distance = c * Field<int32_t>(header, 36);
    trace.ShotX = c * Field<int32_t>(header, 72);
    trace.ShotY = c * Field<int32_t>(header, 76);
    trace.ShotZ = h * Field<int32_t>(header, 56);
    trace.RecZ = h * Field<int32_t>(header, 52);
    if (trace.RecZ == 0 && trace.ShotZ != 0) trace.RecZ = trace.ShotZ;
    const int32_t recX = Field<int32_t>(header, 80);
    const int32_t recY = Field<int32_t>(header, 84);
    const bool shotOnly = recX == 0 && recY == 0 && trace.ShotX != 0 && trace.ShotY != 0;
    trace.RecX = shotOnly ? trace.ShotX : c * recX;
    trace.RecY = shotOnly ? trace.ShotY : c * recY;
    trace.CMPX = (trace.ShotX + trace.RecX) / 2;
    trace.CMPY = (trace.ShotY + trace.RecY) / 2;
  }

  RadarTraceInput input_;
  std::array<uint8_t, SubBottomTraceHeaderBytes> header_{};
  int32_t inputSamples_ = 0;
  // Kept from file to file of a run: the start time of the first file and the last marker.
  double savedStartTime_ = 0;
  int32_t lastMarker_ = 0;
  bool startTaken_ = false;  // a trace of the line has given the start time
};

}  // namespace

float Ps3SonneSample(uint8_t low, uint8_t high) {
  constexpr std::array<float, 4> divisors = {256, 32, 4, 1};
  const int32_t magnitude = (low & 15) * 256 + high;
  const bool negative = (low & 0x10) != 0;
  const int32_t gainCode = ((low >> 5) & 1) + 2 * ((low >> 6) & 1);
  return (negative ? -2.5F : 2.5F) * static_cast<float>(magnitude) / divisors[static_cast<size_t>(gainCode)];
}

std::unique_ptr<ImportFormatReader> MakePs3SonneReader() { return std::make_unique<Ps3SonneReader>(); }

}  // namespace io
