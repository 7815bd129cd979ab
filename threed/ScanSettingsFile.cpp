/*
 * Reads and writes the settings file through one shared list of lines, so both directions keep the
 * same order. ScanSettingsPass walks the values and calls the pass object once per line; the
 * reader fills each value from the next line, and the writer appends it to a text. Reading changes
 * only values whose lines are present and usable. Writing builds the whole text in memory before
 * the output file is begun.
 */
#include "threed/ScanSettingsFile.h"

#include <charconv>
#include <fstream>

#include "platform/AtomicFileWriter.h"
#include "shell/text/FieldTexts.h"

namespace threed {

namespace {

// One pass over the lines in their order; the reader and the writer each implement it.
class ScanSettingsLinePass {
 public:
  virtual ~ScanSettingsLinePass() = default;
  virtual void Integer(int32_t& value) = 0;
  virtual void Real(float& value) = 0;
  virtual void Flag(bool& value) = 0;
  virtual void Text(std::string& value) = 0;
  // Line 43: written as a copy of line 41, skipped on reading.
  virtual void Spare(bool copyOf) = 0;
};

void ScanSettingsFontLines(ScanSettingsLinePass& pass, ScanSettingsFont& font) {
  pass.Text(font.name);
  pass.Integer(font.size);
  pass.Integer(font.color);
}

// The order of the lines of the settings file.
void ScanSettingsPass(ScanSettingsLinePass& pass, ScanSettingsValues& v) {
  // Each call stands for one line, so inserting, removing or swapping calls shifts the meaning of
  // existing files and of the line numbers named in the header.
  pass.Integer(v.DataFormat);
  pass.Integer(v.AcquisitionType);
  pass.Integer(v.TracesXScan);
  pass.Integer(v.TracesYScan);
  pass.Integer(v.NumberXScans);
  pass.Integer(v.NumberYScans);
  pass.Real(v.LineIncrement);
  pass.Real(v.DepthAxisVelocity);
  pass.Real(v.NominalFrequency);
  pass.Real(v.ScanGainDamping);
  for (bool* flag : {&v.ProcessXYScansIndependently, &v.AddXYScansByXOR, &v.AddXYScansByEnvelope, &v.Dewow,
                     &v.StaticCorrection, &v.BackgroundRemoval, &v.Migration, &v.Gain}) {
    pass.Flag(*flag);
  }
  pass.Integer(v.BackgroundGroup);
  pass.Integer(v.MigrationRadioGroup);
  pass.Integer(v.StaticCorrectionGroup);
  ScanSettingsFontLines(pass, v.TextFont);
  ScanSettingsFontLines(pass, v.NumberFont);
  ScanSettingsFontLines(pass, v.SymbolFont);
  pass.Integer(v.View3DPaletteIndex);
  pass.Real(v.ScanGainLinear);
  pass.Real(v.ScanBandpassLow);
  pass.Real(v.ScanBandpassHigh);
  pass.Integer(v.ScanAverageTraces);
  pass.Flag(v.SubAverage);
  pass.Flag(v.Bandpassbutterworth);
  pass.Text(v.WorkingDirectory);
  pass.Flag(v.SubtractDCShift);
  pass.Flag(v.FlipSortingXScans);
  pass.Flag(v.FlipSortingYScans);
  pass.Integer(v.StaticCorrectionBoxTop);
  pass.Spare(v.FlipSortingYScans);
  pass.Integer(v.DewowBoxTop);
  pass.Integer(v.DistanceDimension);
  pass.Flag(v.TimeCut);
  pass.Real(v.ScanTimeCutRange);
  pass.Real(v.ScanGainStartTime);
  pass.Real(v.ScanGainMax);
  pass.Flag(v.CompressInScanDirection);
  pass.Integer(v.ScanCompressFactor);
  pass.Flag(v.CompressInTimeDirection);
  pass.Integer(v.TimeCompressFactor);
  pass.Flag(v.DifferentLineIncrement);
  pass.Flag(v.Do3DTraceInterpolation);
  pass.Integer(v.MigrationGroupTop);
  pass.Integer(v.GainBoxTop);
  pass.Real(v.ImportScaling);
  pass.Flag(v.FlipEverySecondScan);
  pass.Integer(v.FlipMode);
  pass.Flag(v.IDSOldFormat);
}

std::string_view TrimmedSettingsText(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  // A line of blanks alone gives an empty text, which the number readers reject, so the value is
  // kept. The view points into `line`, which must outlive it.
  if (first == std::string::npos) return {};
  return std::string_view(line).substr(first, line.find_last_not_of(" \t") - first + 1);
}

// At the end of the file each further call finds no line and returns without touching its value,
// so a short file leaves the later settings as the caller set them.
class ScanSettingsReader final : public ScanSettingsLinePass {
 public:
  explicit ScanSettingsReader(std::ifstream& in) : in_(in) {}

  void Integer(int32_t& value) override {
    std::string line;
    if (!Next(line)) return;
    const std::string_view text = TrimmedSettingsText(line);
    int32_t read = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), read);
    // The number must take up the whole trimmed text: " 12 " is read as 12, while "12a", "+12" and
    // numbers too large for the type leave the value alone.
    if (result.ec == std::errc() && result.ptr == text.data() + text.size()) value = read;
  }
  void Real(float& value) override {
    std::string line;
    if (!Next(line)) return;
    const std::string_view text = TrimmedSettingsText(line);
    double read = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), read);
    if (result.ec == std::errc() && result.ptr == text.data() + text.size()) value = static_cast<float>(read);
  }
  void Flag(bool& value) override {
    std::string line;
    // A line that is there but empty clears the flag; only a missing line keeps it.
    if (Next(line)) value = TrimmedSettingsText(line) == "1";
  }
  void Text(std::string& value) override {
    std::string line;
    // Not trimmed, so blanks at either end of a name or directory survive.
    if (Next(line)) value = line;
  }
  void Spare(bool) override {
    std::string line;
    Next(line);
  }

  int32_t LinesRead() const { return lines_; }

 private:
  bool Next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    // The file is opened as binary, so the carriage return of a line end is still there and would
    // otherwise become part of the texts.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Counted only after a successful read; empty and rejected lines count too, so the total tells
    // how far the file reached.
    ++lines_;
    return true;
  }

  std::ifstream& in_;
  int32_t lines_ = 0;
};

class ScanSettingsWriter final : public ScanSettingsLinePass {
 public:
  void Integer(int32_t& value) override { Line(std::to_string(value)); }
  void Real(float& value) override { Line(shell::ScientificField(value, 14)); }
  void Flag(bool& value) override { Line(value ? "1" : "0"); }
  void Text(std::string& value) override { Line(value); }
  void Spare(bool copyOf) override { Line(copyOf ? "1" : "0"); }

  const std::string& Content() const { return content_; }

 private:
  void Line(const std::string& text) {
    content_ += text;
    content_ += "\r\n";
  }

  std::string content_;
};

}  // namespace

int32_t ReadScanSettingsLines(const std::string& path, ScanSettingsValues& values) {
  std::ifstream in(path, std::ios::binary);
  // An empty file that opens gives 0 instead, so callers can tell the two apart.
  if (!in) return -1;
  ScanSettingsReader reader(in);
  ScanSettingsPass(reader, values);
  return reader.LinesRead();
}

bool WriteScanSettingsLines(const std::string& path, const ScanSettingsValues& values) {
  ScanSettingsWriter writer;
  // The pass takes its values by mutable reference for the reader's sake; the copy lets the writer
  // use it on const settings.
  ScanSettingsValues copy = values;
  ScanSettingsPass(writer, copy);
  platform::AtomicFileWriter out;
  if (!out.Begin(path)) {
    out.IoResult();
    return false;
  }
  // Commit runs only after the whole content has been written, so a failed write is never
  // committed.
  if (!out.File().Bytes().Write(writer.Content()) || !out.Commit()) {
    out.IoResult();
    return false;
  }
  return true;
}

}  // namespace threed
