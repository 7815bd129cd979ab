#pragma once
// The shared state of the 2D data analysis window and the windows beside it: a pointer to each
// window, null while it does not exist. ResetAnalysisFormsState sets them back to their start-up
// values.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/VideoSyncTable.h"
#include "picks/forms/PickFormsState.h"
#include "platform/SharedStateRegistry.h"

class QObject;

namespace analysis {

class TAdditional2ColumDataForm;
class TCreateMPEGFile;
class TDataAnalysis;
class TDataZoomForm;
class THistogramForm;
class THodogramForm;
class TShowImageForm;
class TSonvexw2DQuickGeometry_Processing;
class TVideoSynchroForm;
class TViewImageForm;
class TWiggleWindowForm;

// The 2D data analysis window, the one instance created at start-up.
inline TDataAnalysis* DataAnalysis = nullptr;

// The options of the two-column data, created on first use by the 2D window.
inline TAdditional2ColumDataForm* Additional2ColumDataForm = nullptr;

// The spectrum and histogram window, created on first use by the 2D window.
inline THistogramForm* HistogramForm = nullptr;

// The hodogram window, created on first use by the 2D window's 3-component panel.
inline THodogramForm* HodogramForm = nullptr;

// The zoom window (magnifying glass), the one instance created at start-up.
inline TDataZoomForm* DataZoomForm = nullptr;

// The geometry and processing dialog of the quick-2D edition, created at that edition's
// start-up.
inline TSonvexw2DQuickGeometry_Processing* Sonvexw2DQuickGeometry_Processing = nullptr;

// The magnification chosen in the zoom window, as the share of the section that the magnifiers
// take around the cursor (the reciprocal of the magnification; 1 = "full").
struct ZoomFactorsState {
  float ZoomXFactor = 0.5f;       // x (distance) direction
  float ZoomSquareFactor = 0.5f;  // the same as ZoomXFactor, for magnifiers that zoom evenly
  float ZoomYFactor = 1.0f;       // y (time) direction
};

// Written by the zoom window, read by the magnifiers.
inline ZoomFactorsState ZoomFactors;

// Closing the 2D window where it is the program's working window (the quick-2D edition and the
// stand-alone crosshole edition): writes the settings file and ends the program. Installed at
// start-up.
inline std::function<void()> WriteSettingsAndTerminate;

// Shows the program's global settings window (the 2D window's "global settings"). Installed at
// start-up.
inline std::function<void()> ShowGlobalSettings;

// Opens the CMP velocity analysis window (created when it does not exist yet, its plot settings
// saved) and starts its walk through the ensemble files listed, `sender` being the 2D window's
// "veloc.analysis" button; false where the program has no such window. Installed at start-up.
inline std::function<bool(QObject* sender)> ShowCMPVelocityAnalysis;

// Enables or disables the main window's velocity analysis menu item, which is disabled while
// the 2D window's analysis is open. Installed at start-up.
inline std::function<void(bool enabled)> EnableCMPVelocityAnalysisMenu;

// The image window, the one instance created at start-up.
inline TShowImageForm* ShowImageForm = nullptr;

// The camera image view, created on first use by the 2D window (its owner); nullptr before and
// after.
inline TViewImageForm* ViewImageForm = nullptr;

// What the camera image view shows and the size it keeps between its openings.
struct ViewImageState {
  // The photograph shown last (full name); shown again whenever the view is resized.
  std::string CameraImageFileName;
  // The view's size when it was last closed; 0 before.
  int32_t ViewImageWidth = 0;
  int32_t ViewImageHeight = 0;
};

// Written by the 2D window's camera images and the view, read by the view.
inline ViewImageState ViewImage;

// The video synchronisation window, the one instance created at start-up.
inline TVideoSynchroForm* VideoSynchroForm = nullptr;

// The synchronisation of the video window with the primary profile.
struct VideoSyncState {
  std::vector<VideoSyncRow> VideoSyncRows;  // the table of the open video, in file order
  int32_t CurrentVideoMs = 0;       // playback position of the last position event
  int32_t PositionEventCount = 0;   // position events since the last "Open"
  int32_t LastSyncTrace = 0;        // the trace the profile was last scrolled to
};

// Written by the video window's events, read by both directions of the synchronisation.
inline VideoSyncState VideoSync;

// The single-trace wiggle window, the one instance created at start-up.
inline TWiggleWindowForm* WiggleWindowForm = nullptr;

// The layer-show export's question and the modelling window's fill, shared with the fixed-array
// window.
using picks::AskLayerShowExport;
using picks::FillLayerShowModel;
using picks::LayerShowExportQuestion;
using picks::LayerShowModelFill;

// What the program's query dialog answers for the marker editor's XY batch: the kind of the
// marker files, 1 "XY-coord. files" or 2 "Hypack files". Installed at start-up.
inline std::function<int32_t()> AskCommentMarkerXYKind;

// The comment texts of the comment-marker editor's list, whose entries live in the shared
// edit-point table (shell::EditValues).
struct CommentMarkerList {
  // Comment of entry i (entries 1..Count of shell::EditValues; index 0 unused).
  std::vector<std::string> Comments = std::vector<std::string>(1);
  // Entries that met a full table since the last report.
  int32_t Dropped = 0;
};

// The comment texts of the editor's list.
inline CommentMarkerList CommentMarkers;

// The windows that can host the recorder, in the order in which Record looks for the one whose
// movie menu item is checked.
enum class MovieHostKind { ThreeD, TwoD, FixedArray };

// What the recorder asks of a host window; each host registers it while it exists.
struct MovieHost {
  std::function<bool()> ItemChecked;  // the host's movie menu item is checked
  std::function<void()> UncheckItem;  // unchecks it, without its handler
  // The host's copy routine with its movie menu item as Sender: it hands a picture of its
  // display to RecordSlide.
  std::function<void()> TakeSlide;
  // The host's movie menu handler with the item unchecked: stops the recording and closes the
  // recorder.
  std::function<void()> StopRecording;
  bool CanRecordTotalScreen = false;
  bool ShowsGpsMapOption = false;
};

// The registered hosts (an empty entry for a window that does not exist).
inline std::array<MovieHost, 3> MovieHosts;
inline MovieHost& MovieHostOf(MovieHostKind kind) { return MovieHosts[static_cast<std::size_t>(kind)]; }

// The movie recorder, created on first use by a host's movie menu handler; nullptr before and
// after.
inline TCreateMPEGFile* CreateMPEGFile = nullptr;

// Every instance above back to its start-up value, but the movie hosts and the recorder, which
// belong to windows that register and free them themselves.
inline void ResetAnalysisFormsState() {
  DataAnalysis = nullptr;
  Additional2ColumDataForm = nullptr;
  DataZoomForm = nullptr;
  Sonvexw2DQuickGeometry_Processing = nullptr;
  HistogramForm = nullptr;
  HodogramForm = nullptr;
  ZoomFactors = {};
  WriteSettingsAndTerminate = nullptr;
  ShowGlobalSettings = nullptr;
  ShowCMPVelocityAnalysis = nullptr;
  EnableCMPVelocityAnalysisMenu = nullptr;
  ShowImageForm = nullptr;
  VideoSynchroForm = nullptr;
  ViewImageForm = nullptr;
  ViewImage = {};
  VideoSync = {};
  WiggleWindowForm = nullptr;
  AskCommentMarkerXYKind = nullptr;
  CommentMarkers = {};
}

inline const bool AnalysisFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetAnalysisFormsState);

}  // namespace analysis
