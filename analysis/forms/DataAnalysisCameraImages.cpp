// The camera images of the 2D data analysis window: View, "view camera images" chooses the way
// photographs are tied to traces and the photographs, and on the beat of the mouse moves over
// window 1 the camera image view shows the photograph nearest to the trace under the cursor,
// whose trace is marked above the section.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "analysis/AnalysisState.h"
#include "analysis/CursorConversions.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/ViewImageForm.h"
#include "pickfiles/PickState.h"
#include "plot/SectionOverlays.h"
#include "plot/forms/CameraImageItems.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"

namespace analysis {

void TDataAnalysis::BuildCameraImageItems() {
  const plot::CameraImageItems items = plot::AddCameraImageItems(
      qobject_cast<QMenu*>(crossingpoints1->parent()), this, [this](QAction* item) { viewcameraimages1Click(item); });
  viewcameraimages1 = items.Menu;
  viewcameramarker1 = items.Marker;
  viewcameratracenumber1 = items.TraceNumber;
}

void TDataAnalysis::viewcameraimages1Click(QObject* Sender) {
  if (!plot::ToggleCameraImageItem({viewcameraimages1, viewcameramarker1, viewcameratracenumber1}, Sender)) {
    if (ViewImageForm != nullptr) ViewImageForm->CloseView();
    return;
  }
  if (ViewImageForm == nullptr) ViewImageForm = new TViewImageForm(this);
  ViewImageForm->Closed = [this] { CameraImagesOff(); };
  if (!viewcameratracenumber1->isChecked()) shell::ReadListedFileHeader(1);
  ViewImageForm->ChooseCameraImages(viewcameratracenumber1->isChecked(), shell::FileHeader.DataFileNames[1]);
}

void TDataAnalysis::CameraImagesOff() {
  plot::UncheckCameraImageItems({viewcameraimages1, viewcameramarker1, viewcameratracenumber1});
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
  int32_t trace = 0;
  if (!view.ShowNearestCameraImage(byTraceNumber, CursorReadOut.ReadOutTraceNo, trace)) return;
  // The trace of the photograph is marked above the section.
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
