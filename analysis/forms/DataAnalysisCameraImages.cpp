// The camera images of the 2D data analysis window: View, "view camera images" chooses the way
// photographs are tied to traces and the photographs, and on the beat of the mouse moves over
// window 1 the camera image view shows the photograph nearest to the trace under the cursor,
// whose trace is marked above the section.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <span>

#include "analysis/AnalysisState.h"
#include "analysis/CameraImages.h"
#include "analysis/CursorConversions.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/ViewImageForm.h"
#include "pickfiles/PickState.h"
#include "platform/Prompter.h"
#include "plot/SectionOverlays.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"

namespace analysis {

void TDataAnalysis::BuildCameraImageItems() {
  auto* view = qobject_cast<QMenu*>(crossingpoints1->parent());
  viewcameraimages1 = view->addMenu(QStringLiteral("view camera images"));
  viewcameraimages1->menuAction()->setCheckable(true);
  viewcameramarker1 = viewcameraimages1->addAction(QStringLiteral("marker"));
  viewcameratracenumber1 = viewcameraimages1->addAction(QStringLiteral("tracenumber"));
  for (QAction* item : {viewcameramarker1, viewcameratracenumber1}) {
    item->setCheckable(true);
    // The menu toggles the item itself; the handler toggles it as its other callers expect.
    connect(item, &QAction::triggered, this, [this, item](bool checked) {
      item->setChecked(!checked);
      viewcameraimages1Click(item);
    });
  }
}

void TDataAnalysis::viewcameraimages1Click(QObject* Sender) {
  QAction* clicked = Sender == viewcameramarker1 ? viewcameramarker1 : viewcameratracenumber1;
  QAction* other = clicked == viewcameramarker1 ? viewcameratracenumber1 : viewcameramarker1;
  clicked->setChecked(!clicked->isChecked());
  if (clicked->isChecked()) other->setChecked(false);
  if (!viewcameramarker1->isChecked() && !viewcameratracenumber1->isChecked()) {
    if (ViewImageForm != nullptr) ViewImageForm->CloseView();
    return;
  }
  if (ViewImageForm == nullptr) ViewImageForm = new TViewImageForm(this);
  TViewImageForm& view = *ViewImageForm;
  const bool byTraceNumber = viewcameratracenumber1->isChecked();
  view.OpenFileDialog1 = {};
  view.OpenFileDialog1.folder = shell::Globals.ProjectDir;
  view.OpenFileDialog1.multiSelect = byTraceNumber;
  std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(view.OpenFileDialog1);
  // Cancelled, or later a photograph that cannot be shown: closing the view switches the way off.
  if (chosen.empty()) {
    view.CloseView();
    return;
  }
  view.ChosenFiles = std::move(chosen);
  // No photograph of an earlier choice shows while the view opens.
  ViewImage.CameraImageFileName.clear();
  if (!byTraceNumber) {
    view.show();
    shell::ReadListedFileHeader(1);
    CollectCameraMarkers(shell::FileHeader.DataFileNames[1]);
    return;
  }
  // The trace numbers are read once here; the cursor only looks them up.
  view.NumberedFiles = NumberCameraFiles(view.ChosenFiles);
  if (!view.NumberedFiles.Skipped.empty()) platform::ShowWarning(SkippedCameraFilesMessage(view.NumberedFiles.Skipped));
  if (view.NumberedFiles.Files.empty()) {
    view.CloseView();
    return;
  }
  view.show();
  ViewImage.CameraImageFileName = view.NumberedFiles.Files.front();
  bool error = false;
  view.ShowImageFile(ViewImage.CameraImageFileName, error);
  if (error) view.CloseView();
}

void TDataAnalysis::CameraImagesFollow(int32_t X, int32_t Y) {
  if (ViewImageForm == nullptr) return;
  TViewImageForm& view = *ViewImageForm;
  const bool byTraceNumber = viewcameratracenumber1->isChecked();
  if (!byTraceNumber && !viewcameramarker1->isChecked()) return;
  // The trace under the cursor, unless the read-out has just found it.
  CursorContext context = ReadOutContext();
  if (!context.ReadAmplitude) {
    context.ReadAmplitude = true;
    PixelToDataValues(X, Y, 1, context);
  }
  const int32_t cursorTrace = CursorReadOut.ReadOutTraceNo;
  std::string fileName;
  int32_t trace = 0;
  if (byTraceNumber) {
    const NumberedCameraFiles& files = view.NumberedFiles;
    const int32_t nearest = NearestTraceEntry(files.Traces, cursorTrace);
    if (nearest < 0) return;
    fileName = files.Files[static_cast<size_t>(nearest)];
    trace = files.Traces[static_cast<size_t>(nearest)];
  } else {
    const AnalysisWindowState& w = AnalysisWindow;
    // Another tool of the window may have filled the shared file list since.
    const size_t count = std::min({static_cast<size_t>(std::max(w.EnsembleFileCount, 0)), w.CameraImageTraces.size() - 1,
                                   w.EnsembleFileList.size() - 1});
    const std::span<const int32_t> traces(w.CameraImageTraces.data() + 1, count);
    const int32_t nearest = NearestTraceEntry(traces, cursorTrace);
    if (nearest < 0 || view.ChosenFiles.empty()) return;
    fileName = shell::ExtractDirectory(view.ChosenFiles.front(), true) +
               w.EnsembleFileList[static_cast<size_t>(nearest) + 1];
    trace = traces[static_cast<size_t>(nearest)];
  }
  // The same photograph stays as it is shown, with its trace marked.
  if (fileName == ViewImage.CameraImageFileName) return;
  ViewImage.CameraImageFileName = fileName;
  bool error = false;
  view.ShowImageFile(fileName, error);
  if (error) {
    view.CloseView();
    return;
  }
  RestoreFromWorkCopy(1);
  platform::QtPicture& picture = Images[1]->Picture();
  plot::DrawTraceMarkBox(picture, trace, 1, true);
  const picks::PickSetGlobals& p = picks::PickSets;
  if (SpeedPick->isChecked()) {
    PlotPicksInWindow(1, p.ActLineGraphPointCount, picks::PickSets.ActLineGraph, 1, p.ActLineGraphPointCount, false,
                      false, false);
  }
  RedrawCoresOverFollowers();
  picture.Repaint();
}

}  // namespace analysis
