// ASCII-3D_DATA: x, y, time and value of every sample (with "depths" also the depth, with
// "altitudes" the reference level less the depth). The traces of one ensemble number form a
// line; lines lie LineIncrement apart across the profile direction.
#include <string>

#include "headers/IoState.h"
#include "io/export/AsciiExportFiles.h"
#include "io/export/AsciiExportTexts.h"
#include "io/export/AsciiExportWriters.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/NumberFormat.h"

namespace io {
namespace {

constexpr int kPointRealDigits = 14;  // the 23-character real text
constexpr int32_t kDepthOutputDepths = 1;
constexpr int32_t kDepthOutputAltitudes = 2;

void AppendPointField(std::string& line, double value) {
  shell::AppendScientificField(line, value, kPointRealDigits);
  line += ' ';
}

}  // namespace

bool ExportAscii3DData(const std::string& dataFileName) {
  ExportTraceInput input;
  if (!input.Open(dataFileName)) return false;
  AsciiTextOutput out;
  if (!out.Begin()) return false;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t depthOutput = ExportControls.DepthOutput;
  float referenceLevel = 0;
  if (depthOutput == kDepthOutputAltitudes) shell::TextToSingle(ExportControls.AltitudeReferenceEdit, referenceLevel);
  float f1 = 1, f2 = 1;
  plot::GetVelocityUnitAndFactors(f1, f2, h.VelocityDimension, true);
  // Sample times count the way down and back, hence the half: with an axis velocity of 0.1 and f1
  // = 1 the factor is 0.05, and time 40 becomes depth 2.
  const float depthFactor = plot::PlotGlobals.DepthAxisVelocity * 0.5F * f1;
  // Both letters must match, in either case; every other combination puts the across coordinate in
  // the first column.
  const bool alongX = StartsWithLetter(h.ProfileDirection, 'x') && StartsWithLetter(h.ProfileConstant, 'y');
  const auto& samples = shell::Traces.TraceBuffer;
  int32_t line = 0;
  int32_t positionInLine = 0;
  int32_t previousEnsemble = 0;
  for (int32_t i = 1; i <= h.NumberOfTraces && !out.Failed(); ++i) {
    // Next has already shown its message. Leaving here skips Finish, and with it the Commit of the
    // output.
    if (!input.Next()) return false;
    const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
    // A line begins at each change of the number, so the traces of an ensemble must follow one
    // another: 5, 5, 6, 5 gives three lines. The test for the first trace is needed because its
    // ensemble may be 0, the start value of previousEnsemble; line would then stay 0 and the
    // points would lie one LineIncrement too low.
    if (i == 1 || ensemble != previousEnsemble) {
      ++line;
      positionInLine = 0;
    }
    previousEnsemble = ensemble;
    // Positions come from the file header, not from the trace coordinates: with ProfileStart 10
    // and TraceIncrement 0.5 the third trace of a line lies at 11.
    const double along = h.ProfileStart + positionInLine * static_cast<double>(h.TraceIncrement);
    const double across = h.ConstantStart + (line - 1) * static_cast<double>(h.LineIncrement);
    ++positionInLine;
    std::string position;
    AppendPointField(position, alongX ? along : across);
    AppendPointField(position, alongX ? across : along);
    for (int32_t j = 1; j <= h.NumberOfSamples; ++j) {
      const auto t = static_cast<float>(AsciiSampleTime(j));
      std::string& text = out.Text();
      text += position;
      AppendPointField(text, t);
      if (depthOutput == kDepthOutputDepths) AppendPointField(text, t * depthFactor);
      if (depthOutput == kDepthOutputAltitudes) AppendPointField(text, referenceLevel - t * depthFactor);
      shell::AppendScientificField(text, samples[j], kPointRealDigits);
      // Leaves only the sample loop; Failed() then ends the trace loop, and Finish reports the
      // error.
      if (!out.EndLine()) break;
    }
  }
  return out.Finish();
}

}  // namespace io
