#pragma once
// The checks every modelling run makes before it starts: the finite-difference parameters and
// the names and files of the tomography and ray runs. Each shows its findings as error boxes;
// a run whose check fails is abandoned by its caller before anything is written.
#include "modelling/FDParameters.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/TomographyRecord.h"

namespace modelling {

// The finite-difference record `fd`: an increment DeltaX <= 0 ends the check; with fullCheck
// also the time increment, a source or receiver line outside the model or (seismic types with
// absorbing boundaries, no "topography") within one increment of an absorbing boundary, and an
// electromagnetic model in a FOOT project. Model type 0 with an exploding reflector and a
// "Ricker" or digitized signal is warned about and reset to the Kuepper signal (SignalType 0,
// which the caller shows), which alone is no failure. Nothing else in `fd` changes. False when
// something was refused. Called by the finite-difference start (full) and the rasteriser.
bool CheckFDParameters(TFDParameterRecord& fd, bool fullCheck);

// The names of a tomography: a start model name, then a final model name, a chosen data file
// (TomographyDataFileName) and a positive space increment. False when something is missing.
// Called by the tomography start.
bool CheckTomographyFiles(const TTomographyRecord& tomography);

// The names of a ray run: a model name, then an output name unless several shots are traced
// (severalShots, the output type "several shots") or the method is "wavefront-inversion"; then
// a positive DeltaX and, for the output type "data traveltimes", loaded data travel times
// (dataTravelTimesLoaded: the window's data travel-time set is not empty). False when something
// is missing. Called by the ray start.
bool CheckRayFiles(const TRayTracingRecord& ray, bool severalShots, bool dataTravelTimesLoaded);

}  // namespace modelling
