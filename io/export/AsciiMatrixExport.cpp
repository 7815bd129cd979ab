// The sample matrices: ASCII-MATRIX(TRACE/ROW), a line per trace, and ASCII-MATRIX(TRACE/COL),
// a line per sample. Float profiles write the pick format, 16-bit profiles whole numbers of
// seven characters; the field width alone separates the values.
#include <span>
#include <string>

#include "io/export/AsciiExportFiles.h"
#include "io/export/AsciiExportTexts.h"
#include "io/export/AsciiExportWriters.h"
#include "io/export/ProfileSampleFormat.h"
#include "io/export/SampleRowBlocks.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"

namespace io {
namespace {

// Both matrix layouts come through here, so a row of one trace and a row of one sample get the
// same number format. The kind of profile is asked once per call, not per value, and nothing is
// put between values or at the end; the caller ends the line.
void AppendMatrixValues(std::string& line, std::span<const float> values) {
  const bool floats = ExportProfileHoldsFloats();
  for (const float value : values) {
    if (floats) {
      AppendPickField(line, value);
    } else {
      shell::AppendFixedField(line, value, 7, 0);
    }
  }
}

}  // namespace

bool ExportAsciiMatrixRows(const std::string& dataFileName) {
  ExportTraceInput input;
  if (!input.Open(dataFileName)) return false;
  AsciiTextOutput out;
  if (!out.Begin()) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The view starts at element 1 because the buffer counts samples from 1. It is taken once,
  // before the loop, and shows each trace in turn because Next() refills the same buffer; it would
  // dangle if the buffer were reallocated in between.
  const std::span<const float> samples(shell::Traces.TraceBuffer.data() + 1, h.NumberOfSamples);
  for (int32_t i = 1; i <= h.NumberOfTraces && !out.Failed(); ++i) {
    if (!input.Next()) return false;
    AppendMatrixValues(out.Text(), samples);
    out.EndLine();
  }
  return out.Finish();
}

bool ExportAsciiMatrixColumns(const std::string& dataFileName) {
  AsciiTextOutput out;
  if (!out.Begin()) return false;
  ExportTraceInput input;
  if (!input.Open(dataFileName)) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The profile holds traces, so lines across traces need many of them in memory together.
  // AsciiRowBlockValues caps that: with 1000 traces a block has room for 16777 rows.
  const SampleRowPass pass = ForEachSampleRow(input, h.NumberOfTraces, h.NumberOfSamples, AsciiRowBlockValues,
                                              [&out](int32_t, std::span<const float> values) {
                                                AppendMatrixValues(out.Text(), values);
                                                return out.EndLine();
                                              });
  return FinishSampleRowExport(pass, out);
}

}  // namespace io
