#include "plot/PlotHeaderServices.h"

#include "plot/AxisTitles.h"
#include "plot/ColorMapping.h"
#include "plot/PlotOptionState.h"
#include "plot/Units.h"
#include "shell/FileHeaderGlobals.h"

namespace plot {

bool PlotHeaderServices::XAxisNameManual() const { return PlotGlobals.XAxisNameManual; }
bool PlotHeaderServices::YAxisNameManual() const { return PlotGlobals.YAxisNameManual; }

void PlotHeaderServices::TakeOverPlotMode(bool wiggleMode, bool showWiggle) {
  if (wiggleMode) PlotGlobals.NthTrace = 1;
  PlotGlobals.FirstTrace = 1;
  PlotGlobals.ShowWiggle = showWiggle;
}

void PlotHeaderServices::SetTimeDimensionForFormat() { plot::SetTimeDimensionForFormat(); }
void PlotHeaderServices::SetDistanceAxisTitle() { plot::SetDistanceAxisTitle(); }
void PlotHeaderServices::SetTimeAxisTitle() { plot::SetTimeAxisTitle(); }
void PlotHeaderServices::SetPointScaleForFormat() { plot::SetPointScaleForFormat(); }

void PlotHeaderServices::RefreshVelocityUnit() {
  float f1 = 1;
  float f2 = 1;
  GetVelocityUnitAndFactors(f1, f2, shell::FileHeader.VelocityDimension, true);
}

void PlotHeaderServices::RefreshDisplaySlot(int slot, const std::string& dataFileName, bool keepPlotRange) {
  if (slot < 1 || slot > DisplaySlotCount) return;
  PlotOptionGlobals& g = PlotGlobals;
  BuildDepthAxisTitle(g.DepthAxisText, true, slot);
  // Without a distance scan the range of trace-header distances falls back to the header's
  // profile start and end.
  if (!g.ManualScaling && !keepPlotRange) SetWindowPlotRange(slot, dataFileName, TraceDistanceRangeScan{});
  g.XRangeValues[slot] = g.XMaxValues[slot] - g.XMinValues[slot];
  g.YRangeValues[slot] = g.YMaxValues[slot] - g.YMinValues[slot];
}

bool PlotScanServices::TraceHeaderDistances() const { return PlotGlobals.TraceHeaderDistances; }
void PlotScanServices::SetTraceHeaderDistances(bool on) { PlotGlobals.TraceHeaderDistances = on; }

void InstallPlotHeaderServices() {
  static PlotHeaderServices headerServices;
  static PlotScanServices scanServices;
  shell::SetFileHeaderServices(&headerServices);
  shell::SetScanServices(&scanServices);
}

}  // namespace plot
