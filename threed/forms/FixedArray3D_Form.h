#pragma once
// 3D fixed-array window. One instance exists from start-up on; it stays hidden until it is shown.
#include <QMainWindow>

#include "threed/forms/ThreeDFormsState.h"

namespace threed {

class TFixedArray3D_Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFixedArray3D_Form(QWidget* parent = nullptr);
};

}  // namespace threed
