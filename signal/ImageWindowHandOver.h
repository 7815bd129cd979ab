#pragma once
// What the processing steps ask of the image window (the section view beside the 2D window),
// which they cannot link: the 2D window installs the hook when it is created and clears it when
// it goes. An unset hook does nothing. The one instance and the image window's plot settings
// lie in signal/ProcessingState.h.
#include <cstdint>
#include <functional>
#include <string>

namespace processing {

// Where a producer wants the image window on the screen (frame corner and size in pixels); a size
// of 0 keeps the window's own, a placement of all zeros keeps its place.
struct ImageWindowPlacement {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

struct ImageWindowHandOverHooks {
  // Shows the image window under `caption` with the section of DataFileNames[6], plotted with
  // ImageWindow.ImageWindowPlotCode into its picture; with `depthAxis` false without the depth
  // axis whatever the plot options say (they keep their setting). The window re-plots that
  // section on resize.
  std::function<void(const std::string& caption, bool depthAxis)> ShowSection;
  // The same with the depth axis at `placement`: the line map's chosen profile beside its line
  // (plot code 8, a line along y shown turned by 90 degrees).
  std::function<void(const std::string& caption, const ImageWindowPlacement& placement)> ShowSectionAt;
};

}  // namespace processing
