#pragma once
// The shared state of the pick windows. ResetPickFormsState gives it its start-up value back.
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pickfiles/PickEntries.h"
#include "picks/AutoPick.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/BoreholeForm.h"
#include "picks/forms/LayerShowExport.h"
#include "picks/forms/LayerShowForm.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/SharedStateRegistry.h"

namespace picks {

struct PickFormsGlobals {
  // The save-picks form while it exists; owned by the window that created it.
  QPointer<TPickSave> PickSave;
  // The autopick dialog while it exists; owned by the 2D data analysis window, which frees it
  // when it closes.
  QPointer<TAutoPickForm> AutoPickForm;
  // The layer-show dialog while it exists; owned by the 2D data analysis window.
  QPointer<TLayerShowForm> LayerShowForm;
  // The borehole window while it is open; closing destroys it.
  QPointer<TBoreholeForm> BoreholeForm;
};

// The pick windows that exist.
inline PickFormsGlobals PickForms;

// What the autopick dialog asks of the 2D data analysis window, which it cannot link: that
// window installs these when it is created and clears them when it goes. Unset hooks do
// nothing (no target: no run).
struct AutoPickHandOverHooks {
  // Window 1 of the 2D window as the picker's target, the pick panel's values read first;
  // none when they cannot be read (reported).
  std::function<std::optional<AutoPickWindow>()> Window1;
  // Loads and plots the profile of slot 1 as the window's reset does.
  std::function<void()> LoadPrimaryProfile;
  // Shows window 1's picture again after a run.
  std::function<void()> RepaintWindow1;
  // Unticks the window's "auto pick" box.
  std::function<void()> UntickAutoPick;
  // Draws the search window of AutoPickParameters over window 1.
  std::function<void()> ShowSearchWindow;
};

// The 2D window's hooks. Not reset with the shared state: the 2D window installs them at its
// creation and clears them when it goes, so they follow that window's life.
inline AutoPickHandOverHooks AutoPickHandOver;
// The same of the fixed-array window (its profile image as "window 1"), installed when that
// window shows the dialog.
inline AutoPickHandOverHooks AutoPickFixedArrayHandOver;
// The hooks of the dialog's caller (1 the 2D window, 10 the fixed-array window).
inline AutoPickHandOverHooks& AutoPickHandOverOf(int32_t caller) {
  return caller == 10 ? AutoPickFixedArrayHandOver : AutoPickHandOver;
}

// What the layer-show dialog asks of the 2D data analysis window, which it cannot link: that
// window installs these when it is created and clears them when it goes. Unset hooks do nothing
// (no mode, no layer show).
struct LayerShowHandOverHooks {
  // The mode by the window's layer-show button that is down.
  std::function<LayerShowMode()> Mode;
  // The window's current layer show (a .LAY file), and setting it.
  std::function<std::string()> LayerShowFileName;
  std::function<void(const std::string&)> SetLayerShowFileName;
  // Resets the window's zoom and reloads and replots its views.
  std::function<void()> Replot;
  // The base name of the last import, which names the files in the quick-2D edition.
  std::function<std::string()> ImportBaseName;
};

// The 2D window's hooks of the layer-show dialog; the fixed-array window puts its own in their
// place while it shows the dialog. Not reset with the shared state, like AutoPickHandOver.
inline LayerShowHandOverHooks LayerShowHandOver;

// What the save-picks form and the borehole window ask of the 2D data analysis window, which
// they cannot link: that window installs these when it is created and clears them when it
// goes. Unset hooks give nothing (no 3D picks, no distance range, no drawing).
struct PickSaveHandOverHooks {
  // Draws picks of window 1 (the position refresh before a binary save redraws them).
  PickDrawer DrawInWindow1;
  // The window's "3D-picks" box is ticked.
  std::function<bool()> Uses3DPicks;
  // The window shows three-component data.
  std::function<bool()> ThreeComponentMode;
  // Distances at the left and right plot edges of the window's first view.
  std::function<std::pair<double, double>()> DistanceRange1;
  // The check mark of the window's View "Borehole" item.
  std::function<bool()> BoreholeItemChecked;
  std::function<void(bool)> SetBoreholeItemChecked;
  // The import setting of the latitude's place (0 x, 1 y) that the KML and DXF groups show.
  int32_t* LatLongStoreCode = nullptr;
};

// The 2D window's hooks of the save-picks form and the borehole window. Not reset with the
// shared state, like AutoPickHandOver.
inline PickSaveHandOverHooks PickSaveHandOver;

// What the save-picks form asks of the fixed-array window (source 10), which that window sets
// when it shows the form: the drawing of its picks, and the y of its lines 1..128 (entry 0
// unused), which the ASCII exports give as the profile constant of each pick's line.
struct FixedArrayPickSaveHooks {
  PickDrawer Draw;
  std::vector<float> LineY;
};

// The fixed-array window's hooks, set while it shows the save-picks form. Not reset with the
// shared state, like PickSaveHandOver.
inline FixedArrayPickSaveHooks FixedArrayPickSave;

// The 3D cube window, which stands above the pick windows: with "3DView" ticked the borehole
// migration shows the borehole path and the migrated reflector points there. Installed at
// start-up; empty, nothing is shown.
struct PickSaveCubeHooks {
  std::function<void(QWidget* owner, const std::string& boreholeFile, const std::string& migrationFile)> ShowMigration;
};

// The hooks in use.
inline PickSaveCubeHooks PickSaveCube;

// What the program's query dialog answers to the layer-show export: true when the export question
// was answered "start" (the question then holds the entries).
inline std::function<bool(LayerShowExportQuestion&)> AskLayerShowExport;

// The modelling window fills the exported model: the velocity profile written (<project>/ROHDATA/
// <model name>.DAT, then DataFileNames[7]), none when nothing was written.
inline std::function<std::optional<std::string>(const LayerShowModelFill&)> FillLayerShowModel;

// Every instance above but the hand-over hooks back to its start-up value (a form that exists
// stays with its owner).
inline void ResetPickFormsState() {
  PickForms = {};
  PickSaveCube = {};
  AskLayerShowExport = nullptr;
  FillLayerShowModel = nullptr;
}

inline const bool PickFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetPickFormsState);

}  // namespace picks
