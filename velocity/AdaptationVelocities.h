#pragma once
// Velocities from the adaptation table: the velocity at any position and time by inverse-distance
// weighting of the nearest entries, the table filled from core data, and the apparent velocity
// of a line between two points.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velocity {

// The nearest entry to (position, time) that lies in `sector` as seen from the query (1 below,
// 2 right, 3 above, 4 left; 0 any), by the city-block distance in traces and samples of the
// current profile (a later entry at the same distance wins). All results 0 when none is found or
// the profile's trace or time increment is not positive.
struct NearestAdaptationPoint {
  float Position = 0;
  float Time = 0;
  float Velocity = 0;
  int32_t Index = 0;
};
NearestAdaptationPoint FindNearestAdaptationPoint(float position, float time, int32_t sector);

// The velocity at (position, time) with the data's sample interval and trace increment as the
// scales: mode "QUADRANT" weights the nearest entry of each of the four sectors by 1/d, mode
// "ALLE" all entries by 1/d² with the times weighted by the table's x-weight. An entry at the
// query gives its own velocity. 0 for another mode, a scale <= 0 or an empty table.
float GetVelocityFromAdaptations(float timeScale, float distanceScale, float position, float time,
                                 const std::string& mode);

// The apparent velocity dx/dt of the line from (x1, t1) to (x2, t2), times `unitFactor` (distance
// per time unit into the display velocity unit: 1 for m and ns, 1000 for m and ms), and its
// length. Velocity 0 and the length unchanged when dx or dt is 0.
void CalcApparentVelocity(double x1, double t1, double x2, double t2, float unitFactor, float& length,
                          float& velocity);

// One core as the velocity routines read it: its position and, per layer 1..n (index 0..n-1),
// the depth of the layer's bottom, the mean velocity from the surface and the two-way time.
struct CoreLayerColumn {
  float X = 0;
  std::vector<float> Depth;
  std::vector<float> MeanVelocity;
  std::vector<float> TwoWayTime;
};

// Replaces the table by one core-label entry per core layer, in order, at most 500 (the rest
// are dropped); the table takes the hyperbola panel's x-weight and the entries its radius.
void ConvertCoreDataToAdaptations(std::span<const CoreLayerColumn> cores);

}  // namespace velocity
