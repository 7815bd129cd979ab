#pragma once
// A layer show's boundaries as an ASCII model file (.mod) of boundary points with depths and
// velocities, for the modelling editor.
#include <string>

namespace picks {

struct ModelExportRequest {
  std::string LayerShowFile;       // full name of the .LAY file
  bool PinchedOutLayers = false;   // all boundaries thinned alike, pinched-out points left out
  bool DefaultVelocity = false;    // no extra boundary at the bottom of the layer-show image
  float BottomDepth = 0;           // the depth at the bottom of the layer-show image
  float DepthAxisVelocity = 0.1F;  // the velocity of a boundary without a layer below
};

// Writes the model file ProjectDir/ASCII/<modelName>.mod from the layer show: per boundary at
// most 250 points (thinned by a step when it was picked at more than 248 positions), the surface
// with the velocity of the first layer and every boundary with the velocity of the layer below
// it; without DefaultVelocity an extra boundary at BottomDepth under the last one. `modelName`
// becomes the full name. Nothing happens when it is empty. A layer show that cannot be read is
// reported before the model file is created; false then, or when the model file cannot be
// written (reported too).
bool ExportLayerShowAsModelFile(const ModelExportRequest& request, std::string& modelName);

}  // namespace picks
