#include "modelling/forms/ModellingForm.h"

#include <QEvent>

#include "modelling/forms/ModellingFormsState.h"

namespace modelling {

TModellingForm::TModellingForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("ModellingForm"));  // the global settings find the open window by it
  setWindowTitle(QStringLiteral("model generation/modelling"));
}

void TModellingForm::FormActivate() {
  if (ModellingWindowActivated) ModellingWindowActivated();
}

void TModellingForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

}  // namespace modelling
