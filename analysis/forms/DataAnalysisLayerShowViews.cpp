// The layer-show panel's views: up to four layer shows side by side ("view 1.-4."), and a second
// profile in window 3 with its own layer show in window 4 ("2. line/lay").
#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <tuple>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// What a layer-show drawing changes of a display slot's axes, given back when it ends.
class SlotAxesKept {
 public:
  // The constructor copies the values out and the destructor puts them back, so the object has to
  // outlive the drawing it guards. window_ is initialised from Win[slot_], which works because
  // slot_ is declared before window_; with the two members swapped the array would be read with an
  // unset index.
  explicit SlotAxesKept(int32_t slot) : slot_(static_cast<size_t>(slot)), window_(AnalysisWindow.Win[slot_]) {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    values_ = {g.XMinValues[slot_], g.XMaxValues[slot_], g.YMinValues[slot_], g.YMaxValues[slot_],
               g.XUnitsPerPixel[slot_], g.YUnitsPerPixel[slot_]};
    shown_ = {g.ShownXMinValues[slot_], g.ShownYMinValues[slot_], g.ShownYMaxValues[slot_]};
  }
  ~SlotAxesKept() {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    // The order of the tied values has to match the order in which the constructor packed them.
    // All six are floats, so two exchanged entries would still compile and hand one axis the
    // limits of another.
    std::tie(g.XMinValues[slot_], g.XMaxValues[slot_], g.YMinValues[slot_], g.YMaxValues[slot_],
             g.XUnitsPerPixel[slot_], g.YUnitsPerPixel[slot_]) = values_;
    std::tie(g.ShownXMinValues[slot_], g.ShownYMinValues[slot_], g.ShownYMaxValues[slot_]) = shown_;
    AnalysisWindow.Win[slot_] = window_;
  }
  // A copy would put the same old values back a second time, at whatever moment it happened to be
  // destroyed.
  SlotAxesKept(const SlotAxesKept&) = delete;
  SlotAxesKept& operator=(const SlotAxesKept&) = delete;

 private:
  size_t slot_;
  plot::SectionWindowState window_;
  std::tuple<float, float, float, float, float, float> values_;
  std::tuple<double, double, double> shown_;
};

}  // namespace

// Returns the chosen files, or an empty list when none was chosen; both click handlers take the
// empty list as a cancel and switch their button off again.
std::vector<std::string> TDataAnalysis::ChooseLayerShows(bool several) {
  platform::FileDialogRequest request;
  request.title = "layer show";
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA") + "/";
  request.filter = "layer show (*.LAY)|*.LAY";
  request.multiSelect = several;
  return platform::CurrentPrompter().ChooseOpenFiles(request);
}

void TDataAnalysis::DrawLayerShowIntoWindow(const std::string& file, int32_t window) {
  if (window != 1) {
    PlotLayerShowInto(file, 1, window, false);
    return;
  }
  // The guard needs a name: an unnamed temporary would end with its own statement and restore the
  // axes before the layer show is drawn. Windows other than 1 are drawn without it, so changes the
  // drawing makes to their axes stay.
  const SlotAxesKept kept(1);
  PlotLayerShowInto(file, 1, 1, false);
}

void TDataAnalysis::Load1To4LayerShowsClick(QObject* Sender) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  AnalysisWindowState& w = AnalysisWindow;
  if (!Load1To4LayerShows->isChecked()) {
    g.ShowSecondLine = false;  // the layer-show view shows no second profile
    Reset1Click(Load1To4LayerShows);
    return;
  }
  // The dialog opens just for a click on the button itself. A call with another sender shows the
  // files of the last choice again, which is why that choice is kept in the window state.
  if (Sender == Load1To4LayerShows) w.ChosenLayerShows = ChooseLayerShows(true);
  std::vector<std::string> files = w.ChosenLayerShows;
  if (files.empty()) {
    Load1To4LayerShows->setChecked(false);
    g.DataSlotCount = 2;
    return;
  }
  // The sorted order decides the windows: B.LAY and A.LAY chosen together put A.LAY into window 1
  // and B.LAY into window 2. Sorting a copy leaves the remembered choice as it was made.
  std::sort(files.begin(), files.end());
  // Files beyond AnalysisWindowCount are dropped from the end of the sorted list, so the later
  // index into InfoLabels stays in range.
  const auto count = static_cast<int32_t>(std::min<size_t>(files.size(), AnalysisWindowCount));
  g.DataSlotCount = count >= 2 ? count : 1;
  g.ShowSecondLine = count >= 2;
  if (!g.HorizontalSplit && !g.VerticalSplit && count > 1) g.VerticalSplit = true;
  Reset1Click(Load1To4LayerShows);
  Load1To4LayerShows->setChecked(true);

  // Layer show 1 sets up window 2's depth axes; every window then shows its layer show on them.
  DrawLayerShowIntoWindow(files[0], 2);
  DrawLayerShowIntoWindow(files[0], 1);
  // Window i takes files[i - 1]. The loop draws window 2 again, which so far holds layer show 1;
  // with a single file it does not run and window 2 keeps that first drawing.
  for (int32_t i = 2; i <= count; ++i) DrawLayerShowIntoWindow(files[static_cast<size_t>(i - 1)], i);
  if (ImageInfo1->isChecked()) {
    for (int32_t i = 1; i <= count; ++i) {
      QLabel* info = InfoLabels[static_cast<size_t>(i)];
      info->setText(platform::FromWin1252(files[static_cast<size_t>(i - 1)]));
      info->adjustSize();
      info->show();
    }
  }
  // The higher count holds just for the layout and the drawing above. After three layer shows it
  // goes from 3 back to 2, the value the cancel path sets as well.
  g.DataSlotCount = 2;
}

void TDataAnalysis::LoadSecLineAndLayerShowClick() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!LoadSecLineAndLayerShow->isChecked()) {
    g.DataSlotCount = 2;
    g.ShowSecondLine = false;
    Reset1Click(LoadSecLineAndLayerShow);
    return;
  }
  // Rotation is switched off before the choice, because these views are shown unrotated.
  // LoadDataClick derives the same Enabled flag from this button at each load, so the two places
  // have to agree.
  plot::PlotOptionControls.Rotate90Degree.Enabled = false;
  plot::PlotOptionControls.Rotate90Degree.Checked = false;
  g.Rotate90Degree = false;
  platform::FileDialogRequest request;
  request.title = "second line";
  request.folder = shell::Globals.ProjectDir + "/";
  request.filter = "sonvexw data(*.??t)|*.??t";
  const std::vector<std::string> profile = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (profile.empty()) {
    LoadSecLineAndLayerShow->setChecked(false);
    plot::PlotOptionControls.Rotate90Degree.Enabled = true;
    return;
  }
  g.DataSlotCount = 3;
  // The second profile goes into slot 3 and its layer show into window 4. Slots 2 and 4 are
  // emptied so that no file name of an earlier load stays in them.
  h.DataFileNames[2].clear();
  h.DataFileNames[4].clear();
  h.DataFileNames[3] = profile.front();
  bool failed = false;
  plot::CheckPlotRange(failed, h.DataFileNames[3], 3);
  shell::ReadListedFileHeader(1);  // the primary profile stays the current one
  const std::vector<std::string> layerShow = ChooseLayerShows(false);
  // From here the count is 4 with a layer show and 2 without one. The provisional 3 does not
  // survive, so the later tests for more than 2 windows amount to asking whether a layer show was
  // chosen.
  if (!layerShow.empty()) {
    AnalysisWindow.SecondLayerShowFileName = layerShow.front();
    g.DataSlotCount = 4;
    g.ShowSecondLine = true;
  } else {
    g.DataSlotCount = 2;
    LoadSecLineAndLayerShow->setChecked(false);
  }
  if (!g.HorizontalSplit && !g.VerticalSplit && g.DataSlotCount > 2) {
    g.VerticalSplit = true;
    g.ShowSecondLine = true;
  }
  Reset1Click(LoadSecLineAndLayerShow);
  InfoLabels[3]->setVisible(ImageInfo1->isChecked() && g.DataSlotCount > 2);
  InfoLabels[4]->setVisible(ImageInfo1->isChecked() && g.DataSlotCount > 3);
}

// The 3 is the slot into which LoadSecLineAndLayerShowClick puts the second profile. That method
// also has to have set SecondLayerShowFileName before this one draws.
void TDataAnalysis::PlotSecondLayerShowIntoWindow4() {
  PlotLayerShowInto(AnalysisWindow.SecondLayerShowFileName, 3, 4, true);
}

}  // namespace analysis
