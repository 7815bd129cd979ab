#include "velocity/forms/SnvNmoForm.h"

namespace velocity {

TSnvNmoForm::TSnvNmoForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("SnvNmoForm"));  // the global settings find the open window by it
  setWindowTitle(QStringLiteral("Sonvexw-CMP velocity analysis"));
}

}  // namespace velocity
