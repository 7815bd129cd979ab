// The column lists: ASCII-3COLUMS, ASCII-4COLUMS and ASCII-5COLUMS, one line per sample.
#include <string>

#include "headers/IoState.h"
#include "io/export/AsciiExportFiles.h"
#include "io/export/AsciiExportTexts.h"
#include "io/export/AsciiExportWriters.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

// The column texts of positions and times are cut to this many characters.
constexpr std::size_t kColumnTextLength = 20;

// The cut takes characters off the end, however wide PickPlaces makes the field. Sample values do
// not pass through here and keep their full width.
std::string ColumnPickText(double value) { return PickField(value).substr(0, kColumnTextLength); }

}  // namespace

// Writes position, time and value per sample, with y as an extra column when fourColumns is set.
// The flag also goes to AsciiTracePosition, where it decides whether the first column is an x
// coordinate or a distance along the profile.
bool ExportAsciiColumns(const std::string& dataFileName, bool fourColumns) {
  ExportTraceInput input;
  if (!input.Open(dataFileName)) return false;
  AsciiTextOutput out;
  if (!out.Begin()) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (ExportControls.Ascii3DcolumsHeaderLineCheck) out.WriteLine(ExportControls.Ascii3DcolumsHeader);
  // A time slice cut across z lists its time as second coordinate and y as third column.
  const bool sliceAcrossZ = h.DataType == 4 && StartsWithLetter(h.ProfileConstant, 'z');
  const auto& samples = shell::Traces.TraceBuffer;
  AsciiTracePosition position;
  bool allPositionsZero = true;
  for (int32_t i = 1; i <= h.NumberOfTraces && !out.Failed(); ++i) {
    if (!input.Next()) return false;
    // Must follow Next, because the position may be taken from the header of the trace just read.
    position.Update(i, fourColumns);
    // One nonzero coordinate in any trace is enough to suppress the closing warning.
    if (position.X() != 0 || position.Y() != 0) allPositionsZero = false;
    const std::string a = ColumnPickText(position.X());
    const std::string y = ColumnPickText(position.Y());
    for (int32_t j = 1; j <= h.NumberOfSamples; ++j) {
      const std::string t = ColumnPickText(AsciiSampleTime(j));
      // For x 1, y 2 and time 3 four columns read 1 2 3, or 1 3 2 in a slice across z. With three
      // columns b is dropped, which leaves 1 3, or 1 2 in such a slice.
      const std::string& b = sliceAcrossZ ? t : y;
      const std::string& c = sliceAcrossZ ? y : t;
      std::string& line = out.Text();
      line += a;
      line += ' ';
      if (fourColumns) {
        line += b;
        line += ' ';
      }
      line += c;
      line += ' ';
      AppendPickField(line, samples[j]);
      if (!out.EndLine()) break;
    }
  }
  if (!out.Finish()) return false;
  // The file is already in place here, so the warning does not change the result.
  if (allPositionsZero) platform::ShowWarning("all distancies within the traceheader are 0 - please check");
  return true;
}

// Takes the receiver coordinates straight from each trace header, whatever position source
// ExportControls.AsciiColums selects, and writes them uncut.
bool ExportAscii5Columns(const std::string& dataFileName) {
  ExportTraceInput input;
  if (!input.Open(dataFileName)) return false;
  AsciiTextOutput out;
  if (!out.Begin()) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // A reference to the shared header, so it shows the new trace after each Next.
  const shell::TTraceHeader& trace = shell::Traces.TraceHeader;
  const auto& samples = shell::Traces.TraceBuffer;
  for (int32_t i = 1; i <= h.NumberOfTraces && !out.Failed(); ++i) {
    if (!input.Next()) return false;
    const std::string receiver =
        PickField(trace.RecX) + ' ' + PickField(trace.RecY) + ' ' + PickField(trace.RecZ) + ' ';
    for (int32_t j = 1; j <= h.NumberOfSamples; ++j) {
      std::string& line = out.Text();
      line += receiver;
      AppendPickField(line, AsciiSampleTime(j));
      line += ' ';
      AppendPickField(line, samples[j]);
      if (!out.EndLine()) break;
    }
  }
  return out.Finish();
}

}  // namespace io
