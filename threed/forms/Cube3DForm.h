#pragma once
// The 3D cube window: point sets in a rotatable box (the hodogram of three-component traces, the
// shot and receiver positions of a profile, ...). Its drawing comes with the 3D cube view; until
// then it is the window alone. Created on first use by a caller (the caller is its owner), kept
// in Cube3DForm; closing it destroys it, so that the next caller creates a new one. A caller sets
// CubeViewMode (threed/ThreeDState.h) before it shows the window.
#include <QWidget>

#include "threed/forms/ThreeDFormsState.h"

namespace threed {

class TCube3DForm : public QWidget {
  Q_OBJECT

 public:
  explicit TCube3DForm(QWidget* owner);
  ~TCube3DForm() override;
};

// The cube window of `owner`: Cube3DForm, created with `owner` when there is none.
TCube3DForm& CreateCube3DFormWhenMissing(QWidget* owner);

// Closes the cube window when there is one.
void CloseCube3DForm();

}  // namespace threed
