#pragma once
// The end of every electromagnetic time step: level 1 of the fields becomes level 0, and on
// every TimeScale-th step the x-z section through the source's y plane is written, every
// XZScale-th model column and depth, as records of the ASCII snapshot file (output type 0) or
// as own-format traces (output type 2).
#include <string>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// One record of an ASCII snapshot file: the values eight E10.3 a line.
std::string SnapshotRecord(const std::vector<float>& values);

// A field value that is no longer finite ends the run.
void WriteSnapshots(FDRunState& state);

}  // namespace gridpulse
