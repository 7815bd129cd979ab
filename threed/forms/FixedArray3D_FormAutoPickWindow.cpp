// The autopick search window dragged in the fixed-array window's profile images: a drag from one
// corner to the opposite one sets the window's times and distances (shown as a rubber band while
// the button is held), a right click during the drag turns it about its left side, and on release
// the dialog shows the new window and the profile image its slanted outline.
#include "threed/forms/FixedArray3D_Form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <cstdlib>

#include "pickfiles/PickState.h"
#include "picks/AutoPickWindowDrag.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/qt/ImageControl.h"

namespace threed {

bool TFixedArray3D_Form::AutoPickRightClick(int32_t X, int32_t Y) {
  picks::TAutoPickForm* form = picks::PickForms.AutoPickForm;
  if (!AutoPick->isChecked() || form == nullptr) return false;
  if (DragActive) {
    picks::TurnAutoPickWindow(picks::AutoPickParameters, ImagePixelToData(X, Y, 10).Time);
  } else {
    form->show();
    form->raise();
  }
  return true;
}

void TFixedArray3D_Form::AutoPickWindowStart(int32_t slot, int32_t X, int32_t Y) {
  const FixedArrayCursorData data = ImagePixelToData(X, Y, slot);
  DragStartDistance = DragEndDistance = data.Distance;
  DragStartTime = DragEndTime = data.Time;
  DragStartX = DragEndX = X;
  DragStartY = DragEndY = Y;
  DragActive = true;
  picks::AutoPickParameters.Slope = 0;
  if (picks::TAutoPickForm* form = picks::PickForms.AutoPickForm) form->SlopeEdit->setText(QStringLiteral("0"));
}

void TFixedArray3D_Form::InvertRubberBand(int32_t X, int32_t Y) {
  platform::Canvas& canvas = ProfileImage1->Picture().GetCanvas();
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.pen = {platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.Rectangle(DragStartX, DragStartY, X, Y);
  canvas.pen = {};
  ProfileImage1->update();
}

void TFixedArray3D_Form::AutoPickWindowDrag(const FixedArrayCursorData& data, int32_t X, int32_t Y) {
  picks::DragAutoPickWindow(picks::AutoPickParameters, {DragStartDistance, DragStartTime},
                            {DragEndDistance, DragEndTime}, {data.Distance, data.Time});
  // With the cross lines the move has just drawn the profile image afresh, without the band.
  if (!ViewCrossLines->isChecked()) InvertRubberBand(DragEndX, DragEndY);
  InvertRubberBand(X, Y);
  DragEndX = X;
  DragEndY = Y;
  DragEndDistance = data.Distance;
  DragEndTime = data.Time;
}

void TFixedArray3D_Form::AutoPickWindowEnd() {
  InvertRubberBand(DragEndX, DragEndY);
  DragActive = false;
  WorkingInfo->clear();
  if (std::abs(DragEndX - DragStartX) < 1 || std::abs(DragEndY - DragStartY) < 1) return;
  if (picks::TAutoPickForm* form = picks::PickForms.AutoPickForm) {
    form->AutoPickEnableOrDisableOptions(1);
    form->show();
    form->raise();
  }
  DrawAutoPickSearchWindow();
  FinishRectangleDrag();
}

}  // namespace threed
