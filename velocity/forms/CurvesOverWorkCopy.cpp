/*
 * Show restores the picture from the kept drawing while Holds finds the work copy's address,
 * change count, size and the curves unchanged; otherwise it draws the curves anew and keeps the
 * result.
 */
#include "velocity/forms/CurvesOverWorkCopy.h"

namespace velocity {

bool CurvesOverWorkCopy::Holds(const platform::QtPicture& work, const CurveLines& curves) const {
  return work_ == &work && workChanges_ == work.ChangeCount() && drawn_.Width() == work.Width() &&
         drawn_.Height() == work.Height() && curves_ == curves;
}

void CurvesOverWorkCopy::Show(platform::QtPicture& picture, const platform::QtPicture& work, const CurveLines& curves) {
  if (Holds(work, curves)) {
    picture.RestoreFrom(drawn_);
    // Both paths leave the default pen, so later drawing does not depend on which one ran.
    picture.GetCanvas().pen = {};
    return;
  }
  picture.RestoreFrom(work);
  platform::Canvas& canvas = picture.GetCanvas();
  curves.DrawOn(canvas);
  canvas.pen = {};
  if (drawn_.Width() != picture.Width() || drawn_.Height() != picture.Height()) {
    drawn_.SetSize(picture.Width(), picture.Height());
  }
  drawn_.GetCanvas().StretchCopy({0, 0, picture.Width(), picture.Height()}, canvas,
                                 {0, 0, picture.Width(), picture.Height()}, platform::CopyMode::Copy);
  curves_ = curves;
  work_ = &work;
  workChanges_ = work.ChangeCount();
}

}  // namespace velocity
