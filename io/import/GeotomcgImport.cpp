// ASCII-GEOTOMCG: 8 header lines (the seventh gives the samples per trace as its fourth and the
// trace count as its seventh item), then one sample a line as time, position and amplitude.
// The traces run along the time axis of the profile; the conversion's follow-up exchanges and
// flips the axes (the format's post-import sequence).
#include <cmath>
#include <string>

#include "headers/HeaderValueScan.h"
#include "headers/IoState.h"
#include "headers/TextLineInput.h"
#include "io/import/AsciiTraceImport.h"
#include "io/import/AsciiTraceText.h"
#include "io/import/ConversionRun.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr const char* kBlanks = " \t";
constexpr int32_t kLinesBeforeCounts = 6;

class GeotomcgReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    if (!text_.Open(path)) return false;
    path_ = path;
    tracesRead_ = 0;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    SetTextLineHeader("const.offset", 0, "METER");
    h.YStart = h.YEnd = 0;
    for (int32_t i = 0; i < kLinesBeforeCounts; ++i) text_.SkipLine();
    text_.ReadLine(line_);
    int position = 1;
    std::string samples, traces;
    for (int32_t item = 1; item <= 7; ++item) {
      const std::string token = NextLineToken(line_, position, kBlanks);
      if (item == 4) samples = token;
      if (item == 7) traces = token;
    }
    if (!WholeNumber(samples, samplesPerTrace_) || !WholeNumber(traces, h.NumberOfTraces)) return false;
    text_.SkipLine();
    h.NumberOfSamples = static_cast<uint16_t>(SampleCountOf(samplesPerTrace_));
    frame.InputSampleCount = samplesPerTrace_;
    line_.clear();
    position_ = 1;
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    StartTextTrace(frame, 0);
    shell::FileHeaderGlobals& h = shell::FileHeader;
    double firstTime = 0, lastTime = 0, position = 0;
    for (int64_t i = 1; i <= samplesPerTrace_; ++i) {
      double time = 0, amplitude = 0;
      if (!NextNumber(time) || !NextNumber(position) || !NextNumber(amplitude)) {
        if (text_.AtEnd()) ReportCutOffTrace(path_, frame.FileTraceCounter);
        return false;
      }
      position_ = static_cast<int>(line_.size()) + 1;  // the rest of the line is not read
      if (i == 1) firstTime = time;
      lastTime = time;
      if (i <= h.NumberOfSamples) shell::Traces.TraceBuffer[static_cast<size_t>(i)] = static_cast<float>(amplitude);
    }
    tracesRead_ = frame.FileTraceCounter;
    TakeGeometry(tracesRead_, firstTime, lastTime, position);
    return true;
  }

  bool AtEnd() const override {
    return text_.AtEnd() || (shell::FileHeader.NumberOfTraces > 0 && tracesRead_ >= shell::FileHeader.NumberOfTraces);
  }
  void CloseInput() override { text_.Close(); }

 private:
  // The next item of the text, across line ends; false at the end of the text or (with a
  // message) when the item is no number.
  bool NextNumber(double& value) {
    while (true) {
      const std::string token = NextLineToken(line_, position_, kBlanks);
      if (!token.empty()) {
        if (ConvertPlainNumber(token, value)) return true;
        platform::ShowError("'" + token + "' is not a valid floating point value");
        return false;
      }
      if (!text_.ReadLine(line_)) return false;
      position_ = 1;
    }
  }

  // A count of the header line: a number (such as "12.") taken to its nearest integer.
  static bool WholeNumber(const std::string& token, int32_t& value) {
    double number = 0;
    if (!ConvertPlainNumber(token, number) || std::fabs(number) > 2147483647.0) {
      platform::ShowError("'" + token + "' is not a valid integer value");
      return false;
    }
    value = static_cast<int32_t>(std::nearbyint(number));
    return true;
  }

  // Trace 1 gives the time axis and the profile start, trace 2 the trace increment, and the
  // last trace puts the profile where the exchange of the axes expects it.
  void TakeGeometry(int32_t trace, double firstTime, double lastTime, double position) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    if (trace == 1) {
      profileStart_ = position;
      if (samplesPerTrace_ > 1) h.TimeIncrement = static_cast<float>(std::fabs(firstTime - lastTime) / (samplesPerTrace_ - 1));
      h.StartTime = firstTime;
      h.TimeRange = h.TimeIncrement * static_cast<float>(h.NumberOfSamples);
    }
    if (trace == 2) {
      h.TraceIncrement = static_cast<float>(std::fabs(profileStart_ - position));
      shell::SetProfileStartEnd(profileStart_, profileStart_ + (h.NumberOfTraces - 1.0) * h.TraceIncrement);
    }
    if (trace == h.NumberOfTraces) {
      profileStart_ = -position;
      shell::SetProfileStartEnd(profileStart_, profileStart_ + (h.NumberOfTraces - 1.0) * h.TraceIncrement);
    }
  }

  TextLineInput text_;
  std::string path_;
  std::string line_;
  int position_ = 1;  // in line_
  int32_t samplesPerTrace_ = 0;
  int32_t tracesRead_ = 0;
  double profileStart_ = 0;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeGeotomcgReader() { return std::make_unique<GeotomcgReader>(); }

}  // namespace io
