// The travel-time window's combine mode: the total forward and reverse curves of the actual
// layer generated automatically or gathered by hand, balanced, saved and loaded again.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeCombination.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "pickfiles/PickFile.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// Builds, balances, saves and reloads the combined curve of the actual layer, which is kept in
// CombinedTravelTimes with its own count, apart from the travel times it comes from. In automatic
// mode GenerateCombinePicksClick makes the curve from the travel times in one step. In manual mode
// GetAllCombinePicksClick gathers the picks first and GenerateCombinePicksClick then completes the
// gathered set. Generating, gathering, balancing and loading each end by computing the window's
// extents from the combined curve.
constexpr const char* kCombinedPickFilter =
    "pick data (*.PCK,*.TRV)|*.PCK;*.TRV|ASCII-2Colums (*.*)|*.*|ASCII-3D-coordinates (*.*)|*.*";

}  // namespace

bool TTravelTimeAnalysisForm::ManualCombineChosen() const { return AutoManualCombine->ItemIndex() == 1; }

void TTravelTimeAnalysisForm::combine1Click(QObject* sender) {
  ResetAnalysisModes();
  if (sender == combine1) SpeedCombine->toggle();
  RaiseOtherModeButtons(SpeedCombine);
  const bool down = SpeedCombine->isChecked();
  HelpContext = down ? 50300 : 50000;
  combine1->setChecked(down);
  // ResetAnalysisModes has already disabled wavefront inversion, so it is available only while
  // combine mode is on, whichever mode follows.
  SpeedWavefrontInversion->setEnabled(down);
  wavefrontinversion1->setEnabled(down);
  ShowCombinePanels();
  TopographyBoxClick();
  ReplotTravelTimes();
}

// At most one of the two panels shows: layer 1 has its own, the other layers share CombinePanel,
// and with the button up both are hidden. LayerNumberEditChange calls this too, as a step from
// layer 1 to 2 swaps the panels.
void TTravelTimeAnalysisForm::ShowCombinePanels() {
  const bool down = SpeedCombine->isChecked();
  const bool firstLayer = LayerNumberEdit->value() == 1;
  CombinePanel->setVisible(down && !firstLayer);
  CombinePanelLayer1->setVisible(down && firstLayer);
}

// The two dependent boxes are only enabled or disabled; their check marks stay, so a choice
// returns when topography is switched on again.
void TTravelTimeAnalysisForm::TopographyBoxClick() {
  AltitudeBox->setEnabled(TopographyBox->isChecked());
  MeanTopographyBox->setEnabled(TopographyBox->isChecked());
}

void TTravelTimeAnalysisForm::GenerateCombinePicksClick() {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  const bool byCode = TravelTimeOptions.ModUseCodeForTravelTimeDiscrimation;
  // The flag must stay on through the extents call and be cleared on every path, so a return added
  // in between would leave it set.
  w.CombineReadoutActive = true;
  if (ManualCombineChosen()) {
    // Works on the combined set alone: the travel times are not passed, so the picks must have
    // been gathered beforehand.
    CompleteManualCombination(d.CombinedTravelTimes, d.CombinedTravelTimeCount, w, MedianFitCheck->isChecked(), byCode);
  } else {
    ReadLayerAndShotNumbers();
    if (GenerateCombinedCurve(true, d.TravelTimes(), d.TravelTimeCount(), d.CombinedTravelTimes,
                              d.CombinedTravelTimeCount, w, byCode) != CombinationOutcome::Combined) {
      ShowLayerAndShotNumbers();  // a corrected shot number in its edit
    }
  }
  ComputeTravelTimeExtents(d.CombinedTravelTimes, d.CombinedTravelTimeCount, false);
  w.CombineReadoutActive = false;
}

void TTravelTimeAnalysisForm::GetAllCombinePicksClick() {
  // Gathering belongs to the manual mode; in automatic mode the click does nothing.
  if (!ManualCombineChosen()) return;
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  ReadLayerAndShotNumbers();
  // The first argument is false here and true in GenerateCombinePicksClick: this call collects
  // picks for later completion, that one produces the curve at once.
  if (GenerateCombinedCurve(false, d.TravelTimes(), d.TravelTimeCount(), d.CombinedTravelTimes,
                            d.CombinedTravelTimeCount, w,
                            TravelTimeOptions.ModUseCodeForTravelTimeDiscrimation) != CombinationOutcome::Combined) {
    ShowLayerAndShotNumbers();
  }
  ComputeTravelTimeExtents(d.CombinedTravelTimes, d.CombinedTravelTimeCount, false);
}

void TTravelTimeAnalysisForm::BalanceCombinePicksClick() {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  w.CombineReadoutActive = true;
  // Balancing is given the combined curve itself, so a second click starts from the result of the
  // first, not from the travel times.
  BalanceCombinedCurve(d.CombinedTravelTimes, d.CombinedTravelTimeCount, w,
                       TravelTimeOptions.ModUseCodeForTravelTimeDiscrimation);
  ComputeTravelTimeExtents(d.CombinedTravelTimes, d.CombinedTravelTimeCount, false);
  w.CombineReadoutActive = false;
}

void TTravelTimeAnalysisForm::AutoManualCombineClick() {
  ReadLayerAndShotNumbers();
  ShowLayerAndShotNumbers();
}

void TTravelTimeAnalysisForm::SaveCombineButtonClick() {
  TravelTimeSetState& d = TravelTimeData;
  // Suggests a name from the active layer, such as "layer3" for layer 3. Cancelling the question
  // writes nothing.
  std::string name = "layer" + std::to_string(TravelTimeWindow.ActLayerNumber);
  if (!platform::AskText("save combine picks", "enter filename without extension", name)) return;
  bool failed = false;
  picks::SavePickFile(d.CombinedTravelTimeCount, d.CombinedTravelTimes, failed, name);
}

void TTravelTimeAnalysisForm::LoadCombineButtonClick() {
  TravelTimeSetState& d = TravelTimeData;
  TravelTimeWindowState& w = TravelTimeWindow;
  // The remembered index lives in the window state, while this filter has three entries; 0 becomes
  // 1 and 5 becomes 3.
  int filterIndex = std::clamp(w.OpenDialogFilterIndex, 1, 3);
  platform::FileDialogRequest request;
  // Entry 1, the pick files, opens in LINEDATA and the two ASCII entries in ASCII. The folder
  // follows the index remembered from before the dialog.
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, filterIndex >= 2 ? "ASCII" : "LINEDATA");
  request.filter = kCombinedPickFilter;
  request.filterIndex = filterIndex;
  const std::vector<std::string> files = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  if (files.empty()) return;
  // Stored only after a file was chosen, so a cancelled dialog does not change the remembered
  // filter.
  w.OpenDialogFilterIndex = filterIndex;
  std::string name = files.front();
  picks::PickFileLoadOptions options;
  options.ShowName = true;
  // The position in kCombinedPickFilter is also the loader's format number. Reordering the filter
  // entries would read files in the wrong format.
  options.Format = filterIndex;
  bool failed = false;
  picks::LoadPickFile(d.CombinedTravelTimeCount, d.CombinedTravelTimes, failed, name, options);
  // Sizes the vector to the valid picks, so that no spare entries of the loader stay behind them.
  d.CombinedTravelTimes.LineGraphValues.resize(
      static_cast<std::size_t>(picks::ValidPickCount(d.CombinedTravelTimeCount, d.CombinedTravelTimes)));
  ComputeTravelTimeExtents(d.CombinedTravelTimes, d.CombinedTravelTimeCount, false);
  if (d.CombinedTravelTimeCount > 0) {
    // The first pick's code stands for the whole file. Code 2 with layer 3 active gives the
    // warning, but the curve stays loaded. The count test above keeps front() off an empty vector.
    const int32_t code = d.CombinedTravelTimes.LineGraphValues.front().Code;
    if (code != w.ActLayerNumber) {
      platform::ShowWarning("layernumber " + std::to_string(code) + " of stored combined picks not equal actual layernumber");
    }
  }
}

}  // namespace modelling
