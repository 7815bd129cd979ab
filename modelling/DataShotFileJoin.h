#pragma once
// "single file for data traveltimes": the per-shot result files of a ray run on the data travel
// times joined into one pick file and one ray file, the shot files deleted.
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace modelling {

struct DataShotFileJoin {
  std::string JoinedName;               // the entered output name
  std::vector<std::string> ShotNames;   // the shots' output names, as written
  bool Rays = false;                    // ray files were written
  bool Network = false;                 // the network tracer's exchange files go too
};

// Saves `calc` (picks 1..count) as <project>/LINEDATA/<JoinedName>.PCK and, with Rays, writes
// <project>/ASCII/<JoinedName>.NRA holding the lines of the shots' ray files in shot order. Only
// when both are written are the shots' pick and ray files deleted (with Network also their .NTT
// in ASCII and .NSO and .NRE in MODEL); a shot named like the joined result is kept. False, with
// the writer's message, when a joined file could not be written; the shot files then stay.
bool JoinDataShotFiles(picks::TotalLineGraphRecord& calc, int32_t count, const DataShotFileJoin& join);

}  // namespace modelling
