#pragma once
// The plot options: how a profile is drawn (plot mode, scales, wiggle attributes, display gains,
// axis switches, margins and colours), the per-display copies of some of them, and the axis
// ranges of the 12 display slots. Read by every drawing routine and the windows; overwritten by
// the settings file, by a loaded profile's header and by the plot options dialog.
//
// Options that the profile's file header carries as well (PlotMode, WiggleScale, WiggleFill,
// WiggleScaleNorm, WiggleClip, PlotScale, AmplitudeZeroLevel, the x and y axis titles and the
// unit texts) are the header globals themselves (shell::FileHeader) and are not repeated here.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Canvas.h"
#include "shell/profile/ShortString.h"

namespace plot {

// Display slots 1..12; slots 1..4 belong to the 2D data analysis window (1 the primary profile,
// 2 the secondary profile, 3 and 4 the further split windows).
inline constexpr int32_t DisplaySlotCount = 12;
// One Single per display slot, index 0 unused.
using SlotValues = std::array<float, DisplaySlotCount + 1>;

// The options kept for one kind of display and switched in by the plot options dialog.
struct ViewSettings {
  bool ManualScaling = false;
  bool DepthAxis = false;
  bool ShowAxis = false;
  float AxisIncrementX = 0;
  float AxisIncrementY = 0;
  float AxisIncrementZ = 0;
  int32_t PaletteIndex = 0;
};

struct PlotOptionGlobals {
  // --- Set by InitPlotOptionDefaults --------------------------------------------------------
  bool ShowSecondLine = false;     // the secondary profile of the analysis window is shown
  bool AutoInterpolation = false;  // interpolate the data for point-mode display
  bool ShowAxis = true;
  bool DepthAxis = false;          // depth axis beside the time axis
  bool PixelsPerTrace = false;     // pixel-oriented x scaling
  bool ManualScaling = false;      // axis ranges as entered in XMinValues..YMaxValues
  bool TraceNormalize = false;     // every trace normalised to its own maximum
  bool ShowWiggle = false;         // wiggles also in point mode
  // Palette editing mode of the plot options; exactly one is on.
  bool RemoveColorMode = false;
  bool ChangeColorMode = true;
  bool InterpolateColorsMode = false;
  // Axis titles entered by hand instead of built.
  bool XAxisNameManual = false;
  bool YAxisNameManual = false;
  bool ZAxisNameManual = false;
  bool DepthAxisNameManual = false;
  bool TraceHeaderDistances = false;  // distances from the trace headers, not start + increment
  bool Rotate90Degree = false;        // distance axis vertical, time axis horizontal
  bool FlipYAxis = false;             // the y axis starts at the bottom
  bool UseReductionVelocity = false;  // traces shifted in time by distance / reduction velocity
  // Display gains.
  bool AGCGain = false;
  bool EnergyDecay = false;
  bool Dewow = false;
  bool TraceGain = false;             // the gain values stored in the trace headers
  bool StripeRemovalPreview = false;  // the stripe compensation is previewed on the display
  float EnergyDecayFactor = 1;        // applied after the display gain
  float AGCWindow = 0;                // time units
  float DewowWindow = 0;              // time units
  int32_t DefaultMarginTop = 40;      // pixels, restored into PlotMarginTop
  int32_t DefaultMarginLeft = 50;     // pixels, restored into PlotMarginLeft
  float XScale = 1;                   // window scale factors
  float YScale = 1;
  float XPixelScale = 1;              // scale factors in pixel mode
  float YPixelScale = 1;
  int32_t TickNumber = 5;             // ticks between axis labels
  float PlotScaleNormalized = 1;      // amplitude scale with trace normalisation
  int32_t NthTrace = 1;               // only every n-th trace is drawn in wiggle mode
  platform::Color BackgroundColor = platform::clWhite;       // behind wiggles
  platform::Color TotalBackgroundColor = platform::clWhite;  // behind the windows' pictures

  // --- Set by the settings file, the header, the dialog and the section plot ------------------
  float PointMinValue = 0;  // amplitudes of the first and last point-mode colour
  float PointMaxValue = 0;
  platform::Color WiggleColor = platform::clBlack;
  platform::Color SecWiggleColor = platform::clBlack;
  platform::Color WiggleFillColor = platform::clBlack;
  int32_t FirstTrace = 1;
  bool PixelsPerSample = false;
  bool ShowMarker = false;
  int32_t PlotMarginLeft = 0;  // pixels
  int32_t PlotMarginRight = 0;
  int32_t PlotMarginTop = 0;
  int32_t PlotMarginBottom = 0;
  bool ShowGrid = false;
  int32_t AxisGap = 5;              // pixels between plot and axis; 0 with "no axis space"
  bool PlotOptionsChanged = false;  // set by every option handler, cleared by the section plot
  // Radio group "load from fileheader": the header's plot settings are taken for each new
  // primary profile, or for every profile read.
  bool HeaderOptionsPrimary = true;
  bool HeaderOptionsAlways = false;

  // Display split of the 2D data analysis window and the number of its data slots in use.
  bool VerticalSplit = false;
  bool HorizontalSplit = false;
  bool OverlaySplit = false;
  int32_t DataSlotCount = 1;

  // --- Axis titles and units ----------------------------------------------------------------
  int32_t AxisLanguage = 0;       // 0 English, 1 German
  float DepthAxisVelocity = 0.1F; // velocity of the depth axis and the reduction velocity
  std::string ZAxisText;
  std::string DepthAxisText;
  std::string DepthAxisModelFile;     // 1D velocity model of the non-linear depth axis
  shell::ShortString FrequencyDimension;  // derived from the time unit ("MHZ", ...)

  // --- Per display slot (1..12) -------------------------------------------------------------
  SlotValues XMinValues{};
  SlotValues XMaxValues{};
  SlotValues YMinValues{};
  SlotValues YMaxValues{};
  SlotValues XRangeValues{};    // XMaxValues - XMinValues, set when a header is unpacked
  SlotValues YRangeValues{};
  SlotValues XUnitsPerPixel{};  // distance and time units per picture pixel of the last plot
  SlotValues YUnitsPerPixel{};
  // Picture pixels per point-bitmap column and row of the last image plot at fixed scales.
  float XStretchFactor = 1;
  float YStretchFactor = 1;
  // What the host windows show of each slot: the distance at the left edge of the picture and
  // the times at its top and bottom edge; the overlays place their marks with them.
  std::array<double, DisplaySlotCount + 1> ShownXMinValues{};
  std::array<double, DisplaySlotCount + 1> ShownYMinValues{};
  std::array<double, DisplaySlotCount + 1> ShownYMaxValues{};
  // Printer pixels of the construction-change line below a printed comment marker.
  int32_t PrintMarkerLineLength = 0;
  // Label increments of the distance and time axes of each slot (in: manual increment, out:
  // the increment drawn) and the increment of the depth axis.
  SlotValues AxisIncrementX{};
  SlotValues AxisIncrementY{};
  float AxisIncrementZ = 0;

  // --- View sets ------------------------------------------------------------------------------
  ViewSettings AnalysisViewSettings;  // 2D data analysis window and fixed-array window
  ViewSettings View3DSettings;        // 3D data interpretation and 3D scan windows
  int32_t CmpPaletteIndex = 0;        // CMP velocity analysis
  int32_t OverlayPaletteIndex = 0;    // palette of overlaid profiles
};

// The one instance shared by the whole program.
inline PlotOptionGlobals PlotGlobals;

// Start values of the options above the first divider and of the header's wiggle and plot-mode
// settings; run before the settings file is read.
void InitPlotOptionDefaults();

// Copies ManualScaling, DepthAxis, ShowAxis and the current palette into both view sets, and
// the current palette into CmpPaletteIndex and OverlayPaletteIndex; the axis increments of the
// sets stay.
void CopyPlotSettingsToViewSets();

// Smallest and largest trace-header distance over the file's traces (the header globals
// describe the file). False when the file cannot be read or every distance is 0; the scan then
// switches TraceHeaderDistances off and tells the user.
using TraceDistanceRangeScan = std::function<bool(const std::string& dataFile, float& min, float& max)>;

// Axis ranges of display slot `index` (1..12) from the header globals read for `fileName`: the
// traces' distances widened by half a trace step on both sides, and the time range. For slot 2,
// a secondary profile that is more than 10000 times smaller than the primary one in x or y gets
// a window of its own (vertical split, when no split is set, the second line is shown and at
// most two slots are in use); without a split it is drawn over slot 1's ranges. With
// TraceHeaderDistances the distances come from `scan`, else from the profile's start and end.
void SetWindowPlotRange(int32_t index, const std::string& fileName, const TraceDistanceRangeScan& scan);

}  // namespace plot
