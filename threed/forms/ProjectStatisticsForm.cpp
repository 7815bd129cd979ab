#include "threed/forms/ProjectStatisticsForm.h"

namespace threed {

TProjectStatisticsForm::TProjectStatisticsForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("ProjectStatisticsForm"));
}

}  // namespace threed
