/*
 * Reads KGS traces, each a header of 16-bit words followed by four-byte samples, into the shared
 * trace buffer. OpenInput takes the sample count and time increment from the first header, fixes
 * the output sample count and opens the file again, so that ReadTrace starts with that same first
 * trace. Every later header can change the input sample count and the sample layout, while the
 * output count stays; TakeSamples cuts or pads each trace to it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "headers/IoState.h"
#include "io/import/RadarTraceInput.h"
#include "io/import/RecorderFields.h"
#include "io/import/SubBottomImport.h"
#include "shell/numeric/ByteOrder.h"
#include "shell/numeric/IbmFloat.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// Word 60 of a trace header whose samples are floating-point numbers.
constexpr int16_t kFloatSamplesMark = 21930;

// Word w (1-based) of a KGS trace header.
int16_t Word(const uint8_t* header, int32_t w) {
  // Two bytes per word, so word 58 starts at byte 114. The result is signed, which limits a sample
  // count to 32767.
  return FieldAt<int16_t>(header, 2 * (w - 1), ImportSettings.SwapBytes);
}

// A sample of the per-sample paths: magnitudes of 1e20 and more and below 1e-20 count as 0.
float Cleaned(double v) { return v >= 1e20 || v <= -1e20 || std::fabs(v) < 1e-20 ? 0.0F : static_cast<float>(v); }

class KgsReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    if (!input_.Open(path)) return false;
    std::array<uint8_t, SubBottomTraceHeaderBytes> header{};
    if (input_.Read(header.data(), SubBottomTraceHeaderBytes)) {
      TakeFileValues(header.data(), frame);
      // The time increment is taken only here, from the first trace; ReadTrace does not update it.
      h.TimeIncrement = static_cast<float>(Word(header.data(), 59) * 0.001 * SubBottomTimeFactor());
    }
    // When no header could be read, or its count is not above 0, the count already in the frame is
    // used.
    h.NumberOfSamples = static_cast<uint16_t>(std::clamp(frame.InputSampleCount, 0, 65500));
    // A count that does not fit the file refuses it before any trace is converted.
    if (h.NumberOfSamples > 0 && !SubBottomCountFits(path, 4, frame.InputSampleCount, ImportSettings.SwapBytes)) return false;
    return input_.Open(path);
  }

  bool ReadTrace(ImportFrame& frame) override {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    // Only the header part of the record is reset, so fields that FillTraceHeader leaves alone,
    // such as an unset marker, do not carry over from the previous trace.
    static_cast<shell::TTraceHeader&>(trace) = shell::TTraceHeader{};
    trace.Gain = 1;
    std::array<uint8_t, SubBottomTraceHeaderBytes> header{};
    const uint8_t* samples = nullptr;
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    if (input_.Read(header.data(), SubBottomTraceHeaderBytes)) {
      TakeFileValues(header.data(), frame);
      // The first argument is the stored count of this trace, the second the part that is kept.
      // With an output count of 1000, a trace of 1200 samples keeps 1000 and one of 800 keeps 800.
      samples = input_.ReadSamples(frame.InputSampleCount, std::min(kept, frame.InputSampleCount), 4);
    }
    // Reached both for a header that is cut off and for samples that could not be read.
    if (!samples) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      frame.Aborted = true;
      return false;
    }
    TakeSamples(samples, std::min(kept, frame.InputSampleCount), kept);
    FillTraceHeader(header.data(), frame);
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  // The values every trace header gives for the file: the sample count, start time and sample
  // layout.
  void TakeFileValues(const uint8_t* header, ImportFrame& frame) {
    const int16_t count = Word(header, 58);
    // A count of 0 or less is ignored and the last valid one stays in force.
    if (count > 0) frame.InputSampleCount = count;
    if (ImportSettings.ReadStartTime) shell::FileHeader.StartTime = Word(header, 55) * 0.001 * SubBottomTimeFactor();
    // Decided anew for every trace, so TakeFileValues has to run before TakeSamples.
    floatSamples_ = Word(header, 60) == kFloatSamplesMark;
  }

  // Samples 1..count of the trace; count + 1 .. kept are 0.
  void TakeSamples(const uint8_t* samples, int32_t count, int32_t kept) const {
    const float scaling = shell::FileHeader.InputScaling;
    const bool swap = ImportSettings.SwapBytes;
    float* buffer = &shell::Traces.TraceBuffer[1];
    // Floating-point samples in native order are copied without the limits of Cleaned; the other
    // two paths apply them.
    if (floatSamples_ && !swap) {
      for (int32_t i = 0; i < count; ++i) buffer[i] = FieldAt<float>(samples, 4 * i) * scaling;
    } else if (floatSamples_) {
      const bool ibm = ImportRun.IbmFloats;
      for (int32_t i = 0; i < count; ++i) {
        std::array<uint8_t, 4> bytes{};
        std::copy_n(samples + 4 * i, 4, bytes.begin());
        const double value = ibm ? shell::IbmToReal(bytes) : shell::SwappedBytesToSingleHalf(bytes);
        // The limits apply to the stored value, before the input scaling.
        buffer[i] = Cleaned(value) * scaling;
      }
    } else {
      for (int32_t i = 0; i < count; ++i) buffer[i] = Cleaned(FieldAt<int32_t>(samples, 4 * i, swap)) * scaling;
    }
    // Clears the rest of a short trace, which would otherwise show samples of an earlier one.
    std::fill(buffer + count, buffer + std::max(count, kept), 0.0F);
  }

  void FillTraceHeader(const uint8_t* header, const ImportFrame& frame) {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    trace.TraceNumber = frame.TraceCounter;
    trace.NumberOfSamples = shell::FileHeader.NumberOfSamples;
    trace.Distance = Word(header, 19);
    trace.ShotX = Word(header, 36);
    trace.ShotY = Word(header, 37);
    trace.ShotZ = Word(header, 38);
    trace.RecX = Word(header, 39);
    trace.RecY = Word(header, 40);
    trace.RecZ = Word(header, 41);
    trace.CMPX = (trace.ShotX + trace.RecX) / 2;
    trace.CMPY = (trace.ShotY + trace.RecY) / 2;
    // A marker number stands in every trace of its event: the first of them gets the marker.
    const int16_t marker = Word(header, 75);
    // Only a change of number sets a marker, and zeros do not reset the memory: 7, 7, 0, 7 gives
    // one marker, 7, 8, 7 gives three.
    if (marker != 0 && marker != lastMarker_ && ImportConversion.ReadMarkerEvent) {
      trace.Marker = MarkerCodeOfNumber(marker);
      lastMarker_ = marker;
    }
  }

  RadarTraceInput input_;
  bool floatSamples_ = false;
  int32_t lastMarker_ = 0;  // kept from file to file of a run
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeKgsReader() { return std::make_unique<KgsReader>(); }

}  // namespace io
