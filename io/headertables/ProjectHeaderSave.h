#pragma once
// The "save" run of the project file-header table: every profile's header is read, takes its
// table row, is checked and written in place, and the trace-header updates run on the profile.
#include <cstdint>
#include <string>
#include <vector>

#include "io/headertables/ProjectHeaderTable.h"
#include "io/headertables/ProjectTraceHeaderUpdates.h"

namespace headers {

// The header options of the window that the run applies.
struct ProjectSaveOptions {
  bool UpdatePlotSettings = false;  // the plot settings in memory go into every header
  bool FixTraceIncrement = true;
  bool FixEndCoordinate = false;
  bool UpdateDistanceDimension = false;
  std::string DistanceDimension;    // DistDimBox
  bool UpdateTimeDimension = false;
  std::string TimeDimension;        // TimeDimBox ("distance-dim." takes the distance unit)
  bool UpdateDataType = false;
  int32_t DataType = 0;             // the DataTypeBox item that equals its text, 0 for none
  bool UpdateValueDimension = false;
  std::string ValueDimension;       // ColorBarSign
  bool UpdateUtmZone = false;
  std::string UtmZone;              // UtmToDegreeZoneCombo
  bool OldFormat = false;           // ParameterFileOldFormat
};

// How a run ended.
struct ProjectSaveResult {
  int32_t Written = 0;                   // headers written
  std::vector<std::string> NotWritten;   // data files whose header could not be written
  bool Stopped = false;                  // a check, the "fileheader" update or Cancel ended it
};

// Runs the save over rows 1..ImportFileCount with the progress window ("save file i from n
// files"), stopping at a failed check, a failed "fileheader" update or Cancel. Headers that could
// not be written are listed at the end ("the file headers of the following files could not be
// written:" and one line per file).
ProjectSaveResult SaveProjectHeaders(ProjectHeaderTable& table, const ProjectSaveOptions& save,
                                     ProjectUpdateOptions& updates, const ProjectUpdateRoutines& routines = {});

}  // namespace headers
