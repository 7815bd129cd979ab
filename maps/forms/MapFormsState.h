#pragma once
// The windows of the line maps: one pointer to the one instance of each. ResetMapFormsState
// gives them their start-up values back.
#include <functional>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"
#include "platform/SharedStateRegistry.h"

class QWidget;

namespace maps {

class TGPSMapForm;
class TIntChoiceForm;

// The web map window, created at start-up.
inline TGPSMapForm* GPSMapForm = nullptr;
// The interactive line choice window while it exists.
inline TIntChoiceForm* IntChoiceForm = nullptr;

// The controls of other windows that open the web map, each selecting what it shows.
enum class WebMapCaller {
  None,
  DataAnalysisGpsMap,    // the 2D window's "gps map": the shown profiles' lines
  CompleteGeometry,      // the 2D window's geometry view: the shots and receivers
  TraceHeaderGeometry,   // the trace-header table's geometry view
  ThreeDGpsMap,          // the 3D window's "gps map": the outline of its data
  FixedArrayGpsMap,      // the fixed-array window's "gps map": its lines
};

// What a caller hands the web map when it opens it: itself, and what the 3D and fixed-array
// windows know of their data.
struct WebMapRequest {
  WebMapRequest() = default;
  explicit WebMapRequest(WebMapCaller caller) : Caller(caller) {}

  WebMapCaller Caller = WebMapCaller::None;
  // 3D window: the x and y range of its data, project coordinates.
  double View3DXStart = 0, View3DXEnd = 0, View3DYStart = 0, View3DYEnd = 0;
  // Fixed-array window: the receiver positions of its first and last trace and its line files.
  double FixedArrayFirstTraceX = 0, FixedArrayFirstTraceY = 0;
  double FixedArrayLastTraceX = 0, FixedArrayLastTraceY = 0;
  std::vector<std::string> FixedArrayLineFiles;
  // Fixed-array window: its slice (start time of its edit, slice number of its track bar and
  // slice length in samples), its palette and the traces its profile view shows.
  float FixedArraySliceStartTime = 0;
  int32_t FixedArraySliceNumber = 1;
  int32_t FixedArraySliceLength = 1;
  int32_t FixedArrayPaletteIndex = 1;
  int32_t FixedArrayFirstShownTrace = 1;
  int32_t FixedArrayLastShownTrace = 1;
};

// What the web map does to its callers' controls when it closes: untick or release the control
// that opened it. Installed at start-up by the program (app/forms/ProgramStartup.cpp); a hook
// left empty does nothing.
struct WebMapCallerHooks {
  std::function<void()> UntickDataAnalysisGpsMap;     // only in the main program
  std::function<void()> ReleaseCompleteGeometry;
  std::function<void()> ReleaseTraceHeaderGeometry;
  std::function<void()> UntickThreeDGpsMap;
  std::function<void()> UntickFixedArrayGpsMap;
};

// The callers' controls that closing the web map releases.
inline WebMapCallerHooks WebMapHooks;

// What the slice options of the web map ask of the 3D and fixed-array windows; installed at
// start-up. A hook left empty does nothing, except the line header read, which then reads the
// header of the line's own file.
struct WebMapSliceHookSet {
  std::function<void()> ReplotThreeDWindow;      // the 3D window's "plot"
  std::function<void()> ResetThreeDWindow;       // the 3D window's zoom 1/1 and replot
  // The 3D window shows the map in its second image (its "second 3D file" entry ticked, the
  // image and its scroll box shown) or not, and resets its view.
  std::function<void(bool shown)> ShowMapInThreeDWindow;
  // Makes line `line` (1-based) of the fixed array current and reads its header into the
  // header globals.
  std::function<void(int32_t line)> LoadFixedArrayLineHeader;
};

// What the slice options reach in the 3D and fixed-array windows.
inline WebMapSliceHookSet WebMapSliceHooks;

// What closing the line map releases in the windows above it, whoever opened it; installed at
// start-up. The opener's own controls are released through its request (LineMapRequest.h).
struct LineMapHookSet {
  // In the main program: the 2D window unticks "profile line" and the interactive choice, and
  // its image window closes.
  std::function<void()> LineMapClosed;
  // The 2D window: whether its picking sets picks ("set" down), and its current pick colour.
  std::function<bool()> PickSettingOn;
  std::function<platform::Color()> CurrentPickColor;
  // The 3D cube window: shown with the picks of the line map (created when missing, owned by
  // `owner`), the picks plotted into it while it exists, and closed.
  std::function<void(QWidget* owner)> ShowPickCube;
  std::function<void(int32_t count, const picks::TotalLineGraphRecord& picks)> PlotPicksIntoCube;
  std::function<void()> ClosePickCube;
  // "timeslices": the time-slice window, created owned by `owner`, shown modally and freed; and
  // the 2D window's reset (zoom 1, its windows reloaded and replotted) after it.
  std::function<void(QWidget* owner)> ShowTimeSliceWindow;
  std::function<void()> ResetDataAnalysis;
};

// What closing the line map releases, whoever opened it.
inline LineMapHookSet LineMapHooks;

// Every instance above back to its start-up value.
inline void ResetMapFormsState() {
  GPSMapForm = nullptr;
  IntChoiceForm = nullptr;
  WebMapHooks = {};
  WebMapSliceHooks = {};
  LineMapHooks = {};
}

inline const bool MapFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetMapFormsState);

}  // namespace maps
