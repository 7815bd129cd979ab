/*
 * Matches the chosen line files with the entries of an .obm baseline file and computes where each
 * converted line lies in the survey plane. ReadObmBaselineFile asks for the file, has
 * ParseObmBaselineFile read it, and builds a MalaBaseline whose arrays are indexed like the import
 * file list. It also sets the profile direction in the shared file header and asks the user about
 * missing entries or contradicting angles. PlaceLineOnBaseline later turns one index of that
 * result into start and end coordinates.
 */
#include "io/import/MalaBaseline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>

#include "headers/IoState.h"
#include "platform/Prompter.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/TextRoutines.h"

namespace io {

namespace {

constexpr size_t MaxBaselineEntries = 5000;
constexpr size_t MaxBaselineNameLength = 80;

bool IsObmNumberCharacter(char ch) {
  return ch == ' ' || ch == '+' || ch == '-' || ch == '.' || ch == 'E' || ch == 'e' || (ch >= '0' && ch <= '9');
}

// The next line without its line end; false at the end of the input.
bool ReadObmLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  // The file is opened in binary mode, so the carriage return of a CR LF line end is still there.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Uses up one line even when it holds no number, which keeps the line-by-line layout in step.
std::optional<double> ReadObmValueLine(std::istream& in) {
  std::string line;
  if (!ReadObmLine(in, line)) return std::nullopt;
  return ExtractObmValue(line);
}

}  // namespace

std::optional<double> ExtractObmValue(const std::string& line) {
  // Walks back from the end of the line over characters that can belong to a number: for "offset:
  // +3.5" it stops at the colon.
  size_t begin = line.size();
  while (begin > 0 && IsObmNumberCharacter(line[begin - 1])) --begin;
  std::string text;
  for (size_t i = begin; i < line.size(); ++i) {
    // Blanks inside the number go too, so "- 2.5" reads as -2.5.
    if (line[i] != ' ') text += line[i];
  }
  // A leading plus sign is allowed before the digits.
  if (text.size() >= 2 && text[0] == '+' && text[1] != '+' && text[1] != '-') text.erase(0, 1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be one number; "1-2" stops after the 1 and gives nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

ObmBaselineFile ParseObmBaselineFile(std::istream& in, const std::string& formatName, double defaultAngle) {
  ObmBaselineFile file;
  std::string line;
  // The first three lines are passed over without using their content.
  for (int i = 0; i < 3; ++i) ReadObmLine(in, line);
  file.b1 = ReadObmValueLine(in).value_or(0);
  file.b2 = ReadObmValueLine(in).value_or(0);
  file.e1 = ReadObmValueLine(in).value_or(0);
  file.e2 = ReadObmValueLine(in).value_or(0);
  double entryLimit = std::trunc(ReadObmValueLine(in).value_or(0));
  const std::string extension = formatName == "MALA RD7" ? ".rd7" : ".rd3";

  while (file.entries.size() < MaxBaselineEntries) {
    // The limit counts all entries read so far, not those of one block. With limits 2 and then 5,
    // five lines are skipped after entry 2 and entries 3 to 5 follow. At the end of the file the
    // skipping finds nothing and the name line below ends the loop.
    if (static_cast<double>(file.entries.size() + 1) > entryLimit) {
      for (int i = 0; i < 5; ++i) ReadObmLine(in, line);
      entryLimit = std::trunc(ReadObmValueLine(in).value_or(0));
    }
    ObmBaselineEntry entry;
    entry.angleDegrees = defaultAngle;
    if (!ReadObmLine(in, line)) break;
    // The second cut keeps the total at 80 characters, so only names of up to 76 keep the full
    // extension.
    entry.name = (line.substr(0, MaxBaselineNameLength) + extension).substr(0, MaxBaselineNameLength);
    // An entry takes four lines: name, offset, angle and position. A missing offset ends the
    // reading, while a missing angle or position gets its default.
    const std::optional<double> offset = ReadObmValueLine(in);
    if (!offset) break;
    entry.lineOffset = *offset;
    entry.angleDegrees = ReadObmValueLine(in).value_or(defaultAngle);
    entry.position = ReadObmValueLine(in).value_or(0);
    file.entries.push_back(entry);
  }
  return file;
}

std::optional<MalaBaseline> ReadObmBaselineFile() {
  ImportConversionState& c = ImportConversion;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool meandering = c.Meandering;
  if (meandering) {
    platform::ShowInformation(
        "meandering not necessary for baseline correction - the flipping is done based on the angles within the "
        "baseline file");
    // Happens before the file dialog, so meandering stays off even when the user then cancels.
    c.Meandering = false;
  }
  double profileStart = 0;
  double profileEnd = 0;
  shell::GetProfileStartEnd(profileStart, profileEnd);

  platform::FileDialogRequest request;
  request.filter = "baseline datafile|*.obm";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return std::nullopt;
  std::ifstream in(chosen.front(), std::ios::binary);
  if (!in) {
    // Nothing could be matched from a file that cannot be read: the lines are not placed.
    platform::ShowWarning("error during assigning baselinefile " + chosen.front());
    return std::nullopt;
  }
  // The MinMarkerValue setting serves here as the angle, in degrees, of entries without one.
  const ObmBaselineFile file =
      ParseObmBaselineFile(in, std::string(ImportSettings.InputFormatName.View()), ImportSettings.MinMarkerValue);

  MalaBaseline baseline;
  baseline.b1 = file.b1;
  baseline.b2 = file.b2;
  double length = 0;
  shell::CartesianToPolar(file.e1 - file.b1, file.e2 - file.b2, length, baseline.angle);
  // The lines are taken to run across the baseline: from (0, 0) to (10, 3) it lies mainly along x,
  // so the profile direction is Y. Equal differences count as along x.
  const bool alongX = std::fabs(file.e1 - file.b1) >= std::fabs(file.e2 - file.b2);
  h.ProfileDirection = alongX ? "Y" : "X";
  h.ProfileConstant = alongX ? "X" : "Y";

  const auto count = static_cast<size_t>(std::max(c.ImportFileCount, 0));
  // A file without an entry keeps these zeros; if the user goes on, it starts at the baseline
  // start and runs in the baseline's direction.
  baseline.lineOffset.assign(count + 1, 0);
  baseline.lineAngle.assign(count + 1, 0);
  baseline.position.assign(count + 1, 0);
  std::vector<std::string> entryNames;
  for (const ObmBaselineEntry& entry : file.entries) entryNames.push_back(shell::UpperCaseText(entry.name));
  std::optional<size_t> firstEntry;
  if (count >= 1) {
    const auto first = std::find(entryNames.begin(), entryNames.end(), shell::UpperCaseText(c.ImportFileList[1]));
    if (first != entryNames.end()) firstEntry = static_cast<size_t>(first - entryNames.begin());
  }
  const bool startAboveEnd = profileStart > profileEnd;
  double referenceAngle = 0;
  if (firstEntry) {
    // The reference is meant to match the first flipped file: file 1 when the profile start lies
    // above the end, otherwise file 2, taken as the entry after that of file 1. Without such an
    // entry the angle stays 0.
    const size_t reference = *firstEntry + (startAboveEnd ? 0 : 1);
    if (reference < file.entries.size()) referenceAngle = file.entries[reference].angleDegrees;
  }

  bool missing = false;
  bool mismatch = false;
  for (size_t n = 1; n <= count; ++n) {
    const std::string name = shell::UpperCaseText(c.ImportFileList[n]);
    // Every second file is flipped: 2, 4, 6, or 1, 3, 5 when the start lies above the end.
    const bool flip = meandering && (n + (startAboveEnd ? 1 : 0)) % 2 == 0;
    bool found = false;
    for (size_t e = 0; e < file.entries.size(); ++e) {
      // The search goes on after a match, so the last of several entries with the same name
      // counts.
      if (entryNames[e] != name) continue;
      found = true;
      baseline.lineOffset[n] = file.entries[e].lineOffset;
      baseline.position[n] = file.entries[e].position;
      baseline.lineAngle[n] = file.entries[e].angleDegrees * std::numbers::pi / 180;
      // Flipped lines should point roughly the same way: with a reference of 180 degrees, a
      // flipped file at 0 differs by 180 and counts as a mismatch.
      if (flip && firstEntry && std::fabs(file.entries[e].angleDegrees - referenceAngle) > 90) mismatch = true;
    }
    missing = missing || !found;
  }
  // The question appears only when a file is missing; answering no goes on to the angle check.
  if (missing && platform::AskYesNo("at least one choosen datafile not found within the obm baseline file - cancel "
                                    "baseline correction?")) {
    return std::nullopt;
  }
  if (mismatch && platform::AskYesNo("at least one angle within the baseline file does not correspond to the "
                                     "meandering of the files - cancel baseline correction?")) {
    return std::nullopt;
  }
  return baseline;
}

BaselineLineEnds PlaceLineOnBaseline(const MalaBaseline& baseline, int32_t n, int32_t traceCount, double traceIncrement) {
  const auto index = static_cast<size_t>(n);
  // A number outside the chosen files gives all zeros.
  if (n < 1 || index >= baseline.position.size()) return {};
  // The point where the line crosses the baseline; both line ends are measured from it.
  const double x0 = baseline.b1 + baseline.position[index] * std::cos(baseline.angle);
  const double y0 = baseline.b2 + baseline.position[index] * std::sin(baseline.angle);
  // 101 traces 0.1 apart span 100 steps, a length of 10.
  const double length = static_cast<double>(traceCount - 1) * traceIncrement;
  const double offset = baseline.lineOffset[index];
  // The line angle is subtracted, so positive angles turn from +y towards +x. With a baseline
  // along x from (0, 0), position 5, offset 2, angle 90 degrees and length 10, the line runs from
  // (5, 2) to (5, -8).
  const double direction = baseline.angle - baseline.lineAngle[index];
  return {x0 - offset * std::cos(direction), y0 - offset * std::sin(direction),
          x0 + (length - offset) * std::cos(direction), y0 + (length - offset) * std::sin(direction)};
}

}  // namespace io
