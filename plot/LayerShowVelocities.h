#pragma once
// The velocity section under a filled layer show: the profile of DataFileNames 7 drawn into the
// layer show's depth image over the depth range the image shows, with its colour bar and, when
// the plot options ask for them, its isolines.
#include <cstdint>
#include <string>

#include "plot/SectionWindow.h"

namespace plot {

struct LayerShowVelocityArea {
  int32_t TargetSlot = 2;  // the display slot of the depth image, whose shown ranges are used
  int32_t MarginTop = 0;   // top margin of the depth image
  double XMax = 0;         // right edge of the shown distance range
};

// Draws the velocity section with the host's controls of the depth image's window (their Image
// is the depth image). Nothing happens when no velocity section is loaded. The plot settings
// the drawing changes are given back afterwards, and the header of `sourceSlot` is read again.
void FillLayersWithVelocities(SectionWindowControls& controls, SectionWindowState& state,
                              const LayerShowVelocityArea& area, int32_t sourceSlot);

// The isolines of the slot-7 section `fileName` over the drawing area of controls.Image, in the
// shown ranges of `state` and the slot's units per pixel, with the plot options' isoline
// settings. Also drawn over the background raster of the model picture.
void DrawVelocityIsolines(SectionWindowControls& controls, const SectionWindowState& state,
                          const std::string& fileName);

}  // namespace plot
