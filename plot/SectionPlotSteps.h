#pragma once
// Steps shared by the set-up and the drawing pass of a section plot in a display slot.
#include <cstdint>
#include <string>

#include "platform/Picture.h"
#include "plot/SectionWindow.h"

namespace plot {

// Reads the header of the data file `fileName` for `slot` in header read mode `mode`
// (HeaderFileName and HeaderFileName4 become its header name). With the three-component
// display sorted by component, slots 2 and 3 start one and two trace steps earlier.
void ReadSectionFileHeader(const std::string& fileName, int32_t slot, int32_t mode);

// Fills the axis margins of the picture with the total background colour and draws the
// distance, time and depth axes of the slot around the plot area.
void DrawSectionMarginsAndAxes(platform::Picture& image, const SectionWindowState& state, int32_t slot);

}  // namespace plot
