// ASCII-MATRIX: one trace a line, as many samples as the first trace line holds values; text
// lines stay out of the data only through the file-header and trace-header line counts entered.
// A last line that the end of the file cuts off before its line end is no whole trace.
// ASCII-3D-QUORVEN: a 24-line header of the 3D block, then one trace a line, the 3D lines one
// after the other (numbered in the ensemble numbers from 1).
#include <algorithm>
#include <cmath>
#include <string>

#include "headers/HeaderValueScan.h"
#include "headers/IoState.h"
#include "headers/TextLineInput.h"
#include "io/import/AsciiTraceImport.h"
#include "io/import/AsciiTraceText.h"
#include "io/import/ConversionRun.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// The nearest integer of `value` (halves to even) within the 32-bit range.
int32_t NearestInteger(double value) {
  return static_cast<int32_t>(std::clamp(std::nearbyint(value), -2147483648.0, 2147483647.0));
}

class AsciiMatrixReader final : public ImportFormatReader {
 public:
  explicit AsciiMatrixReader(bool quorven) : quorven_(quorven) {}

  bool OpenInput(const std::string& path, ImportFrame& /*frame*/) override {
    if (!text_.Open(path)) return false;
    path_ = path;
    emptyLineShown_ = false;
    if (quorven_) {
      traceHeaderLines_ = 0;
      ReadQuorvenHeader();
      return true;
    }
    traceHeaderLines_ = std::max(ImportSettings.FreeTraceHeaderSize, 0);
    // The first trace line gives the samples per trace.
    SkipLines(ImportSettings.FreeFileHeaderSize);
    SkipLines(traceHeaderLines_);
    const bool read = text_.ReadLine(line_);
    shell::FileHeader.NumberOfSamples =
        static_cast<uint16_t>(read ? std::min(ParseMatrixLine(line_, 1, nullptr, 0), MaxConvertedSamples) : 0);
    if (!text_.Rewind()) return false;
    SkipLines(ImportSettings.FreeFileHeaderSize);
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    if (!SkipLines(traceHeaderLines_) || !text_.ReadLine(line_) || !text_.LineEnded()) {
      return CutOffTextTrace(path_, frame);
    }
    if (quorven_ && (frame.TraceCounter - 1) % tracesPerLine_ == 0) ++lineCounter_;
    StartTextTrace(frame, quorven_ ? lineCounter_ : 0);
    const int32_t samples = shell::FileHeader.NumberOfSamples;
    if (ParseMatrixLine(line_, shell::FileHeader.InputScaling, &shell::Traces.TraceBuffer[1], samples) == 0 &&
        !emptyLineShown_) {
      emptyLineShown_ = true;
      platform::ShowWarning("line " + std::to_string(text_.LineNumber()) + " of " + path_ +
                            " holds no value - its trace is written with zeros");
    }
    return true;
  }

  bool AtEnd() const override { return text_.AtEnd(); }
  void CloseInput() override { text_.Close(); }

 private:
  // False when the text ends first.
  bool SkipLines(int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
      if (!text_.SkipLine()) return false;
    }
    return true;
  }

  // The value after the last ':' of the next line (blanks and tabs removed) into `value`; a
  // line without one, or without a number there, leaves the value.
  double ValueAfterColon(double value) {
    text_.ReadLine(line_);
    const size_t colon = line_.rfind(':');
    if (colon == std::string::npos) return value;
    std::string after = line_.substr(colon + 1);
    std::erase_if(after, [](char c) { return c == ' ' || c == '\t' || c == '\0'; });
    ConvertPlainNumber(after, value);
    return value;
  }

  void ReadQuorvenHeader() {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    SetTextLineHeader("3D-const.offset", 3, "MM");
    SkipLines(9);
    h.XStart = ValueAfterColon(h.XStart);
    h.XEnd = ValueAfterColon(h.XEnd);
    h.TraceIncrement = static_cast<float>(ValueAfterColon(h.TraceIncrement));
    tracesPerLine_ = std::max(NearestInteger(ValueAfterColon(0)), 1);
    h.YStart = ValueAfterColon(h.YStart);
    h.YEnd = ValueAfterColon(h.YEnd);
    h.LineIncrement = static_cast<float>(ValueAfterColon(h.LineIncrement));
    SkipLines(5);
    h.TimeIncrement = static_cast<float>(ValueAfterColon(h.TimeIncrement));
    h.NumberOfSamples = static_cast<uint16_t>(SampleCountOf(std::nearbyint(ValueAfterColon(0))));
    ValueAfterColon(0);  // the time range, which follows from the two values before
  }

  const bool quorven_;
  TextLineInput text_;
  std::string path_;
  std::string line_;
  int32_t traceHeaderLines_ = 0;
  int32_t tracesPerLine_ = 1;
  // Number of the current 3D line; runs on across the files of one conversion.
  int32_t lineCounter_ = 0;
  bool emptyLineShown_ = false;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeAsciiMatrixReader(bool quorven) {
  return std::make_unique<AsciiMatrixReader>(quorven);
}

}  // namespace io
