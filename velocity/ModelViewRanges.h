#pragma once
// The view ranges of the velocity analysis window's model image as a model load sets them:
// the velocity axis from the model's velocities, the default model of an empty load, the depth
// axis from the top of the half-space and the labelling steps of both axes.
#include <string>

#include "velocity/VelocityState.h"

namespace velocity {

// The view of the model image (display velocity unit, distance unit).
struct ModelViewRange {
  float MinVelocity = 0, MaxVelocity = 0, VelocityAxisStep = 0;
  float MinDepth = 0, MaxDepth = 0, DepthAxisStep = 0;
};

// The units of the loaded data that an empty model's defaults depend on.
struct ModelViewUnits {
  std::string TimeDimension;
  std::string DistanceDimension;
  float DistanceUnitPerMeter = 1;
  float DataTimeRange = 0;  // time range of the loaded gather
};

// The time units of radar data ("NSEK", "NSEC", "ns", "ps").
bool IsRadarTimeDimension(const std::string& timeDimension);

// Fits `range` to `model` after a load (modelRead: the model was read from its file or kept;
// false after a reset or a failed read): with `modelRead` the velocity axis spans the model's
// velocities widened by 10 % a side and rounded outward to a power-of-ten step; a model left
// without points becomes a half-space from depth 0 (the first load of a program run takes the
// unit defaults, later ones half the maximum velocity down to the current maximum depth); the
// depth axis runs from 0 to 10 % below the half-space top (cut to a whole number, plus 1) and
// both labelling steps follow from the ranges.
void FitModelViewToModel(NmoModelState& model, bool modelRead, bool firstModelLoad, const ModelViewUnits& units,
                         ModelViewRange& range);

}  // namespace velocity
