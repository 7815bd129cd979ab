#include "shell/project/FileNaming.h"

#include <cmath>
#include <cstdlib>

#include "platform/FileSystem.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/project/ProjectTree.h"
#include "shell/text/TextRoutines.h"

namespace shell {
namespace {

constexpr std::size_t kShortestOutputName = 8;
constexpr std::size_t kLongestOutputName = 76;

bool IsShotDataForNaming(int32_t dataType) {
  return dataType == 1 || dataType == 2 || dataType == 5 || dataType == 6;
}

// The coordinate of automatic names (start of the ProfileConstant axis, 0 for another letter);
// on the way ShotPosition := start of the ProfileDirection axis, except for shot data.
double NameCoordinate() {
  FileHeaderGlobals& h = FileHeader;
  if (!IsShotDataForNaming(h.DataType)) {
    double start = h.ShotPosition;
    double end = 0;
    GetProfileStartEnd(start, end);
    h.ShotPosition = static_cast<float>(start);
  }
  double start = 0;
  double end = 0;
  GetProfileConstantStartEnd(start, end);
  return start;
}

// Multiplies by 0.1 while |value| >= limit and by 10 while 0 < |value| < 1. A value that is not
// finite (a damaged header) counts as 0.
double ScaleByDecades(double value, double limit) {
  if (!std::isfinite(value)) return 0;
  while (std::fabs(value) >= limit) value *= 0.1;
  while (value != 0 && std::fabs(value) < 1) value *= 10;
  return value;
}

// |value| rounded (halves to even) in decimal, padded on the left with '0' to `width`.
std::string RoundedDigits(double value, std::size_t width) {
  std::string digits = std::to_string(std::llabs(static_cast<long long>(std::nearbyint(value))));
  return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

std::string UpperConstantLetter() {
  const ShortString& constant = FileHeader.ProfileConstant;
  return constant.Empty() ? std::string() : UpperCaseText(std::string(1, constant.View().front()));
}

// LineNumber in decimal, with a leading "0" when it has one character.
std::string LinePart() {
  std::string line = std::to_string(FileHeader.LineNumber);
  return line.size() == 1 ? "0" + line : line;
}

void PadOrCut(std::string& name, std::size_t shortest, std::size_t longest) {
  if (name.size() < shortest) name.append(shortest - name.size(), '_');
  if (name.size() > longest) name.resize(longest);
}

// The automatic name of the two builders that differ only in how the coordinate is written.
void ComposeAutomaticName(std::string& name, double limit, bool longForm) {
  const double coordinate = NameCoordinate() * static_cast<double>(FileNaming.FileNameFactor);
  const bool negative = coordinate < 0;
  double value = ScaleByDecades(coordinate, limit);
  std::string digits;
  if (longForm) {
    value *= 100;
    if (std::fabs(value) > 999999999.0) value = std::copysign(999999999.0, value);
    digits = RoundedDigits(value, 9);
    digits = digits.substr(0, 7) + "_" + digits.substr(7);
  } else {
    if (std::fabs(value) > 9999.0) value = std::copysign(9999.0, value);
    digits = RoundedDigits(value, 4);
  }
  name = UpperConstantLetter() + (negative ? "N" : "P") + digits + LinePart();
  PadOrCut(name, kShortestOutputName, kLongestOutputName);
}

// The base of the "original name" mode: the imported file's name up to its first '.', or with
// ReverseDotSearch 1 up to its last '.' with the other dots replaced by '_'.
std::string OriginalNameBase() {
  std::string name = platform::FileNameOfPath(FileNaming.ImportInputFileName);
  if (FileNaming.ReverseDotSearch == 1) {
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    ReplaceChar(name, '.', '_');
  } else {
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
  }
  return name;
}

// Output names never leave their folder: separators that a typed or imported name may hold
// become '_'.
void ReplacePathSeparators(std::string& name) {
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  }
}

// The file name of `path` up to its first '.'.
std::string BaseNameOf(const std::string& path) {
  std::string name = platform::FileNameOfPath(path);
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

// The file pairs named by the file-name mode.
enum class NamedOutput { RawData, Processed };

// The name (without folder and extension) of an output pair by FileHeader.FileNameSpec. Processed
// files know neither the original name nor the long automatic name, name only the coordinate
// in "manual/automatic1" and start their automatic name with "T".
std::string OutputBaseName(NamedOutput output, float factor, bool withLine) {
  const bool rawData = output == NamedOutput::RawData;
  const std::string_view mode = FileHeader.FileNameSpec.View();
  std::string name;
  if (mode == "manual input") {
    name = FileNaming.ManualFileName;
    ComposeManualAutomaticFileName(name, withLine, false, factor);
  } else if (mode == "manual/automatic1") {
    name = FileNaming.ManualFileName;
    ComposeManualAutomaticFileName(name, withLine && rawData, true, factor);
  } else if (mode == "manual/automatic2") {
    name = FileNaming.ManualFileName;
    ComposeManualAutomaticFileName(name, true, true, factor);
  } else if (rawData && mode == "original name") {
    name = OriginalNameBase();
    ComposeManualAutomaticFileName(name, withLine, false, factor);
    name = FileNaming.ManualFileName + name;
  } else if (rawData && mode == "automatic long name") {
    ComposeAutomaticLongFileName(name);
  } else {
    ComposeAutomaticFileName(name);
    if (!rawData) name[0] = 'T';
  }
  PadOrCut(name, kShortestOutputName, kLongestOutputName);
  ReplacePathSeparators(name);
  return name;
}

}  // namespace

void ComposeAutomaticFileName(std::string& name) { ComposeAutomaticName(name, 10000.0, false); }

void ComposeAutomaticLongFileName(std::string& name) { ComposeAutomaticName(name, 10000000.0, true); }

void ComposeManualAutomaticFileName(std::string& name, bool withLine, bool withCoordinate, float factor) {
  std::string coordinatePart;
  if (withCoordinate) {
    const double value = ScaleByDecades(NameCoordinate() * static_cast<double>(factor), 1000000.0);
    coordinatePart = RoundedDigits(value, 0);
    while (coordinatePart.size() < 6) coordinatePart = (coordinatePart.size() == 5 && value < 0 ? "-" : "0") + coordinatePart;
  }
  std::string linePart = LinePart();
  if (withLine && withCoordinate) {
    PadOrCut(name, 2, 68);
    name = UpperCaseText(name) + coordinatePart + linePart;
  } else if (withLine) {
    if (name.size() <= 5) {
      PadOrCut(name, 6, 6);
    } else if (name.size() <= 73) {
      name += '_';
    } else if (name.size() >= 75) {
      name.resize(74);
    }
    if (linePart.size() > 2) linePart.resize(2);
    name = UpperCaseText(name) + linePart;
  } else if (withCoordinate) {
    PadOrCut(name, 2, 70);
    name = UpperCaseText(name) + coordinatePart;
  } else {
    name = UpperCaseText(name);
  }
  PadOrCut(name, kShortestOutputName, kLongestOutputName);
}

void BuildRawDataFileNames(float factor, bool withLine) {
  const std::string name = OutputBaseName(NamedOutput::RawData, factor, withLine);
  FileHeader.HeaderFileName2 = platform::JoinPath(FileNaming.ImportOutputDir, name + ".PAR");
  FileNaming.DataFileName2 = platform::JoinPath(FileNaming.ImportOutputDir, name + ".DAT");
}

void BuildProcessedFileNames(float factor, bool withLine) {
  const std::string name = OutputBaseName(NamedOutput::Processed, factor, withLine);
  const std::string folder = ProjectSubfolder(Globals.ProjectDir, "PROCDATA");
  FileNaming.ProcessedHeaderFileName = platform::JoinPath(folder, name + ".00R");
  FileNaming.ProcessedDataFileName = platform::JoinPath(folder, name + ".00T");
}

bool CoordinateFromFileName(std::string& name, double divisor, double& coordinate) {
  name = UpperCaseText(platform::FileNameOfPath(name));
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  name = name.size() > 2 ? name.substr(2, 4) : std::string();
  if (name.empty() || KeepDigits(name) != name) return false;
  coordinate = std::stoi(name) / divisor;
  return true;
}

void FindUsedProcessingLabels(std::array<bool, 100>& flags) {
  flags.fill(false);
  const std::string& primary = FileHeader.DataFileNames[1];
  if (primary.empty()) return;
  std::string base = BaseNameOf(primary);
  if (platform::EqualsIgnoreCase(base, "DUMMYFK") && !FileNaming.FkSourceFileName.empty()) {
    base = BaseNameOf(FileNaming.FkSourceFileName);
  }
  FileNaming.PrimaryBaseName = base;
  const std::string folder = ProjectSubfolder(Globals.ProjectDir, "PROCDATA");
  for (const std::string& entry : platform::FindEntries(folder, base + ".??T")) {
    const char tens = entry[entry.size() - 3];
    const char units = entry[entry.size() - 2];
    if (DigitChars.Contains(tens) && DigitChars.Contains(units)) flags[(tens - '0') * 10 + (units - '0')] = true;
  }
}

}  // namespace shell
