/*
 * Saves and loads the time-slice settings through one ordered table whose entries pair a writer
 * and a reader bound to the same variable. Both directions walk this table, so the position of a
 * line alone says which setting it holds. The two check boxes follow the table and are handled
 * apart, because they live in a struct of the caller and not in the shared state.
 */
#include "threed/TimeSliceParameterFile.h"

#include <charconv>
#include <functional>
#include <optional>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "shell/project/ProjectState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

// One line of the file: how it is written and how a read line is taken.
struct ParameterLine {
  std::function<std::string()> write;
  // Both functions hold a reference to the setting, not a copy, so calling this one changes the
  // shared state at once.
  std::function<void(const std::string&)> read;
};

// The number at the start of a line (after blanks and a plus sign), whatever the locale.
template <class Number>
std::optional<Number> NumberOfLine(const std::string& line) {
  // from_chars skips no blanks and accepts no plus sign, so both are passed over here: "  +2.5"
  // gives 2.5.
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos) return std::nullopt;
  if (line[start] == '+') ++start;
  Number value{};
  const auto [end, error] = std::from_chars(line.data() + start, line.data() + line.size(), value);
  // Text behind the number is ignored, so "12 m" read as an integer gives 12, and "1.5" gives 1. A
  // number too large for the type counts as no value.
  if (error != std::errc()) return std::nullopt;
  return value;
}

std::optional<double> RealOfLine(const std::string& line) { return NumberOfLine<double>(line); }
std::optional<int32_t> IntegerOfLine(const std::string& line) { return NumberOfLine<int32_t>(line); }

ParameterLine RealLine(double& value) {
  return {[&value] { return shell::ScientificField(value, 14); },
          [&value](const std::string& line) { value = RealOfLine(line).value_or(value); }};
}

ParameterLine RealLine(float& value) {
  return {[&value] { return shell::ScientificField(value, 14); },
          [&value](const std::string& line) {
            if (const std::optional<double> v = RealOfLine(line)) value = static_cast<float>(*v);
          }};
}

ParameterLine IntegerLine(int32_t& value) {
  return {[&value] { return std::to_string(value); },
          [&value](const std::string& line) { value = IntegerOfLine(line).value_or(value); }};
}

// Lines 1-27 in their order.
std::vector<ParameterLine> ParameterLines() {
  // The order of the entries is the file format: inserting one anywhere but at the end shifts the
  // meaning of all later lines in existing files, and even one at the end moves the check boxes.
  TimeSliceParameterSet& p = TimeSliceParameters;
  IndividualCutPointsState& cut = IndividualCutPoints;
  std::string& name = shell::FileNaming.ManualFileName;
  std::vector<ParameterLine> lines{RealLine(p.RasterXStart),     RealLine(p.RasterXEnd),     RealLine(p.RasterYStart),
                                   RealLine(p.RasterYEnd),       RealLine(p.XRasterIncrement), RealLine(p.YRasterIncrement),
                                   RealLine(p.TimeBegin),        RealLine(p.TimeEnd),        RealLine(p.XInterpolation),
                                   RealLine(p.YInterpolation),   IntegerLine(p.SliceCount),  IntegerLine(p.FileNumber),
                                   IntegerLine(p.Sorting),       IntegerLine(p.Summing),     IntegerLine(p.Weighting)};
  // Taken as it stands, so unlike the number lines an empty line does replace the old name.
  lines.push_back({[&name] { return name; }, [&name](const std::string& line) { name = line; }});
  for (std::array<int32_t, 4>* axis : {&cut.IndCutX, &cut.IndCutY, &cut.IndCutZ}) {
    for (int point = 1; point <= 3; ++point) lines.push_back(IntegerLine((*axis)[static_cast<size_t>(point)]));
  }
  lines.push_back(IntegerLine(cut.IndCutTolerance));
  lines.push_back(RealLine(p.InputScaling));
  return lines;
}

}  // namespace

bool WriteTimeSliceParameterLines(const std::string& fileName, const TimeSliceWindowChecks* checks) {
  std::string text;
  for (const ParameterLine& line : ParameterLines()) text += line.write() + "\r\n";
  if (checks != nullptr) {
    text += std::string(checks->PureXYInterpolation ? "1" : "0") + "\r\n";
    text += std::string(checks->UseEnvelope ? "1" : "0") + "\r\n";
  }
  return platform::WriteFileAtomically(fileName, text) == 0;
}

bool ReadTimeSliceParameterLines(const std::string& fileName, TimeSliceWindowChecks* checks) {
  std::string content;
  const std::string path = platform::ResolvePathIgnoringCase(fileName).value_or(fileName);
  // The whole file is in memory before the first setting is touched, so a failed read leaves
  // everything as it was.
  if (platform::ReadWholeFile(path, content) != 0) return false;
  const std::vector<std::string> lines = shell::SplitTextLines(content);
  const std::vector<ParameterLine> places = ParameterLines();
  // The shorter of table and file ends the loop: a file of ten lines sets the first ten values
  // only.
  for (size_t i = 0; i < places.size() && i < lines.size(); ++i) places[i].read(lines[i]);
  if (checks != nullptr) {
    const auto boxOfLine = [&lines](size_t index) {
      return index < lines.size() && IntegerOfLine(lines[index]).value_or(0) == 1;
    };
    checks->PureXYInterpolation = boxOfLine(places.size());
    checks->UseEnvelope = boxOfLine(places.size() + 1);
  }
  return true;
}

}  // namespace threed
