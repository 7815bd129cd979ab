#pragma once
// The 3D windows: one pointer to the one instance of each. ResetThreeDFormsState gives them
// their start-up values back.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"
#include "platform/SharedStateRegistry.h"
#include "threed/IndividualCut.h"
#include "threed/PickCutGeometry.h"

class QImage;
class QListWidget;
class QObject;
class QWidget;

namespace threed {

class TSnv3DAnalysis;
class TSnv3DScanForm;
class TSnv3dEffectsForm;
class TFixedArray3D_Form;
class TProjectStatisticsForm;
class TCube3DForm;
class TSnv3DProcessingForm;
class TGenerateTimeslices;

// The 3D data interpretation window; nullptr until the first launch.
inline TSnv3DAnalysis* Snv3DAnalysis = nullptr;
// The 3D scan window; nullptr until the first launch.
inline TSnv3DScanForm* Snv3DScanForm = nullptr;
// The image effects dialog of the 3D data interpretation window, created at start-up.
inline TSnv3dEffectsForm* Snv3dEffectsForm = nullptr;
// The 3D fixed-array window, created at start-up.
inline TFixedArray3D_Form* FixedArray3D_Form = nullptr;
// The statistics window of the lines of a project, created at start-up.
inline TProjectStatisticsForm* ProjectStatisticsForm = nullptr;
// The 3D cube window; nullptr while none is open.
inline TCube3DForm* Cube3DForm = nullptr;

// The display-processing dialog of the 3D data interpretation window; nullptr while the window
// has not created it.
inline TSnv3DProcessingForm* Snv3DProcessingForm = nullptr;

// The time-slice window; nullptr while none is open (its callers create and free it).
inline TGenerateTimeslices* GenerateTimeslices = nullptr;
// How the time-slice window was opened: 1 by the 3D window, 2 by the line choice, whose chosen
// lines it then lists.
inline int32_t TimeSliceOpenMode = 1;

// The most 2D lines the 3D data interpretation window holds at once.
inline constexpr int32_t Max2DFilesIn3DWindow = 25;

// What the 3D data interpretation window holds: the files of its two data windows and how they
// were read, the load flags, the several 2D lines, its view choices and the room for its
// images. Window 1 is the primary data window, window 2 the second one (indices 1, 2).
struct Analysis3DState {
  std::array<std::string, 3> Data3DFileNames{};  // the 3D-file, or the .hd of xyz data
  std::array<int32_t, 3> Data3DFormats{};        // ThreeDFileFormat or XyzGridFormat
  // The parameters of the display-processing dialog changed for the window since it was shown.
  std::array<bool, 3> ProcessingChanged{};
  bool Primary3DFileLoaded = false;  // a 3D-file is loaded in window 1
  // Time slices of window 1 are drawn from the second array (envelope, companion or second file).
  bool SlicesFromSecondArray = false;
  bool Read3DError = false;          // the last read failed
  bool Second3DFilePresent = false;  // the primary file has its "SEC" companion beside it
  std::array<std::string, Max2DFilesIn3DWindow + 1> TwoDFileNames{};  // the 2D lines, 1..25
  int32_t TwoDFileCount = 0;
  int32_t IntChoiceFileCount = 0;  // lines chosen on the line map
  std::string FileNameFilter;      // the name filter entered last for processed files
  // The view.
  bool XCutsMode = true;
  bool YCutsMode = false;
  bool SlicesMode = false;
  bool WindowsMode = false;
  bool ScrollMode = true;
  bool CubeMode = false;
  int32_t WindowSortOrder = 1;
  bool ShowNamesInWindows = false;
  int32_t CutSmoothing = 1;
  int32_t CutStep = 1;
  int32_t WindowColumns = 1;
  int32_t WindowRows = 1;
  // Pixels of the form not available to the images, the room for them and its values at the
  // last layout.
  int32_t PanelsHeight = 0;
  int32_t ImageAreaHeight = 0;
  int32_t ImageAreaWidth = 0;
  int32_t LastImageAreaHeight = 0;
  int32_t LastImageAreaWidth = 0;
  // The first show of the window runs its initialisation.
  bool DeferredInitialisation = false;
  // The point-mode scale question is asked at most once per run.
  bool AskPointmodeScaleReset = true;
  // The colour bar beside the images.
  int32_t ColorBarWidth = 60;
  int32_t ColorBarMaxHeight = 500;
  // x, y and time of the first grid point of the block held.
  double GridOriginX = 0;
  double GridOriginY = 0;
  double GridOriginTime = 0;
  // Set3DAxisTitles: the depth axis may be drawn, and both axes of the view are distances.
  bool DepthAxisAllowed3D = true;
  bool DistanceAxes3D = false;
  // The window activated last among the 3D windows (40 this window, 41 the effects dialog, 42
  // the cube window, 43 the display-processing dialog, 44 the recorder).
  int32_t ActiveWindowCode = 0;
  // The last choice of the interpolation factors (1, 2, 4 or 8) of the 3D-file operations.
  int32_t Interpolation3DFactorX = 1;
  int32_t Interpolation3DFactorY = 1;
  int32_t Interpolation3DFactorZ = 1;
  // The points (1..6) in x, y and z of the box each pick fills in the pick surfaces of a
  // 3D-file, chosen in the operations dialog's "3D-picks" mode.
  int32_t Picks3DFactorX = 2;
  int32_t Picks3DFactorY = 2;
  int32_t Picks3DFactorZ = 2;
};

// The 3D data interpretation window's data and view.
inline Analysis3DState Analysis3D;

// The most cut windows of the windows view.
inline constexpr int32_t MaxCutWindows = 25;

// A plot rectangle in pixels of an image.
struct CutWindowRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// What the views of the 3D data interpretation window draw and leave behind: the geometry of the
// cuts of the current direction, the range and scales of every window (1..25; window 1 is also
// the scroll view's primary window, 2 the second file's, 3 the third xyz-cuts window), the
// zoom, the margins and interpolation of the last plot, the cut's statistics and titles and
// the current point.
struct CutViewState {
  bool XYZCutsMode = false;
  int32_t CutPointsX = 0;  // points along the image x axis
  int32_t CutPointsY = 0;  // points along the image y axis
  int32_t CutCount = 0;    // cuts along the scroll axis
  double CutIncrementX = 0;
  double CutIncrementY = 0;
  double CutExtentX = 0;
  double CutExtentY = 0;
  double ScrollOrigin = 0;  // the coordinate of cut 1
  double ScrollStart = 0;
  double ScrollEnd = 0;
  double ScrollIncrement = 0;
  int32_t PreviousCutStep = 1;
  int32_t PreviousTrackPosition = 0;
  std::array<double, MaxCutWindows + 1> WindowXMin{};
  std::array<double, MaxCutWindows + 1> WindowXMax{};
  std::array<double, MaxCutWindows + 1> WindowYMin{};
  std::array<double, MaxCutWindows + 1> WindowYMax{};
  std::array<double, MaxCutWindows + 1> WindowXOrigin{};
  std::array<double, MaxCutWindows + 1> WindowYOrigin{};
  std::array<float, MaxCutWindows + 1> WindowUnitsPerPixelX{};
  std::array<float, MaxCutWindows + 1> WindowUnitsPerPixelY{};
  std::array<CutWindowRect, MaxCutWindows + 1> WindowRects{};
  int32_t WindowCount = 0;
  int32_t WindowPlotWidth = 0;
  int32_t WindowPlotHeight = 0;
  int32_t CurrentWindow = 1;
  int32_t CurrentCut = 0;
  // The part of a 2D line's full range shown (fractions 0..1).
  float ZoomXStart = 0;
  float ZoomXEnd = 1;
  float ZoomYStart = 0;
  float ZoomYEnd = 1;
  // The track bar's change handler does nothing while false.
  bool TrackBarChangeEnabled = true;
  // The cross sections under the cursor are drawn in window 2.
  bool CrossSectionsShown = false;
  // The window whose 2D-line header the cursor read-out selected last; 0 none.
  int32_t LastReadOutFileWindow = 0;
  // Point-mode interpolation factors of the last plot.
  int32_t TraceInterpolationFactor = 1;
  int32_t SampleInterpolationFactor = 1;
  // The pixel offset of the window cell being drawn inside its image, and the left margin.
  int32_t WindowOffsetX = 0;
  int32_t WindowOffsetY = 0;
  int32_t PlotMarginLeft3D = 0;
  // The image keeps its picture while set: the later windows of the windows view.
  bool ZoomedPlot = false;
  double CutMeanAbs = 0;
  double CutMin = 0;
  double CutMax = 0;
  // The title of the cut shown and its depth text.
  std::string CutLabel1;
  std::string CutLabel2;
  // The current point in the block, and the position of the cut drawn last.
  double CurrentPointX = 0;
  double CurrentPointY = 0;
  double CurrentPointTime = 0;
  double CurrentCutPosition = 0;
  std::array<double, MaxCutWindows + 1> WindowCutPositions{};
  // The 2D line shown last.
  std::string CurrentDataFileName;
  // The cut titles carry a depth text.
  bool View3DDepthAxis = false;
};

// The cuts and windows of the 3D data interpretation window.
inline CutViewState CutView;

// The mouse work of the 3D data interpretation window: the cursor read-out, the manual zoom,
// the magnifiers and the overlays drawn over its cuts.
struct CutMouseState {
  // Sample (or line) and grid indices of the cursor; 0 where a spacing is not positive.
  int32_t CurrentSampleIndex = 0;
  int32_t CursorTraceIndex = 0;
  int32_t CursorLineIndex = 0;
  int32_t CurrentTraceIndex = 0;
  bool MouseButtonHeld3D = false;
  // Throttled work of a move runs when MouseMoveCount mod PlotDelay is 0.
  int32_t MouseMoveCount = 0;
  int32_t LastMouseX = 0;
  int32_t LastMouseY = 0;
  // The cross sections draw two cells into window 2 (the first window shows the third section).
  bool SideBySideCrossSections = false;
  // The manual zoom: armed by its menu item or button, dragging from the start pixel.
  bool ZoomArmed = false;
  bool ZoomDragging = false;
  int32_t ZoomStartX = 0;
  int32_t ZoomStartY = 0;
  float ZoomStartCoordX = 0;
  float ZoomStartCoordY = 0;
  int32_t ZoomStartWindow = 0;
  // The zoom factors when the zoom was armed.
  float XScaleSaved = 1;
  float YScaleSaved = 1;
  // The magnifier factor when the window magnifier last sized the zoom window.
  float MagnifierFactorAtOpen = 0;
  // The symbol file drawn over the cuts ("&symbols").
  std::string SymbolsFileName;
  // The pick files listed for the 2D lines shown: their folder and names relative to it.
  std::string PickFileListFolder;
  std::vector<std::string> PickFileList;
  // The colours of the pick marks.
  PickMarkColors PickMarks;
  // The pick button (SpeedPick) is down: the picks being edited are drawn over the cuts.
  bool PickModeActive = false;
  // The thickness of the cut of the last pick placed in it.
  double CutThickness = 0;
};

// The mouse work and overlays of the 3D data interpretation window.
inline CutMouseState CutMouse;

// The grid of the xyz-cuts view and the cut numbers (from 1) of its x, y and z track edits;
// its grouping choice 0 shows the third window rotated.
struct XYZCutsViewState {
  double XYZXStart = 0;
  double XYZYStart = 0;
  double XYZZStart = 0;
  double XYZXIncrement = 0;
  double XYZYIncrement = 0;
  double XYZZIncrement = 0;
  int32_t XTrackValue = 1;
  int32_t YTrackValue = 1;
  int32_t ZTrackValue = 1;
  int32_t XTrackMax = 1;
  int32_t YTrackMax = 1;
  int32_t ZTrackMax = 1;
  int32_t XYZCutsGroupingIndex = 0;
  // The depth axis as it was when the view was entered; it comes back when the view is left.
  bool SavedDepthAxis = false;
};

// The xyz-cuts view of the 3D data interpretation window.
inline XYZCutsViewState XYZCutsView;

// The zoom window as the 3D data interpretation window uses it; installed at start-up by the
// program (the zoom window stands above this window). Empty, the magnifiers show nothing.
struct ZoomWindowHooks {
  // Shows the zoom window beside the 3D window, or hides it.
  std::function<void()> Show;
  std::function<void()> Close;
  // Size of the zoom window's image; the window is resized so that its image gets the size.
  std::function<void(int32_t& width, int32_t& height)> ImageSize;
  std::function<void(int32_t width, int32_t height)> ResizeImage;
  // The zoom image: a new picture of its size, and drawing into it (repainted afterwards).
  std::function<void()> NewPicture;
  std::function<void(const std::function<void(platform::Canvas&)>& draw)> Draw;
  // The share of the image the magnifier takes around the cursor (the zoom window's choice);
  // empty, 0.5.
  std::function<float()> MagnifierFactor;
};

// The magnifier factor of the zoom window.
inline float MagnifierFactorOf(const ZoomWindowHooks& zoom) { return zoom.MagnifierFactor ? zoom.MagnifierFactor() : 0.5F; }

// The zoom window of the 3D data interpretation window.
inline ZoomWindowHooks ZoomWindow3D;

// The wiggle window as the fixed-array window uses it; installed at start-up by the program
// (the wiggle window stands above this window). Empty, the wiggle window is not followed. Kept by
// ResetThreeDFormsState: installed once at the start.
struct FixedArrayWiggleHooks {
  // Shows the wiggle window for `sender` (it then knows the fixed-array window as its caller).
  std::function<void(QObject* sender)> Show;
  std::function<void()> Close;
  // The wiggle window is shown.
  std::function<bool()> Shown;
  // Draws the trace in Traces.TraceBuffer between the two times with the cursor time marked,
  // and shows the two read-out lines (its spectrum view shows its own).
  std::function<void(float yStart, float yEnd, float cursorTime, int32_t slot, const std::string& line1,
                     const std::string& line2)>
      Follow;
};

// The wiggle window of the fixed-array window.
inline FixedArrayWiggleHooks FixedArrayWiggleWindow;

// The camera image window as the fixed-array window uses it; installed at start-up by the
// program (the image window stands above this window). Empty, no photographs are shown. Kept by
// ResetThreeDFormsState: installed once at the start.
struct FixedArrayCameraHooks {
  // The open dialog and the image window owned by `owner`: several photographs by trace number,
  // or one whose folder holds the photographs of the camera markers of `markerFile` (its header
  // the current one). `closed` runs when the image window closes. False, with the window
  // closed, when cancelled or nothing can be shown.
  std::function<bool(QWidget* owner, bool byTraceNumber, const std::string& markerFile,
                     std::function<void()> closed)>
      Open;
  std::function<void()> Close;
  // Shows the photograph nearest to `cursorTrace`; false when none or the one already shown
  // (or it cannot be shown: the window then closes), else true with its trace.
  std::function<bool(bool byTraceNumber, int32_t cursorTrace, int32_t& trace)> Follow;
};

// The camera images of the fixed-array window.
inline FixedArrayCameraHooks FixedArrayCameraImages;

// The 2D data analysis window as the fixed-array window aligns it with its pick options: the
// shared pick routines and the linked maps read them there. Installed at start-up by the program
// (the 2D window stands above this window); empty, the 2D window is left as it is. Kept by
// ResetThreeDFormsState: installed once at the start.
struct FixedArrayAnalysisPickHooks {
  // The 2D window's pick colour is read from `pickColour` (this window's pick panel) until the
  // 2D window sets a colour of its own.
  std::function<void(std::function<platform::Color()> pickColour)> ReferPickColour;
  // Its "use layershow-col." box shows `checked`.
  std::function<void(bool checked)> ShowUseLayerShowColors;
  // Its "3D-picks" box is unchecked.
  std::function<void()> UncheckThreeDPicks;
  // Its box of the pick position change shows `checked`.
  std::function<void(bool checked)> ShowChangePickPosition;
};

// The 2D window's pick options as the fixed-array window sets them.
inline FixedArrayAnalysisPickHooks FixedArrayAnalysisPicks;

// The program's windows that the 3D scan window opens, installed at start-up; empty, the
// button or step does nothing. Kept by ResetThreeDFormsState: installed once at the start.
struct ScanWindowHooks {
  // The project folder dialog, modal and owned by `owner`; it sets Globals.ProjectDir.
  std::function<void(QWidget* owner)> ShowProjectDirectory;
  // The about box, modal.
  std::function<void(QWidget* owner)> ShowAboutBox;
  // Shows the list box window and returns its list, emptied.
  std::function<QListWidget*()> ShowListBoxWindow;
  // Shows the image window under `caption` with the section of DataFileNames[6] and returns
  // when the user has closed it.
  std::function<void(const std::string& caption)> ShowImageModally;
};

// The windows of the 3D scan window.
inline ScanWindowHooks ScanWindowDialogs;

// The movie recorder as the 3D data interpretation window uses it; installed at start-up by the
// program (the recorder stands above this window). Empty, the movie item opens nothing. Kept by
// ResetThreeDFormsState: installed once at the start.
struct MovieRecorderHooks {
  // Registers the window as the recorder's 3D host for the life of `owner`: its movie item's
  // check mark, the unchecking, the frame grab and the stop through its movie item.
  std::function<void(QObject& owner, std::function<bool()> itemChecked, std::function<void()> uncheckItem,
                     std::function<void()> takeSlide, std::function<void()> stopRecording)>
      Register;
  // Creates the recorder on first use (owned by `owner`) and shows it beside the window.
  std::function<void(QWidget* owner)> Show;
  // Stops a running recording and closes the recorder.
  std::function<void()> Close;
  // The recorder exists and its play button is down: every new picture is a slide.
  std::function<bool()> Playing;
  // Hands a picture of the window to the recorder: opens the movie at its size before "play",
  // adds it as the next slide while playing.
  std::function<void(const QImage& picture)> RecordSlide;
};

// The movie recorder of the 3D data interpretation window.
inline MovieRecorderHooks MovieRecorder3D;
// The movie recorder of the fixed-array window.
inline MovieRecorderHooks MovieRecorderFixedArray;

// The 2D data analysis window as the 3D window's section print uses it; installed at start-up
// by the program (the 2D window stands above this window). Empty, the section print prints
// nothing. Kept by ResetThreeDFormsState: installed once at the start.
struct AnalysisWindowPrintHooks {
  // Shows the 2D window and loads DataFileNames[1] as its print item does, with its pick and
  // layer-show buttons released and its trace-header axis off.
  std::function<void()> LoadForPrint;
  // Prints the profile the 2D window shows under `title`, with or without the colour bar, laid
  // out for a picture `imageWidth` pixels wide.
  std::function<void(const std::string& title, bool colorBar, int32_t imageWidth)> PrintShownProfile;
  std::function<void()> Close;
};

// The 2D window of the 3D window's section print.
inline AnalysisWindowPrintHooks AnalysisWindowPrint;

// What the 3D cube window keeps between its openings and what other windows hand it: the
// travel-time picks of the refraction analysis (mode 3), the tomography data file with the ray
// velocity range and model type of the modelling window (mode 6) and the extents of the
// line-choice map (its picks). The windows that own these fill them before they open the cube.
struct Cube3DViewState {
  // The point limit of the data and pick modes, taken from the window's "max.nr. of points: ".
  int32_t CubeMaxPoints = 50000;
  picks::TotalLineGraphRecord TravelTimePicks;
  int32_t TravelTimePickCount = 0;
  std::string TomographyDataFileName;
  // The velocity range of the coloured rays; a minimum above the maximum sets both to 0.
  float ShowRayMinVel = 0;
  float ShowRayMaxVel = 0;
  // The model type: 10 and above are seismic (times in ms).
  int32_t ModelType = 0;
  // The modelling window's "show colour rays" box.
  bool ShowColorRays = false;
  double LineMapXMin = 0;
  double LineMapXMax = 0;
  double LineMapYMin = 0;
  double LineMapYMax = 0;
  // Switches the 2D data analysis window off and on around the cube's print dialog. Installed
  // at start-up; empty, nothing is switched.
  std::function<void(bool enabled)> EnableAnalysisWindow;
};

// The 3D cube window's limit and inputs.
inline Cube3DViewState Cube3DView;

// What the 3D window draws over its cube besides the frame: the cores and the axis cross.
struct CubeOverlayState {
  // The "core data" menu item is checked: the cores are drawn into the cube.
  bool CoreDataShown = false;
  // The velocity of the core adaptation, taken by core layers without a velocity of their own.
  float CoreAdaptVelocity = 0.1F;
  // The length of each arm of the axis cross, pixels (the printing scales it with its fonts).
  int32_t RotationAxesLength = 30;
};

// The cube overlays of the 3D window.
inline CubeOverlayState CubeOverlays;

// The slots of the pick codes of the 3D window: 1..100, code mod 100 and 100 for a remainder not
// above 0 (PickCodeSlot).
inline constexpr int32_t PickCodeSlots = 100;

// What the pick codes keep for the correction of picks: the correction type of each code slot
// (set by the code controls) and the mean time shift of each slot found by the dip correction.
struct PickCorrectionState {
  std::array<int32_t, PickCodeSlots + 1> PickCodeCorrectTypes{};
  std::array<float, PickCodeSlots + 1> PickCodeShifts{};
};

// The correction tables of the 3D data interpretation window's pick codes.
inline PickCorrectionState PickCorrection;

// The program's dialogs that the 3D data interpretation window opens: the project folder dialog
// and the about box, both modal and owned by the window, and the global settings. Installed at
// start-up; empty, the buttons and menu items do nothing.
struct ThreeDWindowDialogHooks {
  std::function<void(QWidget* owner)> ShowProjectDirectory;
  std::function<void(QWidget* owner)> ShowAboutBox;
  std::function<void()> ShowGlobalSettings;
};

// The dialogs of the 3D data interpretation window.
inline ThreeDWindowDialogHooks ThreeDWindowDialogs;

// The individual cut of the 3D data interpretation window: its plane, from the first generation
// on, and the lock set while the point edits are set by code, so that they regenerate nothing.
struct IndividualCutState {
  IndividualCutPlane Plane;
  bool IndividualCutUpdateLock = false;
};

// The individual cut of the 3D window.
inline IndividualCutState IndividualCut;

// Every instance above back to its start-up value.
inline void ResetThreeDFormsState() {
  Snv3DAnalysis = nullptr;
  Snv3DScanForm = nullptr;
  Snv3dEffectsForm = nullptr;
  FixedArray3D_Form = nullptr;
  ProjectStatisticsForm = nullptr;
  Cube3DForm = nullptr;
  Snv3DProcessingForm = nullptr;
  GenerateTimeslices = nullptr;
  TimeSliceOpenMode = 1;
  Analysis3D = {};
  CutView = {};
  CutMouse = {};
  XYZCutsView = {};
  Cube3DView = {};
  CubeOverlays = {};
  PickCorrection = {};
  IndividualCut = {};
  ThreeDWindowDialogs = {};
}

inline const bool ThreeDFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetThreeDFormsState);

}  // namespace threed
