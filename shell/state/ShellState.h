#pragma once
// The shell's shared state: folders, mode flags and fonts of the program, the program-wide
// settings and the dialog controls that stand for some of them, what the screen offers, the
// layer-show colour tables and the name filters of the data-file stepping. Each struct has one
// instance shared by the whole program; ResetShellState gives them their start-up values back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/SharedStateRegistry.h"

namespace shell {

// --- Program-wide globals ---------------------------------------------------------------------
// Folders, mode flags of the main window and its start-up, the four fonts, the help file and
// the distance work buffer; InitGlobalDefaults gives them their start-up defaults before the
// settings file is read.

// Trace distances of one file read into the work buffer, at most (indices 1..this value).
inline constexpr int32_t DistanceWorkBufferSize = 3000000;
// The same in Sonvex3DScan, which allocates a smaller buffer (4,194,304 bytes of singles).
inline constexpr int32_t Scan3DDistanceWorkBufferSize = 1048576;

struct GlobalState {
  // Folders, written with '/' and without a trailing separator.
  std::string ExecutableDir;  // folder of the executable: help files and the console programs
  // The program folder: settings file Sonvexw.Ini, working files of the console programs, the
  // first project root. The executable's folder when writable, else the user's data folder.
  std::string ProgramDir;
  std::string ParameterDir;  // palette file PALETTE.FIL and option files
  std::string ProjectRoot;   // root folder of the projects (setting "project root")
  std::string ProjectDir;    // current project: ROHDATA, PROCDATA, ASCII, LINEDATA, MODEL
  std::string HelpFile;      // help file of the program
  // Scratch or output data file of the last whole-file rewrite or processing output.
  std::string OutputFileName;

  // The main window has not yet run its first-activation logic.
  bool FirstActivation = true;
  // Quick-2D mode: main window at half width, 2D data analysis window only.
  bool Quick2DMode = false;
  // The foreign file that the import converts without asking in the quick-2D and crosshole
  // editions: the instrument file that the quick load of the quick-2D edition chose last.
  std::string AutoImportFileName;
  // The quick load of the quick-2D edition has just converted a line, which the geometry and
  // processing dialog has not taken in yet.
  bool QuickLoadPending = false;
  // The primary line came from a conversion of the quick load (not from a profile of this
  // program): its file header is edited in the geometry and processing dialog.
  bool QuickImportedLine = false;
  // Crosshole mode of the 2D data analysis window, and whether it was entered from the main
  // window's menu (normal project subfolders).
  bool CrossholeMode = false;
  bool CrossholeProjectTree = false;
  // Import format code chosen by the extension of the file named on the command line (0: none).
  int32_t StartupImportFormat = 0;
  // File named on the command line: 0 none, 1 raw profile (.DAT), 2 processed profile.
  int32_t StartupDataFileKind = 0;
  // Main window height minus its picture (or minus the edition start box); windows place
  // themselves with it.
  int32_t MainWindowFrameHeight = 0;
  // Height of the main window's client picture, stored on every resize.
  int32_t MainWindowClientHeight = 0;
  // Main window width minus client width plus 2; module windows size themselves with it.
  int32_t WindowFrameWidth = 10;
  // Axis and unit texts in English (exactly when the axis language is 0).
  bool EnglishTexts = true;
  // Largest bitmap in pixels: the "bitmap size" setting over the display's bytes per pixel.
  int32_t MaxBitmapPixels = 0;
  // Edition flag of the 3D windows; only the 3D scan edition sets it.
  bool Viewer3DMode = false;
  // Mode of an edition made of one module; no program sets it (Sonvex3DScan clears it).
  bool SingleModuleMode = false;
  // Sonvex3DScan: the 3D scan window is the program's main window.
  bool Scan3DEditionMode = false;

  // Axis texts, axis numbers, symbols and reports.
  platform::Font TextFont;
  platform::Font NumberFont;
  platform::Font SymbolFont;
  platform::Font ReportFont;

  // Apparent velocity of the last line drawn in a velocity adaptation, display velocity unit.
  float AdaptedVelocity = 0;

  // Largest number of traces the import writes into one converted file.
  int32_t ImportMaxTracesPerFile = 3000000;

  // Single-precision trace distances filled by the distance reads; indices
  // 1..DistanceWorkBufferSize, index 0 unused. Allocated once at start-up.
  std::vector<float> DistanceWorkBuffer;
};

// Folders, mode flags, fonts and the distance work buffer of the program.
inline GlobalState Globals;

// --- Program-wide settings --------------------------------------------------------------------
// The settings that the global settings dialog edits and the settings file Sonvexw.Ini keeps
// between runs (section "global settings" and the import folders), with their start-up values.
// Other subsystems read them directly.
//
// Settings that already have a home elsewhere are not repeated here: the decimal separator
// (NumberFormat), the check box "check disk space" as the write routines test it
// (FileHeader.CheckDiskSpace), the double check of the name filter (FileFilters), the default
// distance unit read at start-up (FileHeader.DistanceDimension), the largest bitmap in pixels
// (Globals.MaxBitmapPixels) and the white background outside the data range, which the plot
// engine reads (plot::PlotHost).

struct GlobalSettingsState {
  // --- Display and scrolling ------------------------------------------------------------
  int32_t PlotDelay = 2;              // delay of the hyperbola and phase-follower display; >= 1
  int32_t ScrollSize = 10;            // scroll step as a fraction 1/ScrollSize of the picture
  int32_t SynchronizeScrolling = 0;   // 1: primary and secondary profile scroll together
  int32_t CompletePlotScroll = 0;     // 1: the section is replotted completely when scrolling
  int32_t CheckDiskSpaceSetting = 0;  // 1: free space is checked before data are written
  int32_t KeepExistingParFiles = 0;   // 1: a direct import reads an existing header file
  int32_t MaxBitmapBytes = 16709980;  // largest bitmap in bytes; at least 4,000,000
  int32_t PrinterBitmapSize = 4000000;  // largest print bitmap in pixels

  // --- Picks --------------------------------------------------------------------------
  int32_t PickDisplayStep = 1;        // only every n-th pick is drawn (not stored)
  int32_t PickCorrectTraces = 5;      // traces searched by the pick correction; >= 0
  bool PlotPicksOnSecondLine = false; // picks are drawn on the secondary profile as well
  int32_t PickDecimalPlaces = 6;      // decimals of the picks' ASCII export
  int32_t PickPlaces = 14;            // places of the picks' ASCII export
  int32_t PickCorrXYCoordBin = 100;   // percent of the trace increment for pick/core positions
  platform::Color PicksColor = platform::clRed;
  platform::Color SecPicksColor = platform::clBlack;        // picks of the secondary profile
  platform::Color NotActivePicksColor = platform::clBlack;  // picks that are not active
  int32_t PickSymbol = 0;             // 0 "* sym", 1 "- sym", 2 "line"
  bool PickUseCode = false;           // picks coloured by their code
  bool PickUseLayerShowColors = false;  // picks drawn in the layer-show colours

  // --- Acquisition (SCSI tape) ------------------------------------------------------------
  int32_t SCSIWait = 2000;            // ms, 0..10000
  int32_t SCSIID = 5;                 // device ID; 8 after the settings file was read

  // --- CMP velocity analysis --------------------------------------------------------------
  float CMPDisplayScale = 0.33F;      // share of the window width for the velocity model, 0.1..1
  int32_t CMPCurvesSize = 100;        // points of the computed travel-time curves, 1..1024
  platform::Color CMPCurvesColor = platform::clRed;
  int32_t CMPCurvesPenSize = 1;       // pixels, 1..5
  int32_t CMPRepaintImages = 0;       // 1: images are repainted after every model change

  // --- Comment markers and cores -----------------------------------------------------------
  std::string ConstructionChangeMarker = "construction change";  // marks a change of construction
  int32_t MarkerType = 0;             // 0 rectangle, 1 dashed line
  int32_t CommentMarkerTransparent = 0;           // 1: marker text boxes without background
  int32_t CommentMarkerUpdateGPSFile = 0;         // 1: GPS markers from the coordinate file
  int32_t CommentMarkerFileFromDataFileName = 0;  // 1: comment file named after the data file
  int32_t CoreBarSize = 10;           // width of the core bars in pixels
  int32_t ShowCoreBorder = 0;         // 1: the border of cores is drawn
  int32_t ShowCoreLabel = 1;          // 1: the label of cores is drawn

  // --- Web map ------------------------------------------------------------------------------
  // The user's key of the map service; there is no built-in key. Never logged or shown.
  std::string GPSMapAPIKey;
  int32_t GPSMapOwnKey = 0;

  // --- Modelling and travel-time analysis (derived from the default distance unit) ---------
  std::string ModellingDistanceUnit = "m";  // "m" or "ft"
  float ModellingVacuumVelocity = 0.3F;     // distance units per ns: 0.3 (METER), 0.984 (FOOT)
  float TravelTimeLineMaxDistance = 1000.0F;  // distance that joins travel times into a line

  // --- Folders of the import --------------------------------------------------------------
  std::string ImportDir;                      // default folder of the import dialogs
  bool UseOriginalAsImportDirectory = false;  // project dialog: import from "original", not "ascii"
};

// The settings of the global settings dialog.
inline GlobalSettingsState GlobalSettings;

// A radio group of the global settings dialog: the selected item (0 the first).
struct RadioGroupControl {
  int32_t ItemIndex = 0;
};

// The controls of the global settings dialog whose state the settings file writes instead of
// the setting they belong to. The dialog shows the settings in them when it is created.
struct GlobalSettingsControlState {
  // Default distance unit of the modelling and travel-time menus: items "METER", "FOOT".
  RadioGroupControl ModDefDistDim;
  RadioGroupControl MarkerType;   // "rectangle", "dashed line"
  RadioGroupControl PickSymbols;  // "* sym", "- sym", "line"
  // Position sentences of the GPS imports: "$G*GGA" (0) or "$GNLLQ" (1); no setting of its own.
  RadioGroupControl NMEARadioGroup;
};

// The radio groups of the global settings dialog, standing for the controls of the one dialog.
inline GlobalSettingsControlState GlobalSettingsControls;

// --- Display capabilities ---------------------------------------------------------------------
// What the screen offers, read at start-up (ReadDisplayCapabilities in the shell's forms): the
// about box shows its colour depth and the bitmap limit is derived from it.

struct DisplayCapabilityState {
  int32_t DisplayPlanes = 0;        // colour planes of the screen
  int32_t DisplayBitsPerPixel = 0;  // colour depth
  int32_t DisplayWidth = 0;         // resolution in device pixels
  int32_t DisplayHeight = 0;
  int32_t DisplayColors = 0;        // entries of the screen's colour table; -1 without one
};

// Colour depth, planes and resolution of the screen.
inline DisplayCapabilityState Display;

// --- Layer-show colours -----------------------------------------------------------------------
// The colour tables of the 100 layer-show layers, indexed 1..100 (index 0 unused). The
// layer-show, pick, core and crossing-point overlays take their colours from LayerShowColors;
// the start-up defaults, the settings file, the layer colour files and the global settings
// dialog fill them.

inline constexpr int32_t LayerShowLayerCount = 100;

struct LayerShowTables {
  std::array<platform::Color, LayerShowLayerCount + 1> LayerShowColors{};
  std::array<uint8_t, LayerShowLayerCount + 1> LayerThickFlags{};  // 1: drawn with a thick line
  std::array<uint8_t, LayerShowLayerCount + 1> LayerDashFlags{};   // 1: drawn dashed
  std::array<int32_t, LayerShowLayerCount + 1> LayerCodes{};
  std::array<float, LayerShowLayerCount + 1> LayerValues{};
};

// Colours, line styles, codes and values of layers 1..100.
inline LayerShowTables LayerShow;

// --- Name filters -----------------------------------------------------------------------------
// The name filters used when stepping to the next or previous data file of a folder.

struct FileFilterState {
  // Name filter of the processing, export and line-choice windows (e.g. "*.01T"); empty at
  // start-up.
  std::string ProcessingFileFilter;
  // The individual name filter entered when data are loaded with a name filter.
  std::string IndividualFileFilter;
  // Setting "filefilter check": 1 = found names must also contain the filter text.
  int32_t DoubleCheckFileFilter = 0;
};

// The processing and individual name filters of the windows.
inline FileFilterState FileFilters;

// Every instance above back to its start-up value.
inline void ResetShellState() {
  Globals = {};
  GlobalSettings = {};
  GlobalSettingsControls = {};
  Display = {};
  LayerShow = {};
  FileFilters = {};
}

inline const bool ShellStateResetRegistered = platform::RegisterSharedStateReset(&ResetShellState);

}  // namespace shell
