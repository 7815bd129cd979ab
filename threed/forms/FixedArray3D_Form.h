#pragma once
// 3D fixed-array window. One instance exists from start-up on; it stays hidden until it is shown.
#include <QMainWindow>

namespace threed {

class TFixedArray3D_Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFixedArray3D_Form(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TFixedArray3D_Form* FixedArray3D_Form;

}  // namespace threed
