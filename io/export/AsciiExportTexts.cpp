/*
 * Supplies the sample times, number fields and trace positions shared by the text exports,
 * computed from the header and settings globals.
 */
#include "io/export/AsciiExportTexts.h"

#include <algorithm>
#include <cctype>

#include "headers/IoState.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace io {

// Samples count from 1: with StartTime 5 and TimeIncrement 0.5, sample 3 lies at 6. Multiplying
// avoids the rounding error a running sum would gather.
double AsciiSampleTime(int32_t j) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return h.StartTime + static_cast<double>(j - 1) * static_cast<double>(h.TimeIncrement);
}

void AppendPickField(std::string& text, double value) {
  const shell::GlobalSettingsState& s = shell::GlobalSettings;
  shell::AppendFixedField(text, value, std::clamp(s.PickPlaces, 0, 64), s.PickDecimalPlaces);
}

std::string PickField(double value) {
  std::string text;
  AppendPickField(text, value);
  return text;
}

// Ignores case, and an empty text never matches. The casts are needed because tolower is undefined
// for negative char values.
bool StartsWithLetter(std::string_view text, char letter) {
  return !text.empty() &&
         std::tolower(static_cast<unsigned char>(text.front())) == std::tolower(static_cast<unsigned char>(letter));
}

void AsciiTracePosition::Update(int32_t traceNo, bool withY) {
  const shell::TTraceHeader& trace = shell::Traces.TraceHeader;
  if (ExportControls.AsciiColums == 1) {
    x_ = withY ? trace.CMPX : trace.Distance;
    y_ = withY ? trace.CMPY : 0.0;
    return;
  }
  // For other settings the position is computed from the file header and trace number. Y() then
  // holds the computed y even without withY.
  headerimport::CalcTraceCoordsFromFileHeader(traceNo, 1, headerX_, headerY_, along_);
  x_ = withY ? headerX_ : along_;
  y_ = headerY_;
}

}  // namespace io
