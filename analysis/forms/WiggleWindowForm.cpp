#include "analysis/forms/WiggleWindowForm.h"

namespace analysis {

TWiggleWindowForm::TWiggleWindowForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("act trace"));
}

}  // namespace analysis
