// The fixed-array window's camera images: "view camera images" ties photographs to the traces of
// the line shown (by camera markers or by the trace numbers in their names), and on the beat of
// the mouse moves the image window shows the one nearest to the trace under the cursor, whose
// trace is marked over the profile image.
#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include "analysis/AnalysisState.h"
#include "platform/qt/ImageControl.h"
#include "plot/SectionOverlays.h"
#include "plot/forms/CameraImageItems.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

void TFixedArray3D_Form::viewcameraimages1Click(QObject* Sender) {
  const plot::CameraImageItems items{viewcameraimages1, viewcameramarker1, viewcameratracenumber1};
  const FixedArrayCameraHooks& camera = FixedArrayCameraImages;
  if (!plot::ToggleCameraImageItem(items, Sender)) {
    if (camera.Close) camera.Close();
    return;
  }
  if (!camera.Open) return;
  const bool byTraceNumber = viewcameratracenumber1->isChecked();
  // The markers are those of the line shown.
  if (!byTraceNumber) shell::ReadListedFileHeader(10);
  viewcameraimages1->menuAction()->setChecked(true);
  cameraTrace_ = 0;
  camera.Open(this, byTraceNumber, shell::FileHeader.DataFileNames[10], [items] { plot::UncheckCameraImageItems(items); });
}

void TFixedArray3D_Form::FollowCameraImages() {
  const bool byTraceNumber = viewcameratracenumber1->isChecked();
  const FixedArrayCameraHooks& camera = FixedArrayCameraImages;
  if ((!byTraceNumber && !viewcameramarker1->isChecked()) || !camera.Follow) return;
  int32_t trace = 0;
  if (camera.Follow(byTraceNumber, analysis::CursorReadOut.ReadOutTraceNo, trace)) cameraTrace_ = trace;
  if (cameraTrace_ < 1) return;
  // Over the work copy (with its picks and cores) and the cross lines when they are shown.
  if (!ViewCrossLines->isChecked()) RestoreFromWork(10);
  plot::DrawTraceMarkBox(ProfileImage1->Picture(), cameraTrace_, 10, true);
  ProfileImage1->update();
}

}  // namespace threed
