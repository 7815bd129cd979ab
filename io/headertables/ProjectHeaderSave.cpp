/*
 * Carries the edited project table into the header files, one profile after another. For each row
 * SaveProjectHeaders loads the header into the shared globals, overlays the table row, recomputes
 * the coordinates, checks them, applies the window options, writes the header and then runs the
 * trace-header updates. A failed header write is only collected for the closing message, while a
 * failed check, a failed update or Cancel ends the run; headers already written stay written.
 */
#include "io/headertables/ProjectHeaderSave.h"

#include "headers/IoState.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/profile/ProfileState.h"

namespace headers {
namespace {

// The units and type of the window into the header globals (a header read for saving).
void ApplyHeaderOptions(const ProjectSaveOptions& o, bool sameDataType) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::FileHeaderServices& services = shell::CurrentFileHeaderServices();
  if (o.UpdateDistanceDimension) {
    h.DistanceDimension = o.DistanceDimension;
    services.SetDistanceAxisTitle();
  }
  if (o.UpdateDataType) {
    h.DataType = o.DataType;
    // For type 4 the time unit is a copy of the distance unit, so the distance unit has to be set
    // before this.
    if (o.DataType == 4) h.TimeDimension = h.DistanceDimension.View();
  }
  // When all profiles are of type 4 the distance unit wins over a time unit chosen in the window.
  if (sameDataType && h.DataType == 4) {
    h.TimeDimension = h.DistanceDimension.View();
    services.SetTimeAxisTitle();
  } else if (o.UpdateTimeDimension) {
    if (o.TimeDimension == "distance-dim.") {
      h.TimeDimension = h.DistanceDimension.View();
    } else {
      h.TimeDimension = o.TimeDimension;
    }
    services.SetTimeAxisTitle();
  }
  if (o.UpdateValueDimension) h.ValueDimension = o.ValueDimension;
  if (o.UpdateUtmZone) h.UtmZone = o.UtmZone;
}

bool AllSingleShot(const ProjectHeaderTable& table) { return table.SameDataType && table.CommonDataType == 1; }

}  // namespace

ProjectSaveResult SaveProjectHeaders(ProjectHeaderTable& table, const ProjectSaveOptions& save,
                                     ProjectUpdateOptions& updates, const ProjectUpdateRoutines& routines) {
  const io::ImportConversionState& c = io::ImportConversion;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ProjectSaveResult result;
  ProjectUpdateRun run = PrepareProjectUpdates(updates, AllSingleShot(table));
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("save", c.ImportFileCount);
  // Cleared so that a cancel left from an earlier run does not end this one after its first file.
  platform::CancelProcessing = false;
  for (int32_t i = 1; i <= c.ImportFileCount; ++i) {
    progress.SetText("save file " + std::to_string(i) + " from " + std::to_string(c.ImportFileCount) + " files");
    progress.SetPosition(i);
    const std::string dataFile = ListedDataFile(i);
    // Keeping the display settings in memory is what puts them into each header when it is written
    // below; otherwise the file's own settings are read and written back.
    ReadListedHeader(i, save.UpdatePlotSettings ? shell::HeaderModeKeepDisplay : shell::HeaderModeAll);
    TableRowToHeader(table, i);
    CoordinatesFromIncrement(save.FixTraceIncrement, save.FixEndCoordinate);
    // The row is refilled before the check, so the table shows the computed coordinates even when
    // the check refuses them.
    HeaderToTableRow(table, i, c.ImportFileList[static_cast<size_t>(i)]);
    if (!CheckHeaderValues()) {
      result.Stopped = true;
      break;
    }
    ApplyHeaderOptions(save, table.SameDataType);
    h.OutputHeaderFileName = h.HeaderFileName4;
    const bool written = save.OldFormat ? shell::WriteFileHeaderOldFormat(false) : shell::WriteFileHeader(false);
    if (written) {
      ++result.Written;
    } else {
      result.NotWritten.push_back(dataFile);
    }
    // The updates run even if the header could not be written.
    if (!RunProjectUpdates(dataFile, updates, run, routines)) {
      result.Stopped = true;
      break;
    }
    progress.ProcessPendingEvents();
    // Cancel is looked at only here, so a profile gets both its header and its updates before the
    // run ends.
    if (platform::CancelProcessing) {
      result.Stopped = true;
      break;
    }
  }
  progress.Finish();
  if (!result.NotWritten.empty()) {
    std::string text = "the file headers of the following files could not be written:";
    for (const std::string& name : result.NotWritten) text += "\n" + name;
    platform::ShowError(text);
  }
  return result;
}

}  // namespace headers
