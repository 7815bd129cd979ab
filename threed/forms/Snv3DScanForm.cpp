#include "threed/forms/Snv3DScanForm.h"

namespace threed {

TSnv3DScanForm::TSnv3DScanForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Sonvex 3D-GPR_Scan"));
}

}  // namespace threed
