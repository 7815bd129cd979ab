// The 2D data analysis window's side of the save-picks form and the borehole window: the View
// "Borehole" item and the hooks through which those windows reach this one.
#include <QAction>
#include <QCheckBox>
#include <QToolButton>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "headers/IoState.h"
#include "pickfiles/PickState.h"
#include "picks/forms/BoreholeForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"

namespace analysis {

// Connects this window with the save-picks form and the borehole window through hooks kept in
// shared state. The hooks read tick boxes and ranges when called, not when installed, so their
// answers follow the current display. They capture this window, which must exist whenever they
// run. The menu item works in the other direction, opening or closing the borehole window.
void TDataAnalysis::InstallPickSaveHandOver() {
  picks::PickSaveHandOverHooks& hooks = picks::PickSaveHandOver;
  hooks.DrawInWindow1 = [this](int32_t& count, picks::TotalLineGraphRecord& set, int32_t first, int32_t last,
                               bool redrawAll) { PlotPicksInWindow(1, count, set, first, last, redrawAll, false, false); };
  hooks.Uses3DPicks = [this] { return PickUse3DPicks->isChecked(); };
  hooks.ThreeComponentMode = [this] { return Speed3Comp->isChecked(); };
  hooks.DistanceRange1 = [] {
    const plot::SectionWindowState& view = AnalysisWindow.Win[1];
    return std::pair{view.ShownXMin, view.ShownXMax};
  };
  hooks.BoreholeItemChecked = [this] { return Borehole1->isChecked(); };
  hooks.SetBoreholeItemChecked = [this](bool on) { Borehole1->setChecked(on); };
  // This is a pointer to the import setting, not a copy, so both sides see each other's changes.
  hooks.LatLongStoreCode = &io::ImportSettings.LatLongStoreCode;
}

void TDataAnalysis::Borehole1Click() {
  if (!Borehole1->isChecked()) {
    if (picks::PickForms.BoreholeForm != nullptr) picks::PickForms.BoreholeForm->close();
    return;
  }
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // Cancelling the dialog gives an empty list, and the file name stored earlier is kept.
  if (chosen.empty()) return;
  // The name is stored before the window is shown because it is not passed in the call.
  picks::PickSaveShared.BoreholeLineFileName = chosen.front();
  picks::ShowBoreholeWindow(this, 0);
}

}  // namespace analysis
