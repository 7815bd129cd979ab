#pragma once
// Building a layer show (.LAY with its CODE file) from pick files: each pick file holds the picks
// of one layer boundary (its LayerNumber) of one construction (its Code1). The picks go onto
// equally spaced positions, every boundary gets a velocity and its times become depths.
#include <cstdint>

#include "platform/SystemMemory.h"

namespace picks {

// How the boundaries get their velocities.
enum LayerShowVelocityChoice : int32_t {
  MeanSingleVelocity = 0,   // the pick file's LayerVelocity as a mean velocity
  LayerSingleVelocity = 1,  // the pick file's LayerVelocity as the velocity of the layer above
  VelocityFile = 2,         // a layer velocity file of the project's ASCII folder
  MeanPickVelocities = 3,   // each pick's own velocity as a mean velocity
};

struct LayerShowRequest {
  int32_t VelocityChoice = MeanSingleVelocity;
  bool InterpolateLayer = false;                 // "interpolate layer"
  bool InterpolateLayerBetweenComments = false;  // "< comments >": only between comment markers
  // Turns velocity x time into a distance: the first factor of the velocity unit with its flag
  // set.
  float VelocityFactor = 1;
  float DepthAxisVelocity = 0;  // the velocity of layers that have none
  uint64_t PhysicalMemory = platform::PhysicalMemoryBytes();
};

// Builds the layer show from the dialog's values in LayerShows (range, increment, pick files,
// output and velocity file names) and the header globals' units, and writes
// LayerShowOutputFileName and its CODE file. `failed` is set when the creation is refused or
// declined, a file cannot be read or written, or the last pick file could not be loaded.
void CreateLayerShowFromPicks(const LayerShowRequest& request, bool& failed);

}  // namespace picks
