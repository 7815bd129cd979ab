#pragma once
// The background raster of the model picture: the profile of display slot 7 (a velocity or
// parameter raster) drawn through the section plot over the shown window of the model, with
// isolines when the plot options ask for them.
#include <cstdint>
#include <string>

#include "plot/SectionWindow.h"

namespace modelling {

// The display slot of the background raster.
inline constexpr int32_t RasterSlot = 7;

// The file filter of the choice of a raster to show behind the model: the raster of parameter
// `markedColumn` (0..2: .fdp, .fds, .fdd) first, then profiles (*.??t) and confidence files
// (*.con).
std::string AdditionalRasterFilter(int32_t markedColumn);
// The filter of the profiles in that choice.
inline constexpr int32_t ProfileFilterIndex = 2;

// The section controls of the model picture (their Image is the model picture) and the plot
// state of the raster slot, owned by the modelling window.
struct ModelRasterTarget {
  plot::SectionWindowControls& Controls;
  plot::SectionWindowState& State;
};

// Draws the raster of FileHeader.DataFileNames[7] when one is set and "show additional
// rasterfile" is checked: without trace normalising or y flipping, at manual scales of 1 over
// the shown window, with a depth axis while "altitude" is checked. With "topography" and
// "altitude" the raster's start time is the shown window's top for the plot, and its header is
// given its own start time back afterwards. The plot options are restored and the header's
// time unit follows the model type ("ms" seismic, "ns" otherwise).
void DrawAdditionalRasterFile(const ModelRasterTarget& target);

}  // namespace modelling
