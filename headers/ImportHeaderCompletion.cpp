/*
 * Settles the coordinates, the trace increment and the time increment of a converted profile in
 * the shared FileHeader, then writes the header if asked to. CompleteImportHeader first derives
 * either the increment from the line or the line from the increment, then applies the fallback
 * increments. WriteOutputHeader may reload a kept header file, sets the geometry of the data type,
 * writes, and updates the trace headers. The processing history is cleared after that, whatever
 * the result of the write.
 */
#include "headers/ImportHeaderCompletion.h"

#include <array>
#include <cctype>
#include <string_view>

#include "headers/HeaderGeometry.h"
#include "headers/IoState.h"
#include "headers/TraceHeadersAfterImport.h"
#include "platform/FileSystem.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

// Import formats whose header carries a trace increment.
constexpr std::array<std::string_view, 22> kHeaderIncrementFormats = {
    "RADAN",    "RADAN_ANALOG", "RAMAC",     "MALA RD3",   "MALA RD7",        "MALA RD6",
    "IMPULSERADAR", "DECOD",    "SEG2",      "SEGY",       "SEGY-PRISM",      "SEG2-RADAR",
    "PULSEEKKO", "IDS",         "UTSI",      "GEOSCAN32",  "GEOSCANNERS_GSF", "VIY",
    "HCD",      "FD-total wavefield", "ASCII-3D-QUORVEN", "ASCII-3COLUMS"};

// Direct-import format codes whose existing header file may be kept: RADAN, PULSEEKKO, RAMAC, IDS.
constexpr std::array<int32_t, 4> kKeepHeaderFormatCodes = {1, 5, 8, 19};

template <typename List, typename Value>
bool Contains(const List& list, const Value& value) {
  for (const auto& entry : list) {
    if (entry == value) return true;
  }
  return false;
}

bool KeepsHeaderIncrement(std::string_view format) {
  if (format == "EMR" || format == "DISCO") return true;
  // Names have to match the list exactly, case included; a format that is not found gets its
  // increment from the line length.
  return Contains(kHeaderIncrementFormats, format) && !ImportConversion.TraceIncrementMissing;
}

// Start and end coordinate of the axis the profile runs along.
struct ProfileAxis {
  // Both point into the shared FileHeader, so writing through them changes the header itself.
  double* start;
  double* end;
};

ProfileAxis AxisOfProfile() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string_view direction = h.ProfileDirection.View();
  const char letter = direction.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(direction[0])));
  // The X test comes first: type 5 with direction "X" uses X, and types 1 and 2 do so whatever the
  // letter. What neither test catches, such as type 7 with an empty direction, uses Z.
  if (letter == 'X' || h.DataType == 1 || h.DataType == 2) return {&h.XStart, &h.XEnd};
  if (letter == 'Y' || h.DataType == 5 || h.DataType == 6) return {&h.YStart, &h.YEnd};
  return {&h.ZStart, &h.ZEnd};
}

// The end coordinate (or with FixEndCoordinate the start) from the trace increment.
void CoordinatesFromIncrement(bool flipped) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const ProfileAxis axis = AxisOfProfile();
  const double length = (h.NumberOfTraces - 1.0) * h.TraceIncrement;
  // 101 traces at 0.5 are 50 long: a line from 80 down to 0 then ends at 30. This test precedes
  // FixEndCoordinate, so an unflipped backward line moves its end even with that option.
  if (!flipped && *axis.start > *axis.end) {
    *axis.end = *axis.start - length;
  } else if (ImportConversion.FixEndCoordinate) {
    *axis.start = *axis.end - length;
  } else {
    *axis.end = *axis.start + length;
  }
}

bool WriteOutputHeader(int32_t outputIndex) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = outputIndex != 0 ? h.HeaderFileName2 : shell::FileNaming.RawDataDir + "MESSROH.PAR";
  // The header the user kept for a file opened directly wins over the derived values.
  if (shell::GlobalSettings.KeepExistingParFiles == 1 &&
      Contains(kKeepHeaderFormatCodes, ImportConversion.DirectImportFormatCode) &&
      platform::FileExists(h.HeaderFileName2)) {
    shell::ReadFileHeader(1, shell::HeaderModeAll, 1);
  }
  // Tested after the possible reload, so a kept header also decides the data type used here.
  if (h.DataType == 1 || h.DataType == 5 || h.DataType == 6 || h.DataType == 7) {
    SetHeaderGeometryForDataType(true);
  } else if (h.DataType == 2) {
    // The increment settled by the caller is replaced here by XStart.
    SetSingleShotHeaderGeometry(true);
  }
  const bool written = shell::WriteFileHeader(true);
  UpdateTraceHeadersAfterImport();
  return written;
}

}  // namespace

bool CompleteImportHeader(bool writeHeader, bool flipped, int32_t outputIndex) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.NumberOfTraces > 0 && !KeepsHeaderIncrement(ImportSettings.InputFormatName.View())) {
    shell::CalcTraceIncrementFromProfile(h.NumberOfTraces);
  } else {
    CoordinatesFromIncrement(flipped);
  }
  if (ImportConversion.ConversionSequence == "3D-file equidistant" && ImportConversion.TraceIncrementMissing) {
    h.TraceIncrement = ImportConversion.ImportTraceIncrement;
  }
  // The negated test also catches a NaN increment, which a plain "<= 0" would let through.
  if (!(h.TraceIncrement > 0) || h.DistanceDimension == "SPURNR." || h.DistanceDimension == "TRACENR.") {
    h.TraceIncrement = 1;
  }
  if (h.NumberOfSamples != 0) h.TimeIncrement = h.TimeRange / h.NumberOfSamples;

  // Without writeHeader the call is skipped altogether, so no kept header is loaded, no geometry
  // is set and no trace headers are updated; the result is then true.
  const bool written = !writeHeader || WriteOutputHeader(outputIndex);
  shell::ClearProcessingFlow(h.ProcessingHistory);
  shell::ClearProcessingStep(shell::StepGlobals.CurrentHistoryEntry);
  return written;
}

void SetTraceIncrementFromLineLength(int32_t traceCount) { shell::CalcTraceIncrementFromProfile(traceCount); }

}  // namespace io
