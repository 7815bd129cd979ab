#pragma once
// The shared state of the pick tools: the pick set being edited, what they keep between runs
// through the settings file and the autopick settings. ResetPickState gives them their start-up
// values back.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pickfiles/AutoPickParameters.h"
#include "pickfiles/FreeAsciiFormat.h"
#include "pickfiles/LayerShowFile.h"
#include "pickfiles/PickRecord.h"
#include "platform/SharedStateRegistry.h"

namespace picks {

struct PickSetGlobals {
  // The pick set being edited in the 2D data analysis window and its count.
  TotalLineGraphRecord ActLineGraph;
  int32_t ActLineGraphPointCount = 0;
  // The secondary picks of the 2D data analysis window and their count.
  TotalLineGraphRecord SecLineGraph;
  int32_t SecLineGraphPointCount = 0;
  // Scratch sets: of the save dialog and the exports, and of the code sort and the 3D picks.
  TotalLineGraphRecord TempLineGraph;
  TotalLineGraphRecord WorkLineGraph;
  // The pick code and velocity of the window that picks, and its "difference pick" mode, in
  // which picks come in pairs of one trace in picking order.
  int32_t ActPickCode = 0;
  float ActPickVelocity = 0;
  // The phase follower of the 2D window: it picks every NthPick-th trace, and the phase moves
  // by at most PickDifference samples from one trace to the next.
  int32_t NthPick = 1;
  int32_t PickDifference = 5;
  bool DifferencePick = false;
  // The global settings dialog's "show pickdifferences" and "keep distance" (the second pick of
  // a pair keeps its own position), mirrored by that dialog.
  bool ShowPickDifferences = true;
  bool UsePickDiffDistance = false;
  // Index of the pick last reached by a continuous remove or change stroke; set when a stroke
  // begins.
  int32_t LastEditedPickIndex = 0;
  // While the 2D window shows its traces in CMP order, the file trace of each displayed trace
  // (entry j for displayed trace j, entry 0 unused); empty while it shows them in file order.
  std::vector<int32_t> CMPTraceOrder;
  // The profiles shown in the two views of the fixed-array window (windows 10 and 11): the
  // ProfileNumber of the picks made there.
  int32_t FixedArrayProfileNumber = 0;
  int32_t FixedArraySecondProfileNumber = 0;
  // The plot options' static correction by trace header elevations ("correct header
  // elevations"): while it is ticked, true with the reference level and the velocity in
  // distance units per time unit. Installed by the plot engine; none corrects nothing.
  std::function<bool(double& referenceLevel, double& velocity)> HeaderElevationStatics;
  // Full name of the pick file written last by SavePickFile.
  std::string LastPickFileName;
  // The save-picks dialog's "old format (up to ver. 7.5)" box, while that dialog exists.
  bool PickSaveOldFormat = false;
  // Shows a loaded pick file's name in the save-picks dialog while that dialog exists.
  std::function<void(const std::string& name)> ShowPickFileName;
  // The trace header distances of the active profile (entry i for trace i, entry 0 unused)
  // while the display takes distances from the trace headers; empty otherwise.
  std::vector<float> TraceHeaderDistanceTable;
  // Asks how to repair a loaded set whose trace numbers do not fit the active profile, and
  // runs the chosen repair on it; installed by the windows.
  std::function<void(int32_t& count, TotalLineGraphRecord& picks)> AskPickTraceRepair;
};

// The pick set being edited in the 2D data analysis window, with its count.
inline PickSetGlobals PickSets;

// What the readers and writers of pick text files share with the windows.
struct PickTextGlobals {
  // The free ASCII format's column choice, which the save-picks dialog shows and edits.
  FreeAsciiColumns FreeAscii;
  // The number in the plot options' velocity edit, which turns free-format depths into times;
  // installed by the windows, none gives 0.
  std::function<float()> PlotOptionsVelocity;
  // Tells the save-picks dialog that the free ASCII format was loaded for a read.
  std::function<void()> FreeAsciiFormatLoaded;
};

// The free ASCII format and the windows' hooks of the pick text files.
inline PickTextGlobals PickTexts;

// What the save-picks form and the pick writers share with the windows that show the form.
struct PickSaveGlobals {
  // Set by the window that shows the form: 0 the 2D data analysis window, 1 its 3D picks or
  // the 3D data window, 10 the fixed-array window.
  int32_t PickSaveSource = 0;
  // Colour written into a saved pick header; set by the window that shows the form.
  int32_t ActPickColor = 0;
  // Amplitude class and reference amplitude of the G+V export (9 and 2048 from the form's
  // creation on).
  int32_t GVAmplitudeClass = 0;
  float GVReferenceAmplitude = 0;
  // Migration angle (degrees) of the pick codes 0, 25, ..., 9975: entry i for code (i - 1) * 25
  // (entry 0 unused); zeroed at the form's creation.
  std::array<int32_t, 401> GVAngles{};
  // The code of the angle last written to the angle file.
  int32_t GVAngleCode = 0;
  // What the borehole window draws: 0 the borehole line, 1 also the migrated points of
  // MigrationFileName (the .GVZ of the last G+V migration).
  int32_t BoreholeViewMode = 0;
  std::string BoreholeLineFileName;
  std::string MigrationFileName;
};

// The save-picks form's shared values.
inline PickSaveGlobals PickSaveShared;

// What the pick tools keep between runs through the settings file. The pick display settings
// that the global settings dialog edits are shell::GlobalSettings.

struct PickSettingsState {
  // Stored size of the borehole view; 0 leaves the size unchanged.
  int32_t BoreholeWindowWidth = 0;
  int32_t BoreholeWindowHeight = 0;
  int32_t PickSaveClose = 0;  // 1: the pick save dialog closes after saving
  // Web address of the marker image of the KML pick export's placemarks.
  std::string KmlIconAddress = "http://maps.google.com/mapfiles/kml/shapes/placemark_circle.png";
};

// The borehole view size and the pick save dialog choice.
inline PickSettingsState PickSettings;

// The settings of the autopick dialog, its search window and the pick correction's tendency check.
inline AutoPickParameterRecord AutoPickParameters;

// What the layer-show dialog hands to the layer-show creation, the layer velocity file and the
// layer report, and what they keep between runs.
struct LayerShowGlobals {
  // Distance range and spacing of the output positions (distance units).
  float LayerShowStart = 0;
  float LayerShowEnd = 0;
  float LayerShowIncrement = 0;
  // Averaging range of the layer report, within 0..LayerShowIncrement.
  float LayerShowAverage = 0;
  // The profile's source-receiver distance, written into a created layer-show header.
  float LayerShowSRDistance = 0;
  // Reference signal amplitude of the amplitude calibration.
  float ReferenceAmplitude = 0;
  // Full names of the chosen pick files (at most 500).
  std::vector<std::string> LayerShowPickFiles;
  // The file being written: the layer show (.LAY), the report or the layer velocity file (.VLA).
  std::string LayerShowOutputFileName;
  // The layer-show dialog's file name without extension.
  std::string LayerShowBaseName;
  // The chosen layer velocity file and reference pick file, names without folder.
  std::string VelocityFileName;
  std::string ReferencePickFileName;
  // Per layer (1..100, entry 0 unused) the manual velocity and how the velocity is found:
  // 0 manual, 1 amplitude calibration, 2 multi-offset picks, 3 core data, 4 pick velocities.
  std::array<float, LayerShowLayers + 1> LayerVelocities{};
  std::array<int32_t, LayerShowLayers + 1> LayerVelocityTypes{};
  // Field width and decimal places of every value of the layer report.
  int32_t ReportDigits = 9;
  int32_t ReportDecimals = 3;
  // The header of the layer-show file read last.
  picks::LayerShowHeader Header{};
  // The layers (1..100) whose boundary times the last layer-show drawing met.
  std::array<bool, LayerShowLayers + 1> LayerPresentFlags{};
  // The code texts of the layers over their distance ranges while a layer show is created or
  // drawn.
  ConstructionChangeTable CodeTable{};
};

// The layer-show dialog's values and the layer-show files' shared tables.
inline LayerShowGlobals LayerShows;

// Every instance above back to its start-up value.
inline void ResetPickState() {
  PickSets = {};
  PickTexts = {};
  PickSaveShared = {};
  PickSettings = {};
  AutoPickParameters = {};
  LayerShows = {};
}

inline const bool PickStateResetRegistered = platform::RegisterSharedStateReset(&ResetPickState);

}  // namespace picks
