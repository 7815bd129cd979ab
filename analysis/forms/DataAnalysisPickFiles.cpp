// The pick panel's file tools: "load" (pick files and pick text layouts into the actual picks),
// "sec.picks" (the secondary pick set), "refresh" and "save" (the save-picks form).
#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QToolButton>
#include <array>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickMarks.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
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
// Indexed by the dialog's filter item, which counts from 1, so the order here must follow
// kPickFilters. Item 4, the free ASCII format, gives 8. Slot 0 only fills the place before item 1.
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
  // The folder follows the filter of the last load, not the one the user is about to pick. Items 2
  // to 6 open in ASCII; item 1 and an index outside the list open in LINEDATA.
  request.folder = project + (index >= 2 && index <= 6 ? "/ASCII/" : "/LINEDATA/");
  return request;
}

// The pick files chosen in the load dialog and the format code of its filter item; no names
// when cancelled.
std::vector<std::string> ChoosePickFiles(int32_t& format) {
  const platform::FileDialogRequest request = PickLoadDialog();
  int filterIndex = request.filterIndex;
  std::vector<std::string> names = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  // On cancel the format code stays as the caller set it and the remembered filter is not touched.
  if (names.empty()) return names;
  const bool crosshole = shell::Globals.CrossholeMode;
  // The crosshole dialog has a list of one item, so its index would mean something else in the
  // normal list and is not remembered.
  if (!crosshole) AnalysisWindow.PickLoadFilterIndex = filterIndex;
  // An index outside 1 to 6 is read as item 1, so 0 or 7 gives code 1. Crosshole files take 3, the
  // same code as the Tomo-coordinates item.
  format = crosshole ? 3 : kFormatOfFilter[static_cast<size_t>(filterIndex >= 1 && filterIndex <= 6 ? filterIndex : 1)];
  return names;
}

// A layer number as an index of the layer-show colours: below 1 or above 100 gives 100.
int32_t LayerColorIndex(int32_t layer) { return layer < 1 || layer > shell::LayerShowLayerCount ? 100 : layer; }

}  // namespace

void TDataAnalysis::LoadPickClick() {
  int32_t format = 1;
  const std::vector<std::string> names = ChoosePickFiles(format);
  if (names.empty()) return;
  // The loader reads the free ASCII format through the form and shows the loaded name in it.
  picks::EnsurePickSave(this);
  picks::PickSetGlobals& p = picks::PickSets;
  bool failed = false;
  // Only the first file resets the count, so the picks of the others are appended and several
  // files end up in one set.
  for (size_t i = 0; i < names.size(); ++i) {
    if (i == 0) AnalysisWindow.ActPickFileName = names[0];
    std::string name = names[i];
    picks::LoadPickFile(p.ActLineGraphPointCount, p.ActLineGraph, failed, name,
                        {.ResetCount = i == 0, .ShowName = true, .Format = format,
                         .CheckTraces = !PickUse3DPicks->isChecked()});
    p.ActLineGraph.LineGraphHeader.PickColor = static_cast<int32_t>(PickPanelColor());
    // The count test keeps front() from being called on an empty set.
    if (PickUseLayerShowColorsBox->isChecked() && p.ActLineGraphPointCount > 0) {
      const picks::LineGraphValueRecord& first = p.ActLineGraph.LineGraphValues.front();
      const int32_t index = PickUseCodeBox->isChecked() ? picks::LayerShowColorIndexOfCode(first.Code)
                                                        : LayerColorIndex(p.ActLineGraph.LineGraphHeader.LayerNumber);
      SetPickPanelColor(shell::LayerShow.LayerShowColors[static_cast<size_t>(index)]);
      // A changed value emits valueChanged, so PickCodeEditChange runs here: it makes this the
      // actual code, colours the panel again and redraws.
      PickCodeEdit->setValue(first.Code);
    }
  }
  // The phase follower is switched off before the failure test, so it is off after a failed load
  // too.
  PhaseFollowerActive->setChecked(false);
  PhaseFollowerActive->setEnabled(false);
  if (failed) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  picks::SortPicksByTraceNumber(0, p.ActLineGraphPointCount, p.ActLineGraph);
  RedrawActualPicks();
  if (Speed3Comp->isChecked() && ThreeCompSortBox->ItemIndex() == 1) SpeedButton6Click(SpeedButton6);
  QApplication::restoreOverrideCursor();
}

// The set is emptied before the button state is tested, so switching the button off leaves no
// secondary picks behind, and a new load starts from nothing.
void TDataAnalysis::LoadSecPicksClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  p.SecLineGraphPointCount = 0;
  p.SecLineGraph.LineGraphValues.clear();
  if (!LoadSecPicks->isChecked()) return;
  // Loading by hand and automatic loading exclude each other; PickAutoLoadSecFilesClick does the
  // reverse. setChecked emits no clicked signal, so the two handlers do not call each other.
  PickAutoLoadSecFiles->setChecked(false);
  int32_t format = 1;
  const std::vector<std::string> names = ChoosePickFiles(format);
  if (names.empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  AnalysisWindow.SecPickFileName = names[0];
  for (size_t i = 0; i < names.size(); ++i) {
    // Index of the first pick that this file adds. If the first file brought 40 picks, the second
    // one's begin at 40.
    const int32_t before = i == 0 ? 0 : p.SecLineGraphPointCount;
    std::string name = names[i];
    bool failed = false;
    picks::LoadPickFile(p.SecLineGraphPointCount, p.SecLineGraph, failed, name,
                        {.ResetCount = i == 0, .Format = format});
    // Without codes the files are told apart by their layer number.
    if (!shell::GlobalSettings.PickUseCode) {
      // Layer 3 becomes code 2. The codes must be written before the sort below, because
      // afterwards the new picks no longer lie together from this start index on.
      const int32_t code = p.SecLineGraph.LineGraphHeader.LayerNumber - 1;
      for (int32_t k = before; k < p.SecLineGraphPointCount; ++k) {
        p.SecLineGraph.LineGraphValues[static_cast<size_t>(k)].Code = code;
      }
    }
    if (!failed) picks::SortPicksByTraceNumber(0, p.SecLineGraphPointCount, p.SecLineGraph);
  }
  QApplication::restoreOverrideCursor();
  LoadDataClick(Plot1);
}

void TDataAnalysis::RefreshPickClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  bool failed = false;
  std::string name = AnalysisWindow.ActPickFileName;
  picks::LoadPickFile(p.ActLineGraphPointCount, p.ActLineGraph, failed, name,
                      {.ShowName = true, .Format = 0, .CheckTraces = !PickUse3DPicks->isChecked()});
  // The secondary set is read again only while its button is on, since LoadSecPicksClick empties
  // it when the button goes off.
  if (LoadSecPicks->isChecked()) {
    std::string secondary = AnalysisWindow.SecPickFileName;
    bool secFailed = false;
    picks::LoadPickFile(p.SecLineGraphPointCount, p.SecLineGraph, secFailed, secondary, {.Format = 0});
  }
  SpeedButton6Click(SpeedButton6);
}

void TDataAnalysis::SavePickClick() {
  // Colour and source go into the shared state before the form is shown, so they are in place when
  // it appears. Source 1 stands for 3D picks, 0 for the others.
  picks::PickSaveShared.ActPickColor = static_cast<int32_t>(PickPanelColor());
  picks::PickSaveShared.PickSaveSource = PickUse3DPicks->isChecked() ? 1 : 0;
  picks::TPickSave& form = picks::EnsurePickSave(this);
  form.show();
  form.raise();
}

}  // namespace analysis
