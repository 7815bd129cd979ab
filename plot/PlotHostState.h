#pragma once
// What the plot engine reads of the windows that host it and of the global settings: the name
// of the program's main form, the three-component switches of the 2D data analysis window and
// the global settings' choice of a white background outside the data range. The owners set
// these values; the plot engine only reads them.
#include <string>

namespace plot {

struct PlotHostState {
  // Name of the program's main form: "DataShow", "ModellingForm", "Snv3DAnalysis",
  // "Snv3DScanForm", or that of the main window of the main program.
  std::string MainFormName;

  // Three-component tools of the 2D data analysis window: display on, colour assignment,
  // planes. With all three on, the section plot and the colour mapping show polarisation.
  bool ThreeCompMode = false;
  bool ThreeCompColorAssignment = false;
  bool ThreeCompPlanes = false;

  // Global settings check box "WhiteBackgroundForFreeDatarange": colour index 0 is kept for
  // the background.
  bool WhiteBackgroundForFreeDatarange = false;

  bool ThreeCompColors() const { return ThreeCompMode && ThreeCompColorAssignment; }
  bool ThreeCompPolarisation() const { return ThreeCompColors() && ThreeCompPlanes; }
};

// The one instance shared by the whole program.
inline PlotHostState PlotHost;

}  // namespace plot
