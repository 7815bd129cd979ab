// ASCII-1COLUM: one sample a line, the traces one after the other, as many samples per trace as
// entered. ASCII-1COLUM-ALPS: every trace has three lines before its samples (the second "T"
// and the time range, the third "N" and the sample count, both taken from the first trace) and
// one line after them. An empty sample line repeats the value before it. A trace whose lines the
// end of the file cuts short, or whose last line it cuts before its line end, is not converted.
#include <algorithm>
#include <string>

#include "headers/IoState.h"
#include "headers/TextLineInput.h"
#include "io/import/AsciiTraceImport.h"
#include "io/import/AsciiTraceText.h"
#include "io/import/ConversionRun.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kAlpsLinesBefore = 3;

class AsciiColumnReader final : public ImportFormatReader {
 public:
  explicit AsciiColumnReader(bool alps) : alps_(alps) {}

  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    if (!text_.Open(path)) return false;
    path_ = path;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    linesPerTrace_ = h.NumberOfSamples;
    if (alps_) {
      if (!ReadAlpsTraceHead()) return false;
      if (!text_.Rewind()) return false;
      h.NumberOfSamples = static_cast<uint16_t>(SampleCountOf(linesPerTrace_));
      if (linesPerTrace_ != 0) h.TimeIncrement = h.TimeRange / static_cast<float>(linesPerTrace_);
    }
    frame.InputSampleCount = linesPerTrace_;
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    StartTextTrace(frame, 0);
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    bool textRead = false;  // a line of this trace held text
    // The next line into line_; false when the file ends before its line end.
    const auto nextLine = [&] {
      const bool read = text_.ReadLine(line_);
      textRead = textRead || !line_.empty();
      return read && text_.LineEnded();
    };
    // Empty lines after the last trace end the file; any other trace the file ends in is cut off.
    const auto cutOff = [&] { return textRead ? CutOffTextTrace(path_, frame) : false; };
    if (alps_) {
      for (int32_t i = 0; i < kAlpsLinesBefore; ++i) {
        if (!nextLine()) return cutOff();
      }
    }
    double value = 0;
    for (int32_t read = 1; read <= linesPerTrace_; ++read) {
      if (!nextLine()) return cutOff();
      if (!line_.empty() && !SettingsNumber(line_, value)) return false;
      if (read <= h.NumberOfSamples) shell::Traces.TraceBuffer[static_cast<size_t>(read)] = h.InputScaling * static_cast<float>(value);
    }
    if (alps_) text_.SkipLine();
    return true;
  }

  bool AtEnd() const override { return text_.AtEnd(); }
  void CloseInput() override { text_.Close(); }

 private:
  // The time range and sample count of the first trace's second and third lines (each after
  // its first character); an empty line leaves its value.
  bool ReadAlpsTraceHead() {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    text_.SkipLine();
    text_.ReadLine(line_);
    double range = h.TimeRange;
    if (!line_.empty() && !SettingsNumber(line_.substr(1), range)) return false;
    h.TimeRange = static_cast<float>(range);
    text_.ReadLine(line_);
    return line_.empty() || SettingsInteger(line_.substr(1), linesPerTrace_);
  }

  const bool alps_;
  TextLineInput text_;
  std::string path_;
  std::string line_;
  // Sample lines of every trace (the file's count may exceed what a trace record holds).
  int32_t linesPerTrace_ = 0;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeAsciiColumnReader(bool alps) {
  return std::make_unique<AsciiColumnReader>(alps);
}

}  // namespace io
