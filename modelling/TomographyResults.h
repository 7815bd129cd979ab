#pragma once
// The results of the 2D tomography in the MODEL folder: the final raster, the coverage raster
// and the report. Each replaces its old file only when it is written completely, so a run that
// fails or is cancelled keeps the previous results. Called at the normal end of the 2D
// tomography run (not built yet).
#include <string>

#include "modelling/TomographyInputs.h"
#include "modelling/TomographyRun.h"

namespace modelling {

// The model value of a slowness as the rasters and the profile hold it: 1000/s (m/s) for model
// types 10 and above when s is not 0, (0.3 s)^2 (permittivity) below when s > 0, else s itself.
double TomographyModelValue(const TomographyRun& run, float slowness);
double TomographyModelValue(int32_t modelType, float slowness);

// Writes a result file, replacing the old one only when the new one is complete. A failed write
// is shown ("error during saving tomography result " + path) and gives false.
bool WriteTomographyResult(const std::string& path, const std::string& text);

// The texts of the final raster (values of width 12 with 4 decimals) and of the coverage raster
// (Round(Coverage 100 / spacing in the user's unit), width 12), both column by column in lines of
// ten.
std::string FinalRasterText(const TomographyRun& run);
std::string CoverageRasterText(const TomographyRun& run);

// Writes the final and the coverage raster. A failed write is shown ("error during saving
// tomography result " + path) and gives false.
bool WriteFinalRasters(const TomographyRun& run, const TomographyFileNames& names);

// The report: stop, iteration and ray counts, the best iteration, the statistical range of the
// misfit and one line per iteration with its misfit and, when the sums are not 0, its mean
// absolute, mean and rms residual.
std::string TomographyReportText(const TomographyRun& run);

// The values of a report besides the per-iteration statistics.
struct TomographyReportValues {
  bool Stop = true;
  int32_t Iteration = 0;
  int32_t ElapsedSeconds = 0;
  int32_t RayCounter = 0;
  double LowerMisfitBound = 0, UpperMisfitBound = 0;
};
std::string TomographyReportText(const TomographyReportValues& values, const TomographyStatistics& statistics);

// Writes the report as TomographyFileNames::Report; a failed write is shown as above.
bool WriteTomographyReport(const TomographyRun& run, const TomographyFileNames& names);

}  // namespace modelling
