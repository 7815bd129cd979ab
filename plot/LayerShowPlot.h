#pragma once
// A layer show (.LAY) drawn into a section window: its boundary times as lines over the time
// section (the source image) and its boundaries as depth lines into a second image (the target
// image), which is cleared and scaled to depth with the depth-axis velocity, with axes, a legend
// of the layers that carry construction-change texts, an optional fill of the layers and the
// comment markers of the profile.
#include <cstdint>
#include <string>

#include "platform/Picture.h"
#include "plot/LayerShowPrintStyle.h"
#include "plot/SectionWindow.h"

namespace plot {

struct LayerShowPlotRequest {
  std::string FileName;  // the .LAY file; empty: nothing is drawn
  platform::Picture* Source = nullptr;      // the time section and its work copy
  platform::Picture* SourceWork = nullptr;
  platform::Picture* Target = nullptr;      // the depth image and its work copy
  platform::Picture* TargetWork = nullptr;
  int32_t SourceSlot = 1;  // display slots whose ranges are used
  int32_t TargetSlot = 2;
  // The host's layer-show controls: Style.ShowPicks draws the boundary times over the section.
  LayerShowPrintStyle Style;
  int32_t LegendPosition = 0;  // 0 "above image", 1 "upper left", 2 "lower left"
  std::string VelocityText;    // the host's depth-scale velocity; empty or "-" keeps DepthAxisVelocity
  bool DistanceAxisLabels = true;  // "dist.axis"
  bool Grid = false;               // "grid"
  // The top margin makes room for the legend (the main plot; not the second line or "view 1.-4.").
  bool LegendMargin = true;
  // The host's controls and plot state of the target image's window, for the velocity section
  // of a fill "with velocities" (none: that fill leaves the layers unfilled).
  SectionWindowControls* VelocityControls = nullptr;
  SectionWindowState* VelocityState = nullptr;
  // What the source slot shows: distance at the left and right edge, time at the top and bottom.
  double SourceXMin = 0, SourceXMax = 0, SourceYMin = 0, SourceYMax = 0;
};

struct LayerShowPlotResult {
  bool Failed = false;   // a file could not be used (its message was shown)
  bool Drawn = false;    // the target image was cleared and scaled (not refused for its velocity)
  int32_t MarginTop = 0;  // top margin of the depth image
  // The depth range shown in the target image, top and bottom.
  double TargetYMin = 0, TargetYMax = 0;
};

// Draws the layer show: the target slot takes the source slot's distance range and its time
// range times F x 0.5 x DepthAxisVelocity as depths (F turns velocity x time into distance).
// At most one record is drawn per pixel column, and only the records in the shown distance
// range are read. Messages: a velocity not above 0 (nothing drawn), an unreadable CODE or .LAY
// file, a layer show without a positive increment or whose first shown record lies beyond its
// end (the target image stays cleared). LayerShows.Header takes the file's header and
// LayerShows.LayerPresentFlags the layers whose times were drawn. A fill "with velocities" draws
// the velocity section (DataFileNames 7) under the boundaries in place of the layer colours.
void PlotLayerShow(const LayerShowPlotRequest& request, LayerShowPlotResult& result);

// The range shown in the layer image `target` once a layer show was drawn into it: the distances
// of the profile `source`, the depths of `result`.
void TakeLayerImageRange(const SectionWindowState& source, const LayerShowPlotResult& result,
                         SectionWindowState& target);

// Why the display of the plot options cannot show a layer show, the message of the refusal
// (rotated by 90 degrees, y axis flipped, reduction velocity: the first that holds); none when it
// can.
const char* LayerShowRefusal();

}  // namespace plot
