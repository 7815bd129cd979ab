#pragma once
// What the processing steps ask of the image window (the section view beside the 2D window),
// which they cannot link: the 2D window installs the hook when it is created and clears it when
// it goes. An unset hook does nothing. The one instance and the image window's plot settings
// lie in signal/ProcessingState.h.
#include <functional>
#include <string>

namespace processing {

struct ImageWindowHandOverHooks {
  // Shows the image window under `caption` with the section of DataFileNames[6], plotted with
  // ImageWindow.ImageWindowPlotCode into its picture; with `depthAxis` false without the depth
  // axis whatever the plot options say (they keep their setting). The window re-plots that
  // section on resize.
  std::function<void(const std::string& caption, bool depthAxis)> ShowSection;
};

}  // namespace processing
