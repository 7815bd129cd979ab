// ASCIISYNTH: the coded seismogram file of the layered-medium modelling program (.PSV), which
// the data import reads back. A header of model values, then per trace its distance in
// kilometres, its sample count and largest magnitude, and the samples coded as five-digit
// numbers from 1 to 99999 (50000 is zero), sixteen to a line.
#include <algorithm>
#include <cmath>
#include <string>

#include "io/export/AsciiExportFiles.h"
#include "io/export/AsciiExportWriters.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"

namespace io {
namespace {

constexpr int32_t kSynthCodesPerLine = 16;
constexpr int32_t kSynthDistancesPerLine = 7;

void WriteSynthHeader(AsciiTextOutput& out) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t traces = std::max(h.NumberOfTraces, 0);
  out.WriteLine("");
  out.WriteLine(shell::IntegerField(2, 5) + shell::IntegerField(1, 5) + shell::IntegerField(1, 5) +
                shell::IntegerField(1, 5));
  out.WriteLine(shell::FixedField(1.0, 10, 4) + shell::FixedField(1.0, 10, 4) + shell::FixedField(5.0, 10, 4) +
                shell::FixedField(2.5, 10, 4) + shell::FixedField(2.0, 10, 4));
  out.WriteLine(shell::FixedField(0, 20, 0) + shell::FixedField(6.0, 10, 4) + shell::FixedField(3.0, 10, 4) +
                shell::FixedField(2.5, 10, 4));
  out.WriteLine(shell::IntegerField(traces, 5) + shell::IntegerField(1, 5));
  // The distance lines of the modelling program's deck, left empty.
  const int32_t distanceLines = traces / kSynthDistancesPerLine + (traces % kSynthDistancesPerLine != 0 ? 1 : 0);
  for (int32_t k = 0; k < distanceLines; ++k) out.WriteLine("");
  out.WriteLine(shell::FixedField(0.0, 10, 4) + shell::FixedField(h.StartTime, 10, 4) +
                shell::FixedField(static_cast<double>(h.TimeIncrement) * 0.001, 10, 6) + shell::FixedField(0.0, 10, 6) +
                shell::FixedField(0.0, 10, 6));
}

void WriteSynthTrace(AsciiTextOutput& out) {
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const auto& values = shell::Traces.TraceBuffer;
  float largest = 0;
  for (int32_t j = 1; j <= samples; ++j) largest = std::max(largest, std::fabs(values[j]));
  if (largest <= 1e-20F) largest = 1;
  const std::string distance = shell::FixedField(shell::Traces.TraceHeader.Distance * 0.001, 15, 5);
  out.WriteLine(distance + shell::FixedField(0.0, 15, 5) + shell::IntegerField(0, 5));
  out.WriteLine(shell::IntegerField(samples, 10) + shell::ScientificField(largest, 1));
  for (int32_t j = 1; j <= samples; ++j) {
    double code = std::nearbyint(49999.0 * values[j] / largest) + 50000;
    if (!std::isfinite(code)) code = 50000;  // an infinite sample among finite ones
    out.Text() += shell::IntegerField(static_cast<int64_t>(code), 5);
    if (j % kSynthCodesPerLine == 0 || j == samples) out.EndLine();
  }
  out.WriteLine(distance);
}

}  // namespace

bool ExportAsciiSynth(const std::string& dataFileName) {
  ExportTraceInput input;
  if (!input.Open(dataFileName)) return false;
  AsciiTextOutput out;
  if (!out.Begin()) return false;
  WriteSynthHeader(out);
  for (int32_t i = 1; i <= shell::FileHeader.NumberOfTraces && !out.Failed(); ++i) {
    if (!input.Next()) return false;
    WriteSynthTrace(out);
  }
  return out.Finish();
}

}  // namespace io
