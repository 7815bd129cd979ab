#pragma once
// The shared state of the 2D data analysis window. ResetAnalysisState gives it its start-up
// value back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SharedStateRegistry.h"
#include "plot/SectionWindow.h"

namespace analysis {

// What the 2D data analysis window and its side windows keep between runs through the
// settings file: window sizes, the last opened files, the view switches, the working-folder
// choice and the scroll step. The split of the display is part of the plot options
// (plot::PlotGlobals).

struct AnalysisSettingsState {
  // Stored size of the 2D data analysis window in pixels; 0 leaves the size unchanged when the
  // window is shown.
  int32_t DataAnalysisWindowWidth = 0;
  int32_t DataAnalysisWindowHeight = 0;
  // The last opened data files, 1..4 (index 0 unused).
  std::array<std::string, 5> OldFiles{};
  // View switches of the window.
  bool ShowColorBars = false;
  bool ShowAmplitudes = false;
  bool ShowPickPanel = false;
  bool ShowHypPanel = false;
  // Working-folder choice of the window.
  int32_t WorkingDir = 0;
  // Current scroll step: a scroll moves 1/ScrollStep of the picture.
  int32_t ScrollStep = 10;
  // Stored size of the single-trace wiggle window; 0: automatic size.
  int32_t WiggleWindowWidth = 0;
  int32_t WiggleWindowHeight = 0;
};

// The window sizes, last files and view switches of the 2D data analysis window.
inline AnalysisSettingsState AnalysisSettings;

// Display windows 1..4 of the 2D data analysis window (index 0 unused).
inline constexpr int32_t AnalysisWindowCount = 4;
template <class T>
using PerWindow = std::array<T, AnalysisWindowCount + 1>;

// Most entries of the window's file list and most characters of one entry.
inline constexpr int32_t EnsembleFileListCapacity = 5000;
inline constexpr size_t EnsembleFileNameLength = 80;

// Where two loaded profiles cross: the receiver position of one of their traces.
struct CrossingPoint {
  double XCoordCross = 0;
  double YCoordCross = 0;
  int32_t WindowNumberCross = 0;  // window 1..4 of the profile
  int32_t TraceNumberCross = 0;   // 1-based trace of that profile
};

// The model of the 2D data analysis window that its loading, plotting, layout and scrolling
// share. The data-file slots are FileHeader.DataFileNames[1..4]; the split flags, the number of
// windows in use and the zoom factors are the plot options (plot::PlotGlobals).
struct AnalysisWindowState {
  // What the section plot leaves per window: the shown ranges (distance at the left and right
  // edge, time at the top and bottom), the plotted trace and sample ranges and the scroll
  // offsets and steps. The units per pixel are plot::PlotGlobals.XUnitsPerPixel/YUnitsPerPixel
  // of the window's slot.
  PerWindow<plot::SectionWindowState> Win{};
  // The profile plotted in each window.
  PerWindow<double> WinProfileStart{};
  PerWindow<float> WinTraceIncrement{};
  PerWindow<float> WinTimeIncrement{};
  PerWindow<float> WinMeanAmplitude{};
  // The window's bitmap was re-created by the layout; its next plot sets the section up anew.
  PerWindow<bool> WindowBitmapRenewed{};

  // Names built from the primary file: the name after the last separator and its part before
  // the first '.'.
  std::string ActFileNameOnly;
  std::string ActFileBaseName;
  // Name filters of "procdata filter" for the primary and the second line.
  std::string ProcNameFilter;
  std::string ProcNameFilter2;
  std::string SecondOpenKind;  // "secondraw", "secondproc" or "secondprocf"
  std::string CoreFileName;
  // Set by every edit started in the floating table: the comment markers count as changed.
  bool MarkersChanged = false;
  // The current layer show (a .LAY file), drawn in window 2 while the layer-show tool is on.
  std::string LayerShowFileName;
  // The layer show of the second profile of "2. line/lay", drawn in window 4.
  std::string SecondLayerShowFileName;
  // The layer shows last chosen for "view 1.-4."; its replot draws them again.
  std::vector<std::string> ChosenLayerShows;
  std::vector<CrossingPoint> CrossingPoints{CrossingPoint{}};  // entries 1..CrossingPointsCount
  int32_t CrossingPointsCount = 0;
  // The window's file list, entries 1..EnsembleFileCount (index 0 unused, at most
  // EnsembleFileListCapacity entries of at most EnsembleFileNameLength characters): the
  // photographs named by the camera markers of the primary profile, or the files of a tool that
  // works through a list of files. CameraImageTraces[i] is the 1-based trace that carries camera
  // marker i.
  std::vector<std::string> EnsembleFileList = std::vector<std::string>(1);
  int32_t EnsembleFileCount = 0;
  std::vector<int32_t> CameraImageTraces = std::vector<int32_t>(1);
  bool PlotScaleChanged = false;
  // The wiggle fill before the 3-component colouring was switched on, given back when it goes.
  int32_t SavedWiggleFill = 0;
  // The kept zoom values: zoom factors and the distance and time at the visible corner of
  // window 1.
  float KeptXScale = 0;
  float KeptYScale = 0;
  float KeptStartX = 0;
  float KeptStartY = 0;
  // The layer-show legend: most characters of an entry and its number of rows.
  int32_t LegendMaxChars = 20;
  int32_t LegendRowCount = 3;

  // Scrolling.
  bool ScrollInProgress = false;
  bool AutoScrollRunning = false;      // towards larger distances or the next file
  bool AutoScrollLeftRunning = false;  // towards smaller distances or the previous file
  bool AutoScrollActive = false;       // the autoscroll loop is running
  bool AutoScrollStopRequested = false;  // a load, reset or close asked the running loop to end
  bool PickDisplayReady = false;       // picks are drawn only once set
  // Full name of the first file of the last pick load into the actual picks.
  std::string ActPickFileName;
  // Full name of the first file of the last load into the secondary picks.
  std::string SecPickFileName;
  // Filter item (1-based) last chosen in the pick load's open dialog.
  int32_t PickLoadFilterIndex = 1;

  // Window 1 shows CMP-sorted ensembles; the offset of each shown trace (entry t for trace t)
  // while the CMP display has computed them, empty otherwise.
  bool CMPDisplayActive = false;
  std::vector<float> CMPTraceOffsets;

  // Layout (pixels).
  int32_t FrameMarginLeft = 1;
  int32_t FrameMarginRight = 10;
  int32_t FrameMarginTop = 20;
  int32_t FrameMarginBottom = 20;
  int32_t PanelsHeight = 0;
  int32_t WindowAreaHeight = 0;
  int32_t WindowAreaWidth = 0;
  int32_t ColorBarWidth = 100;
  int32_t ColorBarMaxHeight = 500;
};

// The 2D data analysis window's model.
inline AnalysisWindowState AnalysisWindow;

// What the cursor read-out of the display windows found last.
struct CursorReadOutState {
  int32_t ReadOutTraceNo = 0;       // trace under the cursor, 1-based; 0 before the first
  int32_t ReadOutSampleNo = 0;      // sample under the cursor, 1-based; 0 above the first
  int32_t ReadOutHeaderWindow = 0;  // window whose file header the read-out made current last
  int32_t LayerShowMarginTop = 0;   // top margin of the layer-show image in window 2 (pixels)
};

// The trace and sample found by the last cursor read-out.
inline CursorReadOutState CursorReadOut;

// The state the mouse handlers of the display windows share.
struct MouseState {
  bool MouseDragActive = false;            // a drag started by a mouse down is in progress
  bool ManualZoomActive = false;           // the manual zoom waits for its rectangle in window 1
  bool ContinuousPickActive = false;       // continuous picking runs while the button is held
  bool FilterTracePickActive = false;      // the filter window's preview trace follows the mouse
  bool ProcessingRectangleActive = false;  // the drag selects a rectangle for a processing window
  bool TraceMoveActive = false;            // a trace is being moved in time
  double DragStartDistance = 0;            // data position where the drag or line started
  double DragStartTime = 0;
  int32_t DragStartPixelX = 0;             // pixel where the drag started
  int32_t DragStartPixelY = 0;
  int32_t DragLastPixelX = 0;              // pixel of the last mouse position handled
  int32_t DragLastPixelY = 0;
  int32_t DragWindow = 0;                  // window (1 or 2) of the current drag
  // The velocity adaptation: the cursor's distance and time, and the window the curve that
  // follows the cursor was drawn in last.
  double AdaptationCursorDistance = 0;
  double AdaptationCursorTime = 0;
  int32_t LastAdaptationWindow = 0;
  int32_t MouseMoveCount = 0;              // mouse-move events; costly work runs every PlotDelay-th
  int32_t CrossLastPixelX = 0;             // pixel of the large cross hair drawn last
  int32_t CrossLastPixelY = 0;
  bool HistogramRangeSelect = false;       // the histogram window waits for a range drawn in a window
  // What a click or drag hands to the processing windows: the traces chosen, the distance
  // clicked, and the time shift of a trace being moved, now and as last drawn.
  int32_t SelectedTraceFirst = 0;
  int32_t SelectedTraceLast = 0;
  double ClickedDistance = 0;
  float ClickedShift = 0;
  float LastClickedShift = 0;
};

// The drag, pick and click state of the display windows' mouse handlers.
inline MouseState Mouse;

// The values of the CMP panel of the 2D window (its edits), the ensemble range of the current
// CMP sorting and what the CMP tool keeps while it is on.
struct CMPPanelState {
  int32_t MinEnsemble = 1;
  int32_t MaxEnsemble = 1;
  int32_t DeltaEnsemble = 1;
  float SlantMinVelocity = 0.05F;
  float SlantMaxVelocity = 0.2F;
  float SlantVelocityStep = 0.01F;
  float ResidualTimeRange = 10;
  int32_t StdChannelCount = 24;
  int32_t StdFirstTrace = 1;
  int32_t StdLastTrace = 24;
  float StdShotStart = 0;
  float StdShotIncrement = 1;
  float StdShotOffset = 0;
  float StdReceiverIncrement = 1;
  float StdReceiverOffset = 0;
  float StdFirstReceiver = 1;
  float StdLeftReceiver = 1;
  float StdRightReceiver = 24;
  float StdLastReceiver = 24;
  int32_t MinStackOffset = 0;
  int32_t MaxStackOffset = 0;
  std::string NMOModelFileName;  // the 2D velocity model of the NMO stack
  // Smallest and largest ensemble number of the current CMP sorting.
  int32_t FirstEnsembleNumber = 1;
  int32_t LastEnsembleNumber = 1;
  // The data and header file the CMP tool was switched on for, and the trace-header distance
  // option it switched off.
  std::string CMPDataFileName;
  std::string CMPHeaderFileName;
  float CMPEntryTraceIncrement = 0;  // its TraceIncrement, the trace step of saved ensembles
  bool SavedTraceHeaderDistances = false;
  int32_t VelocityTrackBarPosition = 100;  // start position of the adaptation track bar
};

// The CMP panel's values and the CMP tool's kept settings.
inline CMPPanelState CMPPanel;

// What the 2D window does at its next activation.
struct AnalysisActivationState {
  bool ResetOnNextActivation = false;  // set by the modelling window: reset zoom, reload, replot
  int32_t AppliedScrollSize = 10;      // the scroll-step setting the scroll bars were built with
};

// What the 2D window does at its next activation.
inline AnalysisActivationState AnalysisActivation;

// The two-column data shown with the primary section (an ASCII table of position and value):
// the file and the options its dialog sets when it closes; the column choice is read from the
// dialog's own controls.
struct TwoColumnDataState {
  std::string FileName;
  bool Overlay = true;         // drawn over the primary section instead of in the strip
  bool ManualScaling = false;  // MinValue..MaxValue instead of the data's own range
  float MinValue = 0;
  float MaxValue = 0;
  bool FlipY = true;           // larger values drawn higher
  // The pick-velocity interpolation in the strip: its first click, when one is waiting.
  bool FirstClickSet = false;
  double FirstPosition = 0;
  double FirstValue = 0;
};

// The two-column data of the 2D window.
inline TwoColumnDataState TwoColumnData;

// What the crosshole panel keeps from the choice of the field files for their conversion: the
// import format of the dialog's filter (SEG2 until a choice is made).
struct CrossholePanelState {
  int32_t ImportFormatCode = 21;
};

// The crosshole panel's field-file format.
inline CrossholePanelState CrossholePanel;

// The windows share the area one above the other or side by side.
inline bool WindowsSplit() { return plot::PlotGlobals.VerticalSplit || plot::PlotGlobals.HorizontalSplit; }

// Every instance above back to its start-up value.
inline void ResetAnalysisState() {
  AnalysisSettings = {};
  AnalysisWindow = {};
  CursorReadOut = {};
  Mouse = {};
  CMPPanel = {};
  AnalysisActivation = {};
  TwoColumnData = {};
  CrossholePanel = {};
}

inline const bool AnalysisStateResetRegistered = platform::RegisterSharedStateReset(&ResetAnalysisState);

}  // namespace analysis
