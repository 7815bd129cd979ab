/*
 * Lays out shots at equal steps along a straight source line and writes them as a shot list. The
 * writer first tests the increment, the name and the shot count, and only then builds all rows in
 * memory and hands them over in one piece. Both paths share one count function, so the number
 * tested is the number generated.
 */
#include "modelling/ShotLineFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modelling/FDRunPlan.h"
#include "modelling/ModelFolder.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"

namespace modelling {
namespace {

// The upper bound is applied last and wins if the bounds are crossed.
float LimitedTo(double value, float lower, float upper) {
  auto v = static_cast<float>(value);
  if (v < lower) v = lower;
  if (v > upper) v = upper;
  return v;
}

bool HoldsFolderPart(const std::string& name) {
  return name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
         name.find("..") != std::string::npos;
}

// Round(L / Increment) + 1, halves to even.
double ShotCount(const ShotLineSpread& s) {
  // The count is rounded, so the last shot may miss the end of the line. Length 10 at increment 4
  // gives 2.5, rounded to 2, hence shots at 0, 4 and 8; length 14 gives 3.5, rounded to 4, and a
  // fifth shot at 16. A line of length 0 gives one shot.
  const double dx = static_cast<double>(s.SourceXEnd) - s.SourceXStart;
  const double dz = static_cast<double>(s.SourceZEnd) - s.SourceZStart;
  return std::nearbyint(std::sqrt(dx * dx + dz * dz) / s.Increment) + 1;
}

}  // namespace

std::vector<FDShot> ShotLineShots(const ShotLineSpread& s, const ShotLineBounds& b) {
  std::vector<FDShot> shots;
  if (!(s.Increment > 0)) return shots;
  const double dx = static_cast<double>(s.SourceXEnd) - s.SourceXStart;
  const double dz = static_cast<double>(s.SourceZEnd) - s.SourceZStart;
  double direction = dx == 0 && dz == 0 ? 0 : std::atan2(dz, dx);
  if (direction < 0) direction += 2 * std::numbers::pi;
  const double cosine = std::cos(direction);
  const double sine = std::sin(direction);
  // Limited while still a double, so the conversion to int32_t cannot overflow.
  const auto count = static_cast<int32_t>(std::min<double>(ShotCount(s), MaxShotLineShots));
  for (int32_t i = 1; i <= count; ++i) {
    // Computed from the shot number, not summed up, so rounding errors do not grow along the line.
    // From (0, 0) to (30, 40) at increment 10, shot 3 has t = 20 and lies at (12, 16).
    const double t = static_cast<double>(i - 1) * s.Increment;
    const double shiftX = s.MovingLine ? t * cosine : 0;
    const double shiftZ = s.MovingLine ? t * sine : 0;
    FDShot shot;
    shot.SourceX = LimitedTo(s.SourceXStart + t * cosine, b.XMin, b.XMax);
    shot.SourceZ = LimitedTo(s.SourceZStart + t * sine, b.ZMin, b.ZMax);
    shot.RecXStart = LimitedTo(s.RecXStart + shiftX, b.XMin, b.XMax);
    shot.RecXEnd = LimitedTo(s.RecXEnd + shiftX, b.XMin, b.XMax);
    shot.RecZStart = LimitedTo(s.RecZStart + shiftZ, b.ZMin, b.ZMax);
    shot.RecZEnd = LimitedTo(s.RecZEnd + shiftZ, b.ZMin, b.ZMax);
    shot.OutputName = FDNumberedName(s.Name, i);
    shots.push_back(shot);
  }
  return shots;
}

bool WriteShotLineFile(int32_t extension, const ShotLineSpread& spread, const ShotLineBounds& bounds) {
  // Must precede the count, which divides by the increment. The negated form also refuses a NaN.
  if (!(spread.Increment > 0)) {
    platform::ShowError("shotincrement <= 0");
    return false;
  }
  if (HoldsFolderPart(spread.Name)) {
    platform::ShowError("invalid filename " + spread.Name + " - an output name must not hold a folder");
    return false;
  }
  const double count = ShotCount(spread);
  if (!(count <= MaxShotLineShots)) {
    platform::ShowError("number of shots exceeds " + std::to_string(MaxShotLineShots) + " - enter a larger shotincrement");
    return false;
  }
  const std::string path = ModelFolder() + "/fdshots." + std::to_string(extension);
  std::string text;
  for (const FDShot& shot : ShotLineShots(spread, bounds)) text += FDShotListLine(shot) + "\r\n";
  if (platform::WriteFileAtomically(path, text) != 0) {
    platform::ShowError("error during assigning outputfile " + path);
    return false;
  }
  return true;
}

}  // namespace modelling
