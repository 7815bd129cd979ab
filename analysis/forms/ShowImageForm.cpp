#include "analysis/forms/ShowImageForm.h"

namespace analysis {

TShowImageForm::TShowImageForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("ShowImageForm"));
}

}  // namespace analysis
