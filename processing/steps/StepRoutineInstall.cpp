/*
 * Ties the names of the processing steps to the routines that carry them out. InstallStepRoutines
 * hands each name and a function pointer to the control code, which can then start a step without
 * knowing its implementation. Several names may share one routine, and for two names a small local
 * function picks the routine from the current step's parameters when the step runs. Time slices
 * and velocity files are reached through install calls of their own, without a name.
 */
#include "processing/steps/StepRoutineInstall.h"

#include "processing/control/StepParameters.h"
#include "processing/control/StepRoutines.h"
#include "processing/steps/Average3DFilter.h"
#include "processing/steps/CombineFilesForCMP.h"
#include "processing/steps/CompressExpand.h"
#include "processing/steps/ConstrainBorders.h"
#include "processing/steps/Correct3DTopography.h"
#include "processing/steps/DataFusion.h"
#include "processing/steps/DeconvolutionShaping.h"
#include "processing/steps/DispersionCurve.h"
#include "processing/steps/EquidistantTraces.h"
#include "processing/steps/Expand3DFile.h"
#include "processing/steps/ExpandNonZero.h"
#include "processing/steps/ExtractWavelet.h"
#include "processing/steps/FDMigration.h"
#include "processing/steps/FKAntennaCharacteristic.h"
#include "processing/steps/FKFilter.h"
#include "processing/steps/FKFilterLineParts.h"
#include "processing/steps/FKMigration.h"
#include "processing/steps/FKMigration3D.h"
#include "processing/steps/FKSpectrum.h"
#include "processing/steps/Kirchhoff3DMigration.h"
#include "processing/steps/KirchhoffMigration.h"
#include "processing/steps/MergeFiles.h"
#include "processing/steps/MergeInTimeDirection.h"
#include "processing/steps/MovingWindowSpectrum.h"
#include "processing/steps/PrestackMigration.h"
#include "processing/steps/ProjectReconstruct3D.h"
#include "processing/steps/ReorderTraces.h"
#include "processing/steps/RotateComponents.h"
#include "processing/steps/RunningAverage.h"
#include "processing/steps/Semblance.h"
#include "processing/steps/SpeckleFilter.h"
#include "processing/steps/SpectrumSpikes.h"
#include "processing/steps/SplitFile.h"
#include "processing/steps/StepVelocityFile.h"
#include "processing/steps/SuppressMultiples.h"
#include "processing/steps/TextureAttribute.h"
#include "processing/steps/TimeDepthConversion.h"
#include "processing/steps/TimeSliceFilter3D.h"
#include "processing/steps/VSPCorridorStack.h"
#include "processing/steps/Walsh2DSteps.h"
#include "processing/steps/XYFilters.h"
#include "processing/steps/YoYoSection.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

// "subtracting average" goes to the xy-filters for the kind "median".
void ProcessSubtractingAverage(StepRoutineCall& call) {
  // Read when the step runs, not when it is installed, so one entry serves all kinds. Every value
  // other than 2 goes to the running average.
  if (shell::StepGlobals.CurrentStep.IntParams[RunningAverageParams::Averaging] == 2) ProcessXYFilter(call);
  else ProcessRunningAverage(call);
}

// "expand" with "keep 0 value" 1 (its nearest integer) refines between non-zero values.
void ProcessExpand(StepRoutineCall& call) {
  // The parameter is a float, so a range around 1 is tested instead of equality: 0.9 and 1.2 count
  // as 1. The limits 0.5 and 1.5 themselves fall to ProcessCompressExpand.
  const float keepZero = shell::StepGlobals.CurrentStep.FloatParams[CompressExpandParams::KeepZero];
  if (keepZero > 0.5F && keepZero < 1.5F) ProcessExpandNonZero(call);
  else ProcessCompressExpand(call);
}

}  // namespace

// Has to run before the first step is started. The names are keys: capitals, blanks, dots and
// shortened words must stay exactly as the steps spell them, so a corrected spelling here would
// cut a step off from its routine.
void InstallStepRoutines() {
  InstallStepRoutine("running average", &ProcessRunningAverage);
  // Installed through the local function; with ProcessRunningAverage entered directly, the kind
  // "median" would no longer reach the xy-filters.
  InstallStepRoutine("subtracting average", &ProcessSubtractingAverage);
  // The pointer does not say which of the four names was chosen, so the shared routine has to find
  // the kind of filter from the step itself. The same holds for the other lists below.
  for (const char* name : {"average xy-filter", "median xy-filter", "dilation xy-filter", "erosion xy-filter"}) {
    InstallStepRoutine(name, &ProcessXYFilter);
  }
  InstallStepRoutine("constrain borders", &ProcessConstrainBorders);
  InstallStepRoutine("average 3D-filter", &ProcessAverage3DFilter);
  InstallStepRoutine("expand 3D-file", &ProcessExpand3DFile);
  InstallStepRoutine("semblance", &ProcessSemblance);
  InstallStepRoutine("3D-semblance", &ProcessSemblance);
  // Kept out of the list below because it must pass through ProcessExpand first. "expand 3D-file"
  // is a separate key with a routine of its own.
  InstallStepRoutine("expand", &ProcessExpand);
  for (const char* name : {"compress", "compress 3D-file", "stack traces", "subtract traces"}) {
    InstallStepRoutine(name, &ProcessCompressExpand);
  }
  InstallStepRoutine("fk spectrum", &ProcessFKSpectrum);
  InstallStepRoutine("dispersion curve", &ProcessDispersionCurve);
  InstallStepRoutine("mov.window spectrum", &ProcessMovingWindowSpectrum);
  InstallStepRoutine("spectrum spikes", &ProcessSpectrumSpikes);
  InstallStepRoutine("rotate 2 components", &ProcessRotate2Components);
  InstallStepRoutine("3D-project/reconstr.", &Process3DProjectReconstruct);
  // A new kind of reordering needs its name here and its handling in ProcessReorderStep; the name
  // alone would only start the shared routine.
  for (const char* name : {"XY-Exchange", "XFlipProfile", "XFlip-3DFile", "resort-traceheader", "resort-group"}) {
    InstallStepRoutine(name, &ProcessReorderStep);
  }
  InstallStepRoutine("make equidist.traces", &ProcessMakeEquidistantTraces);
  InstallStepRoutine("split file", &ProcessSplitFile);
  InstallStepRoutine("combine files f.CMP", &ProcessCombineFilesForCMP);
  InstallStepRoutine("merge files", &ProcessMergeFiles);
  InstallStepRoutine("merge in timedir.", &ProcessMergeInTimeDirection);
  InstallStepRoutine("correct 3Dtopography", &ProcessCorrect3DTopography);
  InstallStepRoutine("fk migration (Stolt)", &ProcessFKMigration);
  InstallStepRoutine("fk-antenna char.", &ProcessFKAntennaCharacteristic);
  InstallStepRoutine("3D-fk migration", &Process3DFKMigration);
  InstallStepRoutine("deconvolution/shap.", &ProcessDeconvolutionShaping);
  InstallStepRoutine("extract wavelet", &ProcessExtractWavelet);
  InstallStepRoutine("fk filter", &ProcessFKFilter);
  // Line parts and sequence share a routine, while the plain "fk filter" above has its own.
  InstallStepRoutine("fk filter-lineparts", &ProcessFKFilterLineParts);
  InstallStepRoutine("fk filter-sequence", &ProcessFKFilterLineParts);
  InstallStepRoutine("timedepth conversion", &ProcessTimeDepthConversion);
  InstallStepRoutine("speckle filter", &ProcessSpeckleFilter);
  InstallStepRoutine("texture attribute", &ProcessTextureAttribute);
  InstallStepRoutine("2D-Walsh spectrum", &Process2DWalshSpectrum);
  InstallStepRoutine("2D-Walsh filter", &Process2DWalshFilter);
  // Two separate hooks: one routine runs the time slice steps, the other writes the first section.
  // Neither can be found by a step name.
  InstallTimeSliceRoutine(&ProcessTimeSliceSteps);
  InstallTimeSliceSectionRoutine(&WriteFirstTimeSliceSection);
  InstallStepRoutine("Yo-Yo section", &ProcessYoYoSection);
  InstallStepRoutine("VSP corridor stack", &ProcessVSPCorridorStack);
  InstallStepRoutine("suppress multiples", &ProcessSuppressMultiples);
  InstallStepRoutine("data fusion", &ProcessDataFusion);
  // The variants with a 2D velocity field stay with their plain counterparts, here and in the 3D
  // list that follows. What separates the two lists is the routine, so a name moved from one to
  // the other would run the wrong migration.
  for (const char* name : {"Kirchhoff migration", "diffraction stack", "Kirchhoff 2D-veloc", "diffraction 2D-veloc",
                           "topography migration"}) {
    InstallStepRoutine(name, &ProcessKirchhoffMigration);
  }
  for (const char* name : {"3D-diffraction stack", "3D-Kirchh. migration", "3D-Kirchh. 2D-vel."}) {
    InstallStepRoutine(name, &Process3DKirchhoffMigration);
  }
  InstallStepRoutine("FD-migration", &ProcessFDMigration);
  InstallStepRoutine("prestack migration", &ProcessPrestackMigration);
  // Not a step but a helper, handed over as a pointer so that the control code can prepare
  // velocities without including the steps' headers.
  InstallVelocityFileRoutine(&PrepareStepVelocities);
}

}  // namespace processing
