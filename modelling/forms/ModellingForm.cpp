#include "modelling/forms/ModellingForm.h"

namespace modelling {

TModellingForm* ModellingForm = nullptr;

TModellingForm::TModellingForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("model generation/modelling"));
}

}  // namespace modelling
