#pragma once
// The shared state of the 3D windows. ResetThreeDState gives it its start-up value back.
#include <array>
#include <cstdint>
#include <string>

#include "platform/SharedStateRegistry.h"
#include "signal/SingleArrays.h"

namespace threed {

// What the 3D windows keep between runs through the settings file: the window sizes of the 3D
// data interpretation, 3D cube and fixed-array windows and the view choices of the 3D data
// interpretation window. A stored size of 0 leaves the window's size unchanged when it is shown.

struct ThreeDSettingsState {
  int32_t Snv3DAnalysisWindowWidth = 0;
  int32_t Snv3DAnalysisWindowHeight = 0;
  int32_t Sorting = 1;               // sorting of the 3D data interpretation window
  // The window's two display modes; exactly one is on (mode 0 at start-up).
  bool DisplayMode0 = true;
  bool DisplayMode1 = false;
  bool ShowName = false;             // the file name is shown in the pictures
  int32_t Cube3DWindowWidth = 0;
  int32_t Cube3DWindowHeight = 0;
  int32_t FixedArrayWindowWidth = 0;
  int32_t FixedArrayWindowHeight = 0;
};

// The window sizes and view choices of the 3D windows.
inline ThreeDSettingsState ThreeDSettings;

// One entry of the cut-shift table: the ensembles first..last shifted along the line by Shift
// (distance units), every ensemble of the range when EveryEnsemble is 1, otherwise every second
// one starting with the first.
struct CutShiftEntry {
  int32_t FirstEnsemble = 0;
  int32_t LastEnsemble = 0;
  double Shift = 0;
  int32_t EveryEnsemble = 0;
};

inline constexpr int32_t CutShiftTableSize = 100;

struct CutShiftState {
  // Entries 1..CutShiftTableSize (index 0 unused), filled by the cut-shift panel of the 3D data
  // interpretation window; the processing step "shift_3D-cuts" reads them.
  std::array<CutShiftEntry, CutShiftTableSize + 1> CutShiftTable{};
};

// The cut shifts of the 3D data interpretation window.
inline CutShiftState CutShifts;

// The 3D data the windows hold: 16-bit values from 1 in every index, [trace][line][sample] when
// the lines run along x (profile direction X, profile constant Y), else [line][trace][sample].

// The 3D data of window 1.
inline processing::T3DSmallIntArray Primary3DData;
// The 3D data of window 2.
inline processing::T3DSmallIntArray Secondary3DData;
// The number of lines of the 3D data held.
inline int32_t LineCount3D = 0;
// The number of traces per line (the longest line) of the 3D data held.
inline int32_t TracesPerLine3D = 0;

// The display processing of a window: 5 is "project/reconstruct".
inline constexpr int32_t ProjectReconstructDisplay = 5;
// Per window (1, 2) the display processing applied while its data are read.
inline std::array<int32_t, 3> Display3DProcessing{};
// Per window (1, 2) the integer parameters 1..4 of its display processing (for the projection
// filter the cell size and the directions).
inline std::array<std::array<int32_t, 5>, 3> Display3DIntParams{};
// Per window (1, 2) the real parameters 1..4 of its display processing (for the projection filter
// the nominal frequency, the velocity and the two threshold factors).
inline std::array<std::array<float, 5>, 3> Display3DFloatParams{};

// The KML group of the 3D data interpretation window, which the data export's ExportKmlFile
// reads when the window writes a slice as KML.
struct KmlExportControlsState {
  int32_t KMLLatitudeCoordinate = 0;     // "latitude": 0 "x-coord", 1 "y-coord"
  int32_t KMLCreateBox = 0;              // "creation type": 0 "image overlay", 1 "create single icons"
  bool KMLIgnoreZeroValues = false;      // "ignore zero values": no icon for a sample of 0
  int32_t KLMIconSize = 20;              // "icon size": the icon scale is this times 0.05
  bool KMLUseTraceHeaderCoordinates = false;  // "use traceheader coord.": receiver x and y
  bool KMLUtmToDegreeConversion = false;      // "UtmToDegree"
  std::string KMLUtmToDegreeZoneCombo = "utm01n";  // the UTM zone text ("utm01n", "utm01s", ...)
  // The picture of the icons: a shaded circle.
  std::string KMLIconAddress = "http://maps.google.com/mapfiles/kml/shapes/shaded_dot.png";
};

// The 3D window's KML options.
inline KmlExportControlsState KmlExportControls;

// What the 3D cube window shows, set by its caller before the window is shown: 0 the 3D data in
// memory, 1 the picks of the 3D window, 2 the hodogram and the three component traces of the
// ensemble under the cursor of the 2D window, 3 the travel-time picks of the refraction
// analysis, 4 the shot and receiver positions of a profile, 5 a borehole path with migrated
// reflector points, 6 the rays of the 3D tomography data.
inline int32_t CubeViewMode = 0;

// Every instance above back to its start-up value.
inline void ResetThreeDState() {
  ThreeDSettings = {};
  CutShifts = {};
  Primary3DData = {};
  Secondary3DData = {};
  LineCount3D = 0;
  TracesPerLine3D = 0;
  Display3DProcessing = {};
  Display3DIntParams = {};
  Display3DFloatParams = {};
  KmlExportControls = {};
  CubeViewMode = 0;
}

inline const bool ThreeDStateResetRegistered = platform::RegisterSharedStateReset(&ResetThreeDState);

}  // namespace threed
