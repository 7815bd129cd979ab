#include "threed/forms/ProjectStatisticsForm.h"

namespace threed {

TProjectStatisticsForm* ProjectStatisticsForm = nullptr;

TProjectStatisticsForm::TProjectStatisticsForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("ProjectStatisticsForm"));
}

}  // namespace threed
