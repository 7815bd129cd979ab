/*
 * Turns the state of a run into fixed-layout text and saves it. The text builders only read the
 * run and return strings, so they work without touching the disk. The writers pair each text with
 * its file name and hand both to WriteTomographyResult, where saving and the error message sit
 * together. Both rasters share one template that owns the node order and the line breaks, while
 * the caller's function formats a single value.
 */
#include "modelling/TomographyResults.h"

#include <cmath>

#include "modelling/ModellingState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

// Part of the text itself, so the built strings hold the same bytes on every platform.
constexpr const char* TomographyLineEnd = "\r\n";
constexpr int32_t TomographyResultValuesPerLine = 10;

// Column by column, Nz values in lines of ten, each value's text from `field`.
template <typename Field>
std::string TomographyRasterText(const TomographyRun& run, Field field) {
  std::string text;
  for (int32_t i = 1; i <= run.Nx; ++i) {
    for (int32_t k = 1; k <= run.Nz; ++k) {
      field(text, i, k);
      // The second condition closes the short last line of a column, so the next column starts on
      // a new line. With Nz = 23 a column gives lines of 10, 10 and 3 values; with Nz = 20 both
      // conditions hold at k = 20, yet one line end is added.
      if (k % TomographyResultValuesPerLine == 0 || k == run.Nz) text += TomographyLineEnd;
    }
  }
  return text;
}

}  // namespace

bool WriteTomographyResult(const std::string& path, const std::string& text) {
  if (platform::WriteFileAtomically(path, text) == 0) return true;
  platform::ShowError("error during saving tomography result " + path);
  return false;
}

double TomographyModelValue(const TomographyRun& run, float slowness) {
  return TomographyModelValue(run.Parameters.ModelType, slowness);
}

double TomographyModelValue(int32_t modelType, float slowness) {
  // The test for 0 prevents a division by zero. A slowness of 10 gives 100 here, and (0.3 * 10)^2
  // = 9 for a type below 10.
  if (modelType >= 10) return slowness != 0 ? 1000.0 / slowness : slowness;
  if (slowness > 0) return std::pow(0.3 * slowness, 2);
  return slowness;
}

std::string FinalRasterText(const TomographyRun& run) {
  return TomographyRasterText(run, [&run](std::string& text, int32_t i, int32_t k) {
    shell::AppendFixedField(text, TomographyModelValue(run, run.Slowness(i, k)), 12, 4);
  });
}

std::string CoverageRasterText(const TomographyRun& run) {
  // Takes the spacing back from working units. CreateTomographyRun refuses a spacing of 0 or less,
  // which keeps this divisor from being 0. Coverage 2.5 at spacing 0.5 is written as 500.
  const double spacing = run.D / LengthScale;
  return TomographyRasterText(run, [&run, spacing](std::string& text, int32_t i, int32_t k) {
    text += shell::IntegerField(shell::RoundHalfEven(run.Coverage(i, k) * 100.0 / spacing), 12);
  });
}

bool WriteFinalRasters(const TomographyRun& run, const TomographyFileNames& names) {
  // The coverage raster is tried only after the final raster was saved, so one call shows at most
  // one error.
  return WriteTomographyResult(names.FinalRaster, FinalRasterText(run)) &&
         WriteTomographyResult(names.CoverageRaster, CoverageRasterText(run));
}

std::string TomographyReportText(const TomographyRun& run) {
  // The first value is Stop: this overload reports TRUE whatever ended the run. A caller that
  // needs FALSE fills TomographyReportValues itself.
  return TomographyReportText({true, run.Iteration, run.ElapsedSeconds, run.RayCounter, run.LowerMisfitBound,
                               run.UpperMisfitBound},
                              run.Statistics);
}

std::string TomographyReportText(const TomographyReportValues& values, const TomographyStatistics& st) {
  // Also the index of the best iteration below, so it must lie within the statistics arrays, 0 to
  // MaxTomographyIterations + 1. With 0 no iteration line follows.
  const int32_t n = values.Iteration;
  const auto at = [](int32_t i) { return static_cast<std::size_t>(i); };
  std::string text;
  const auto line = [&text](const std::string& content) { text += content + TomographyLineEnd; };
  line(std::string("StopOfIteration       : ") + (values.Stop ? "TRUE" : "FALSE"));
  line("Number Of Iterations  : " + std::to_string(n));
  line("Duration Of Iterations: " + std::to_string(values.ElapsedSeconds));
  line("Number of Rays        : " + std::to_string(values.RayCounter));
  line("Best Model in Step    : " + std::to_string(st.BestIteration[at(n)]));
  line("");
  line("Desired Statistical Range of Data Residuals: ");
  line("Minimum   : " + shell::ScientificField(values.LowerMisfitBound, 14));
  line("Maximum   : " + shell::ScientificField(values.UpperMisfitBound, 14));
  line("");
  for (int32_t i = 1; i <= n && i <= MaxTomographyIterations; ++i) {
    std::string entry = "Iteration : " + shell::IntegerField(i, 4) + " Data Residuals: " +
                        shell::ScientificField(st.Misfit[at(i)], 14);
    const int32_t rays = st.RayCount[at(i)];
    // The absolute sum decides because the signed one can cancel out: residuals 2 and -2 give
    // absolute 4 / 2 = 2, total 0 and rms sqrt(8 / 2) = 2. The ray count guards the divisions.
    if (st.AbsResidualSum[at(i)] != 0 && rays != 0) {
      entry += " absolute diff.: " + shell::FixedField(st.AbsResidualSum[at(i)] / rays, 10, 5);
      entry += " total diff.: " + shell::FixedField(st.ResidualSum[at(i)] / rays, 10, 5);
      entry += " rms diff.: " + shell::FixedField(std::sqrt(st.SquaredResidualSum[at(i)] / rays), 10, 5);
    }
    line(entry);
  }
  return text;
}

bool WriteTomographyReport(const TomographyRun& run, const TomographyFileNames& names) {
  return WriteTomographyResult(names.Report, TomographyReportText(run));
}

}  // namespace modelling
