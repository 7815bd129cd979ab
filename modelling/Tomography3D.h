#pragma once
// The 3D travel-time tomography: measured times between sources and receivers anywhere in a
// block are inverted on straight rays for a velocity (or permittivity) model on a cubic grid, by
// simultaneous iterative reconstruction with change limits per model class, a step back from the
// best model after a worse iteration, smoothing and stop tests. The modelling window's
// tomography start calls it when "3D-tomography" is checked.
#include <string>
#include <vector>

#include "modelling/Tomography3DRun.h"
#include "modelling/TomographyRecord.h"

namespace modelling {

// The stop tests after the update of iteration run.Iteration (2 or later); sets the statistical
// bounds and the elapsed seconds of the run.
bool Tomography3DStops(Tomography3DRun& run, int32_t maxIterations, int32_t elapsedSeconds);

// Runs the tomography of `parameters` on the data file TomographyDataFileName (x reduced by
// TomographyDataXOffset, like the grid's XMin). `error` is set when the run is refused or
// cancelled before a model was found; a bad data line ends the run with `error` clear. The final
// raster, the coverage raster and the report are replaced only when an iteration found a better
// model than the start model. `memoLines` receives the lines for the modelling window's memo.
void Run3DTomography(const TTomographyRecord& parameters, bool& error, std::vector<std::string>& memoLines);

}  // namespace modelling
