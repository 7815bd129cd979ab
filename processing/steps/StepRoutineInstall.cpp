#include "processing/steps/StepRoutineInstall.h"

#include "processing/control/StepRoutines.h"
#include "processing/steps/Average3DFilter.h"
#include "processing/steps/CompressExpand.h"
#include "processing/steps/ConstrainBorders.h"
#include "processing/steps/Expand3DFile.h"
#include "processing/steps/ExpandNonZero.h"
#include "processing/steps/FKSpectrum.h"
#include "processing/steps/RunningAverage.h"
#include "processing/steps/Semblance.h"
#include "processing/steps/TimeDepthConversion.h"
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

// "expand" with "keep 0 value" 1 (its nearest integer) refines between non-zero values.
void ProcessExpand(StepRoutineCall& call) {
  const float keepZero = shell::StepGlobals.CurrentStep.FloatParams[CompressExpandParams::KeepZero];
  if (keepZero > 0.5F && keepZero < 1.5F) ProcessExpandNonZero(call);
  else ProcessCompressExpand(call);
}

}  // namespace

void InstallStepRoutines() {
  InstallStepRoutine("running average", &ProcessRunningAverage);
  InstallStepRoutine("subtracting average", &ProcessSubtractingAverage);
  for (const char* name : {"average xy-filter", "median xy-filter", "dilation xy-filter", "erosion xy-filter"}) {
    InstallStepRoutine(name, &ProcessXYFilter);
  }
  InstallStepRoutine("constrain borders", &ProcessConstrainBorders);
  InstallStepRoutine("average 3D-filter", &ProcessAverage3DFilter);
  InstallStepRoutine("expand 3D-file", &ProcessExpand3DFile);
  InstallStepRoutine("semblance", &ProcessSemblance);
  InstallStepRoutine("3D-semblance", &ProcessSemblance);
  InstallStepRoutine("expand", &ProcessExpand);
  for (const char* name : {"compress", "compress 3D-file", "stack traces", "subtract traces"}) {
    InstallStepRoutine(name, &ProcessCompressExpand);
  }
  InstallStepRoutine("fk spectrum", &ProcessFKSpectrum);
  InstallStepRoutine("timedepth conversion", &ProcessTimeDepthConversion);
}

}  // namespace processing
