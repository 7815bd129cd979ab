#include "analysis/forms/WiggleWindowForm.h"

namespace analysis {

TWiggleWindowForm::TWiggleWindowForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("act trace"));
}

void TWiggleWindowForm::ActualizeImage(float, float, float, int32_t) {}

}  // namespace analysis
