#include "velocity/forms/SnvNmoForm.h"

namespace velocity {

TSnvNmoForm* SnvNmoForm = nullptr;

TSnvNmoForm::TSnvNmoForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Sonvexw-CMP velocity analysis"));
}

}  // namespace velocity
