#pragma once
// The results of the 3D tomography: the report, the final and coverage rasters in the MODEL
// folder and the model data file, the current model as a profile in the project's ROHDATA folder
// that the image window shows after every iteration. Each file replaces its old one only when it
// is written completely.
#include <string>

#include "modelling/Tomography3DRun.h"
#include "modelling/TomographyInputs.h"

namespace modelling {

// The report: stop flag, iteration and ray counts, the best iteration, the statistical range of
// the misfit and one line per iteration with its misfit and mean residuals.
std::string Tomography3DReportText(const Tomography3DRun& run);

// The final raster (model values of width 12 with 4 decimals) and the coverage raster (rounded
// Coverage, width 12), y slice by y slice, x column by x column, z nodes in lines of ten.
std::string FinalRaster3DText(const Tomography3DRun& run);
std::string CoverageRaster3DText(const Tomography3DRun& run);

// Writes the report, the final raster and the coverage raster; a failed write is shown and gives
// false.
bool WriteTomography3DResults(const Tomography3DRun& run, const TomographyFileNames& names);

// Writes the model (Slowness) as the model data file, Nx Ny traces of Nz values (ensemble number
// = y slice), and shows it in the image window. False, the old file kept, when it cannot be
// written (the writer has shown why).
bool WriteModelDataFile3D(const Tomography3DRun& run);

}  // namespace modelling
