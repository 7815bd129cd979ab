#include "processing/steps/StepRoutineInstall.h"

#include "processing/control/StepRoutines.h"
#include "processing/steps/ConstrainBorders.h"
#include "processing/steps/FKSpectrum.h"
#include "processing/steps/RunningAverage.h"
#include "processing/StepParameters.h"
#include "processing/steps/XYFilters.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

// "subtracting average" goes to the xy-filters for the kind "median".
void ProcessSubtractingAverage(StepRoutineCall& call) {
  if (shell::StepGlobals.CurrentStep.IntParams[RunningAverageParams::Averaging] == 2) ProcessXYFilter(call);
  else ProcessRunningAverage(call);
}

}  // namespace

void InstallStepRoutines() {
  InstallStepRoutine("running average", &ProcessRunningAverage);
  InstallStepRoutine("subtracting average", &ProcessSubtractingAverage);
  for (const char* name : {"average xy-filter", "median xy-filter", "dilation xy-filter", "erosion xy-filter"}) {
    InstallStepRoutine(name, &ProcessXYFilter);
  }
  InstallStepRoutine("constrain borders", &ProcessConstrainBorders);
  InstallStepRoutine("fk spectrum", &ProcessFKSpectrum);
}

}  // namespace processing
