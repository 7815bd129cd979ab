#pragma once
// The two-column data as a curve in step with window 1 of the 2D window: in the strip image
// above the window (white, framed, with a value axis) or over the primary section.
#include <cstdint>

#include "analysis/TwoColumnData.h"
#include "platform/Picture.h"

namespace analysis {

struct TwoColumnPlotRequest {
  bool Strip = false;  // the strip image: filled white and framed; else over the section
  bool Axis = false;   // value axis left of the data area (and right of it with the depth axis)
  bool FlipY = false;  // larger values drawn higher
  TwoColumnChoice Columns{};
  // Window 1 as its last plot left it: the width of its picture and the distances at the left
  // and right edges of its plot area. The x mapping always follows it.
  int32_t SectionWidth = 0;
  double XStart = 0;
  double XEnd = 0;
};

// Draws the points of the file TwoColumnData.FileName in file order as one polyline in the
// colour of the number font (width 2 when that font is bold only): position across window 1's
// plot area, value from the range's minimum at the top (at the bottom when flipped) over the
// picture's height less 8 pixels in the strip, or less the top margin and 8 over the section.
// The range is the data's own or, with manual scaling, TwoColumnData.MinValue..MaxValue; a
// range that is not positive puts every point on the top line and draws no axis. Points outside
// the plot area are left out (the line jumps across the gap), at most 65500 are drawn. Nothing
// is drawn while the display is rotated or its y axis flipped; a file that cannot be read shows
// "error during assignment of file " + its name.
void PlotAdd2ColumData(platform::Picture& image, const TwoColumnPlotRequest& request);

}  // namespace analysis
