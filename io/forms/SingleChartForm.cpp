#include "io/forms/SingleChartForm.h"

namespace io {

TSingleChartForm::TSingleChartForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("SingleChartForm"));
}

}  // namespace io
