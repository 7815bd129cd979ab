#include "plot/PlotHeaderServices.h"

#include <optional>

#include "headers/IoState.h"
#include "pickfiles/PickState.h"
#include "plot/AxisTitles.h"
#include "plot/ColorMapping.h"
#include "plot/PlotOptionSetup.h"
#include "plot/SectionOverlays.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace plot {

std::string PlotHeaderServices::InputFormatName() const { return io::ImportSettings.InputFormatName.Str(); }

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
  if (!g.ManualScaling && !keepPlotRange) SetWindowPlotRange(slot, dataFileName, ScanTraceHeaderDistances);
  g.XRangeValues[slot] = g.XMaxValues[slot] - g.XMinValues[slot];
  g.YRangeValues[slot] = g.YMaxValues[slot] - g.YMinValues[slot];
}

bool PlotScanServices::TraceHeaderDistances() const { return PlotGlobals.TraceHeaderDistances; }
void PlotScanServices::SetTraceHeaderDistances(bool on) { PlotGlobals.TraceHeaderDistances = on; }

std::string PlotScanServices::CommentMarkerText(int32_t marker, const std::string& dataFileName) const {
  std::string text;
  GetCommentMarkerText(text, marker, dataFileName);
  return text;
}

void InstallPlotHeaderServices() {
  static PlotHeaderServices headerServices;
  static PlotScanServices scanServices;
  shell::SetFileHeaderServices(&headerServices);
  shell::SetScanServices(&scanServices);
  // The static correction of picks by the trace header elevations, while "correct header
  // elevations" is ticked and the reference level is a number.
  picks::PickSets.HeaderElevationStatics = [](double& referenceLevel, double& velocity) {
    const std::optional<double> reference = shell::TextToFloat(PlotOptionControls.ElevationReferenceEdit.Text);
    if (!PlotOptionControls.UseTraceHeaderElevations.Checked || !reference) return false;
    float factor = 1;
    float frequencyFactor = 1;
    shell::ShortString unit;
    GetVelocityUnitAndFactors(factor, frequencyFactor, unit, true);
    referenceLevel = *reference;
    velocity = static_cast<double>(PlotGlobals.DepthAxisVelocity) * factor;
    return true;
  };
}

}  // namespace plot
