#include "plot/forms/PlotOptions.h"

#include "plot/PlotState.h"

namespace plot {

TPlotOptions* PlotOptions = nullptr;

TPlotOptions::TPlotOptions(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Sonvexw  - Plot-Options"));
  // The drawing code reads the dialog's controls only while the dialog exists.
  PlotOptionControls.Exists = true;
}

TPlotOptions::~TPlotOptions() { PlotOptionControls.Exists = false; }

}  // namespace plot
