/*
 * Reads topography points from text and interpolates an elevation from them. ReadTopographyPoints
 * fills the point list line by line through NextNumber, and InterpolateTopography weighs the
 * points that NearestQuadrantPoints picks from that list. TraceElevation chooses between this path
 * and the elevation in the trace header. The list stays with the caller, and nothing is kept here
 * between calls.
 */
#include "processing/steps/TopographySurface.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string_view>

#include "headers/imports/FileHeaderCoordinates.h"
#include "platform/Prompter.h"

namespace processing {
namespace {

// LineEnded and NotANumber are kept apart because a short line merely ends the list, while text in
// place of a number refuses the whole file.
enum class FieldResult { Read, LineEnded, NotANumber };

// The next number of `line` from `pos` on (leading blanks skipped).
FieldResult NextNumber(std::string_view line, size_t& pos, double& value) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
  if (pos >= line.size()) return FieldResult::LineEnded;
  const char* first = line.data() + pos;
  const char* last = line.data() + line.size();
  // from_chars accepts a minus sign but no leading plus.
  if (*first == '+') ++first;
  double number = 0;
  const auto [end, error] = std::from_chars(first, last, number);
  // The number must run up to a blank or the line's end, so "12.5m" and "12,5" are refused instead
  // of being read as 12.5 and 12. A value outside the range of double is refused too.
  if (error != std::errc{} || (end < last && !std::isspace(static_cast<unsigned char>(*end)))) {
    return FieldResult::NotANumber;
  }
  value = number;
  pos = static_cast<size_t>(end - line.data());
  return FieldResult::Read;
}

}  // namespace

bool ReadTopographyPointsFile(const std::string& name, bool depths, std::vector<SurfacePoint>& points) {
  TopographyFileLayout layout;
  layout.Depths = depths;
  return ReadTopographyPoints(name, layout, points);
}

bool ReadTopographyPoints(const std::string& name, const TopographyFileLayout& layout, std::vector<SurfacePoint>& points) {
  points.clear();
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    platform::ShowError("error during opening topography file " + name);
    return false;
  }
  std::string line;
  // The count is tested first, so no further line is read once the list is full.
  while (static_cast<int32_t>(points.size()) < kMaxSurfacePoints && std::getline(file, line)) {
    // The file is opened in binary mode, which leaves the carriage return of Windows line ends in
    // place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    SurfacePoint point;
    size_t pos = 0;
    int fields = 0;
    for (double* value : {&point.X, &point.Y, &point.Z}) {
      const FieldResult result = NextNumber(line, pos, *value);
      if (result == FieldResult::NotANumber) {
        points.clear();
        platform::ShowError("error during reading topography file " + name);
        return false;
      }
      if (result == FieldResult::LineEnded) break;
      ++fields;
    }
    // With TwoNumberLines the line "3 120" becomes X 3, Y 0, Z 120; the second number has to move
    // to Z before Y is cleared.
    if (fields == 2 && layout.TwoNumberLines) {
      point.Z = point.Y;
      point.Y = 0;
    } else if (fields < 3) {
      // Points read before the short line are kept.
      break;
    }
    if (layout.Depths) point.Z = -point.Z;
    points.push_back(point);
  }
  if (points.empty() && layout.EmptyIsError) {
    platform::ShowError("no points in topography file " + name);
    return false;
  }
  // Also true for a file with exactly this many points, since the rest of the file is not looked
  // at.
  if (static_cast<int32_t>(points.size()) == kMaxSurfacePoints) {
    platform::ShowWarning("max. number " + std::to_string(kMaxSurfacePoints) + " of topographic values reached");
  }
  return true;
}

std::array<int32_t, 4> NearestQuadrantPoints(const std::vector<SurfacePoint>& points, double x, double y,
                                             bool squaredDistances, std::array<double, 4>& distances) {
  std::array<int32_t, 4> nearest = {-1, -1, -1, -1};
  distances = {1e20, 1e20, 1e20, 1e20};
  for (size_t i = 0; i < points.size(); ++i) {
    const SurfacePoint& p = points[i];
    const bool right = p.X >= x;
    const bool above = p.Y >= y;
    // Equality counts as right and above, so a point on a dividing line belongs to one quadrant
    // only, and one exactly at (x, y) falls into quadrant 0.
    const int q = right ? (above ? 0 : 1) : (above ? 3 : 2);
    const double squared = (p.X - x) * (p.X - x) + (p.Y - y) * (p.Y - y);
    const double d = squaredDistances ? squared : std::sqrt(squared);
    if (d < distances[q]) {
      distances[q] = d;
      nearest[q] = static_cast<int32_t>(i);
    }
  }
  return nearest;
}

float InterpolateTopography(const std::vector<SurfacePoint>& points, double x, double y, bool squaredDistances) {
  std::array<double, 4> distances{};
  const std::array<int32_t, 4> nearest = NearestQuadrantPoints(points, x, y, squaredDistances, distances);
  double weighted = 0;
  double weights = 0;
  for (int q = 0; q < 4; ++q) {
    if (nearest[q] < 0) continue;
    const double z = points[static_cast<size_t>(nearest[q])].Z;
    // Has to come before the divisions below, which a distance of 0 would turn into infinities.
    if (distances[q] == 0) return static_cast<float>(z);
    // Elevations 10 and 20 at distances 1 and 3 give 12.5; with squared distances 1 and 9 the
    // nearer point counts more and the result is 11.
    weighted += z / distances[q];
    weights += 1 / distances[q];
  }
  return weights > 0 ? static_cast<float>(weighted / weights) : 0.0F;
}

float TraceElevation(const SurfaceSource& source, const std::vector<SurfacePoint>& points, int32_t traceNo,
                     const shell::TTraceHeader& header) {
  // The header kinds never touch points, so the list may be empty for them. For the file kinds the
  // sign of depths is settled at reading, not here.
  if (source.Kind == 2) return static_cast<float>(header.RecZ);
  if (source.Kind == 3) return static_cast<float>(-header.RecZ);
  if (source.HeaderCoordinates) return InterpolateTopography(points, header.RecX, header.RecY, source.SquaredDistances);
  double x = 0;
  double y = 0;
  double distance = 0;
  headerimport::CalcTraceCoordsFromFileHeader(traceNo, 1, x, y, distance, false);
  return InterpolateTopography(points, x, y, source.SquaredDistances);
}

}  // namespace processing
