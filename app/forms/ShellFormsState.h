#pragma once
// The shared state of the shell's windows: the pointers to their instances, what the query
// dialog's callers hand to it and read back, and the application's logical palette.
// ResetShellFormsState gives them their start-up values back.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/PaletteSurface.h"
#include "platform/SharedStateRegistry.h"

namespace shell {

class TSonvexWin;
class TGlobalSettingsForm;
class TProcessingStatus;
class TProjectdirectory;
class TInputQueryForm;
class TListBoxForm;
class TAboutBox;
class TMultiChannelForm;

// The main window, created first at start-up.
inline TSonvexWin* SonvexWin = nullptr;
// The global settings dialog, created at start-up.
inline TGlobalSettingsForm* GlobalSettingsForm = nullptr;
// The progress window of long operations, created at start-up.
inline TProcessingStatus* ProcessingStatus = nullptr;
// The project directory dialog while it is shown, nullptr otherwise.
inline TProjectdirectory* Projectdirectory = nullptr;
// The query dialog while it exists, nullptr otherwise.
inline TInputQueryForm* InputQueryForm = nullptr;
// The list box window while it exists, nullptr otherwise. Callers create it on demand, fill the
// list, show it and free it.
inline TListBoxForm* ListBoxForm = nullptr;
// The about box that the editions create at start-up; the menus show one of their own.
inline TAboutBox* AboutBox = nullptr;
// The channel choice of the quick-2D edition's import, created at that edition's start-up.
inline TMultiChannelForm* MultiChannelForm = nullptr;

// What the query dialog's callers in other subsystems hand to it and read back. The callers clear
// the flags before they show the dialog.
struct InputQuerySharedState {
  // Size of the 3D data set being read: traces in line direction and lines across it (the
  // samples are FileHeader.NumberOfSamples).
  int32_t TracesPerLine = 0;
  int32_t NumberOfLines = 0;
  bool Rescale3DChosen = false;    // the 3D question was answered "rescale"
  bool Subdivide3DChosen = false;  // the 3D question was answered "subdivide"
  bool ExportLayerShowStart = false;  // the layer-show export question was answered "start"
  // Repairs of the pick set being edited (ActLineGraph with its point count), installed by the
  // pick tools: trace numbers from the distances, and distances from the trace numbers. The
  // buttons of the pick check run them when they are installed.
  std::function<void()> RecalcPickTraceNumbers;
  std::function<void()> RecalcPickDistances;
};

// The 3D sizes, answers and pick repairs passed to and from the query dialog.
inline InputQuerySharedState InputQueryShared;

// The application's logical palette; empty until CreateAppPalette first builds it.
inline std::optional<platform::TPalette> AppPalette;

// Every instance above back to its start-up value.
inline void ResetShellFormsState() {
  SonvexWin = nullptr;
  GlobalSettingsForm = nullptr;
  ProcessingStatus = nullptr;
  Projectdirectory = nullptr;
  InputQueryForm = nullptr;
  ListBoxForm = nullptr;
  AboutBox = nullptr;
  MultiChannelForm = nullptr;
  InputQueryShared = {};
  AppPalette.reset();
}

inline const bool ShellFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetShellFormsState);

}  // namespace shell
