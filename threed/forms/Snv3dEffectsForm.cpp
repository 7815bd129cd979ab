#include "threed/forms/Snv3dEffectsForm.h"

namespace threed {

TSnv3dEffectsForm::TSnv3dEffectsForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Image Effects"));
}

}  // namespace threed
