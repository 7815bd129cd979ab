/*
 * Zeroes the shared trace buffer, then hands the profile to the writer that belongs to the export
 * code and returns that writer's result unchanged.
 */
#include "io/export/AsciiExport.h"

#include <algorithm>

#include "headers/IoState.h"
#include "io/export/AsciiExportWriters.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

bool ExportAsciiFormat(const std::string& dataFileName, int32_t asciiExportCode) {
  auto& buffer = shell::Traces.TraceBuffer;
  // Samples count from 1, so element 0 is left alone. Clearing up to the maximum keeps values of a
  // longer, earlier profile from remaining behind the samples read next.
  std::fill(buffer.begin() + 1, buffer.begin() + 1 + shell::MaxNumberOfSamples, 0.0F);
  switch (asciiExportCode) {
    case Ascii3ColumnsCode:
      return ExportAsciiColumns(dataFileName, false);
    case Ascii4ColumnsCode:
      return ExportAsciiColumns(dataFileName, true);
    case AsciiMatrixRowsCode:
      return ExportAsciiMatrixRows(dataFileName);
    case AsciiMatrixColumnsCode:
      return ExportAsciiMatrixColumns(dataFileName);
    case AsciiGeosoftXyzCode:
      return ExportGeosoftXyz(dataFileName);
    case AsciiSurferGridCode:
      return ExportSurferGrid(dataFileName);
    case Ascii3DDataCode:
      return ExportAscii3DData(dataFileName);
    case Ascii5ColumnsCode:
      return ExportAscii5Columns(dataFileName);
    case AsciiSynthCode:
      return ExportAsciiSynth(dataFileName);
    // Codes without a case, 9 among them, leave the switch and end in the message below.
    default:
      break;
  }
  platform::ShowError("sorry format " + ExportSettings.ExportOutputFormat + " is not implemented until now");
  return false;
}

}  // namespace io
