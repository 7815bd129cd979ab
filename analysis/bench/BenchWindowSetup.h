#pragma once
// What the 2D window needs of the plot before a benchmark builds one: the header services, the
// plot option defaults, the built-in palettes and the plot options dialog's check boxes.
#include "plot/ColorPalettes.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"

namespace analysis::benchsupport {

inline void PreparePlotForWindow() {
  plot::InstallPlotHeaderServices();
  plot::InitPlotOptionDefaults();
  plot::CreateStandardPalettes(false);
  plot::PlotOptionControls.Exists = true;
}

}  // namespace analysis::benchsupport
