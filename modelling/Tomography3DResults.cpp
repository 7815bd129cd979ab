/*
 * Turns a finished or running 3D model into text rasters, a report and a profile file. The text
 * builders only read the run and return strings, which WriteTomography3DResults hands on to be
 * written. WriteModelDataFile3D instead converts the slowness to model values, fills the global
 * shell::FileHeader and passes both to the profile writer. Both paths rely on the storage order of
 * the cell arrays, z fastest, then x, then y.
 */
#include "modelling/Tomography3DResults.h"

#include <algorithm>
#include <vector>

#include "modelling/LayerParameters.h"
#include "modelling/TomographyProfile.h"
#include "modelling/TomographyResults.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/GlobalSettings.h"
#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

constexpr const char* Tomography3DLineEnd = "\r\n";
constexpr int32_t Tomography3DValuesPerLine = 10;
constexpr int32_t Tomography3DDataType = 3;  // a velocity model of x, y and z

// Slice by slice, column by column, Nz values in lines of ten, each value's text from `field`.
template <typename Field>
std::string Tomography3DRasterText(const Tomography3DRun& run, Field field) {
  std::string text;
  for (int32_t j = 1; j <= run.Ny; ++j) {
    for (int32_t i = 1; i <= run.Nx; ++i) {
      for (int32_t k = 1; k <= run.Nz; ++k) {
        field(text, run.Slowness.Index(i, j, k));
        // The second condition ends a column that is no multiple of ten: Nz = 25 gives lines of
        // 10, 10 and 5 values, while Nz = 20 gives two lines and no empty third.
        if (k % Tomography3DValuesPerLine == 0 || k == run.Nz) text += Tomography3DLineEnd;
      }
    }
  }
  return text;
}

// Overwrites the header shared by the whole program; fields not assigned here keep what they held
// before.
void SetModelDataFile3DHeader(const Tomography3DRun& run) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string unit = ModelDistanceUnit();
  h.DataFormat = shell::DataFormatNewFloat;
  h.NumberOfSamples = static_cast<uint16_t>(run.Nz);
  h.NumberOfTraces = run.Nx * run.Ny;
  h.TraceIncrement = h.LineIncrement = h.TimeIncrement = run.D;
  h.StartTime = static_cast<float>(run.ZMin);
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.SortingType = "xyz-data";
  h.DataType = Tomography3DDataType;
  h.DistanceDimension = shell::ModDefDistDimText().substr(0, 20);
  h.TimeDimension = h.DistanceDimension;
  h.ValueDimension = run.Parameters.ModelType < 5 ? "epsilon" : "vp (" + unit + "/s)";
  h.XAxisText = "distance [" + unit + "]";
  h.YAxisText = "z-distance [" + unit + "]";
  h.XStart = run.XMin;
  h.ProfileStart = h.XStart;
  // The slices follow each other as one long row of traces, so the end counts all Nx Ny of them:
  // XMin = 0, Nx = 11, Ny = 3 and D = 0.5 end at 16, not at 5.
  h.XEnd = run.XMin + (static_cast<double>(run.Nx) * run.Ny - 1) * run.D;
  h.YStart = h.YEnd = run.YMin;
  h.ZStart = h.ZEnd = 0;
  h.PlotMode = "Pointmode";
}

}  // namespace

std::string Tomography3DReportText(const Tomography3DRun& run) {
  return TomographyReportText(
      {run.Stop, run.Iteration, run.ElapsedSeconds, run.RayCounter, run.LowerMisfitBound, run.UpperMisfitBound},
      run.Statistics);
}

std::string FinalRaster3DText(const Tomography3DRun& run) {
  const int32_t modelType = run.Parameters.ModelType;
  return Tomography3DRasterText(run, [&run, modelType](std::string& text, std::size_t cell) {
    shell::AppendFixedField(text, TomographyModelValue(modelType, run.Slowness[cell]), 12, 4);
  });
}

std::string CoverageRaster3DText(const Tomography3DRun& run) {
  return Tomography3DRasterText(run, [&run](std::string& text, std::size_t cell) {
    // Halves go to the even neighbour: 2.5 is written as 2 and 3.5 as 4.
    text += shell::IntegerField(shell::RoundHalfEven(run.Coverage[cell]), 12);
  });
}

bool WriteTomography3DResults(const Tomography3DRun& run, const TomographyFileNames& names) {
  // The first failure skips the files after it; those already written stay.
  return WriteTomographyResult(names.FinalRaster, FinalRaster3DText(run)) &&
         WriteTomographyResult(names.CoverageRaster, CoverageRaster3DText(run)) &&
         WriteTomographyResult(names.Report, Tomography3DReportText(run));
}

bool WriteModelDataFile3D(const Tomography3DRun& run) {
  std::string path;
  if (!TomographyProfilePath(path)) return false;
  std::vector<float> values(run.CellCount());
  double max = -1;
  double min = 1000000;
  const int32_t modelType = run.Parameters.ModelType;
  // Cells are copied in storage order, which already is trace after trace of Nz samples, so
  // nothing is rearranged.
  for (std::size_t cell = 0; cell < values.size(); ++cell) {
    const double v = TomographyModelValue(modelType, run.Slowness[cell]);
    values[cell] = static_cast<float>(v);
    max = std::max(max, v);
    min = std::min(min, v);
  }
  // Widens the value range by a tenth of each end: model values from 4 to 9 give 3.6 to 9.9.
  max += 0.1 * max;
  min -= 0.1 * min;
  SetModelDataFile3DHeader(run);
  const int32_t nx = run.Nx;
  // Traces count from 1, so with nx = 11 trace 11 still has ensemble number 1 and trace 12 has 2.
  return WriteTomographyProfile(
      path, values, run.Nz,
      [nx](int32_t trace, shell::TTraceRecord& record) { record.EnsembleNumber = (trace - 1) / nx + 1; },
      static_cast<float>(min), static_cast<float>(max), false);
}

}  // namespace modelling
