#include "analysis/forms/VideoSynchroForm.h"

namespace analysis {

TVideoSynchroForm* VideoSynchroForm = nullptr;

TVideoSynchroForm::TVideoSynchroForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("video synchronization"));
}

}  // namespace analysis
