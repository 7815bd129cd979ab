#pragma once
// The program-wide settings that the global settings dialog edits and the settings file
// Sonvexw.Ini keeps between runs (section "global settings" and the import folders), with their
// start-up values. Other subsystems read them directly.
//
// Settings that already have a home elsewhere are not repeated here: the decimal separator
// (NumberFormat), the check box "check disk space" as the write routines test it
// (FileHeader.CheckDiskSpace), the double check of the name filter (FileFilters), the default
// distance unit read at start-up (FileHeader.DistanceDimension), the largest bitmap in pixels
// (Globals.MaxBitmapPixels) and the white background outside the data range, which the plot
// engine reads (plot::PlotHost).
#include <array>
#include <cstdint>
#include <string>

#include "platform/Canvas.h"

namespace shell {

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

// The one instance shared by the whole program.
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

inline constexpr std::array<const char*, 2> ModDefDistDimItems{"METER", "FOOT"};

// The one instance, standing for the controls of the one dialog.
inline GlobalSettingsControlState GlobalSettingsControls;

// The text of the selected item of ModDefDistDim ("" when no item is selected).
std::string ModDefDistDimText();
// Electromagnetic velocity in vacuum per nanosecond in a model distance unit: 0.984 ft/ns for
// "FOOT", else 0.3 m/ns (the speed of light, 0.2998 m/ns).
float VacuumVelocityPerNs(const std::string& distanceUnit);

// Selects item `itemIndex` of ModDefDistDim and, as a click on the group does, derives the
// modelling distance unit and vacuum velocity from it: "m" and 0.3, or "ft" and 0.984 for
// "FOOT".
void SelectModDefDistDim(int32_t itemIndex);

}  // namespace shell
