#pragma once
// The stack traces of the CMP gathers next to the current one in its folder: the neighbour
// search and the scratch profile of their NMO-corrected stacks, one trace a gather, which the
// velocity analysis window shows beside the gather and recomputes while the model is dragged.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "velocity/GatherCache.h"
#include "velocity/GatherNmoCorrection.h"
#include "velocity/VelocityState.h"

namespace velocity {

// The neighbours found of a CMP file: the nearest first on each side.
struct AdjacentCmpFiles {
  std::vector<std::string> Previous;  // entries -1, -2, ...
  std::vector<std::string> Next;      // entries 1, 2, ...
  // From the farthest previous file through `current` to the farthest next one.
  std::vector<std::string> InStackOrder(const std::string& current) const;
};

// The files the steps of the last neighbour walk returned, reused while the folder, the start
// file, the number of steps and the name filters are the same.
struct NeighbourWalkCache {
  bool Valid = false;
  std::string From;
  int32_t Steps = 0;
  std::string Filter;
  int32_t DoubleCheck = 0;
  platform::FileStamp Folder{};
  std::vector<std::string> NextSteps, PreviousSteps;
};

// Whether the header of `dataFile` gives traces of `samples` samples.
bool HasSameSampleCount(GatherCache& gathers, const std::string& dataFile, int32_t samples);

// The neighbours of `currentFile` for "nr.of adjacent CMP's" `adjacentCount` (at most 100
// taken): (count div 2) steps to the next and to the previous data file of the folder with the
// current file's extension as the name filter; a step adds the file it reaches when that is
// another file whose traces have as many samples as the current gather's, and the walk goes on
// from it either way. The header globals and the name filter are as before afterwards.
AdjacentCmpFiles CollectAdjacentCMPFiles(GatherCache& gathers, NeighbourWalkCache& walk, const std::string& currentFile,
                                         int32_t adjacentCount);

// Writes `outputFile` (header: its name with "PAR" for its last three characters) with the
// stack trace of the current gather and of each neighbour, in stack order, in the record format
// of the header globals at the call; its header is that of the last gather corrected with
// NumberOfTraces the number of stack traces. A layer velocity of 0 or less ends the building
// after its one message, without writing. Gathers not in the list are dropped from `gathers`.
// The number of stack traces written.
int32_t BuildAdjacentStackFile(GatherCache& gathers, NeighbourWalkCache& walk, const std::string& currentFile,
                               int32_t adjacentCount, const std::string& outputFile, NmoModelState& model,
                               NmoGatherSettings& settings);

}  // namespace velocity
