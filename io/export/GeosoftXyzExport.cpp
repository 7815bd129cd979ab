// ASCII-GEOSOFT_XYZ: per trace a line record "line" + line number, then x, time and value of
// every sample whose value reaches the threshold.
#include <cmath>
#include <cstdint>
#include <string>

#include "headers/IoState.h"
#include "io/export/AsciiExportFiles.h"
#include "io/export/AsciiExportTexts.h"
#include "io/export/AsciiExportWriters.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"

namespace io {
namespace {

// Power of ten that makes the scaled trace increment b a whole number of line-number units:
// m grows by ten while 1/(b m) is 2 or more (b = 0.05 gives 100, 0.5 gives 10, 0.9 gives 1).
// The integer part is taken with a margin of single precision, so that the single 0.05 (a
// little above 1/20) still counts as 1/20.
double GeosoftLineNumberFactor(double b) {
  double m = 1;
  if (b == 0 || b >= 1) return m;
  while (std::floor(1.0 / (b * m) * (1.0 + 1e-6)) > 1) m *= 10;
  return m;
}

// The line number of a trace at the scaled position x: the nearest integer of x m (halves to
// even); a position that is not a number, or whose number does not fit, gives 0.
int64_t GeosoftLineNumber(double x, double m) {
  const double number = std::nearbyint(x * m);
  return std::fabs(number) < 9.0e18 ? static_cast<int64_t>(number) : 0;
}

void AppendGeosoftField(std::string& line, double value) { shell::AppendFixedField(line, value, 12, 3); }

}  // namespace

bool ExportGeosoftXyz(const std::string& dataFileName) {
  ExportTraceInput input;
  if (!input.Open(dataFileName)) return false;
  AsciiTextOutput out;
  if (!out.Begin()) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  ExportOptionsState& options = ExportOptions;
  const double m = GeosoftLineNumberFactor(static_cast<double>(h.TraceIncrement) * options.GeosoftXScale);
  if (options.GeosoftYScale == 0) options.GeosoftYScale = 1;
  if (options.GeosoftXScale == 0) options.GeosoftXScale = 1;
  const auto& samples = shell::Traces.TraceBuffer;
  AsciiTracePosition position;
  bool allPositionsZero = true;
  for (int32_t i = 1; i <= h.NumberOfTraces && !out.Failed(); ++i) {
    if (!input.Next()) return false;
    position.Update(i, false);
    const double x = position.X() * options.GeosoftXScale;
    if (x != 0) allPositionsZero = false;
    out.WriteLine("line " + shell::IntegerField(GeosoftLineNumber(x, m), 10));
    std::string xText;
    AppendGeosoftField(xText, x);
    xText += ' ';
    for (int32_t j = 1; j <= h.NumberOfSamples; ++j) {
      const double v = static_cast<double>(samples[j]) * options.CoordinateScaling;
      if (!(std::fabs(v) >= options.GeosoftThreshold)) continue;
      std::string& line = out.Text();
      line += xText;
      AppendGeosoftField(line, AsciiSampleTime(j) * options.GeosoftYScale);
      line += ' ';
      AppendGeosoftField(line, v);
      if (!out.EndLine()) break;
    }
  }
  if (!out.Finish()) return false;
  if (allPositionsZero) platform::ShowWarning("all distancies within the traceheader are 0 - please check");
  return true;
}

}  // namespace io
