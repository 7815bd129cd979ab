#include "threed/forms/FixedArray3D_Form.h"

namespace threed {

TFixedArray3D_Form::TFixedArray3D_Form(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("FixedArray3D_Form"));
}

}  // namespace threed
