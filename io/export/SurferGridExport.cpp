// ASCII-GRD: the Surfer text grid. "DSAA", the column and row counts, the ranges of the columns
// and rows, the value range, then one line per row. Sorted by time, a row is a trace (columns
// along time); sorted by distance, a row is a sample (columns along the profile).
#include <algorithm>
#include <span>
#include <string>

#include "headers/IoState.h"
#include "io/export/AsciiExportFiles.h"
#include "io/export/AsciiExportWriters.h"
#include "io/export/SampleRowBlocks.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"

namespace io {
namespace {

constexpr int kSurferRealDigits = 14;  // the 23-character real text

std::string SurferPair(double a, double b) {
  return shell::ScientificField(a, kSurferRealDigits) + ' ' + shell::ScientificField(b, kSurferRealDigits);
}

// One row of values separated by one blank.
bool WriteSurferRow(AsciiTextOutput& out, std::span<const float> values) {
  std::string& line = out.Text();
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) line += ' ';
    shell::AppendScientificField(line, values[k], kSurferRealDigits);
  }
  return out.EndLine();
}

// The smallest and largest sample of the profile (0 and 0 without samples); false when a trace
// cannot be read.
bool SurferValueRange(ExportTraceInput& input, float& lowest, float& highest) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const auto& samples = shell::Traces.TraceBuffer;
  lowest = highest = 0;
  bool first = true;
  for (int32_t i = 1; i <= h.NumberOfTraces; ++i) {
    if (!input.Next()) return false;
    for (int32_t j = 1; j <= h.NumberOfSamples; ++j) {
      lowest = first ? samples[j] : std::min(lowest, samples[j]);
      highest = first ? samples[j] : std::max(highest, samples[j]);
      first = false;
    }
  }
  return true;
}

}  // namespace

bool ExportSurferGrid(const std::string& dataFileName) {
  ExportTraceInput input;
  if (!input.Open(dataFileName)) return false;
  AsciiTextOutput out;
  if (!out.Begin()) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t traces = h.NumberOfTraces;
  const int32_t samples = h.NumberOfSamples;
  // The bounds as singles.
  const auto xMin = static_cast<float>(h.ProfileStart);
  const auto xMax =
      static_cast<float>(static_cast<double>(xMin) + (traces - 1) * static_cast<double>(h.TraceIncrement));
  const auto tMin = static_cast<float>(h.StartTime);
  const auto tMax =
      static_cast<float>(static_cast<double>(tMin) + (samples - 1) * static_cast<double>(h.TimeIncrement));
  const bool rowPerTrace = ExportControls.ASCIIGrdSorting == 0;
  out.WriteLine("DSAA");
  if (rowPerTrace) {
    out.WriteLine(std::to_string(samples) + ' ' + std::to_string(traces));
    out.WriteLine(SurferPair(tMin, tMax));
    out.WriteLine(SurferPair(xMin, xMax));
  } else {
    out.WriteLine(std::to_string(traces) + ' ' + std::to_string(samples));
    out.WriteLine(SurferPair(xMin, xMax));
    out.WriteLine(SurferPair(tMin, tMax));
  }
  float lowest = 0, highest = 0;
  if (!SurferValueRange(input, lowest, highest)) return false;
  out.WriteLine(SurferPair(lowest, highest));

  if (rowPerTrace) {
    input.Rewind();
    const std::span<const float> values(shell::Traces.TraceBuffer.data() + 1, samples);
    for (int32_t i = 1; i <= traces && !out.Failed(); ++i) {
      if (!input.Next()) return false;
      WriteSurferRow(out, values);
    }
    return out.Finish();
  }
  const SampleRowPass pass =
      ForEachSampleRow(input, traces, samples, AsciiRowBlockValues,
                       [&out](int32_t, std::span<const float> values) { return WriteSurferRow(out, values); });
  return FinishSampleRowExport(pass, out);
}

}  // namespace io
