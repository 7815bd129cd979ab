#include "modelling/forms/ModellingForm.h"

namespace modelling {

TModellingForm* ModellingForm = nullptr;

TModellingForm::TModellingForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("ModellingForm"));  // the global settings find the open window by it
  setWindowTitle(QStringLiteral("model generation/modelling"));
}

}  // namespace modelling
