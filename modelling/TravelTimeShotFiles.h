#pragma once
// The single-shot pick files of the travel-time window: the travel times cut into one pick file
// per shot, named by a number made from the shot position.
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace modelling {

struct ShotFileRequest {
  std::string Prefix;    // cut to its first 4 characters when it has 5 or more
  float Scaling = 1;     // shot position times this, rounded, is the number of the name
  bool IgnoreZero = true;  // picks at the shot position are left out
  bool AlongY = false;   // the shot's y position names the file (receivers spread more in y)
};

struct ShotFilesWritten {
  std::vector<std::string> Names;    // in the order written, without extension
  std::vector<std::string> Renamed;  // the names that were taken already and got "_2", "_3", ...
};

// Prefix and the 4-digit number of a shot position: LINE, 12.5 and scaling 10 give LINE0125.
std::string AutomaticShotFileName(const std::string& prefix, double position, float scaling);

// The entries of `set` cut into groups of consecutive entries of one source (within 1e-5 in x
// and in y); each group is written by SavePickFile (its messages on failure, then the next
// group). A name already written in this run gets "_2", "_3", ... instead of replacing it.
ShotFilesWritten WriteSingleShotPickFiles(const picks::TotalLineGraphRecord& set, int32_t count,
                                          const ShotFileRequest& request);

}  // namespace modelling
