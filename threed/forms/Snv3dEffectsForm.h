#pragma once
// Image effects dialog of the 3D data interpretation window. One instance exists from start-up on;
// it stays hidden until it is shown.
#include <QWidget>

#include "threed/forms/ThreeDFormsState.h"

namespace threed {

class TSnv3dEffectsForm : public QWidget {
  Q_OBJECT

 public:
  explicit TSnv3dEffectsForm(QWidget* parent = nullptr);
};

}  // namespace threed
