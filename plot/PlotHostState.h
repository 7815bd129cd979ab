#pragma once
// What the plot engine reads of the windows that host it and of the global settings: the name
// of the program's main form, the three-component switches of the 2D data analysis window and
// the global settings' choice of a white background outside the data range. The owners set
// these values; the plot engine only reads them.
#include <string>
#include <vector>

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

  // Controls of the 2D data analysis window that the section plot reads: the item of the
  // component sort box (1: sorted by component), the check boxes "use 3D picks" and the colour
  // transfer of the third component, the Down state of the layer-show and pick speed buttons,
  // the Checked state of the two-column data menu item, and the three-component analysis
  // window length (time units).
  int32_t ThreeCompSortBoxIndex = 0;
  bool PickUse3DPicks = false;
  bool ThreeCompColorTransfer = false;
  bool SpeedLayerShowDown = false;
  bool SpeedPickDown = false;
  bool Add2ColumnDataChecked = false;
  float ThreeCompAnalysisWindow = 0;

  // The data export window's check box "ShowPicksBox" and the pick files chosen in its pick-file
  // dialog: the image plot of an export draws the picks of the files made on the plotted file.
  bool ShowPicksBox = false;
  std::vector<std::string> ChosenPickFiles;
  // Set by the 3D scan window while the image plot should mark the traces listed in the
  // edit-point table (trace numbers counted from the first trace of the plot).
  bool ShowTraceJumpMarkers = false;

  bool ThreeCompColors() const { return ThreeCompMode && ThreeCompColorAssignment; }
  bool ThreeCompPolarisation() const { return ThreeCompColors() && ThreeCompPlanes; }
};

// The one instance shared by the whole program.
inline PlotHostState PlotHost;

}  // namespace plot
