// The 3D window's pick files: "load" into the actual pick set and "save" through the save
// dialog, which measures and redraws this window while the 3D window has it open.
#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QToolButton>
#include <string>
#include <utility>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "threed/PickCutGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

namespace {

// The formats of the load dialog's filters.
constexpr int32_t kTwoColumnAscii = 2;

}  // namespace

// Loads the chosen files one after the other into the active pick set, sorting after each
// successful one. A cancelled dialog gives an empty list, so the loop is skipped and only the
// final Reset1Click runs.
void TSnv3DAnalysis::LoadPickClick() {
  platform::FileDialogRequest request;
  request.title = "multi file choice";
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA") + "/";
  request.filter =
      "pick data (*.PCK,*.TRV)|*.PCK;*.TRV|ASCII-2Colums (*.*)|*.*|ASCII-3D-coordinates (*.*)|*.*";
  request.multiSelect = true;
  // Filters count from 1 in the order of the filter text: 1 is the pick data, 2 the two-column
  // ASCII that kTwoColumnAscii is compared with.
  int format = 1;
  const std::vector<std::string> files = platform::ChooseOpenFilesWithFilter(request, format);
  picks::PickSetGlobals& sets = picks::PickSets;
  for (size_t i = 0; i < files.size(); ++i) {
    std::string name = files[i];
    bool failed = false;
    // The first flag is true for the first file alone; the same count and set are handed on from
    // file to file.
    picks::LoadPickFile(sets.ActLineGraphPointCount, sets.ActLineGraph, failed, name,
                        {i == 0, true, false, format, false});
    // The marker colour follows the header of the set after each file, so the value after the last
    // file is the one that stays.
    CutMouse.PickMarks.PickColor = static_cast<platform::Color>(
        static_cast<int32_t>(sets.ActLineGraph.LineGraphHeader.PickColor));
    // A failed file skips the sorting, but the remaining files are still loaded.
    if (failed) continue;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    picks::SortPicksByTraceNumber(0, sets.ActLineGraphPointCount, sets.ActLineGraph);
    QApplication::restoreOverrideCursor();
  }
  // Done once after the loop, because the placing converts every pick of the set; doing it per
  // file would convert earlier picks again.
  if (format == kTwoColumnAscii && !files.empty()) PlaceTwoColumnPicksOnTheCut();
  Reset1Click(LoadPick);
}

// Reads Distance and Time of each pick as a position within the current cut and replaces them by
// block coordinates, using the cut's direction and position. Source and receiver get the same
// point, and the code comes from the code box.
void TSnv3DAnalysis::PlaceTwoColumnPicksOnTheCut() {
  picks::PickSetGlobals& sets = picks::PickSets;
  const Axes3DState& axes = Axes3D;
  const PickGrid grid{Analysis3D.GridOriginX, Analysis3D.GridOriginY, Analysis3D.GridOriginTime,
                      axes.XIncrement3D,      axes.YIncrement3D,      axes.ZIncrement3D};
  for (int32_t i = 0; i < picks::ValidPickCount(sets.ActLineGraphPointCount, sets.ActLineGraph); ++i) {
    // The index here counts from 0, unlike the 1-based pick numbers used for picking with the
    // mouse.
    picks::LineGraphValueRecord& p = sets.ActLineGraph.LineGraphValues[static_cast<size_t>(i)];
    double x = p.SourceX, y = p.SourceY, time = p.Time;
    CutToPickCoordinates(CurrentDirection(), {p.Distance, p.Time, CutView.CurrentCutPosition}, grid, x, y, time,
                         CutMouse.CutThickness);
    p.SourceX = p.ReceiverX = x;
    p.SourceY = p.ReceiverY = y;
    p.Time = time;
    p.Code = PickCodeEdit->value();
  }
}

void TSnv3DAnalysis::SavePickClick() {
  std::string& dataFile = shell::FileHeader.DataFileNames[1];
  // The exchange puts the 3D file name in place and hands back the old one, which is restored
  // after the dialog has closed.
  const std::string keptDataFile = std::exchange(dataFile, Analysis3D.Data3DFileNames[1]);
  picks::PickSaveShared.ActPickColor = static_cast<int32_t>(CutMouse.PickMarks.PickColor);
  picks::PickSaveShared.PickSaveSource = 1;
  // The dialog measures and redraws this window while it is open here.
  const picks::PickSaveHandOverHooks keptHooks = picks::PickSaveHandOver;
  // This is a reference to the global hooks, so the assignments below take effect at once; the
  // copy for restoring has to be made before them.
  picks::PickSaveHandOverHooks& hooks = picks::PickSaveHandOver;
  // The arguments are ignored: the whole window is redrawn from the global pick set.
  hooks.DrawInWindow1 = [this](int32_t&, picks::TotalLineGraphRecord&, int32_t, int32_t, bool) {
    PlotButtonClick(PlotButton);
  };
  hooks.Uses3DPicks = [] { return true; };
  hooks.ThreeComponentMode = [] { return false; };
  hooks.DistanceRange1 = [] { return std::pair<double, double>{CutView.WindowXMin[1], CutView.WindowXMax[1]}; };
  picks::TPickSave& form = picks::EnsurePickSave(this);
  // Qt ignores a change of modality on a visible window, so the form is hidden first and shown
  // again afterwards.
  form.hide();
  form.setWindowModality(Qt::ApplicationModal);
  form.show();
  form.raise();
  while (form.isVisible()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Reached only when the form is no longer visible: the loop above keeps handling events while
  // this method waits, so the hooks that capture this window stay valid.
  form.setWindowModality(Qt::NonModal);
  form.FormShow();
  // Hooks and file name are put back after the last FormShow, which still runs with the 3D
  // window's values.
  picks::PickSaveHandOver = keptHooks;
  dataFile = keptDataFile;
  PlotButtonClick(SavePick);
}

}  // namespace threed
