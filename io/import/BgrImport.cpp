#include "io/import/BgrImport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "io/import/BgrHeaders.h"
#include "io/import/OrderedBytes.h"
#include "io/import/RadarTraceInput.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// Gain windows the offset correction takes.
constexpr int32_t kOffsetWindows = 14;

BgrLayout LayoutOf(int32_t code) {
  switch (code) {
    case BgrEmrFormat: return BgrLayout::Emr;
    case BgrEmrNewFormat: return BgrLayout::EmrNew;
    case BgrEmrHeliFormat: return BgrLayout::EmrHeli;
    case DmtkrFormat: return BgrLayout::Dmtkr;
    default: return BgrLayout::Bhru;
  }
}

double Db(double decibels) { return shell::DbToAmplitude(static_cast<float>(decibels)); }

// Gain of the first window holding time t, 1 when none does.
double WindowGain(const BgrHeaderValues& v, double t) {
  for (int32_t g = 0; g < v.GroupCount; ++g) {
    const BgrGroup& w = v.Groups[static_cast<size_t>(g)];
    if (w[0] <= t && t <= w[1]) return Db(static_cast<double>(w[2]) + w[3] - w[4]);
  }
  return 1.0;
}

class BgrReader final : public ImportFormatReader {
 public:
  explicit BgrReader(int32_t code) : code_(code), layout_(LayoutOf(code)) {}

  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    return Open(path, frame, frame.LoadResult && (code_ == BgrEmrFormat || code_ == BgrEmrNewFormat));
  }
  bool ReadHeaderOnly(const std::string& path, ImportFrame& frame) override {
    const bool opened = Open(path, frame, false);
    CloseInput();
    return opened;
  }

  bool ReadTrace(ImportFrame& frame) override {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    if (headerDue_ && !ReadHeader(frame, false)) return false;
    int32_t splitIndex = -1;
    if (code_ == BgrEmrHeliFormat) {
      std::array<uint8_t, BgrHeliTimeCodeBytes> code{};
      if (!input_.Read(code.data(), BgrHeliTimeCodeBytes)) {
        ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
        return false;
      }
      splitIndex = ReadHeliTimeCode(code.data(), trace);
    }
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    const bool floats = values_.FloatSamples && code_ != BgrEmrFormat && code_ != BgrBhruFormat;
    const uint8_t* bytes = input_.ReadSamples(frame.InputSampleCount, kept, floats ? 4 : 2);
    if (bytes == nullptr) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      return false;
    }
    TakeSamples(bytes, kept, floats);
    CorrectGain(kept, splitIndex);
    if (ImportConversion.ReadTraceHeader && code_ != BgrEmrFormat) CorrectOffset(kept);

    ApplyBgrTraceGeometry(values_, trace);
    trace.TraceNumber = frame.TraceCounter;
    trace.EnsembleNumber = frame.TraceCounter;
    if (code_ == BgrEmrFormat) trace.Marker = static_cast<uint16_t>(values_.MarkerFlag);
    if (Aligned() && frame.EarliestStartTime < 1e20) shell::FileHeader.StartTime = frame.EarliestStartTime;

    // One trace per file, but for BGREMR "multitrace" (a header before every trace) and BGREMRHELI.
    if (code_ == BgrEmrFormat && ImportSettings.ReadFileHeaderValues) {
      headerDue_ = true;
    } else if (code_ != BgrEmrHeliFormat) {
      done_ = true;
    }
    return true;
  }

  bool AtEnd() const override { return done_ || input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

  void EndRun() override {
    if (bgePath_.empty()) return;
    if (platform::WriteFileAtomically(bgePath_, bgeContent_) != 0) {
      platform::ShowError("error during writing header file " + bgePath_);
    }
    bgePath_.clear();
    bgeContent_.clear();
  }

 private:
  bool Open(const std::string& path, ImportFrame& frame, bool copyHeader) {
    done_ = false;
    headerDue_ = false;
    if (!input_.Open(path)) return false;
    earliestStartTime_ = frame.EarliestStartTime;
    return ReadHeader(frame, copyHeader);
  }

  // Reads the header record at the current position: the first of a file into the globals, a
  // later one (BGREMR "multitrace") only for its own trace, which must have the file's length.
  bool ReadHeader(ImportFrame& frame, bool copyHeader) {
    std::array<uint8_t, BgrHeaderBytes> record{};
    if (!input_.Read(record.data(), BgrHeaderBytes)) {
      platform::ShowError("incomplete header in " + input_.Path() + " - the file ends before its 1024 header bytes");
      done_ = true;
      return false;
    }
    const bool first = !headerDue_;
    headerDue_ = false;
    DecodeBgrHeader(layout_, record.data(), values_);
    if (!first) {
      if (values_.SampleCount == frame.InputSampleCount) return true;
      platform::ShowError("number of samples must be equal for all traces of " + input_.Path());
      done_ = true;
      return false;
    }
    ApplyBgrHeaderGlobals(values_);
    frame.InputSampleCount = std::max(values_.SampleCount, 0);
    if (copyHeader) {
      if (bgePath_.empty()) bgePath_ = CompanionFilePath(PathWithExtension(ImportConversion.ConvertedDataFile, ".BGE"));
      bgeContent_.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return true;
  }

  bool Aligned() const { return code_ == BgrEmrFormat || code_ == BgrEmrNewFormat; }

  // The stored samples into TraceBuffer[1..count]: 16-bit samples moved by the shift to the
  // earliest start time (codes 7 and 12), float samples as they stand.
  void TakeSamples(const uint8_t* bytes, int32_t count, bool floats) {
    float* buffer = &shell::Traces.TraceBuffer[1];
    if (floats) {
      for (int32_t i = 0; i < count; ++i) buffer[i] = LoadOrdered<float>(bytes + 4 * i, ImportSettings.SwapBytes);
      return;
    }
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    int64_t shift = 0;
    if (Aligned() && h.TimeIncrement > 0 && values_.StartTime > earliestStartTime_) {
      shift = static_cast<int64_t>(std::nearbyint((values_.StartTime - earliestStartTime_) / h.TimeIncrement));
    }
    // BGREMR's "read stackrate" is the box that also swaps the bytes.
    const bool mostSignificantFirst = code_ == BgrBhruFormat ||
                                      (code_ == BgrEmrFormat ? ImportConversion.ReadStackRate : ImportSettings.SwapBytes);
    for (int32_t w = count; w >= 1; --w) {
      float value = 0;
      if (w > shift) {
        const uint8_t* at = bytes + 2 * (w - 1 - shift);
        value = code_ == BgrBhruFormat ? static_cast<float>(LoadOrdered<uint16_t>(at, true)) - 32768.0F
                                       : static_cast<float>(LoadOrdered<int16_t>(at, mostSignificantFirst));
      }
      buffer[w - 1] = value;
    }
  }

  void CorrectGain(int32_t count, int32_t splitIndex) {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    const BgrHeaderValues& v = values_;
    const double scaling = h.InputScaling;
    const bool correctGain = ImportSettings.ReadFileHeaderValues && code_ != BgrEmrFormat;
    if (code_ == BgrEmrFormat) {
      if (v.StackCount <= 0 || !ImportConversion.ReadStackRate) return;
      for (int32_t w = 1; w <= count; ++w) shell::Traces.TraceBuffer[static_cast<size_t>(w)] *= 16.0F / static_cast<float>(v.StackCount);
      return;
    }
    if (!correctGain) return;
    const bool windowGain = v.CalibrationFlag == 1;
    for (int32_t w = 1; w <= count; ++w) {
      float& sample = shell::Traces.TraceBuffer[static_cast<size_t>(w)];
      const double x = sample;
      const double t = w * static_cast<double>(h.TimeIncrement);
      const bool second = splitIndex == -2 || (splitIndex != -1 && w >= splitIndex);
      double result = x;
      if (code_ == BgrEmrNewFormat) {
        result = (windowGain ? WindowGain(v, t) * x : (x - v.C2) * v.AmplitudeFactor + v.C3) * Db(-v.G1 - v.G2) * scaling;
      } else if (code_ == BgrEmrHeliFormat && windowGain) {
        const double g = WindowGain(v, t);
        result = w >= splitIndex ? g * g * Db(-v.G2) * x * scaling : g * x * scaling;
      } else if (code_ == BgrEmrHeliFormat) {
        result = second ? ((x - v.H2) * v.H1 + v.H3) * Db(-v.G2) * scaling : ((x - v.C2) * v.AmplitudeFactor + v.C3) * scaling;
      } else {
        result = WindowGain(v, t) * Db(-v.G1 - v.G2) * x * scaling;
      }
      sample = static_cast<float>(result);
    }
  }

  // Subtracts from the samples of each gain window their mean.
  void CorrectOffset(int32_t count) const {
    const float increment = shell::FileHeader.TimeIncrement;
    if (!(increment > 0)) return;
    for (int32_t g = 0; g < std::min(values_.GroupCount, kOffsetWindows); ++g) {
      const BgrGroup& window = values_.Groups[static_cast<size_t>(g)];
      const int64_t first = std::max<int64_t>(static_cast<int64_t>(window[0] / increment) + 1, 1);
      const int64_t last = std::min<int64_t>(static_cast<int64_t>(window[1] / increment), count);
      if (last < 1 || last < first) continue;
      double sum = 0;
      for (int64_t w = first; w <= last; ++w) sum += shell::Traces.TraceBuffer[static_cast<size_t>(w)];
      const double mean = sum / static_cast<double>(last - first + 1);
      for (int64_t w = first; w <= last; ++w) {
        float& sample = shell::Traces.TraceBuffer[static_cast<size_t>(w)];
        sample = static_cast<float>(sample - mean);
      }
    }
  }

  const int32_t code_;
  const BgrLayout layout_;
  RadarTraceInput input_;
  BgrHeaderValues values_;
  double earliestStartTime_ = 1e20;
  bool done_ = false;       // the file holds no further trace
  bool headerDue_ = false;  // BGREMR "multitrace": a header stands before the next trace
  // The headers of codes 7 and 12 collected over the run, and the file they go to.
  std::string bgePath_;
  std::string bgeContent_;
};

}  // namespace

bool IsBgrFormat(int32_t formatCode) {
  return formatCode == BgrEmrFormat || formatCode == BgrEmrNewFormat || formatCode == BgrEmrHeliFormat ||
         formatCode == DmtkrFormat || formatCode == BgrBhruFormat;
}

std::unique_ptr<ImportFormatReader> MakeBgrReader(int32_t formatCode) {
  return IsBgrFormat(formatCode) ? std::make_unique<BgrReader>(formatCode) : nullptr;
}

}  // namespace io
