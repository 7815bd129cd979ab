#pragma once
// The plot engine's shared state: the plot options and the controls of their dialog, the colour
// palettes, what the host windows tell the engine, the display trace and its buffers, what the
// section plots leave for the overlays, the plot blocks of the off-screen plots, the printer
// flags of the axes, the print options with the printer's metrics and the comment boxes of the
// printed pages. ResetPlotState gives them their start-up values back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"
#include "platform/SharedStateRegistry.h"
#include "plot/PageComments.h"
#include "shell/profile/PackedRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/ShortString.h"
#include "signal/ThreeCompAnalysisSettings.h"

namespace plot {

// --- Plot options -----------------------------------------------------------------------------
// The plot options: how a profile is drawn (plot mode, scales, wiggle attributes, display gains,
// axis switches, margins and colours), the per-display copies of some of them, and the axis
// ranges of the 12 display slots. Read by every drawing routine and the windows; overwritten by
// the settings file, by a loaded profile's header and by the plot options dialog.
//
// Options that the profile's file header carries as well (PlotMode, WiggleScale, WiggleFill,
// WiggleScaleNorm, WiggleClip, PlotScale, AmplitudeZeroLevel, the x and y axis titles and the
// unit texts) are the header globals themselves (shell::FileHeader) and are not repeated here.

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
  int32_t DataSlotCount = 2;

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

// How profiles are drawn, and the axis ranges of the display slots.
inline PlotOptionGlobals PlotGlobals;

// --- Plot options dialog ----------------------------------------------------------------------
// The settings of the plot options dialog that live only as the state of its controls: check
// boxes, edits and the grid colour button that the plot engine reads at the moment it draws.
// They are named as the controls; the dialog edits them, the drawing routines read them, and
// only while the dialog exists (Exists).

struct CheckBoxControl {
  bool Checked = false;
  bool Enabled = true;
};

struct EditControl {
  std::string Text;
};

struct ColorButtonControl {
  platform::Color FontColor = platform::clBlack;
};

// Start states are those the dialog shows after its creation with the start-up option values.
struct PlotOptionControlState {
  // The dialog has been created; until then no control is read.
  bool Exists = false;

  // Colour mapping and colour table.
  CheckBoxControl UseBackgroundColorFor0Value;                  // "background for 0 values"
  CheckBoxControl AutoScale;                                    // "autom.scale"
  CheckBoxControl AutoScaleSymmetry{false, false};              // "auto 0-symmetry"
  CheckBoxControl ProfileNormalize{false, false};               // enabled with trace normalisation
  CheckBoxControl IgnoreMinColorForAutointerpolation{false, false};  // "no interp.f.min.color"
  CheckBoxControl ManualColorBarSign;                           // "manual colorbar sign"
  EditControl ManualColorBarSignEdit;                           // colour-bar title, 20 characters

  // Orientation and what is drawn.
  CheckBoxControl FlipXAxis;
  CheckBoxControl Rotate90Degree;
  CheckBoxControl ShowAllDataPoints;
  CheckBoxControl ShowSinglePoints;
  CheckBoxControl ShowCommentMarker;
  CheckBoxControl ShowHeadermarker;
  CheckBoxControl ShowIsolines;
  CheckBoxControl ShowIsolineValues;         // "show labels"
  EditControl IsolinesIncrementEdit;         // level step; no isolines when empty or <= 0
  EditControl IsolinesStartEdit;             // first level; empty: PointMinValue
  EditControl IsolinesEndEdit;               // last level; empty: PointMaxValue
  EditControl IsolineValuesIncrementEdit;    // label step; empty: the level step
  CheckBoxControl UseSecColorForIkomp2;
  CheckBoxControl UseLayerShowColors;
  // Profiles in windows 2 to 4 of the 2D data analysis window: "individual scale" scales
  // their amplitude by the window's percent edit; "zoom sec.files" (items "yes", "no", "x",
  // "y") tells which zoom factors of window 1 they follow.
  CheckBoxControl IndividualScale;
  int32_t SecondaryZoomBoxIndex = 0;

  // Elevations and the depth axis.
  CheckBoxControl UseTraceHeaderElevations;
  CheckBoxControl UseTraceHeaderEvalationLevel;
  CheckBoxControl ElevationAxis{false, false};
  EditControl ElevationReferenceEdit{"0"};  // elevation reference of the static shift
  CheckBoxControl DepthAxisShowVelocity{true, false};  // "show velocity"
  CheckBoxControl NonLinearDepthAxis{false, false};
  CheckBoxControl Depthaxis;

  // Axes.
  CheckBoxControl AxisWithExponent;
  CheckBoxControl ManualAxisIncrements;  // "man."
  ColorButtonControl GridColorPanel;     // its font colour is the grid colour
  // The current axis titles as entered.
  EditControl XAxisEdit;
  EditControl YAxisEdit;
  EditControl ZAxisEdit;
  EditControl DepthAxisEdit;
};

// The check boxes, edits and grid colour of the plot options dialog, standing for the controls
// of the one dialog.
inline PlotOptionControlState PlotOptionControls;

// --- Colour palettes --------------------------------------------------------------------------
// The table of named colour palettes and the display colour table. Point-mode plots colour a
// sample through one palette of 129 colours; the current palette is copied into ColorTable,
// from which the windows build their logical palettes and the colour bar and the image writers
// take their colours.

inline constexpr int32_t MaxColorPalettes = 50;
// Colours of one palette, indices 0..128.
inline constexpr int32_t PaletteColorCount = 129;
// Entries of the colour table, 0..256.
inline constexpr int32_t ColorTableSize = 257;
// The palette made current at start-up and by CreateStandardPalettes (Gray1).
inline constexpr int32_t DefaultColorPaletteIndex = 3;

// One palette as a packed record without gaps. Channel values are normally 0..255; only their
// low byte reaches the colour table.
struct TColorPalette {
  shell::ShortString Name;
  shell::PackedInt32 Number;  // the built-ins carry 1..6
  shell::PackedInt16 Red[PaletteColorCount];
  shell::PackedInt16 Green[PaletteColorCount];
  shell::PackedInt16 Blue[PaletteColorCount];
};
static_assert(sizeof(TColorPalette) == 799 && alignof(TColorPalette) == 1);
static_assert(offsetof(TColorPalette, Number) == 21);
static_assert(offsetof(TColorPalette, Red) == 25);
static_assert(offsetof(TColorPalette, Green) == 283);
static_assert(offsetof(TColorPalette, Blue) == 541);

// Three planes of 257 bytes in the order blue, green, red. Entries 0..128 hold the current
// palette; entries 129..256 belong to the writer of off-screen image files.
struct TColorTable {
  std::array<uint8_t, ColorTableSize> Blue{};
  std::array<uint8_t, ColorTableSize> Green{};
  std::array<uint8_t, ColorTableSize> Red{};

  platform::Color Entry(int32_t i) const { return platform::RgbColor(Red[i], Green[i], Blue[i]); }
  void SetEntry(int32_t i, platform::Color color) {
    Red[i] = static_cast<uint8_t>(platform::RedOf(color));
    Green[i] = static_cast<uint8_t>(platform::GreenOf(color));
    Blue[i] = static_cast<uint8_t>(platform::BlueOf(color));
  }
};
static_assert(sizeof(TColorTable) == 3 * ColorTableSize);

struct PaletteGlobals {
  // Slots 1..ColorPaletteCount are valid; slot 0 is unused.
  std::array<TColorPalette, MaxColorPalettes + 1> ColorPalettes{};
  int32_t ColorPaletteCount = 0;
  // Slot of the current palette.
  int32_t ColorPaletteIndex = DefaultColorPaletteIndex;
  TColorTable ColorTable{};
};

// The named palettes, the current one and the display colour table.
inline PaletteGlobals Palettes;

// --- Host windows -----------------------------------------------------------------------------
// What the plot engine reads of the windows that host it and of the global settings: the name
// of the program's main form, the three-component switches of the 2D data analysis window and
// the global settings' choice of a white background outside the data range. The owners set
// these values; the plot engine only reads them.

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
  // window length (time units). With sorting by component the item of the view radio group
  // ("xyz", "xy", "xz", "yz", "x", "y", "z") picks the component each slot starts at.
  int32_t ThreeCompSortBoxIndex = 0;
  int32_t ThreeCompViewIndex = 0;
  bool PickUse3DPicks = false;
  bool ThreeCompColorTransfer = false;
  bool SpeedLayerShowDown = false;
  bool SpeedPickDown = false;
  bool SpeedVelAdaptationDown = false;  // the velocity adaptations are printed over window 1
  bool Add2ColumnDataChecked = false;
  bool Coredata1Checked = false;  // the cores are printed over window 1 and the layer show
  float ThreeCompAnalysisWindow = 0;
  // The 3-component panel's plane, window start, "dipole/frame" and "angle on y-coord.", read
  // by the polarisation analysis of the colouring and by the hodogram.
  processing::ThreeCompAnalysisSettings ThreeCompAnalysis;

  // The data export window's check box "ShowPicksBox" and the pick files chosen in its pick-file
  // dialog: the image plot of an export draws the picks of the files made on the plotted file.
  bool ShowPicksBox = false;
  std::vector<std::string> ChosenPickFiles;
  // Set by the 3D scan window while the image plot should mark the traces listed in the
  // edit-point table (trace numbers counted from the first trace of the plot).
  bool ShowTraceJumpMarkers = false;

  // Installed by the 2D data analysis window: after a profile print its windows are reloaded
  // and replotted with the user's settings (its reset), and its palette list and plot scale
  // are shown anew after an overlay print changed them.
  std::function<void()> ResetPrintedWindows;
  std::function<void()> ActualizePalettesAndPlotScale;

  bool ThreeCompColors() const { return ThreeCompMode && ThreeCompColorAssignment; }
  bool ThreeCompPolarisation() const { return ThreeCompColors() && ThreeCompPlanes; }
};

// The main form's name and the host windows' switches that the engine reads.
inline PlotHostState PlotHost;

// --- Display trace ----------------------------------------------------------------------------

// Display slots that have an energy-decay curve of their own; higher slots use slot 1's.
inline constexpr int32_t EnergyDecaySlotCount = 4;

struct DisplayProcessingState {
  // The trace after display processing, samples from index 1 (index 0 unused).
  shell::SampleArray DisplayTrace{};
  // Divisor of the last normalisation; 0 when TraceNormalize is off.
  float TraceNormalizationMax = 0;
  // Energy-decay gain per sample of display slots 1..4, set by the section plot before it
  // draws the slot (index 0 unused).
  std::array<shell::SampleArray, EnergyDecaySlotCount + 1> EnergyDecayCurves{};
  // Stored gain of every trace of the primary profile, trace t at index t - 1; empty until the
  // gains are read for the trace-gain option.
  std::vector<float> TraceGainTable;
  // Profile normalisation of display slots 1..4 (index 0 unused): the mean absolute amplitude
  // x 10 of the slot's profile, set by the window that plots the slot before the plot.
  std::array<float, EnergyDecaySlotCount + 1> ProfileMeanAmplitudes{};
};

// The display trace, the energy-decay curves, the trace gains and the profile normalisations.
inline DisplayProcessingState DisplayProcessing;

// Row 1: polarisation angle per sample, row 2: linearity, row 3: the samples of the shown
// range that the colour mapping reads in place of the display trace (index 0 of each unused).
struct ThreeComponentBufferState {
  std::array<shell::SampleArray, 4> Rows{};
};

// Polarisation angle, linearity and the shifted samples of the three-component display.
inline ThreeComponentBufferState ThreeComponentBuffer;

// --- Section plots ----------------------------------------------------------------------------

// Per-slot values the section plots write for the overlays and other windows.
struct SectionPlotGlobals {
  // Units of the profile shown in each slot (index 0 unused).
  std::array<shell::ShortString, DisplaySlotCount + 1> WindowTimeDimension{};
  std::array<shell::ShortString, DisplaySlotCount + 1> WindowDistanceDimension{};
  // Every trace of slot 1 read from trace 1 on carries receiver x and y (and z).
  bool AllTracesHaveReceiverXY = false;
  bool AllTracesHaveReceiverXYZ = false;
  // The traces of slot 1 drawn last have receiver x, y and z all 0 (the VSP corridor stack
  // then takes the positions from the file header).
  bool TraceHeaderCoordinatesMissing = false;
};

// The units and receiver flags of the profiles in the display slots.
inline SectionPlotGlobals SectionPlot;

// The x range (in the profile's distance unit) that each display slot 1..12 draws; the
// off-screen plot and the printing take their first and last trace from it.
struct PlotBlockState {
  SlotValues BlockXMin{};
  SlotValues BlockXMax{};
};

// The x range drawn by each display slot.
inline PlotBlockState PlotBlocks;

// --- Printed axes -----------------------------------------------------------------------------
// Printer flags that change how axes are drawn on a printed page. PrinterWithoutOffsets is set
// by the print dialog for printers that print to the paper's edge; MultiPagePrint is set by the
// profile print while one profile is spread over several such pages (and cleared when a print
// starts). With both set, horizontal printer axes get one extra tick before the first, so that
// the ticks carry on across the join of two pages.

struct AxisPrintFlagState {
  bool PrinterWithoutOffsets = false;
  bool MultiPagePrint = false;
};

// The printer flags of the print dialog and the profile print.
inline AxisPrintFlagState AxisPrintFlags;

// The plot options dialog's own state: the controls that it copies to and from the plot options
// (ReadPlotOptions and ShowPlotOptions), the window it works for, the change flags that its
// handlers raise and its apply clears, and the colour column's edit mode and cell selection.
// The controls that the drawing routines read directly are PlotOptionControls above.
// A combo box or radio group: the item chosen (-1 none) and, for combo boxes, the text shown.
struct ChoiceControl {
  ChoiceControl() = default;
  explicit ChoiceControl(int32_t item, std::string text = {}) : ItemIndex(item), Text(std::move(text)) {}
  int32_t ItemIndex = -1;
  std::string Text;
  bool Enabled = true;
};

// Start states are those the dialog shows after its creation with the start-up option values.
struct PlotOptionDialogControlState {
  ChoiceControl PlotmodeBox{0, "Pointmode"};     // "Pointmode", "Wigglemode"
  ChoiceControl PointmodeScale{0};               // "XYScaledPlot", "PixelPerSample", "PixelsPerTrace"
  ChoiceControl FillBox{1, "positive"};          // "no", "positive", "negative", "colors", "pos./neg."
  ChoiceControl DisplaySplitBox{3};              // "Ver.Split", "Hor.Split", "overlay", "no "
  ChoiceControl BackgroundColorBox{0, "white"};  // "white", "green", "blue", "grey"
  ChoiceControl LoadFromFileHeader{1};           // "no", "each primary file", "always each file"
  ChoiceControl PredefinedPalettes;              // the palette names of the table
  ChoiceControl OverlayPredefinedPalettes;
  EditControl XScaleEdit{"1"};
  EditControl YScaleEdit{"1"};
  EditControl PlotscaleEdit{"0"};
  EditControl WiggleScaleEdit{"0"};
  EditControl AmplitudeZeroLevelEdit{"0"};
  EditControl PointMinValueEdit{""};
  EditControl PointMaxValueEdit{""};
  EditControl WiggleClipEdit{"0"};
  EditControl NthTraceEdit{"1"};
  EditControl FirstTraceEdit{"1"};
  EditControl TickNumberEdit{"5"};
  EditControl AGCWindowEdit{"0"};
  EditControl DataScaleEdit{"1"};
  EditControl DewowEdit{"0"};
  EditControl XminEdit{"0"};
  EditControl XmaxEdit{"0"};
  EditControl YMinEdit{"0"};
  EditControl YMaxEdit{"0"};
  EditControl DxEdit{"0"};
  EditControl dyEdit{"0"};
  EditControl DzEdit{"0"};
  EditControl VelocityEdit{"0.1"};
  ColorButtonControl WiggleColorPanel{platform::clBlack};
  ColorButtonControl SecWiggleColorPanel{platform::clBlack};
  ColorButtonControl WiggleFillPanel{platform::clBlack};
  ColorButtonControl BackgroundColorPanel{platform::clWhite};
  CheckBoxControl Tracenormalize{false, true};
  CheckBoxControl ShowWiggle{false, true};
  CheckBoxControl AGCGain{false, true};
  CheckBoxControl EnergyDecay{false, true};
  CheckBoxControl Dewow{false, true};
  CheckBoxControl TraceGain{false, false};
  CheckBoxControl ManualScaling{false, true};
  CheckBoxControl Showaxis{true, true};
  CheckBoxControl Grid{false, true};
  CheckBoxControl TraceHeaderDist{false, true};
  CheckBoxControl AutoInterpolation{false, true};
  CheckBoxControl ShowSecondLine{false, true};
  CheckBoxControl FlipYAxis{false, true};
  CheckBoxControl FlipYAxisOnlyTimeSlices{false, true};
  CheckBoxControl UseReductionVelocity{false, true};
  CheckBoxControl UseDepthAxis3D{false, true};
  CheckBoxControl XAxisName{false, true};
  CheckBoxControl YAxisName{false, true};
  CheckBoxControl ZAxisName{false, true};
  CheckBoxControl DepthAxisNameBox{false, true};
  CheckBoxControl NoAxisSpace{false, true};
  // Enabling set by ShowPlotOptions, and the visibility of the range group "manual scaling".
  bool YScaleEnabled = true;
  bool AGCWindowEnabled = false;
  bool DataScaleEnabled = false;
  bool DewowEnabled = false;
  bool AxisIncrementsEnabled = false;
  bool ManualRangeGroupVisible = false;
  bool OverlayPaletteEnabled = false;
  // Texts of the last two split items: "overlay" and "no", or "ver./hor.split" and
  // "hor./ver.split" while more than two window slots are in use.
  std::array<std::string, 2> SplitItemTexts{"overlay", "no"};
};

// The controls of the plot options dialog that it copies to and from the plot options.
inline PlotOptionDialogControlState PlotOptionDialogControls;

// Which window the dialog works for (PlotOptionsHost).
enum PlotOptionsHostCode : int32_t {
  HostNone = 0,
  HostDataAnalysis = 1,
  Host3DAnalysis = 2,
  HostNmo = 3,
  HostNoReplot = 5,  // import, time slices, an open file-header dialog: settings are only stored
  HostTravelTime = 6,
  HostModelling = 7,
  HostFixedArray = 9,  // the fixed-array window: laid out with its slice option, stored only
  HostOther = 10,
};

struct PlotOptionDialogState {
  int32_t PlotOptionsHost = HostNone;
  bool PlotOptionsChanged = false;  // some setting that needs a new plot
  bool PlotScaleChanged = false;    // scale, range, increment, orientation or split
  bool PlotAxesChanged = false;     // axes or window geometry: the 2D window is reset
  bool DepthVelocityChanged = false;
  bool ColorTableEdited = false;    // the colour table differs from its stored palette
  bool DragColorsMode = false;
  bool FirstColorChosen = false;
  int32_t FirstColorIndex = 0;      // cells 1..64, 0 none
  int32_t SecondColorIndex = 0;
  // Gap between a printed plot and its axes, cm ("no axis space": 0).
  float PrintAxisGap = 0.1F;
  // The colour table as it was when an edit mode of the colour column was chosen; colour
  // dragging starts from it.
  TColorTable ColorTableCopy{};
};

// The dialog's host window, change flags and colour-column edit state.
inline PlotOptionDialogState PlotOptionDialog;

// --- Printing ---------------------------------------------------------------------------------
// The options of the print dialog that the print routines read, the layout results the print
// routines leave for the dialog and the preview, and the metrics of the current printer. The
// largest print bitmap in pixels is a program-wide setting of the settings file and lives there
// (shell::GlobalSettings.PrinterBitmapSize); whether the printer prints to the paper's edge is
// one of the axis flags (AxisPrintFlags.PrinterWithoutOffsets).

// Options of the print dialog. Lengths and borders are centimetres on paper.
struct PrintOptionGlobals {
  bool PrintFileComment = false;         // print the comment stored in the file header
  bool PrintWithGeneralComment = false;  // print the text of the general comment edit
  bool PrintWithFrame = false;
  bool PrintWithFileName = true;         // the file name at the upper left corner
  bool LandscapePrint = false;           // output turned by 90 degrees
  bool AutoCenterPrint = true;           // the picture is centred; the borders are computed
  bool XScaleForOutput = false;          // x size from the scale 1:PrintXScale, not PrintXLength
  bool YScaleForOutput = false;          // y size from the scale 1:PrintYScale, not PrintYLength
  bool PageBlockingOn = false;           // one block of PageBlockingLength per page
  bool PrintHeaderBoxesOn = false;       // print the comment boxes of the page slots
  bool PrintConfirmed = false;           // the dialog was left with PRINT and the printer confirmed
  float PrintXScale = 1000;              // scale relation 1:N
  float PrintYScale = 1000;
  float PrintXLength = 10;               // x-axis length (with page blocking: the block on paper)
  float PrintYLength = 8;                // y-axis length
  float PrintUpperBorder = 1;
  float PrintLeftBorder = 1.5F;
  float PageBlockingLength = 200;        // profile length (distance units) on one page
  int32_t MaxScansPerPartition = 32000;  // traces in one print bitmap at most

  // Results of the last print layout: the total print size in cm and the number of pages.
  float TotalPrintWidth = 0;
  float TotalPrintHeight = 0;
  int32_t PrintPageCount = 0;
};

// The print dialog's options and the size and page count of the last print layout.
inline PrintOptionGlobals PrintSettings;

// The current printer's metrics as GetPrinterMetrics read them; integers are device pixels.
struct PrinterMetricGlobals {
  int32_t PrinterPhysicalWidth = 0;
  int32_t PrinterPhysicalHeight = 0;
  int32_t PrinterHorzRes = 0;   // printable area
  int32_t PrinterVertRes = 0;
  int32_t PrinterOffsetX = 0;   // unprintable left and top margins
  int32_t PrinterOffsetY = 0;
  int32_t PrinterRightMargin = 0;   // unprintable right and bottom margins
  int32_t PrinterBottomMargin = 0;
  int32_t PrinterDpiX = 0;
  int32_t PrinterDpiY = 0;
  float PrinterPixelsPerCmX = 0;
  float PrinterPixelsPerCmY = 0;
  float PrintableWidthCm = 0;
  float PrintableHeightCm = 0;
  int32_t PrinterPenFactor = 1;  // line widths on the printer are multiplied by it
};

// The metrics of the current printer.
inline PrinterMetricGlobals PrinterMetrics;

// The comment boxes of the page edited in the print preview and of every page of a print
// (the records are in PageComments.h).
inline PageCommentState PageCommentPages;

// Every instance above back to its start-up value.
inline void ResetPlotState() {
  PlotGlobals = {};
  PlotOptionControls = {};
  Palettes = {};
  PlotHost = {};
  DisplayProcessing = {};
  ThreeComponentBuffer = {};
  SectionPlot = {};
  PlotBlocks = {};
  AxisPrintFlags = {};
  PlotOptionDialogControls = {};
  PlotOptionDialog = {};
  PrintSettings = {};
  PrinterMetrics = {};
  PageCommentPages.PageComments = {};
  for (auto& slot : PageCommentPages.PageCommentSlots) slot.reset();
  PageCommentPages.CurrentPrintPage = 1;
  PageCommentPages.BoxFonts = decltype(PageCommentState::BoxFonts){};
  PageCommentPages.PrintHostKind = 1;
}

inline const bool PlotStateResetRegistered = platform::RegisterSharedStateReset(&ResetPlotState);

}  // namespace plot
