#pragma once
// The 3D windows: one pointer to the one instance of each. ResetThreeDFormsState gives them
// their start-up values back.
#include <array>
#include <cstdint>
#include <string>

#include "platform/SharedStateRegistry.h"

namespace threed {

class TSnv3DAnalysis;
class TSnv3DScanForm;
class TSnv3dEffectsForm;
class TFixedArray3D_Form;
class TProjectStatisticsForm;
class TCube3DForm;
class TSnv3DProcessingForm;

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
};

// The 3D data interpretation window's data and view.
inline Analysis3DState Analysis3D;

// Every instance above back to its start-up value.
inline void ResetThreeDFormsState() {
  Snv3DAnalysis = nullptr;
  Snv3DScanForm = nullptr;
  Snv3dEffectsForm = nullptr;
  FixedArray3D_Form = nullptr;
  ProjectStatisticsForm = nullptr;
  Cube3DForm = nullptr;
  Snv3DProcessingForm = nullptr;
  Analysis3D = {};
}

inline const bool ThreeDFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetThreeDFormsState);

}  // namespace threed
