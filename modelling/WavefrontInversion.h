#pragma once
// The wavefront inversion of one forward/reverse pair of refraction branches into a refractor
// layer: the least shifted travel-time fields of the branch points, the refractor points where
// the two fields sum to the reciprocal time, and the regression ranges whose velocities the
// refractor's points take. The ray panel's "start" and the linear regression window call them.
#include <cstdint>
#include <span>
#include <vector>

#include "modelling/FDRayTracingRun.h"
#include "modelling/ModelRecord.h"
#include "modelling/RayTracingRecord.h"
#include "shell/scans/ScanState.h"

namespace modelling {

// Regression points kept at most.
inline constexpr int32_t MaxRegressionPoints = 65500;

// The forward and the reverse field: at every node of the ray grid the least shifted time of
// the branch's points, 0 where none arrived.
struct WavefrontFields {
  WavefrontTimeTable Forward;
  WavefrontTimeTable Reverse;
  void Assign(const TRayTracingRecord& grid) {
    Forward.Assign(grid.NX + 1, grid.NZ + 1);
    Reverse.Assign(grid.NX + 1, grid.NZ + 1);
  }
};

// One resampled surface point: its position along the profile, its observed time and branch.
struct WavefrontPoint {
  float Position = 0;
  float Time = 0;
  bool Forward = true;
};

// The record of a point's run: source and receivers at (position, 0), first arrivals only,
// by the wavefront mode of the finite-difference ray tracer.
TRayTracingRecord WavefrontPointRecord(const TRayTracingRecord& grid, float position);

// Computes the fields of points, each with its record (WavefrontPointRecord, checked by the
// caller) and the shift maxTime of its branch - time, on `threads` threads (at least 1), and
// merges them into `fields` in point order: a node keeps its least time. `base` gives the
// interface nodes and the slowness type. False when a run reported an error (nothing merged of
// the points from it on).
bool AddWavefrontPointFields(std::span<const TRayTracingRecord> records, std::span<const WavefrontPoint> points,
                             float maxForwardTime, float maxReverseTime, const FDRayTracingCall& base,
                             WavefrontFields& fields, int threads);

// Every outputScale-th column holds one refractor point at most; more than 250 points (the
// capacity of a layer) raise the scale to Trunc(points / 500) + 1; below 1 it becomes 1.
int32_t RefractorOutputScale(int32_t pointCount, int32_t outputScale);

struct RefractorPoint {
  float Position = 0;
  float Depth = 0;
  float ForwardTime = 0;
  float ReverseTime = 0;
};

// For every forward position its grid column (when it is a multiple of outputScale): the depth
// where the summed fields first reach the reciprocal time from below, interpolated between the
// rows; columns that never reach it give no point. At most MaxRegressionPoints.
std::vector<RefractorPoint> FindRefractorPoints(const WavefrontFields& fields, const TRayTracingRecord& grid,
                                                std::span<const float> forwardPositions, float reciprocalTime,
                                                int32_t outputScale);

// The points of the regression window: entries 1..n (entry 0 unused), point i being point i of
// the layer the velocities go to.
struct RegressionPoints {
  std::vector<float> Positions{0};
  std::vector<float> ForwardTimes{0};
  std::vector<float> ReverseTimes{0};
  int32_t Count() const { return static_cast<int32_t>(Positions.size()) - 1; }
  void Add(float position, float forward, float reverse) {
    Positions.push_back(position);
    ForwardTimes.push_back(forward);
    ReverseTimes.push_back(reverse);
  }
};

// 1 for the electromagnetic model types (m/ns), 1000 for the others (m/ms to m/s).
float RegressionVelocityScale(int32_t modelType);

// The layer value of a velocity: for the electromagnetic model types (below 5) a velocity in
// (0, 0.3] becomes the relative permittivity (0.3 / v)^2.
float LayerValueOfVelocity(float velocity, int32_t modelType);

// The range table of `segments` consecutive ranges over n points into `ranges` (TraceNumbers
// 2j - 1 and 2j the first and last point, Count 2 * segments): n div segments points a range,
// at least 2, both ends bounded by n, the last range to n. At most EditPointCapacity / 2 ranges.
void SetRegressionRanges(int32_t n, int32_t segments, shell::EditPointTable& ranges);

// Fits every range of `ranges` to the forward times (intercept and velocity into Values 2r - 1
// and 2r) and to the reverse times (into Values2), measured from x0.
void FitRegressionRanges(const RegressionPoints& points, float x0, shell::EditPointTable& ranges);

// scale * (|forward velocity| + |reverse velocity|) / 2 of range r.
float RangeVelocity(const shell::EditPointTable& ranges, int32_t r, float scale);

// The first parameter of the points first..last of every range of layer `layer` := the range's
// velocity (a layer value, LayerValueOfVelocity); with zeroGradient their first gradient := 0.
// A range whose first point lies after its last changes nothing; a point shared by two ranges
// keeps the later range's value.
void TakeOverRangeVelocities(TModelRecord& model, int32_t layer, const shell::EditPointTable& ranges,
                             bool zeroGradient);

}  // namespace modelling
