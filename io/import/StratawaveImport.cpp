// Coded seismograms of the layered-medium program: the deck-echo header, then per seismogram a
// line with its distance (km), a line with its sample count and maximum, the samples as
// five-digit codes sixteen to a line (sample = 0.00002 * (code - 50000) * maximum) and a line
// repeating the distance. A component flag of 0 in the header means vertical and horizontal
// seismograms alternate: they become two profiles.
#include <algorithm>
#include <string>
#include <vector>

#include "headers/CodedSeismogramHeader.h"
#include "headers/HeaderValueScan.h"
#include "headers/TextLineInput.h"
#include "io/import/AsciiTraceText.h"
#include "io/import/ConversionRun.h"
#include "io/import/ModellingOutputImport.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kCodesPerLine = 16;
constexpr size_t kCodeWidth = 5;
constexpr double kCodeZero = 50000;
constexpr double kCodeStep = 0.00002;
constexpr double kMetresPerKilometre = 1000;

class StratawaveReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    path_ = path;
    if (!text_.Open(path)) return false;
    if (!ReadHeader(frame)) return false;
    // The whole file first: the profile's extent and the longest seismogram.
    shell::FileHeaderGlobals& h = shell::FileHeader;
    prePass_ = true;
    longest_ = 0;
    int32_t read = 0;
    while (!text_.AtEnd() && ReadSeismogram(++read, frame.ChannelCount)) {
    }
    prePass_ = false;
    h.NumberOfSamples = static_cast<uint16_t>(SampleCountOf(longest_));
    h.TimeRange = h.TimeIncrement * static_cast<float>(h.NumberOfSamples);
    return text_.Rewind() && ReadHeader(frame);
  }

  bool ReadTrace(ImportFrame& frame) override {
    StartTextTrace(frame, 0);
    return ReadSeismogram(frame.FileTraceCounter, frame.ChannelCount);
  }

  bool AtEnd() const override { return text_.AtEnd(); }
  void CloseInput() override { text_.Close(); }

 private:
  bool ReadHeader(ImportFrame& frame) {
    CodedSeismogramHeader header;
    if (!ReadCodedSeismogramHeader(text_, header)) {
      platform::ShowError("error during reading the seismogram header of " + path_);
      return false;
    }
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.CommentLines[1] = header.Title;
    h.NumberOfTraces = std::max(header.SeismogramCount, 0);
    h.TimeIncrement = header.SampleInterval;
    h.StartTime = header.StartTime;
    h.ShotPosition = header.ShotPosition;
    h.ShotOffset = header.ShotOffset;
    h.ZStart = h.ZEnd = 0;
    frame.ChannelCount = header.ComponentFlag != 0 ? 1 : 2;
    return true;
  }

  // Seismogram `trace` of the file (1-based): its samples into the trace buffer (not in the
  // pre-pass), its distance into the trace header and the profile's extent. False (after a
  // message) when the file ends inside it.
  bool ReadSeismogram(int32_t trace, int32_t channels) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    std::vector<double> numbers;
    if (!NextNumbers(1, numbers)) return CutOff(trace);
    double metres = numbers[0] * kMetresPerKilometre;
    shell::Traces.TraceHeader.ShotX = 0;
    shell::Traces.TraceHeader.RecX = metres;
    h.ShotPosition = h.ShotOffset = 0;
    if (trace <= channels) h.XStart = metres;
    h.XEnd = metres;
    if (!NextNumbers(2, numbers)) return CutOff(trace);
    const int32_t samples = static_cast<int32_t>(std::clamp(numbers[0], 0.0, 2147483647.0));
    const double maximum = numbers[1];
    longest_ = std::max(longest_, samples);
    const int32_t kept = prePass_ ? 0 : std::min<int32_t>(samples, h.NumberOfSamples);
    for (int64_t first = 0; first < samples; first += kCodesPerLine) {
      if (!text_.ReadLine(line_)) return CutOff(trace);
      const int64_t fields = std::min<int64_t>(kCodesPerLine, samples - first);
      for (int64_t k = 0; k < fields && first + k < kept; ++k) {
        const size_t at = static_cast<size_t>(k) * kCodeWidth;
        std::string field = at < line_.size() ? line_.substr(at, kCodeWidth) : std::string();
        std::erase(field, ' ');
        double code = kCodeZero;
        ConvertPlainNumber(field, code);
        shell::Traces.TraceBuffer[static_cast<size_t>(first + k + 1)] =
            static_cast<float>(h.InputScaling * kCodeStep * (code - kCodeZero) * maximum);
      }
    }
    if (!NextNumbers(1, numbers)) return CutOff(trace);
    metres = numbers[0] * kMetresPerKilometre;
    if (trace == 1) h.XStart = metres;
    h.XEnd = metres;
    return true;
  }

  // The first `count` numbers of the next line; false when the text ends or the line has fewer.
  bool NextNumbers(size_t count, std::vector<double>& numbers) {
    if (!text_.ReadLine(line_)) return false;
    numbers = LeadingNumbers(line_, count);
    return numbers.size() == count;
  }

  bool CutOff(int32_t trace) {
    if (!prePass_) ReportCutOffTrace(path_, trace);
    return false;
  }

  TextLineInput text_;
  std::string path_;
  std::string line_;
  bool prePass_ = false;
  int32_t longest_ = 0;  // samples of the longest seismogram of the file
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeStratawaveReader() { return std::make_unique<StratawaveReader>(); }

}  // namespace io
