/*
 * Connects the 2D window, the main window and the CMP velocity analysis window through three
 * callbacks. They look up the window pointers when called, so installing them does not need the
 * windows to exist.
 */
#include "app/forms/CmpVelocityAnalysisHooks.h"

#include <QAction>
#include <QToolButton>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "app/forms/ShellFormsState.h"
#include "app/forms/SonvexWin.h"
#include "velocity/forms/SnvNmoForm.h"
#include "velocity/forms/VelocityFormsState.h"

namespace shell {

void InstallCmpVelocityAnalysisHooks() {
  analysis::ShowCMPVelocityAnalysis = [](QObject* sender) {
    // False tells the caller that no analysis was opened.
    if (SonvexWin == nullptr) return false;
    SonvexWin->CMPvelocityanalysis1Click();
    // The click above must have left SnvNmoForm set, since it is dereferenced here.
    velocity::TSnvNmoForm& window = *velocity::SnvNmoForm;
    window.SavePlotOptionsState();
    window.FormShow(sender);
    return true;
  };
  analysis::EnableCMPVelocityAnalysisMenu = [](bool enabled) {
    if (SonvexWin != nullptr) SonvexWin->CMPvelocityanalysis1->setEnabled(enabled);
  };
  velocity::NmoHooks.ReleaseVelocityAnalysisButton = [] {
    analysis::TDataAnalysis* window = analysis::DataAnalysis;
    // An unchecked button ends the release here, with the menu item untouched.
    if (window == nullptr || !window->CMPVelocityAnalysis->isChecked()) return;
    window->CMPVelocityAnalysis->setChecked(false);
    if (analysis::EnableCMPVelocityAnalysisMenu) analysis::EnableCMPVelocityAnalysisMenu(true);
  };
}

}  // namespace shell
