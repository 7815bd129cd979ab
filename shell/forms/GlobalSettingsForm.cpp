#include "shell/forms/GlobalSettingsForm.h"

namespace shell {

TGlobalSettingsForm* GlobalSettingsForm = nullptr;

TGlobalSettingsForm::TGlobalSettingsForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("GlobalSettingsForm"));
}

}  // namespace shell
