#pragma once
// The depth shading of the 3D window's cube: the picture of "full" with "hide" and "shading"
// (and of the pick surfaces) rebuilt in 24-bit colour, each pixel as bright as the depth of the
// visible samples around it is flat, after a filter of the gradients. Called by the 3D window's
// cube drawing.
#include <cstdint>
#include <functional>

#include "platform/Canvas.h"
#include "threed/CubeVoxelPlotter.h"

namespace threed {

struct CubeShadingChoice {
  int32_t Filter = 3;      // "no", "sqrt", "ln", "med.1", "med.2"
  int32_t ColorMode = 0;   // "gray", "act.p.", "blue", "red"
  int32_t Contrast = 100;  // 0..255
};

// The shaded colour of every pixel (i, j), 1 <= i <= cubeWidth, 1 <= j <= cubeHeight, that
// shows a sample (its colour buffer entry above 0), handed to `put`.
void ShadeCubePicture(const CubeBuffers& buffers, int32_t cubeWidth, int32_t cubeHeight,
                      const CubeShadingChoice& choice,
                      const std::function<void(int32_t i, int32_t j, platform::Color color)>& put);

}  // namespace threed
