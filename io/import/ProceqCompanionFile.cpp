/*
 * Finds the CSV file beside a SEG-Y file and writes the acquisition values in it to
 * shell::FileHeader. ReadProceqCsvFile tries the name of the single line first and the name of the
 * grid second, then hands the open stream to ProceqCsvReader. The reader takes the text line by
 * line and keeps in its fields what later lines depend on, so the order within the file matters:
 * the scan rate ends the removal of blanks, and the scan direction or the grid sizes must come
 * before the line they describe.
 */
#include "io/import/ProceqCompanionFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

#include "headers/HeaderValueScan.h"
#include "headers/IoState.h"
#include "platform/FileSystem.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/TextRoutines.h"

namespace io {

namespace {

constexpr size_t kGridSuffixLength = 16;
constexpr size_t kGridLineDigits = 3;
// 16 for the suffix, 3 for the digits and 2 characters before the digits that are dropped as well.
// In a base name of 30 characters, 0 to 8 are the head, 9 and 10 are dropped, 11 to 13 are the
// digits and 14 to 29 the suffix.
constexpr size_t kGridNameCut = 21;  // characters between the kept head and the suffix, line number included

// Up to `most` numbers after `start`: runs of '-', '.' and digits; a '<' ends the list.
std::vector<double> NumbersAfter(const std::string& line, size_t start, size_t most) {
  std::vector<double> numbers;
  size_t i = start;
  const auto isNumberChar = [](char c) { return c == '-' || c == '.' || std::isdigit(static_cast<unsigned char>(c)); };
  while (i < line.size() && numbers.size() < most && line[i] != '<') {
    if (!isNumberChar(line[i])) {
      ++i;
      continue;
    }
    const size_t end = std::find_if_not(line.begin() + static_cast<std::ptrdiff_t>(i), line.end(), isNumberChar) - line.begin();
    double value = 0;
    // A run that does not convert is left out without holding its place, so the numbers after it
    // move up one index.
    if (ConvertPlainNumber(line.substr(i, end - i), value)) numbers.push_back(value);
    i = end;
  }
  return numbers;
}

// The first number after `key` in `line`, separators between them skipped.
std::optional<double> NumberAfterKey(const std::string& line, const std::string& key) {
  const size_t at = line.find(key);
  if (at == std::string::npos) return std::nullopt;
  const std::vector<double> numbers = NumbersAfter(line, at + key.size(), 1);
  if (numbers.empty()) return std::nullopt;
  return numbers.front();
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Opens `name` or, failing that, the file of the same name in another case.
bool OpenCompanion(std::ifstream& file, std::string& name) {
  // `name` takes the spelling found on disk, which ReadProceqCsvFile then stores. Without a match
  // it stays unchanged and the open below fails.
  if (!platform::FileExists(name)) name = platform::ResolvePathIgnoringCase(name).value_or(name);
  file.open(name, std::ios::binary);
  return file.is_open();
}

// Lines ended by CR, LF or CR LF.
bool ReadCsvLine(std::istream& in, std::string& line) {
  line.clear();
  char c = 0;
  bool any = false;
  while (in.get(c)) {
    any = true;
    if (c == '\n') return true;
    if (c == '\r') {
      // The LF of a CR LF pair is consumed here; otherwise it would come back as an empty line of
      // its own.
      if (in.peek() == '\n') in.get(c);
      return true;
    }
    line += c;
  }
  return any;
}

class ProceqCsvReader {
 public:
  ProceqCsvReader(bool highFrequency, bool grid, int32_t gridLine)
      : highFrequency_(highFrequency), grid_(grid), gridLine_(gridLine) {}

  void Read(std::istream& in, bool& traceIntervalFound) {
    std::string raw;
    while (ReadCsvLine(in, raw)) {
      std::string line;
      for (char c : raw) {
        // Blanks up to and including the scan rate line are dropped, so that keys match however
        // they are spaced. After it they stay, because the keys "antenna spacing [cm] " and "line
        // " contain blanks themselves.
        if (!afterScanRate_ && (c == ' ' || c == '\t')) continue;
        line += c == '\t' ? ' ' : c;
      }
      TakeLine(LowerCase(line), traceIntervalFound);
    }
  }

 private:
  void TakeLine(const std::string& line, bool& traceIntervalFound) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    const float perMeter = SeismicImport.DistanceUnitPerMeter;
    const bool coordinates = ImportSettings.ReadCoordinates;
    if (line.find("[scans/cm]") != std::string::npos) {
      // Set even when the rate is unusable or not wanted, since the lines that follow keep their
      // blanks either way.
      afterScanRate_ = true;
      const std::optional<double> rate = NumberAfterKey(line, "[scans/cm]");
      if (rate && *rate > 0 && (coordinates || ImportConversion.ReadTraceIncrement)) {
        // Scans per centimetre become distance per trace: 2 scans/cm give 0.01 / 2 = 0.005 m,
        // times the units per metre.
        h.TraceIncrement = static_cast<float>(0.01 / *rate * perMeter);
        ImportRun.DeriveTraceIncrement = false;
        traceIntervalFound = true;
      }
      return;
    }
    static const std::string kSpacing = "antenna spacing [cm] ";
    if (const size_t at = line.find(kSpacing); at != std::string::npos) {
      const std::vector<double> spacings = NumbersAfter(line, at + kSpacing.size(), 4);
      if (spacings.empty()) return;
      // With spacings 4 and 6, an _HF file takes 6 and another file 4; a missing or zero second
      // value falls back to the first.
      const double spacing = highFrequency_ && spacings.size() > 1 && spacings[1] != 0 ? spacings[1] : spacings[0];
      h.SRDistance = static_cast<float>(spacing * 0.01 * perMeter);
      return;
    }
    if (!coordinates) return;
    if (grid_ && TakeGridSize(line)) return;
    if (line == "scandirectionrighttoleft") {
      alongY_ = false;
      reversed_ = true;
    } else if (line == "scandirectionbottomtotop" || line == "scandirectiontoptobottom") {
      alongY_ = true;
      reversed_ = line == "scandirectiontoptobottom";
    } else if (line.rfind("line ", 0) == 0) {
      TakeLineGeometry(NumbersAfter(line, 5, 4));
    }
  }

  bool TakeGridSize(const std::string& line) {
    const std::pair<const char*, double*> sizes[] = {{"gridsize-x[m]", &sizeX_},
                                                    {"gridsize-y[m]", &sizeY_},
                                                    {"gridspacing-x[m]", &spacingX_},
                                                    {"gridspacing-y[m]", &spacingY_}};
    for (const auto& [key, target] : sizes) {
      const std::optional<double> value = NumberAfterKey(line, key);
      if (!value) continue;
      *target = *value;
      // The count of lines along y needs the x size and the x spacing, so both must precede the y
      // spacing in the file. A width of 2 m at 0.5 m gives 2 / 0.5 + 1 = 5 lines, both edges
      // included.
      if (target == &spacingY_ && sizeX_ > 0 && spacingX_ > 0) {
        linesAlongY_ = static_cast<int32_t>(std::nearbyint(sizeX_ / spacingX_)) + 1;
      }
      return true;
    }
    return false;
  }

  void TakeLineGeometry(const std::vector<double>& numbers) {
    // The four numbers are the line number, the length and the start in x and y; a shorter row is
    // ignored.
    if (numbers.size() < 4) return;
    const double length = numbers[1], x = numbers[2], y = numbers[3];
    bool alongY = alongY_;
    bool reversedY = reversed_, reversedX = reversed_;
    if (grid_) {
      // In a grid only the row with the number from the file name counts, and no row does before
      // the grid sizes have given linesAlongY_.
      if (linesAlongY_ < 1 || std::nearbyint(numbers[0]) != gridLine_) return;
      // The first lines of a grid run along y, the others along x; a line starting at the far
      // edge runs back.
      alongY = numbers[0] <= linesAlongY_;
      // Takes the place of the scan direction, which is not used within a grid. With sizeY_ 3, a
      // line of length 3 starting at y = 3 ends at y = 0.
      reversedY = y >= sizeY_;
      reversedX = x >= sizeX_;
    }
    shell::FileHeaderGlobals& h = shell::FileHeader;
    if (alongY) {
      h.ProfileDirection = "Y";
      h.ProfileConstant = "X";
      h.YStart = y;
      h.YEnd = reversedY ? y - length : y + length;
      h.XStart = h.XEnd = x;
    } else {
      h.ProfileDirection = "X";
      h.ProfileConstant = "Y";
      h.YStart = h.YEnd = y;
      h.XStart = x;
      h.XEnd = reversedX ? x - length : x + length;
    }
  }

  const bool highFrequency_;
  const bool grid_;
  const int32_t gridLine_;
  bool afterScanRate_ = false;
  bool alongY_ = false;
  bool reversed_ = false;
  double sizeX_ = 0, sizeY_ = 0, spacingX_ = 0, spacingY_ = 0;
  int32_t linesAlongY_ = 0;
};

}  // namespace

void ReadProceqCsvFile(const std::string& inputPath, bool& traceIntervalFound) {
  SeismicImport.CompanionCsvFileName.clear();
  const size_t dot = inputPath.find_last_of('.');
  const size_t slash = inputPath.find_last_of('/');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string base = hasExtension ? inputPath.substr(0, dot) : inputPath;

  std::string name = base;
  const std::string ending = base.size() >= 3 ? shell::UpperCaseText(base.substr(base.size() - 3)) : "";
  const bool highFrequency = ending == "_HF";
  // Only `name` is shortened; `base` keeps the ending, so the grid name formed below still has it.
  if (highFrequency || ending == "_LF") name.resize(name.size() - 3);
  name += ".CSV";
  std::ifstream file;
  bool grid = false;
  int32_t gridLine = -1;
  if (!OpenCompanion(file, name) && base.size() >= kGridNameCut) {
    const size_t length = base.size();
    const std::string digits = base.substr(length - kGridSuffixLength - kGridLineDigits, kGridLineDigits);
    double line = -1;
    // A name without a line number there names no line of the grid.
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      ConvertPlainNumber(digits, line);
    }
    name = base.substr(0, length - kGridNameCut) + base.substr(length - kGridSuffixLength) + ".CSV";
    grid = OpenCompanion(file, name);
    gridLine = static_cast<int32_t>(line);
  }
  if (!file.is_open()) return;
  SeismicImport.CompanionCsvFileName = name;
  ProceqCsvReader(highFrequency, grid, gridLine).Read(file, traceIntervalFound);
}

}  // namespace io
