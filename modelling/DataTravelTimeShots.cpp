/*
 * Cuts a list of picks into shots, names them and formats their log lines. Grouping copies a base
 * geometry for each shot and overwrites what the picks supply. Naming then compares each shot's
 * source with the one before, so it needs the shots in their grouped order. No state is kept
 * between calls.
 */
#include "modelling/DataTravelTimeShots.h"

#include <algorithm>
#include <cmath>

#include "shell/text/NumberFormat.h"

namespace modelling {

RayShotGeometry GeometryOf(const TRayTracingRecord& r) {
  // The braces fill the struct by position, x, z, y in each triple, so this list must follow the
  // declaration order of RayShotGeometry.
  return {r.SourceX, r.SourceZ, r.SourceY, r.RecXStart, r.RecZStart, r.RecYStart, r.RecXEnd, r.RecZEnd, r.RecYEnd};
}

void SetGeometry(TRayTracingRecord& r, const RayShotGeometry& g) {
  r.SourceX = g.SourceX, r.SourceZ = g.SourceZ, r.SourceY = g.SourceY;
  r.RecXStart = g.RecXStart, r.RecZStart = g.RecZStart, r.RecYStart = g.RecYStart;
  r.RecXEnd = g.RecXEnd, r.RecZEnd = g.RecZEnd, r.RecYEnd = g.RecYEnd;
}

std::vector<DataTravelTimeShot> GroupDataTravelTimeShots(const picks::TotalLineGraphRecord& picks, int32_t count,
                                                         const DataShotPlacement& placement,
                                                         const RayShotGeometry& base) {
  std::vector<DataTravelTimeShot> shots;
  const int32_t n = picks::ValidPickCount(count, picks);
  for (int32_t i = 1; i <= n; ++i) {
    const picks::LineGraphValueRecord& p = picks.LineGraphValues[static_cast<std::size_t>(i - 1)];
    const double receiverDepth = placement.UseZ ? p.ReceiverZ : p.ReceiverY;
    // The test for the first pick comes first, as i - 2 would be -1 there. A shot number that
    // returns later opens a new shot: 7, 7, 8, 7 gives three shots.
    if (i == 1 || picks.LineGraphValues[static_cast<std::size_t>(i - 2)].ProfileNumber != p.ProfileNumber) {
      DataTravelTimeShot shot;
      shot.FirstPick = i;
      RayShotGeometry& g = shot.Geometry;
      g = base;
      // Start and end begin at the first pick's receiver, not at the base line, so the min and max
      // below span the shot's picks alone.
      g.RecXStart = g.RecXEnd = p.ReceiverX;
      g.RecZStart = g.RecZEnd = placement.ReceiverDepthFromPicks ? receiverDepth : placement.ModelTop;
      if (placement.WithY) {
        g.SourceY = p.SourceY;
        g.RecYStart = g.RecYEnd = p.ReceiverY;
      }
      shots.push_back(shot);
    }
    DataTravelTimeShot& shot = shots.back();
    shot.LastPick = i;
    RayShotGeometry& g = shot.Geometry;
    g.SourceX = p.SourceX;
    g.SourceZ = placement.SourceDepthFromPicks ? static_cast<double>(placement.UseZ ? p.SourceZ : p.SourceY)
                                                : placement.ModelTop;
    g.RecXStart = std::min<double>(g.RecXStart, p.ReceiverX);
    g.RecXEnd = std::max<double>(g.RecXEnd, p.ReceiverX);
    if (placement.ReceiverDepthFromPicks) {
      g.RecZStart = std::min(g.RecZStart, receiverDepth);
      g.RecZEnd = std::max(g.RecZEnd, receiverDepth);
    }
  }
  return shots;
}

// A list of no picks or of one pick counts as one shot.
bool AllPicksOneShot(const picks::TotalLineGraphRecord& picks, int32_t count) {
  const int32_t n = picks::ValidPickCount(count, picks);
  for (int32_t i = 1; i < n; ++i) {
    if (picks.LineGraphValues[static_cast<std::size_t>(i)].ProfileNumber != picks.LineGraphValues[0].ProfileNumber) {
      return false;
    }
  }
  return true;
}

int32_t DataShotNameFactor(double deltaX) {
  if (deltaX < 0.01) return 1000;
  if (deltaX < 0.1) return 100;
  if (deltaX < 1) return 10;
  return 1;
}

namespace {

// A coordinate read from a pick file may be of any size; beyond the 64-bit range only its first
// digits would be kept anyway.
std::string RoundedDigits(double value) {
  constexpr double Limit = 9.2e18;
  // std::clamp would hand a NaN through, and converting that to an integer is undefined.
  if (std::isnan(value)) value = 0;
  return std::to_string(static_cast<int64_t>(std::nearbyint(std::clamp(value, -Limit, Limit))));
}

std::string EightDigits(std::string digits) {
  // The cut keeps the subtraction below from going under zero. A minus sign counts as a character:
  // -125 becomes 0000-125.
  digits = digits.substr(0, 8);
  return std::string(8 - digits.size(), '0') + digits;
}

}  // namespace

DataShotNames NameDataTravelTimeShots(const std::vector<DataTravelTimeShot>& shots, const std::string& outputName,
                                      double deltaX, bool runningNumbers) {
  DataShotNames result;
  const std::string prefix = outputName.substr(0, 4);
  const double factor = DataShotNameFactor(deltaX);
  RayShotGeometry previous;
  previous.SourceX = previous.SourceY = -1e20;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const RayShotGeometry& g = shots[i].Geometry;
    char letter = 'z';
    double value = g.SourceZ;
    if (g.SourceX != previous.SourceX) {
      letter = 'x', value = g.SourceX;
    } else if (g.SourceY != previous.SourceY) {
      letter = 'y', value = g.SourceY;
    }
    const bool byNumber = runningNumbers || result.Conflict;
    // With a spacing of 0.5 the factor is 10, so a source at 12.3 becomes 123 and then 00000123.
    const std::string digits = byNumber ? std::to_string(i + 1) : RoundedDigits(value * factor);
    std::string name = prefix + letter + EightDigits(digits);
    // The repeated name is still stored, so Names keeps one entry for each shot. Sources at x 5,
    // 7, 5, 9 with factor 1 give x00000005, x00000007, x00000005 with Conflict set, and then
    // x00000004.
    if (std::find(result.Names.begin(), result.Names.end(), name) != result.Names.end()) result.Conflict = true;
    result.Names.push_back(std::move(name));
    previous = g;
  }
  return result;
}

std::string DataShotLogLine(const RayShotGeometry& g, const std::string& name) {
  std::string line;
  for (const double value : {g.SourceX, g.SourceZ, g.RecXStart, g.RecXEnd, g.RecZStart, g.RecZEnd}) {
    line += " " + shell::FormatGeneral(value, 7);
  }
  return line + " " + name;
}

}  // namespace modelling
