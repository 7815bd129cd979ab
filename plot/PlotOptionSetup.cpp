#include "plot/PlotOptionSetup.h"

#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/TraceLookups.h"

namespace plot {
namespace {

// A secondary profile whose x or y range is this many times smaller than the primary one gets
// a window of its own.
constexpr double kOwnWindowRangeRatio = 10000;

void CopyToViewSet(ViewSettings& set) {
  set.ManualScaling = PlotGlobals.ManualScaling;
  set.DepthAxis = PlotGlobals.DepthAxis;
  set.ShowAxis = PlotGlobals.ShowAxis;
  set.PaletteIndex = Palettes.ColorPaletteIndex;
}

// Slot 2 against slot 1: split off a far smaller secondary profile, or draw it over slot 1.
void FitSecondaryWindowRange() {
  PlotOptionGlobals& g = PlotGlobals;
  const double rx1 = static_cast<double>(g.XMaxValues[1]) - g.XMinValues[1];
  const double ry1 = static_cast<double>(g.YMaxValues[1]) - g.YMinValues[1];
  const double rx2 = static_cast<double>(g.XMaxValues[2]) - g.XMinValues[2];
  const double ry2 = static_cast<double>(g.YMaxValues[2]) - g.YMinValues[2];
  const bool noSplit = !g.VerticalSplit && !g.HorizontalSplit;
  if (noSplit && g.ShowSecondLine && g.DataSlotCount <= 2 && rx1 > 0 && ry1 > 0 && rx2 > 0 && ry2 > 0 &&
      (rx1 / rx2 > kOwnWindowRangeRatio || ry1 / ry2 > kOwnWindowRangeRatio)) {
    g.VerticalSplit = true;
  }
  if (!g.VerticalSplit && !g.HorizontalSplit && g.DataSlotCount <= 2) {
    g.XMinValues[2] = g.XMinValues[1];
    g.XMaxValues[2] = g.XMaxValues[1];
    g.YMinValues[2] = g.YMinValues[1];
    g.YMaxValues[2] = g.YMaxValues[1];
  }
}

}  // namespace

void InitPlotOptionDefaults() {
  PlotOptionGlobals& g = PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.PlotMode = "Pointmode";
  g.ShowSecondLine = false;
  g.AutoInterpolation = false;
  g.ShowAxis = true;
  g.DepthAxis = false;
  g.PixelsPerTrace = false;
  g.ManualScaling = false;
  g.TraceNormalize = false;
  g.ShowWiggle = false;
  g.RemoveColorMode = false;
  g.ChangeColorMode = true;
  g.InterpolateColorsMode = false;
  g.XAxisNameManual = false;
  g.YAxisNameManual = false;
  g.ZAxisNameManual = false;
  g.DepthAxisNameManual = false;
  g.TraceHeaderDistances = false;
  g.Rotate90Degree = false;
  g.FlipYAxis = false;
  g.UseReductionVelocity = false;
  g.AGCGain = false;
  g.EnergyDecay = false;
  g.Dewow = false;
  g.TraceGain = false;
  g.StripeRemovalPreview = false;
  g.EnergyDecayFactor = 1;
  g.AGCWindow = 0;
  g.DewowWindow = 0;
  g.DefaultMarginTop = 40;
  g.DefaultMarginLeft = 50;
  g.XScale = 1;
  g.YScale = 1;
  g.XPixelScale = 1;
  g.YPixelScale = 1;
  g.TickNumber = 5;
  g.PlotScaleNormalized = 1;
  h.WiggleScale = 0.01F;
  h.WiggleFill = 50;  // none of the fill box's values; fills like "positive"
  h.WiggleScaleNorm = 4;
  g.NthTrace = 1;
  g.BackgroundColor = platform::clWhite;
  g.TotalBackgroundColor = platform::clWhite;
}

void CopyPlotSettingsToViewSets() {
  CopyToViewSet(PlotGlobals.AnalysisViewSettings);
  CopyToViewSet(PlotGlobals.View3DSettings);
  PlotGlobals.CmpPaletteIndex = Palettes.ColorPaletteIndex;
  PlotGlobals.OverlayPaletteIndex = Palettes.ColorPaletteIndex;
}

void SetWindowPlotRange(int32_t index, const std::string& fileName, const TraceDistanceRangeScan& scan) {
  if (index < 1 || index > DisplaySlotCount) return;
  PlotOptionGlobals& g = PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;

  if (g.TraceHeaderDistances) {
    float scannedMin = 0;
    float scannedMax = 0;
    const bool scanned = scan && scan(fileName, scannedMin, scannedMax);
    const double min = scanned ? scannedMin : h.ProfileStart;
    const double max = scanned ? scannedMax : h.ProfileEnd;
    const int32_t n = h.NumberOfTraces;
    // Half a trace step; the step divides by the trace count, not by the count minus one.
    const double halfStep = n < 1 ? 0.0 : (max - min) / n / 2;
    g.XMinValues[index] = static_cast<float>(min - halfStep);
    g.XMaxValues[index] = static_cast<float>(max + halfStep);
  } else {
    g.XMinValues[index] = static_cast<float>(h.ProfileStart - h.TraceIncrement / 2.0);
    g.XMaxValues[index] = static_cast<float>(h.ProfileEnd + h.TraceIncrement / 2.0);
  }
  g.YMinValues[index] = static_cast<float>(h.StartTime);
  g.YMaxValues[index] = static_cast<float>(h.StartTime + h.TimeRange);

  if (index == 2) FitSecondaryWindowRange();
}

bool ScanTraceHeaderDistances(const std::string& dataFile, float& min, float& max) {
  shell::InputHeader.InputNumberOfTraces = shell::FileHeader.NumberOfTraces;
  bool failed = false;
  shell::GetTraceDistanceRange(dataFile, min, max, failed);
  return !failed;
}

}  // namespace plot
