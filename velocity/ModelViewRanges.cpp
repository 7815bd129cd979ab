/*
 * Sets the axes of the model image after a load. The velocity axis is fitted first, then an empty
 * model gets its default half-space, which may read the range or replace it, then the depth axis
 * follows. The labelling steps come last because they depend on the final limits.
 */
#include "velocity/ModelViewRanges.h"

#include <algorithm>
#include <cmath>

#include "shell/numeric/NumericRoutines.h"

namespace velocity {

bool IsRadarTimeDimension(const std::string& timeDimension) {
  // The comparison is exact and case-sensitive, so other spellings count as non-radar units.
  return timeDimension == "NSEK" || timeDimension == "NSEC" || timeDimension == "ns" || timeDimension == "ps";
}

namespace {

void FitVelocityAxisToModel(const NmoModelState& model, bool radar, ModelViewRange& range) {
  float minVelocity = 1e20F;
  float maxVelocity = 0;
  const int32_t count = std::min(model.ModelPointCount, MaxVelocityPoints);
  for (int32_t j = 1; j <= count; ++j) {
    minVelocity = std::min(minVelocity, model.ModelVelocities[static_cast<size_t>(j)]);
    maxVelocity = std::max(maxVelocity, model.ModelVelocities[static_cast<size_t>(j)]);
  }
  // The start value is still there when the model has no points; 0 then replaces it.
  if (minVelocity >= 1e20F) minVelocity = 0;
  // The spread is taken before either limit moves, so both sides widen equally: 1000 to 3000
  // becomes 800 to 3200 before rounding. A model with a single velocity is not widened.
  const float spread = maxVelocity - minVelocity;
  maxVelocity += 0.1F * spread;
  minVelocity -= 0.1F * spread;
  float step = 1;
  range.MinVelocity = shell::RoundToDecadeStep(minVelocity, step, true, false);
  range.MaxVelocity = shell::RoundToDecadeStep(maxVelocity, step, !radar, true);
}

void SetDefaultHalfSpace(NmoModelState& model, bool firstModelLoad, const ModelViewUnits& units,
                         ModelViewRange& range) {
  model.ModelPointCount = 1;
  model.ModelDepths[1] = 0;
  if (!firstModelLoad) {
    model.ModelVelocities[1] = range.MinVelocity + (0.5F * range.MaxVelocity - range.MinVelocity);
    model.ModelVelocities[2] = model.ModelVelocities[1];
    // Point 2 lies past the point count of 1 but is filled with the depth of the current view.
    model.ModelDepths[2] = range.MaxDepth;
    return;
  }
  float velocity = 3000, maxVelocity = 8000, depthPerTime = 1.5F;
  // The radar test comes first, so radar data measured in feet or inches still gets the radar
  // defaults.
  if (IsRadarTimeDimension(units.TimeDimension)) {
    velocity = 0.1F;
    maxVelocity = 0.2F;
    depthPerTime = 0.05F;
  } else if (units.DistanceDimension == "INCH" || units.DistanceDimension == "FOOT") {
    velocity = 8000;
    maxVelocity = 20000;
  }
  model.ModelVelocities[1] = model.ModelVelocities[2] = velocity;
  range.MinVelocity = 0;
  range.MaxVelocity = maxVelocity;
  range.MaxDepth = units.DataTimeRange * depthPerTime * units.DistanceUnitPerMeter;
  model.ModelDepths[2] = range.MaxDepth;
}

}  // namespace

void FitModelViewToModel(NmoModelState& model, bool modelRead, bool firstModelLoad, const ModelViewUnits& units,
                         ModelViewRange& range) {
  if (modelRead) FitVelocityAxisToModel(model, IsRadarTimeDimension(units.TimeDimension), range);
  if (model.ModelPointCount <= 0) SetDefaultHalfSpace(model, firstModelLoad, units, range);
  range.MinDepth = 0;
  // A single-point half-space has no deeper boundary to fit, so its MaxDepth stays as it was or as
  // the defaults set it.
  if (model.ModelPointCount > 1) {
    const float top = model.ModelDepths[static_cast<size_t>(std::min(model.ModelPointCount, MaxVelocityPoints))];
    // A top at 25 gives 27.5, cut to 27, plus 1 makes 28. The added 1 keeps the axis from
    // collapsing when the top is very shallow.
    range.MaxDepth = static_cast<float>(std::trunc(top + 0.1 * top) + 1);
  }
  range.VelocityAxisStep = shell::DecadeStepOfRange(range.MinVelocity, range.MaxVelocity);
  range.DepthAxisStep = shell::DecadeStepOfRange(range.MinDepth, range.MaxDepth);
}

}  // namespace velocity
