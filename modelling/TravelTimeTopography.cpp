/*
 * Replaces distances walked along the ground by true x and elevation. ReadXZTopography parses a
 * point file into a right and a left list, both ordered outward from x = 0. ApplyXZTopography then
 * sends each source and receiver through SurfaceDistanceToXZ, which walks the list of its side.
 * TravelTimesAlongX is a separate test that ApplyXZTopography does not make itself.
 */
#include "modelling/TravelTimeTopography.h"

#include <algorithm>
#include <cmath>

#include "platform/FileSystem.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// Characters beyond this are ignored, but reading resumes after the real line end, so the tail of
// a long line is not taken for a new line.
constexpr std::size_t kMaxTopographyLine = 10000;

// The first two tokens of a line, separated by blanks, tabs, commas or semicolons.
std::vector<std::string> LeadingTopographyTokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::string token;
  for (const char c : line) {
    if (c == ' ' || c == '\t' || c == ',' || c == ';') {
      if (!token.empty()) tokens.push_back(std::move(token));
      // A moved-from string has an unspecified value, so it must be cleared before the next token
      // is collected.
      token.clear();
      if (tokens.size() == 2) return tokens;
    } else {
      token += c;
    }
  }
  if (!token.empty()) tokens.push_back(std::move(token));
  return tokens;
}

}  // namespace

XZTopographyRead ReadXZTopography(const std::string& path, bool convertToDepth, double referenceLevel,
                                  XZTopography& topography) {
  std::string content;
  if (platform::ReadWholeFile(path, content) != 0) return XZTopographyRead::NotOpened;
  // Points gather in a local value, so the caller's topography stays as it was when the file can't
  // be opened or has no point at zero.
  XZTopography read;
  bool zeroFound = false;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, std::min(end - start, kMaxTopographyLine));
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> tokens = LeadingTopographyTokens(line);
    if (tokens.size() < 2) continue;
    double x = 0;
    double z = 0;
    if (!shell::TextToDouble(tokens[0], x) || !shell::TextToDouble(tokens[1], z)) continue;
    if (convertToDepth) z = referenceLevel - z;
    // Snapping to exactly 0 lets the point pass both tests below and enter both lists.
    if (std::abs(x) <= 1e-20) {
      x = 0;
      zeroFound = true;
    }
    if (x >= 0 && read.Right.size() < MaxXZTopographyPoints) read.Right.push_back({x, z});
    if (x <= 0 && read.Left.size() < MaxXZTopographyPoints) read.Left.push_back({x, z});
  }
  if (!zeroFound) return XZTopographyRead::NoPointAtZero;
  // Stable sorting keeps points of equal x in file order, so a vertical step is walked as it was
  // listed.
  std::stable_sort(read.Right.begin(), read.Right.end(), [](const XZPoint& a, const XZPoint& b) { return a.X < b.X; });
  std::stable_sort(read.Left.begin(), read.Left.end(), [](const XZPoint& a, const XZPoint& b) { return a.X > b.X; });
  topography = std::move(read);
  return XZTopographyRead::Done;
}

void SurfaceDistanceToXZ(const std::vector<XZPoint>& list, bool leftList, double& coordinate, double& z) {
  if (list.empty()) return;
  const double d = std::abs(coordinate);
  double walked = 0;
  for (std::size_t k = 1; k < list.size(); ++k) {
    const double segment = std::hypot(list[k].X - list[k - 1].X, list[k].Z - list[k - 1].Z);
    // A zero-length segment from a repeated point would divide by zero below, so it is passed
    // over. For points (0, 0) and (3, 4) and a distance of 2.5, the segment is 5 and e = 0.5,
    // which gives x = 1.5 and z = 2.
    if (walked + segment >= d && segment > 0) {
      const double e = (walked + segment - d) / segment;
      coordinate = list[k].X + (list[k - 1].X - list[k].X) * e;
      z = list[k].Z + (list[k - 1].Z - list[k].Z) * e;
      return;
    }
    walked += segment;
  }
  const XZPoint& last = list.back();
  coordinate = leftList ? last.X - (d - walked) : last.X + (d - walked);
  z = last.Z;
}

bool TravelTimesAlongX(const picks::TotalLineGraphRecord& set, int32_t count) {
  const int32_t n = picks::ValidPickCount(count, set);
  if (n == 0) return true;
  const double lineY = set.LineGraphValues[0].SourceY;
  for (int32_t i = 0; i < n; ++i) {
    if (std::abs(set.LineGraphValues[static_cast<std::size_t>(i)].ReceiverY - lineY) > 1e-6) return false;
  }
  return true;
}

// Overwrites the elevations in the set, unless the list of that side is empty, which leaves x and
// z alone. A second call would take the converted x values for surface distances again.
void ApplyXZTopography(picks::TotalLineGraphRecord& set, int32_t count, const XZTopography& topography) {
  const int32_t n = picks::ValidPickCount(count, set);
  const auto convert = [&](shell::PackedDouble& x, shell::PackedDouble& z) {
    double coordinate = x;
    double elevation = z;
    const bool left = coordinate < 0;
    SurfaceDistanceToXZ(left ? topography.Left : topography.Right, left, coordinate, elevation);
    x = coordinate;
    z = elevation;
  };
  for (int32_t i = 0; i < n; ++i) {
    picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    convert(e.SourceX, e.SourceZ);
    convert(e.ReceiverX, e.ReceiverZ);
  }
}

}  // namespace modelling
