#include "shell/forms/ProcessingStatus.h"

namespace shell {

TProcessingStatus* ProcessingStatus = nullptr;

TProcessingStatus::TProcessingStatus(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("ProcessingStatus"));
}

}  // namespace shell
