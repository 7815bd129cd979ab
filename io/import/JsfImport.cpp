#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/RadarTraceInput.h"
#include "io/import/RecorderFields.h"
#include "io/import/SubBottomImport.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kMessageHeaderBytes = 16;
constexpr uint16_t kMessageMarker = 0x1601;  // the first word of every message
constexpr uint16_t kTraceMessage = 80;

// The fields of a JSF trace header that the conversion uses, by their byte offsets.
struct JsfTraceFields {
  const uint8_t* bytes;
  bool swap;
  int32_t Int32(int32_t offset) const { return FieldAt<int32_t>(bytes, offset, swap); }
  int16_t Int16(int32_t offset) const { return FieldAt<int16_t>(bytes, offset, swap); }
  int32_t SampleCount() const { return Int16(114); }
  int32_t SampleInterval() const { return Int32(116); }  // ns
  // Bytes per stored sample: field 11 = 1 stores two 16-bit words per sample.
  int32_t SampleWidth() const { return Int16(34) == 1 ? 4 : 2; }
};

class JsfReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    if (!input_.Open(path)) return false;
    swap_ = MessagesSwapped();
    if (!input_.Open(path)) return false;
    // Every trace of the file is passed over first: the output keeps the largest sample count.
    int32_t largest = 0;
    bool first = true;
    inputSamples_ = 0;
    while (NextTraceMessage() == Message::Trace) {
      input_.Read(header_.data(), SubBottomTraceHeaderBytes);
      const JsfTraceFields fields{header_.data(), swap_};
      TakeSampleCount(fields);
      largest = std::max(largest, inputSamples_);
      if (first) TakeFileValues(fields, largest);
      first = false;
      input_.Skip(bodyLeft_ - SubBottomTraceHeaderBytes);
    }
    frame.InputSampleCount = largest;
    h.NumberOfSamples = static_cast<uint16_t>(std::clamp(largest, 0, 65500));
    inputSamples_ = 0;
    return input_.Open(path);
  }

  bool ReadTrace(ImportFrame& frame) override {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    static_cast<shell::TTraceHeader&>(trace) = shell::TTraceHeader{};
    trace.Gain = 1;
    const Message message = NextTraceMessage();
    if (message == Message::End) return false;  // only other messages followed the last trace
    if (message == Message::Broken) return CutOff(frame);
    if (!input_.Read(header_.data(), SubBottomTraceHeaderBytes)) return CutOff(frame);
    const JsfTraceFields fields{header_.data(), swap_};
    TakeSampleCount(fields);
    // The samples the trace gives and its body holds; the rest of the body is passed over.
    const int32_t width = fields.SampleWidth();
    const int64_t room = (bodyLeft_ - SubBottomTraceHeaderBytes) / width;
    const int32_t count = static_cast<int32_t>(std::min<int64_t>(inputSamples_, room));
    const int32_t kept = std::min<int32_t>(count, shell::FileHeader.NumberOfSamples);
    samples_.resize(static_cast<size_t>(kept) * static_cast<size_t>(width) + 1);
    if (!input_.Read(samples_.data(), static_cast<int64_t>(kept) * width) ||
        !input_.Skip(bodyLeft_ - SubBottomTraceHeaderBytes - static_cast<int64_t>(kept) * width)) {
      return CutOff(frame);
    }
    TakeSamples(fields, width, kept);
    FillTraceHeader(fields, frame);
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  // Passes over messages up to the next trace message, whose message header it reads (bodyLeft_
  // its body size). Broken: a message reaches beyond the file, or a trace message cannot hold
  // its trace header.
  enum class Message { Trace, End, Broken };
  Message NextTraceMessage() {
    std::array<uint8_t, kMessageHeaderBytes> message{};
    while (!input_.AtEnd()) {
      if (!input_.Read(message.data(), kMessageHeaderBytes)) return Message::Broken;
      const uint16_t type = FieldAt<uint16_t>(message.data(), 4, swap_);
      bodyLeft_ = FieldAt<int32_t>(message.data(), 12, swap_);
      if (bodyLeft_ < 0 || bodyLeft_ > input_.Size() - input_.Position()) return Message::Broken;
      if (type == kTraceMessage) return bodyLeft_ >= SubBottomTraceHeaderBytes ? Message::Trace : Message::Broken;
      input_.Skip(bodyLeft_);
    }
    return Message::End;
  }

  // The byte order of the file from the marker 1601h that starts its first message (least
  // significant byte first in the published layout): true when the marker is stored most
  // significant byte first; as "swap bytes" says for a file that starts with neither.
  bool MessagesSwapped() {
    std::array<uint8_t, 2> marker{};
    if (!input_.Read(marker.data(), marker.size())) return ImportSettings.SwapBytes;
    if (FieldAt<uint16_t>(marker.data(), 0, false) == kMessageMarker) return false;
    if (FieldAt<uint16_t>(marker.data(), 0, true) == kMessageMarker) return true;
    return ImportSettings.SwapBytes;
  }

  bool CutOff(ImportFrame& frame) const {
    ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
    frame.Aborted = true;
    return false;
  }

  // The sample count of a trace: the first count above 0, or with "read traceheader" each
  // trace's own.
  void TakeSampleCount(const JsfTraceFields& fields) {
    const int32_t count = fields.SampleCount();
    if ((inputSamples_ < 1 && count > 0) || (ImportConversion.ReadTraceHeader && count >= 0)) inputSamples_ = count;
  }

  // Sample interval and start time from the first trace.
  static void TakeFileValues(const JsfTraceFields& fields, int32_t samples) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    const double factor = SubBottomTimeFactor();
    if (h.TimeIncrement <= 0 && fields.SampleInterval() > 0) {
      h.TimeIncrement = static_cast<float>(fields.SampleInterval() * 0.000001 * factor);
    }
    if (ImportSettings.ReadStartTime) {
      const double range = std::min(samples, 65500) * static_cast<double>(h.TimeIncrement);
      double start = fields.Int16(108);
      if (std::fabs(start) > range / 2) start /= 1000;
      h.StartTime = start * factor;
    }
  }

  void TakeSamples(const JsfTraceFields& fields, int32_t width, int32_t kept) const {
    const double scale = std::ldexp(1.0, -fields.Int16(168)) * shell::FileHeader.InputScaling;
    float* buffer = &shell::Traces.TraceBuffer[1];
    for (int32_t i = 0; i < kept; ++i) {
      buffer[i] = static_cast<float>(FieldAt<int16_t>(samples_.data(), width * i, fields.swap) * scale);
    }
    std::fill(buffer + kept, buffer + std::max<int32_t>(kept, shell::FileHeader.NumberOfSamples), 0.0F);
  }

  static void FillTraceHeader(const JsfTraceFields& fields, const ImportFrame& frame) {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    trace.TraceNumber = frame.TraceCounter;
    trace.NumberOfSamples = shell::FileHeader.NumberOfSamples;
    const int16_t marker = fields.Int16(184);
    if (marker != 0) trace.Marker = MarkerCodeOfNumber(marker);
    trace.FieldRecordNumber = fields.Int32(8);
    trace.TraceInRecord = fields.Int32(12);
    TakeTraceClock(fields.bytes, fields.swap, 0, trace);
    trace.TimeDelay = static_cast<float>(fields.Int32(4) * static_cast<double>(shell::FileHeader.TimeIncrement));
    double x = 0, y = 0;
    JsfPosition(fields, x, y);
    trace.ShotX = trace.RecX = trace.CMPX = x;
    trace.ShotY = trace.RecY = trace.CMPY = y;
  }

  // The position of a trace in the units of field 26: 1 millimetres, 2 minutes of arc times
  // 10000 (as seconds of arc, or degrees with "coord. in degree"), otherwise decimetres.
  static void JsfPosition(const JsfTraceFields& fields, double& x, double& y) {
    const int16_t units = fields.Int16(88);
    x = fields.Int32(80);
    y = fields.Int32(84);
    if (units == 1) {
      x *= 0.001;
      y *= 0.001;
    } else if (units == 2) {
      x = x == 0 ? fields.Int32(72) : x / 10000 * 60;
      y = y == 0 ? fields.Int32(76) : y / 10000 * 60;
      if (SeismicImport.CoordinatesInArcSeconds) {
        x /= 3600;
        y /= 3600;
      }
    } else {
      x *= 0.1;
      y *= 0.1;
    }
  }

  RadarTraceInput input_;
  std::array<uint8_t, SubBottomTraceHeaderBytes> header_{};
  std::vector<uint8_t> samples_;
  bool swap_ = false;         // the file's numbers are most significant byte first
  int64_t bodyLeft_ = 0;      // bytes of the current message's body
  int32_t inputSamples_ = 0;  // samples per trace the headers give
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeJsfReader() { return std::make_unique<JsfReader>(); }

}  // namespace io
