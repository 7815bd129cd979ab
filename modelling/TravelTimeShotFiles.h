#pragma once
// The single-shot pick files of the travel-time window: the travel times cut into one pick file
// per shot, named by a number made from the shot position or after the shot's data file, and the
// search for the data file of a shot that also serves the window's double click.
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace modelling {

// Where the data files of shots lie: raw data in <project>/rohdata with *.par headers, or
// processed data in <project>/procdata with the headers of the processed-data filter (its last
// "t" made "R": "*.??t" searches "*.??R").
struct ShotDataFolder {
  std::string Folder;
  std::string HeaderMask;
  std::string DialogFilter;  // for the open dialog when no data file matches
  bool Raw = true;
};
ShotDataFolder ShotDataFolderFor(const std::string& projectDir, bool raw, const std::string& processedFilter);

struct ShotDataFile {
  std::string DataFile;  // empty when no data file matches
  double XStart = 0;     // the x range of its profile
  double XEnd = 0;
};

// The first data file, in name order, that can be opened and whose header has the pick's source
// as shot position and shot offset and the receiver's y as y start, with the receiver's x in its
// x range. Unreadable headers are passed over; the header globals are left as they were.
ShotDataFile FindShotDataFile(const ShotDataFolder& where, const picks::LineGraphValueRecord& pick);

// The entries of `set` whose source is the shot of `dataFile` (its header's shot position and
// offset within 1e-10), with the set's header: the picks drawn over the shot record. No entries
// when the header cannot be read.
picks::TotalLineGraphRecord CollectShotPicks(const picks::TotalLineGraphRecord& set, int32_t count,
                                             const std::string& dataFile);

enum class ShotFileNaming { Automatic, FromOriginalData };

struct ShotFileRequest {
  std::string Prefix;    // cut to its first 4 characters when it has 5 or more
  float Scaling = 1;     // shot position times this, rounded, is the number of the name
  bool IgnoreZero = true;  // picks at the shot position are left out
  bool AlongY = false;   // the shot's y position names the file (receivers spread more in y)
  ShotFileNaming Naming = ShotFileNaming::Automatic;
  ShotDataFolder DataFolder;  // searched when the files are named after the data files
};

struct ShotFilesWritten {
  std::vector<std::string> Names;    // in the order written, without extension
  std::vector<std::string> Renamed;  // the names that were taken already and got "_2", "_3", ...
  std::vector<std::string> Unmatched;  // named automatically: no data file holds their shot
};

// Prefix and the 4-digit number of a shot position: LINE, 12.5 and scaling 10 give LINE0125.
std::string AutomaticShotFileName(const std::string& prefix, double position, float scaling);

// The entries of `set` cut into groups of consecutive entries of one source (within 1e-5 in x
// and in y); each group is written by SavePickFile (its messages on failure, then the next
// group). Named after the data files, a group is named by the data file of its first entry and
// also ends at the first receiver outside that file's x range, so a shot recorded in two files
// gets two pick files; a group whose shot no data file holds is named automatically. A name
// already written in this run gets "_2", "_3", ... instead of replacing it.
ShotFilesWritten WriteSingleShotPickFiles(const picks::TotalLineGraphRecord& set, int32_t count,
                                          const ShotFileRequest& request);

}  // namespace modelling
