// The pick panel's "load" and "save": pick files and pick text layouts into the actual picks,
// and the save-picks form.
#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <array>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "picks/PickFile.h"
#include "picks/PickSetOperations.h"
#include "picks/PickState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// The load's filters and the format code that each gives LoadPickFile.
constexpr const char* kPickFilters =
    "pick data (*.PCK,*.TRV)|*.PCK;*.TRV|ASCII-2Colums (*.*)|*.*|Tomo-coordinates (*.*)|*.TOM|ASCII-free format "
    "(*.PCK)|*.PCK|ASCII-colums (*.PCK)|*.PCK|ASCII-pick diff. (*.PCK)|*.PCK";
constexpr std::array<int32_t, 7> kFormatOfFilter = {1, 1, 2, 3, 8, 6, 7};

platform::FileDialogRequest PickLoadDialog() {
  const std::string& project = shell::Globals.ProjectDir;
  platform::FileDialogRequest request;
  request.multiSelect = true;
  if (shell::Globals.CrossholeMode) {
    request.filter = "pick data (*.TOM)|*.TOM";
    request.folder = shell::Globals.CrossholeProjectTree ? project + "/ASCII/" : project;
    return request;
  }
  const int32_t index = AnalysisWindow.PickLoadFilterIndex;
  request.filter = kPickFilters;
  request.filterIndex = index;
  request.folder = project + (index >= 2 && index <= 6 ? "/ASCII/" : "/LINEDATA/");
  return request;
}

}  // namespace

void TDataAnalysis::LoadPickClick() {
  const platform::FileDialogRequest request = PickLoadDialog();
  int filterIndex = request.filterIndex;
  const std::vector<std::string> names = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  if (names.empty()) return;
  const bool crosshole = shell::Globals.CrossholeMode;
  if (!crosshole) AnalysisWindow.PickLoadFilterIndex = filterIndex;
  // The loader reads the free ASCII format through the form and shows the loaded name in it.
  picks::EnsurePickSave(this);
  const int32_t format =
      crosshole ? 3 : kFormatOfFilter[static_cast<size_t>(filterIndex >= 1 && filterIndex <= 6 ? filterIndex : 1)];
  picks::PickSetGlobals& p = picks::PickSets;
  const platform::Color color = platform::FromQColor(PickColorPanel->palette().color(QPalette::ButtonText));
  bool failed = false;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i == 0) AnalysisWindow.ActPickFileName = names[0];
    std::string name = names[i];
    picks::LoadPickFile(p.ActLineGraphPointCount, p.ActLineGraph, failed, name, i == 0, true, false, format,
                        !PickUse3DPicks->isChecked());
    p.ActLineGraph.LineGraphHeader.PickColor = static_cast<int32_t>(color);
  }
  PhaseFollowerActive->setChecked(false);
  PhaseFollowerActive->setEnabled(false);
  if (failed) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  picks::SortPicksByTraceNumber(0, p.ActLineGraphPointCount, p.ActLineGraph);
  RedrawActualPicks();
  if (Speed3Comp->isChecked() && ThreeCompSortBox->ItemIndex() == 1) SpeedButton6Click(SpeedButton6);
  QApplication::restoreOverrideCursor();
}

void TDataAnalysis::SavePickClick() {
  picks::PickSaveShared.ActPickColor =
      static_cast<int32_t>(platform::FromQColor(PickColorPanel->palette().color(QPalette::ButtonText)));
  picks::PickSaveShared.PickSaveSource = PickUse3DPicks->isChecked() ? 1 : 0;
  picks::TPickSave& form = picks::EnsurePickSave(this);
  form.show();
  form.raise();
}

}  // namespace analysis
