#include "io/import/MultiComponentImport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "headers/GeometryFiles.h"
#include "platform/Prompter.h"
#include "shell/text/TextRoutines.h"

namespace io {

namespace {

// Characters of an input file name that count when names are compared.
constexpr size_t kComparedNameLength = 80;
// Angles closer than this (degrees) count as equal.
constexpr double kAngleTolerance = 0.00001;

bool IsBlankText(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Picks the x, y and z component of a station's line; false when one is missing.
bool ChooseComponents(const MultiComponentFields& fields, StationComponents& station) {
  station.Rotation = fields.AngleOffset;
  station.Dip = fields.SecondValue;
  for (int32_t i = 1; i <= fields.Count; ++i) {
    if (fields.Angles[static_cast<size_t>(i)] <= -90 + kAngleTolerance) station.Z = i;
  }
  double nearest = 0;
  for (int32_t i = 1; i <= fields.Count; ++i) {
    if (i == station.Z) continue;
    // How far the rotated component lies from the line, in whole degrees (halves to even); kept
    // in floating point, as the angles of a file can be of any size.
    const double rotated = std::nearbyint(fields.Angles[static_cast<size_t>(i)] + station.Rotation);
    const double offLine = std::fabs(std::fmod(rotated, 180.0));
    if (station.X == 0 || offLine < nearest) {
      station.X = i;
      nearest = offLine;
    }
  }
  if (station.X == 0 || station.Z == 0) return false;
  station.XAngle = fields.Angles[static_cast<size_t>(station.X)];
  for (int32_t i = 1; i <= fields.Count && station.Y == 0; ++i) {
    const double across = std::fabs(static_cast<double>(fields.Angles[static_cast<size_t>(i)]) - station.XAngle);
    if (i != station.Z && std::fabs(across - 90) <= kAngleTolerance) station.Y = i;
  }
  if (station.Y == 0) return false;
  station.YAngle = fields.Angles[static_cast<size_t>(station.Y)];
  return true;
}

// Degrees to radians, in single precision.
double SingleRadians(float degrees) { return static_cast<float>(degrees * std::numbers::pi_v<float> / 180.0F); }

}  // namespace

bool ReadMultiComponentGeometry(const std::string& geometryFileName, const std::string& entry,
                                StationComponents& station) {
  station = StationComponents{};
  std::ifstream file(geometryFileName, std::ios::binary);
  if (!file) {
    platform::ShowError("error during assigning multicomponent file " + geometryFileName);
    return false;
  }
  const std::string wanted = entry.substr(0, kComparedNameLength);
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsBlankText(line)) continue;
    MultiComponentFields fields;
    bool error = false;
    ParseMultiComponentLine(line, fields, error);
    if (error) {
      platform::ShowError("error during reading multicomponent file " + geometryFileName);
      return false;
    }
    if (shell::SameTextIgnoreCase(fields.Name, wanted)) return ChooseComponents(fields, station);
  }
  return false;
}

void RotateComponents(const StationComponents& station, shell::SampleArray& x, shell::SampleArray& y,
                      shell::SampleArray& z, int32_t count) {
  const double ax = SingleRadians(station.XAngle + station.Rotation);
  const double ay = SingleRadians(station.YAngle + station.Rotation);
  const double dip = SingleRadians(station.Dip);
  for (size_t i = 1; i <= static_cast<size_t>(count); ++i) {
    const double xi = x[i];
    const double yi = y[i];
    const double zi = z[i];
    // The horizontal turn: along the line and across it.
    const double along = xi * std::cos(ax) + yi * std::sin(ax);
    const double across = xi * std::cos(ay) + yi * std::sin(ay);
    // The dip tilts the along-line component and the vertical about the across-line axis.
    x[i] = static_cast<float>(along * std::cos(dip) + zi * std::sin(dip));
    y[i] = static_cast<float>(across);
    z[i] = static_cast<float>(zi * std::cos(dip) - along * std::sin(dip));
  }
}

}  // namespace io
