#pragma once
// The x-z topography of the travel-time window: x coordinates measured along the ground surface
// turned into true x and elevation from a list of (x, z) points.
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace modelling {

struct XZPoint {
  double X = 0;
  double Z = 0;
};

// Points right of x = 0 by ascending x and left of it by descending x; both start at x = 0.
struct XZTopography {
  std::vector<XZPoint> Right;
  std::vector<XZPoint> Left;
};

// At most this many points in each list; later ones are skipped.
inline constexpr std::size_t MaxXZTopographyPoints = 65500;

// The topography of a text file: the first two tokens of a line (blanks, tabs, commas and
// semicolons separate) are x and z; lines without two numbers are skipped. With convertToDepth
// z := referenceLevel - z. A point with |x| <= 1e-20 belongs to both lists.
enum class XZTopographyRead { Done, NotOpened, NoPointAtZero };
XZTopographyRead ReadXZTopography(const std::string& path, bool convertToDepth, double referenceLevel,
                                  XZTopography& topography);

// `coordinate` as a surface distance (its absolute value) walked along `list` from x = 0: it
// becomes the x reached (beyond the last point the line goes on level), z the elevation there.
void SurfaceDistanceToXZ(const std::vector<XZPoint>& list, bool leftList, double& coordinate, double& z);

// Every ReceiverY equals the SourceY of the first entry within 1e-6.
bool TravelTimesAlongX(const picks::TotalLineGraphRecord& set, int32_t count);

// Sources and receivers of entries 1..count converted, negative distances on the left list.
void ApplyXZTopography(picks::TotalLineGraphRecord& set, int32_t count, const XZTopography& topography);

}  // namespace modelling
