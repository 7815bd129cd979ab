/*
 * Decides from a step's name and parameters whether it needs a velocity model, and which file
 * filter the open dialog gets for it.
 */
#include "processing/control/VelocityModelSteps.h"

#include <algorithm>

#include "processing/control/StepParameters.h"

namespace processing {

bool NeedsVelocityModel(const shell::ProcessingStep& step) {
  return NeedsVelocityModel(step.StepName.View(), step.IntParams[VelocityFileParams::TimeDepthKind],
                            step.IntParams[VelocityFileParams::PrestackTravelTimes]);
}

bool NeedsVelocityModel(std::string_view stepName, int32_t timeDepthKind, int32_t prestackTravelTimes) {
  // This name and the next are also in VelocityModelStepNames, so their parameters must be tested
  // before the search below, which would answer true regardless.
  if (stepName == "timedepth conversion") return timeDepthKind != 1;
  // Only the constant velocity needs no model.
  if (stepName == "prestack migration") return prestackTravelTimes != PrestackMigrationParams::ConstantVelocity;
  return std::find(VelocityModelStepNames.begin(), VelocityModelStepNames.end(), stepName) !=
         VelocityModelStepNames.end();
}

std::string VelocityModelFileFilter(std::string_view stepName, int32_t kind) {
  // For this step, kinds 2 and 3 fold onto 0 and 1: kind 3 gives the adaptations filter, while
  // with another step it gives the velocity file filter.
  const int32_t modelKind = stepName == "3D-Kirchh. 2D-vel." && (kind == 2 || kind == 3) ? kind - 2 : kind;
  if (modelKind == 0) return "2D-models(*.2DM)|*.2DM";
  if (modelKind == 1) return "adaptations(*.hyp)|*.hyp";
  return "Sonvex velocity file(*.??t)|*.??t";
}

}  // namespace processing
