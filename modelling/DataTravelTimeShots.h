#pragma once
// The shots of a ray run on the loaded data travel times: consecutive picks of one shot number
// form a shot, whose source and receiver range come from its picks, and every shot gets an
// output name from its source coordinate (or its running number).
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/RayTracingRecord.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// Source and receiver line of one shot, in the order of TRayTracingRecord's geometry.
struct RayShotGeometry {
  double SourceX = 0, SourceZ = 0, SourceY = 0;
  double RecXStart = 0, RecZStart = 0, RecYStart = 0;
  double RecXEnd = 0, RecZEnd = 0, RecYEnd = 0;
};

// The geometry of `record` and back.
RayShotGeometry GeometryOf(const TRayTracingRecord& record);
void SetGeometry(TRayTracingRecord& record, const RayShotGeometry& geometry);

struct DataTravelTimeShot {
  int32_t FirstPick = 1;  // 1-based, inclusive
  int32_t LastPick = 0;
  RayShotGeometry Geometry;
};

// How the picks place a shot. Depths are taken from the picks' y fields, or their z fields with
// UseZ, where the ray panel's depth type is "value"; elsewhere the model top ModelTop.
struct DataShotPlacement {
  double ModelTop = 0;
  bool SourceDepthFromPicks = false;    // the source's depth type is "value"
  bool ReceiverDepthFromPicks = false;  // the receivers' depth type is "value"
  bool UseZ = false;                    // "sec.coord." shows "z-coord."
  bool WithY = false;                   // network method in 3D: source and receiver y of the picks
};

// Picks 1..count walked in order; a shot ends before a change of ProfileNumber or at the last
// pick. Each shot starts from `base` (the panel's geometry); its source is that of its last
// pick, its receiver line spans the receiver x (and with ReceiverDepthFromPicks the receiver
// depths) of its picks.
std::vector<DataTravelTimeShot> GroupDataTravelTimeShots(const picks::TotalLineGraphRecord& picks, int32_t count,
                                                         const DataShotPlacement& placement,
                                                         const RayShotGeometry& base);

// True when every one of picks 1..count has the shot number of the first.
bool AllPicksOneShot(const picks::TotalLineGraphRecord& picks, int32_t count);

// Names for the shots in order: the first four characters of `outputName`, then "x" with the
// source x where it differs from the previous shot's (the first compares with -1e20), else "y"
// with the source y where that differs, else "z" with the source depth; then 8 digits: the
// coordinate times the factor of DataShotNameFactor, rounded, cut to its first 8 characters and
// padded with leading "0"s. With runningNumbers the digits are the running shot number (from
// 1). A name equal to an earlier one switches the rest to running numbers.
struct DataShotNames {
  std::vector<std::string> Names;
  bool Conflict = false;  // a name repeated an earlier one
};
DataShotNames NameDataTravelTimeShots(const std::vector<DataTravelTimeShot>& shots, const std::string& outputName,
                                      double deltaX, bool runningNumbers);

// 1000 below a spacing of 0.01, 100 below 0.1, 10 below 1, else 1.
int32_t DataShotNameFactor(double deltaX);

// The shot's line of the ray log: its source x and z, receiver x start and end, receiver z
// start and end (seven significant digits each) and its name, each after a blank.
std::string DataShotLogLine(const RayShotGeometry& geometry, const std::string& name);

}  // namespace modelling
