#pragma once
// The window of the CMP velocity analysis: the pointer to its one instance, what the window
// keeps for the program's run (view ranges, analysis parameters, mode flags, the loaded travel
// times, the recent files, the saved plot options) and the hooks through which it reaches the
// windows above it. ResetVelocityFormsState gives them their start-up values back.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pickfiles/PickPlot.h"
#include "pickfiles/PickRecord.h"
#include "platform/SharedStateRegistry.h"
#include "velocity/RecentDataFiles.h"
#include "velocity/VelocityPicks.h"

class QWidget;

namespace velocity {

class TSnvNmoForm;

// The CMP velocity analysis window; nullptr until the first launch.
inline TSnvNmoForm* SnvNmoForm = nullptr;

// The plot options the window keeps while its drawings change them, as the file header and
// the plot engine hold them.
struct SavedPlotOptionState {
  std::string PlotMode;
  std::string PlotSubMode;
  int32_t NthTrace = 1;
  int32_t FirstTrace = 1;
  int32_t WiggleFill = 0;
  int32_t WiggleScaleNorm = 0;
  int32_t WiggleClip = 0;
  float PlotScale = 0;
  float WiggleScale = 0;
  float AmplitudeZeroLevel = 0;
  int32_t ReservedInt1 = 0;  // the integer plot setting at byte 436 of the file header
  float InputScaling = 0;    // the real at byte 540 of the file header
};

// The window's values, kept when it closes (reopening shows them again).
struct NmoWindowState {
  // View ranges of the model image (display velocity unit, distance unit) and its scales.
  float MinVelocity = 0, MaxVelocity = 0, VelocityAxisStep = 0;
  float MinDepth = 0, MaxDepth = 0, DepthAxisStep = 0;
  float VelocityPerPixel = 0, DepthPerPixel = 0;  // set by the model plot; 0 without room
  int32_t ModelPlotWidth = 0, ModelPlotHeight = 0;
  float DataTimeRange = 0;  // time of the last sample of the loaded gather
  // Parameters of the semblance, correlation and constant-velocity analyses.
  float AnalysisMinVelocity = 0, AnalysisMaxVelocity = 0, AnalysisVelocityStep = 0;
  float AnalysisTimeWindow = 0;
  int32_t AnalysisFirstTrace = 1, AnalysisLastTrace = 1, AnalysisTraceStep = 1;
  float BackShiftTime = 0;
  float AnalysisMinValue = 0, AnalysisMaxValue = 0;  // value range of the last analysis result
  int32_t SemblancePaletteIndex = 1;                 // palette of the analysis image, 1-based
  // Shot positions of the travel-time curves and of the second line.
  float CurveShotPosition = 0;
  float SecondLineShotPosition = 0;
  // The 2D model panel.
  float TwoDMinDistance = 0, TwoDMaxDistance = 0, TwoDMinDepth = 0, TwoDMaxDepth = 0;
  int32_t RasterXPoints = 1000, RasterYPoints = 500;
  // "vel. modification" and the adaptation mode: exactly one flag of each group is set.
  bool ModifyUpper = false, ModifyLower = false, ModifyAtBoundary = false, ModifyInLayer = true;
  bool AdaptChange = false, AdaptInsert = true, AdaptRemove = false;
  bool SecondLineLoaded = false;  // a second line was loaded into window 9
  // The travel times of "Load &traveltimes" (entries 1..TravelTimePickCount).
  picks::TotalLineGraphRecord LoadedTravelTimes;
  int32_t TravelTimePickCount = 0;
  // Scratch profiles and result files of the window's drawings.
  std::string SemblanceFileName, NMOCorrectedFileName, AdjacentStackFileName, UpgoingWaveFileName;
  SavedPlotOptionState SavedPlotOptions;
  bool FirstModelLoad = true;  // the next model load is the first one
  // The range of the model image as the last model load set it.
  float LoadedMinVelocity = 0, LoadedMaxVelocity = 0, LoadedMinDepth = 0, LoadedMaxDepth = 0;
  int32_t SelectedModelPoint = 0;  // the model point chosen in the model image; 0 none
  bool FillingEdits = false;   // WritePanelEdits is writing the edits
  // Room of the images: as the layout uses it, and as the resize handler computed it last.
  int32_t LayoutWidth = 0, LayoutHeight = 0;
  int32_t ResizeWidth = 0, ResizeHeight = 0;
  int32_t DecorationHeight = 0;  // menu bar and tool panel, stored at the first show
  int32_t CurrentTab = -1;       // the tab the tab handler handled last
  // The gathers loaded last, most recent first; kept for the program's run.
  RecentFileList RecentDataFiles;
  // Time range of slot 8 after the last load without manual zoom.
  float GatherTimeStart = 0, GatherTimeEnd = 0;
  std::string ProcNameFilter;  // the name filter of "procdata filter", kept between loads
  // A drag in the model image is in progress, and the mouse moves since its last redraw.
  bool MouseDragActive = false;
  int32_t MouseMoveCount = 0;
  // The VSP corridor after the direct arrival and its taper, time units.
  float CorridorWidth = 0, CorridorTaper = 0;
  // The velocity picks of the analysis image (at most one per model layer) and, with
  // "backshift", the zero-offset time and display velocity of the back-shifted moveout curve
  // last drawn.
  std::vector<VelocityPick> VelocityPicks;
  float BackShiftedTime = 0, BackShiftedVelocity = 0;
  // The manual zoom is armed; the distance and time per unit of the gather's scroll bars.
  bool ManualZoomActive = false;
  float HorizontalScrollStep = 0, VerticalScrollStep = 0;
  // The cursor over the data images: the start point of a zoom rectangle or intercept-time line
  // (first and second value of the window), its pixel, the last mouse pixel, and the length of
  // the line drawn last (its velocity is shell::Globals.AdaptedVelocity).
  double ZoomStartA = 0, ZoomStartB = 0;
  int32_t AnchorX = 0, AnchorY = 0, LastMouseX = 0, LastMouseY = 0;
  float AdaptationLength = 0;
  int32_t AdaptationWindow = 1;  // the window of the current adaptation
  int32_t GridDragX = 0, GridDragY = 0;  // last mouse position of a grid drag
  // The window's second trace buffer: the stack trace of the last NMO correction of the gather,
  // samples 1..ns.
  std::vector<float> TraceBuffer2;
};

// The velocity analysis window's values.
inline NmoWindowState NmoWindow;

// What "create interval vel.rasterfile" asks of the modelling editor: the layer model made from
// 1D velocity files that the user chooses in it, over the 2D model panel's ranges, filled into
// a raster profile of Traces x Samples points named ModelName in ROHDATA.
struct IntervalRasterRequest {
  std::string ModelName;
  float MinDistance = 0, MaxDistance = 0, MinDepth = 0, MaxDepth = 0;
  int32_t Traces = 0, Samples = 0;
};
struct IntervalRasterResult {
  std::vector<std::string> ModelFiles;  // the 1D velocity files chosen, full paths
  std::string RasterFileName;           // the raster profile written
};

// What the window asks of the windows above it, installed at start-up (a test installs its
// own). Unset hooks answer false or do nothing.
struct NmoWindowHooks {
  // The 2D window's "&FileInfo" (ImageInfo1) is checked: data windows show their file's name,
  // traces and samples in their info label.
  std::function<bool()> DataFileInfoShown;
  // The query dialog's "time dimension" group offering "ms" and "ns": the item chosen (0 ms,
  // 1 ns).
  std::function<int32_t()> AskPicksTimeDimension;
  // Releases the 2D window's "veloc.analysis" button when the window closes.
  std::function<void()> ReleaseVelocityAnalysisButton;
  // The program's about box and project folder dialog, shown modally over `owner` and freed.
  std::function<void(QWidget* owner)> ShowAboutBox;
  std::function<void(QWidget* owner)> ShowProjectDirectory;
  // The modelling editor builds the interval-velocity raster profile, owned by `owner`; none
  // when the user cancelled or it failed (it said why). Unset while the editor cannot do it.
  std::function<std::optional<IntervalRasterResult>(QWidget* owner, const IntervalRasterRequest&)>
      BuildIntervalVelocityRaster;
  // Shows the global settings window.
  std::function<void()> ShowGlobalSettings;
  // The 2D window's pick colour and pick options, with which the print marks the loaded travel
  // times; unset: the default style.
  std::function<picks::PickPlotStyle()> CurrentPickStyle;
};

// The hooks of the velocity analysis window.
inline NmoWindowHooks NmoHooks;

// Every instance above back to its start-up value.
inline void ResetVelocityFormsState() {
  SnvNmoForm = nullptr;
  NmoWindow = {};
  NmoHooks = {};
}

inline const bool VelocityFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetVelocityFormsState);

}  // namespace velocity
