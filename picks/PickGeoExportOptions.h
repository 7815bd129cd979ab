#pragma once
// What the KML and DXF pick exports share: the value of a pick as time, depth or elevation.
#include "pickfiles/PickRecord.h"

namespace picks {

struct PickDepthOptions {
  int32_t ValueKind = 1;  // 0 times, 1 depths, 2 elevations
  // Velocity for depths in distance units per time unit (the entered velocity times the plot
  // engine's first velocity factor).
  double Velocity = 0;
  bool UsePickVelocities = false;         // depths from each pick's own velocity
  bool UseTraceHeaderElevations = true;   // elevation reference: the pick's receiver z
  double ReferenceElevation = 0;          // otherwise this one
};

// The time, depth or elevation of `pick`.
inline double PickValue(const LineGraphValueRecord& pick, const PickDepthOptions& o) {
  if (o.ValueKind == 0) return pick.Time;
  const double depth = pick.Time * 0.5 * (o.UsePickVelocities ? static_cast<double>(pick.Velocity) : o.Velocity);
  if (o.ValueKind == 1) return depth;
  return (o.UseTraceHeaderElevations ? static_cast<double>(pick.ReceiverZ) : o.ReferenceElevation) - depth;
}

}  // namespace picks
