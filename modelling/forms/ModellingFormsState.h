#pragma once
// The windows of the modelling subsystem: one pointer to the one instance of each, and the hooks
// through which the modelling window reaches the 2D window and the travel-time window the
// program's dialogs above them.
// ResetModellingFormsState gives them their start-up values back.
#include <cstdint>
#include <functional>
#include <string>

#include "modelling/TimeTermAnalysis.h"
#include "platform/SharedStateRegistry.h"

class QWidget;

namespace modelling {

class TModellingForm;
class TTravelTimeAnalysisForm;
class TModelTableForm;
class TLinearRegressionForm;

// The modelling window; nullptr until the first launch.
inline TModellingForm* ModellingForm = nullptr;
// The refraction travel-time analysis window; nullptr until the first launch.
inline TTravelTimeAnalysisForm* TravelTimeAnalysisForm = nullptr;
// The model table window "input of model parameters"; nullptr until its first use.
inline TModelTableForm* ModelTableForm = nullptr;
// The linear regression window of the wavefront inversion; made on first use, freed after it
// was shown and with the modelling window.
inline TLinearRegressionForm* LinearRegressionForm = nullptr;

// Called whenever the modelling window becomes active: the program asks the 2D window to reset
// its zoom, reload and replot at its own next activation. Installed at start-up; empty, the
// activation does nothing.
inline std::function<void()> ModellingWindowActivated;

// The question of the travel-time window's single-shot pick files: the typed name scaling, the
// naming (0 automatic, 1 from the original data) and whether zero times are left out.
struct SingleShotFilesQuestion {
  std::string Scaling = "1";
  int32_t Naming = 0;
  bool IgnoreZero = true;
};

// The program's dialogs that the travel-time window opens: the project folder dialog and the
// about box, both modal and owned by the window, the global settings, not modal, and the modal
// question of the single-shot pick files ("start" gives true), and the cube window showing the
// time terms as points. Installed at start-up; empty, the menu item does nothing.
struct TravelTimeDialogHooks {
  std::function<void(QWidget* owner)> ShowProjectDirectory;
  std::function<void(QWidget* owner)> ShowAboutBox;
  std::function<void()> ShowGlobalSettings;
  std::function<bool(QWidget* owner, SingleShotFilesQuestion& question)> AskSingleShotPickFiles;
  // The modelling window, which the wavefront inversion shows, created as the main window's
  // launcher creates it when it does not exist yet (ModellingForm), not shown.
  std::function<void()> OpenModellingWindow;
  std::function<void(QWidget* owner, const TimeTermResult& terms)> ShowTimeTermsInCube;
};

// The dialogs of the travel-time window's menus.
inline TravelTimeDialogHooks TravelTimeDialogs;

// The rays of a 3D tomography data file as "show rays" hands them to the cube window: coloured
// by their apparent velocity over MinVelocity..MaxVelocity when Colored, times in ms for model
// types from 10 on.
struct TomographyRaysInCube {
  std::string DataFile;
  bool Colored = false;
  float MinVelocity = 0, MaxVelocity = 0;
  int32_t ModelType = 0;
};

// The program's dialogs that the modelling window opens: the project folder dialog and the about
// box, both modal and owned by the window, the global settings, not modal, and the query
// dialog's "time dimension" group (milliseconds or microseconds) for data travel times of the
// text layouts of a seismic model, modal, giving the item chosen (0 ms, 1 microseconds).
// Installed at start-up; empty, the button and menu items do nothing and the question gives ms.
struct ModellingDialogHooks {
  std::function<void(QWidget* owner)> ShowProjectDirectory;
  std::function<void(QWidget* owner)> ShowAboutBox;
  std::function<void()> ShowGlobalSettings;
  std::function<int32_t(QWidget* owner)> AskPicksTimeDimension;
  // The 3D cube window, owned by the window and created once, showing the rays of `rays`.
  std::function<void(QWidget* owner, const TomographyRaysInCube& rays)> ShowTomographyRaysInCube;
};

// The dialogs of the modelling window.
inline ModellingDialogHooks ModellingDialogs;

// Every instance above back to its start-up value.
inline void ResetModellingFormsState() {
  ModellingForm = nullptr;
  TravelTimeAnalysisForm = nullptr;
  ModelTableForm = nullptr;
  LinearRegressionForm = nullptr;
  ModellingWindowActivated = nullptr;
  TravelTimeDialogs = {};
  ModellingDialogs = {};
}

inline const bool ModellingFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetModellingFormsState);

}  // namespace modelling
