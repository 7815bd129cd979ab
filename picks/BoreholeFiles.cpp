/*
 * Turns text files with fixed columns into parallel arrays of points and widens the drawing ranges
 * on the way. Both readers go through ReadPointFile, which loads the lines and asks a lambda for
 * the point of a line; the lambdas cut their numbers out with BoreholeField. MigrationRuns works
 * separately on the codes read, splitting them into index lists to be drawn as lines.
 */
#include "picks/BoreholeFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/FileSystem.h"

namespace picks {
namespace {

// Length of the longest valid number at the start of `text`.
size_t NumberLength(std::string_view text) {
  size_t i = 0;
  const auto digits = [&] {
    const size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
    return i > start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    // digits() stands first so that the decimals are consumed even when digits before the point
    // already made a mantissa; "5." and ".5" both count as numbers.
    mantissa = digits() || mantissa;
  }
  if (!mantissa) return 0;
  size_t valid = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent without digits is left off: "1.5e+" has the valid length 3.
    if (digits()) valid = i;
  }
  return valid;
}

// The three arrays grow together, so an index valid in one is valid in the others.
void Store(BoreholePoints& points, size_t k, float length, float elevation, int16_t code) {
  points.Length.resize(k + 1);
  points.Elevation.resize(k + 1);
  points.Code.resize(k + 1);
  points.Length[k] = length;
  points.Elevation[k] = elevation;
  points.Code[k] = code;
}

}  // namespace

double BoreholeField(std::string_view line, int32_t first, int32_t last) {
  if (first < 1 || static_cast<size_t>(first) > line.size()) return 0;
  std::string_view field = line.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
  const size_t length = NumberLength(field);
  if (length == 0) return 0;
  // strtod sees the checked prefix alone, so forms it would accept by itself, such as hexadecimal
  // or "inf", are not read: "0x1F" gives 0.
  return std::strtod(std::string(field.substr(0, length)).c_str(), nullptr);
}

void BoreholeRanges::Widen(float length, float elevation) {
  MinElevation = std::min(MinElevation, elevation);
  MaxElevation = std::max(MaxElevation, elevation);
  MinLength = std::min(MinLength, length);
  MaxLength = std::max(MaxLength, length);
}

// Codes 25, 25, 25, 50, 50 give the runs {0, 1, 2} and {4}: point 3 ends the first run but joins
// none, because its class differs from the one before it.
std::vector<std::vector<size_t>> MigrationRuns(const std::vector<int16_t>& codes) {
  std::vector<std::vector<size_t>> runs;
  std::vector<size_t> run;
  int16_t previous = 0;
  for (size_t k = 0; k < codes.size(); ++k) {
    if (codes[k] != previous) {
      if (!run.empty()) runs.push_back(std::move(run));
      run.clear();
    }
    // Points beyond the limit are dropped from the run; they do not start another one.
    if ((codes[k] == previous || k == 0) && run.size() < static_cast<size_t>(MaxBoreholePoints)) run.push_back(k);
    previous = codes[k];
  }
  if (!run.empty()) runs.push_back(std::move(run));
  return runs;
}

bool ReadTextFileLines(const std::string& fileName, std::vector<std::string>& lines) {
  std::string content;
  if (fileName.empty() || platform::ReadWholeFile(fileName, content) != 0) return false;
  lines.clear();
  size_t start = 0;
  // The loop stops at the end of the content, so a final line end adds no empty line; an empty
  // line in between is kept.
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return true;
}

namespace {

struct LinePoint {
  float Length = 0;
  float Elevation = 0;
  int16_t Code = 0;
};

// What both readers share: failed, the ranges started afresh or widened, and the lines beyond
// MaxBoreholePoints counted only; `pointOf` gives the point of a stored line.
template <typename PointOf>
void ReadPointFile(BoreholePoints& points, BoreholeRanges& ranges, bool& failed, const std::string& fileName,
                   bool reset, PointOf pointOf) {
  failed = true;
  std::vector<std::string> lines;
  if (!ReadTextFileLines(fileName, lines)) return;
  failed = false;
  if (reset) ranges = {};
  points = {};
  for (const std::string& line : lines) {
    // Count runs on past the limit while the arrays stop growing, so loops over the points must be
    // bounded by the array sizes, not by Count alone.
    if (points.Count < MaxBoreholePoints) {
      const LinePoint p = pointOf(line);
      Store(points, static_cast<size_t>(points.Count), p.Length, p.Elevation, p.Code);
      ranges.Widen(p.Length, p.Elevation);
    }
    ++points.Count;
  }
}

}  // namespace

void ReadBoreholeLine(BoreholePoints& points, BoreholeRanges& ranges, bool& failed, const std::string& fileName,
                      bool reset) {
  double length = 0;
  bool first = true;
  double px = 0, py = 0, pz = 0;
  // The lambda carries the previous point and the length so far, so it must run once a line in
  // file order. Points (0,0,0) and (3,4,0) get the lengths 0 and 5. The sum is kept in double and
  // narrowed when stored, so rounding does not build up.
  ReadPointFile(points, ranges, failed, fileName, reset, [&](const std::string& line) {
    const double x = BoreholeField(line, BoreholeXFirst, BoreholeXLast);
    const double y = BoreholeField(line, BoreholeYFirst, BoreholeYLast);
    const double z = BoreholeField(line, BoreholeZFirst, BoreholeZLast);
    if (!first) length += std::sqrt((x - px) * (x - px) + (y - py) * (y - py) + (z - pz) * (z - pz));
    first = false;
    px = x, py = y, pz = z;
    return LinePoint{static_cast<float>(length), static_cast<float>(z), 0};
  });
}

void ReadGVMigrationFile(BoreholePoints& points, BoreholeRanges& ranges, bool& failed, const std::string& fileName,
                         bool reset) {
  // These columns match the lines that GvMigrator::MigrateClass writes: position in its fourth
  // field, z in its last.
  ReadPointFile(points, ranges, failed, fileName, reset, [](const std::string& line) {
    return LinePoint{static_cast<float>(BoreholeField(line, 25, 32)), static_cast<float>(BoreholeField(line, 57, 66)),
                     static_cast<int16_t>(BoreholeField(line, 1, 4))};
  });
}

}  // namespace picks
