// ASCII-MATRIX-FREQ: a line of the N frequencies (in thousandths of the grid's unit), then two
// blocks of N lines, one line a frequency with one value a trace: the first block the
// imaginary, the second the real parts. The whole file is read when it is opened; every trace
// is then transformed from its column. Values are read as on an ASCII-MATRIX line, with the
// trace-header line count skipped before every line.
#include <algorithm>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "headers/TextLineInput.h"
#include "io/import/AsciiTraceText.h"
#include "io/import/ConversionRun.h"
#include "io/import/FrequencySpectrum.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr double kFrequencyUnit = 1000;

class FrequencyMatrixReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& /*frame*/) override {
    rows_.clear();
    columns_ = 0;
    built_ = 0;
    if (!text_.Open(path)) return false;
    std::vector<float> frequencies(static_cast<size_t>(MaxConvertedSamples));
    const int32_t count =
        NextLine() ? std::min(ParseMatrixLine(line_, 1, frequencies.data(), MaxConvertedSamples), MaxConvertedSamples) : 0;
    const double start = count > 0 ? frequencies[0] / kFrequencyUnit : 0;
    const double stop = count > 0 ? frequencies[static_cast<size_t>(count - 1)] / kFrequencyUnit : 0;
    const bool usable = MakeFrequencyGrid(start, stop, count, path, grid_);
    if (usable) {
      UseFrequencyGridSampling(grid_);
      ReadBlocks();
    }
    text_.Close();
    return usable;
  }

  bool ReadTrace(ImportFrame& frame) override {
    StartTextTrace(frame, 0);
    const auto column = static_cast<size_t>(built_++);
    const auto points = static_cast<size_t>(grid_.PointCount);
    real_.assign(points, 0.0F);
    imaginary_.assign(points, 0.0F);
    for (size_t j = 0; j < points; ++j) {
      imaginary_[j] = ValueAt(j, column);
      real_[j] = ValueAt(points + j, column);
    }
    // The values carry the input scaling from the line reader already.
    SpectrumToTrace(grid_, real_, imaginary_, 1.0F);
    return true;
  }

  bool AtEnd() const override { return built_ >= columns_; }
  void CloseInput() override { text_.Close(); }

 private:
  // The next line after the trace-header lines into line_; false when the text has ended.
  bool NextLine() {
    for (int32_t i = 0; i < ImportSettings.FreeTraceHeaderSize && text_.SkipLine(); ++i) {
    }
    return text_.ReadLine(line_);
  }

  // The two blocks; the first data line gives the number of traces, longer lines are cut to it.
  void ReadBlocks() {
    const float scaling = shell::FileHeader.InputScaling;
    const size_t lines = 2 * static_cast<size_t>(grid_.PointCount);
    std::vector<float> values;
    for (size_t i = 0; i < lines && NextLine(); ++i) {
      int32_t found = 0;
      if (i == 0) {
        // A value and the separator after it take two characters at least.
        values.resize(line_.size() / 2 + 1);
        found = columns_ = ParseMatrixLine(line_, scaling, values.data(), static_cast<int32_t>(values.size()));
      } else {
        found = ParseMatrixLine(line_, scaling, values.data(), columns_);
      }
      rows_.emplace_back(values.begin(), values.begin() + std::min(found, columns_));
    }
  }

  float ValueAt(size_t row, size_t column) const {
    return row < rows_.size() && column < rows_[row].size() ? rows_[row][column] : 0.0F;
  }

  TextLineInput text_;
  std::string line_;
  FrequencyGrid grid_;
  std::vector<std::vector<float>> rows_;  // the data lines, each cut to the number of traces
  int32_t columns_ = 0;                   // traces of the file
  int32_t built_ = 0;                     // traces built so far
  std::vector<float> real_, imaginary_;   // the spectrum of the trace being built
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeFrequencyMatrixReader() { return std::make_unique<FrequencyMatrixReader>(); }

}  // namespace io
