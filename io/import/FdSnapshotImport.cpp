// ASCII snapshots of the finite-difference program: a three-line header (traces per snapshot,
// samples per trace; the grid's x origin, start time and time step; the snapshot count, the
// y position and the line increment), then every trace of every snapshot as lines of eight
// 10-character values. The snapshots become the ensembles 0, 1, ... of one profile.
#include <algorithm>
#include <string>
#include <vector>

#include "headers/HeaderValueScan.h"
#include "headers/IoState.h"
#include "headers/TextLineInput.h"
#include "io/import/AsciiTraceText.h"
#include "io/import/ConversionRun.h"
#include "io/import/ModellingOutputImport.h"
#include "io/import/RadarTraceInput.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kFieldsPerLine = 8;
constexpr size_t kFieldWidth = 10;
constexpr double kMostTraces = 3000000;

// The numbers of the next line, padded with zeros to `count` (a missing line gives zeros).
std::vector<double> HeaderNumbers(TextLineInput& text, size_t count) {
  std::string line;
  text.ReadLine(line);
  std::vector<double> numbers = LeadingNumbers(line, count);
  numbers.resize(count, 0.0);
  return numbers;
}

class FdSnapshotReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    if (!text_.Open(path)) return false;
    path_ = path;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    const std::vector<double> counts = HeaderNumbers(text_, 3);
    const std::vector<double> grid = HeaderNumbers(text_, 7);
    const std::vector<double> lines = HeaderNumbers(text_, 4);
    tracesPerSnapshot_ = static_cast<int32_t>(std::clamp(counts[0], 1.0, kMostTraces));
    samplesPerTrace_ = static_cast<int32_t>(std::clamp(counts[1], 0.0, 2147483647.0));
    if (ImportResult.ImportTarget == 2) {
      // Started by the modelling window: the model's own geometry.
      h.ProfileDirection = "X";
      h.ProfileConstant = "Y";
      h.XStart = h.XEnd = grid[0];
      h.YStart = lines[1];
      h.YEnd = h.ZStart = h.ZEnd = 0;
      h.DistanceDimension = "METER";
    }
    h.SortingType = "FD-Snapshots";
    h.NumberOfTraces = static_cast<int32_t>(std::clamp(std::max(lines[0], 0.0) * tracesPerSnapshot_, 0.0, kMostTraces));
    h.TimeIncrement = static_cast<float>(grid[6]);
    h.StartTime = grid[2];
    h.TraceIncrement = static_cast<float>(grid[6]);
    ImportRun.DeriveTraceIncrement = !(h.TraceIncrement > 0);
    h.LineIncrement = static_cast<float>(lines[2]);
    h.NumberOfSamples = static_cast<uint16_t>(SampleCountOf(samplesPerTrace_));
    frame.InputSampleCount = samplesPerTrace_;
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    if (samplesPerTrace_ < 1) return false;  // no trace to read
    StartTextTrace(frame, lineCounter_);
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    bool lastConverted = true;
    for (int64_t first = 0; first < samplesPerTrace_; first += kFieldsPerLine) {
      if (!text_.ReadLine(line_)) {
        ReportCutOffTrace(path_, frame.FileTraceCounter);
        return false;
      }
      const int64_t fields = std::min<int64_t>(kFieldsPerLine, samplesPerTrace_ - first);
      for (int64_t k = 0; k < fields; ++k) {
        double value = 0;
        const size_t at = static_cast<size_t>(k) * kFieldWidth;
        std::string field = at < line_.size() ? line_.substr(at, kFieldWidth) : std::string();
        std::erase(field, ' ');
        lastConverted = ConvertPlainNumber(field, value);
        const int64_t i = first + k + 1;
        if (i <= kept) shell::Traces.TraceBuffer[static_cast<size_t>(i)] = static_cast<float>(lastConverted ? value : 0.0);
      }
    }
    // A trace whose last value is no number is read but not written.
    frame.SkipTrace = !lastConverted;
    if (frame.TraceCounter % tracesPerSnapshot_ == 0) ++lineCounter_;
    return true;
  }

  bool AtEnd() const override { return text_.AtEnd(); }
  void CloseInput() override { text_.Close(); }

 private:
  TextLineInput text_;
  std::string path_;
  std::string line_;
  int32_t tracesPerSnapshot_ = 1;
  int32_t samplesPerTrace_ = 0;
  // The snapshot of the next trace; runs on across the files of one conversion.
  int32_t lineCounter_ = 0;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeFdSnapshotReader() { return std::make_unique<FdSnapshotReader>(); }

}  // namespace io
