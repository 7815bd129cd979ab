// ASCII-3COLUMS: a title line, then one sample a line as position, time and value (separated by
// blanks, ';' or tabs). A trace ends where the time falls back; the first trace gives the sample
// count, the time increment and the profile start, the second the trace increment. An empty line
// holds no sample; a line without all three values, and a trace that the end of the file cuts
// short, are not converted, with the traces before them.
#include <array>
#include <optional>
#include <string>

#include "headers/IoState.h"
#include "headers/TextLineInput.h"
#include "io/import/AsciiTraceImport.h"
#include "io/import/AsciiTraceText.h"
#include "io/import/ConversionRun.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr const char* kSeparators = " ;\t";
constexpr int32_t kColumns = 3;

class AsciiThreeColumnReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    if (!text_.Open(path)) return false;
    path_ = path;
    if (!ScanFirstTrace()) return false;
    frame.InputSampleCount = linesPerTrace_;
    columns_ = {};
    return text_.Rewind();
  }

  bool ReadTrace(ImportFrame& frame) override {
    if (frame.FileTraceCounter == 1) text_.SkipLine();  // the column titles
    StartTextTrace(frame, 0);
    shell::FileHeaderGlobals& h = shell::FileHeader;
    int32_t read = 0;
    while (read < linesPerTrace_ && text_.ReadLine(line_)) {
      if (!text_.LineEnded()) return CutOffTextTrace(path_, frame);
      const std::optional<int32_t> values = ReadColumns();
      if (!values) return false;
      if (*values == 0) continue;
      if (*values < kColumns) {
        platform::ShowError("line " + std::to_string(text_.LineNumber()) + " of " + path_ +
                            " holds fewer than three values - the traces before it are converted");
        frame.Aborted = true;
        return false;
      }
      ++read;
      if (frame.FileTraceCounter == 2) TakeTraceIncrement(columns_[0]);
      if (read <= h.NumberOfSamples) shell::Traces.TraceBuffer[static_cast<size_t>(read)] = h.InputScaling * static_cast<float>(columns_[2]);
    }
    // Empty lines after the last trace end the file.
    if (read == 0) return false;
    if (read < linesPerTrace_) return CutOffTextTrace(path_, frame);
    shell::Traces.TraceHeader.ShotX = shell::Traces.TraceHeader.RecX = columns_[0];
    return true;
  }

  bool AtEnd() const override { return text_.AtEnd(); }
  void CloseInput() override { text_.Close(); }

 private:
  // Position, time and value of the current line, as many as it holds (nullopt, after the
  // message, for one that is no number); a column the line does not hold keeps its value.
  std::optional<int32_t> ReadColumns() {
    int position = 1;
    int32_t values = 0;
    for (double& column : columns_) {
      const std::string token = NextLineToken(line_, position, kSeparators);
      if (token.empty()) break;
      if (!SettingsNumber(token, column)) return std::nullopt;
      ++values;
    }
    return values;
  }

  // The samples per trace, the time increment and the profile start from the first trace.
  bool ScanFirstTrace() {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    columns_ = {};
    text_.SkipLine();
    double previousTime = 0;
    int32_t count = 0;
    while (text_.ReadLine(line_)) {
      const std::optional<int32_t> values = ReadColumns();
      if (!values) return false;
      if (*values == 0) continue;
      const double time = columns_[1];
      if (++count == 2) h.TimeIncrement = static_cast<float>(time - previousTime);
      if (previousTime > time) {
        --count;
        break;
      }
      profileStart_ = columns_[0];
      previousTime = time;
    }
    linesPerTrace_ = count;
    h.NumberOfSamples = static_cast<uint16_t>(SampleCountOf(count));
    return true;
  }

  void TakeTraceIncrement(double position) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.TraceIncrement = static_cast<float>(position - profileStart_);
    const bool given = h.TraceIncrement != 0;
    ImportRun.DeriveTraceIncrement = !given;
    ImportConversion.ReadTraceIncrement = given;
    if (given) shell::SetProfileStartEnd(profileStart_, profileStart_ + h.TraceIncrement);
  }

  TextLineInput text_;
  std::string path_;
  std::string line_;
  std::array<double, kColumns> columns_{};  // position, time, value
  double profileStart_ = 0;
  int32_t linesPerTrace_ = 0;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeAsciiThreeColumnReader() { return std::make_unique<AsciiThreeColumnReader>(); }

}  // namespace io
