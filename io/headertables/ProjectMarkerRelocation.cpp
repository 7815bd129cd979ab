/*
 * Moves the listed profiles along their direction until one of their markers sits at the wanted
 * position, and shows the result in the table only. The inputs are checked before the loop, so a
 * refusal leaves the rows alone. Within the loop the steps hand their values on through the shared
 * header globals, so their order matters.
 */
#include "io/headertables/ProjectMarkerRelocation.h"

#include <cstdint>
#include <optional>

#include "headers/IoState.h"
#include "io/headertables/MarkerRelocation.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/text/NumberFormat.h"

namespace headers {

bool RelocateTableByMarker(ProjectHeaderTable& table, const std::string& positionText, const std::string& numberText,
                           bool commentMarkers, bool fixTraceIncrement, bool fixEnd,
                           std::vector<std::string>& notRelocated) {
  if (!fixTraceIncrement) {
    platform::ShowInformation("markerrelocate only supported with FixTraceIncrement activated");
    return false;
  }
  const std::optional<double> position = shell::TextToFloat(positionText);
  if (!position) {
    platform::ShowError("'" + positionText + "' is not a valid floating point value");
    return false;
  }
  int32_t number = 1;
  if (numberText != "." && !shell::TextToInteger(numberText, number)) {
    platform::ShowError("'" + numberText + "' is not a valid integer value");
    return false;
  }
  // A lone "." skips the parse above; it, "-" and an empty text all mean marker 1.
  if (numberText.empty() || numberText == "-" || numberText == ".") number = 1;
  const io::ImportConversionState& c = io::ImportConversion;
  for (int32_t i = 1; i <= c.ImportFileCount; ++i) {
    ReadListedHeader(i, shell::HeaderModeKeepDisplay);
    const std::string& name = c.ImportFileList[static_cast<size_t>(i)];
    if (!RelocateProfileByMarker(ListedDataFile(i), *position, number, commentMarkers)) {
      // The row of a file that could not be relocated stays as it was.
      notRelocated.push_back(name);
      continue;
    }
    // The row is copied from the globals, so the coordinates must be completed first.
    shell::CompleteProfileCoordinates(fixEnd);
    HeaderToTableRow(table, i, name);
  }
  return true;
}

}  // namespace headers
