#include "threed/forms/Cube3DForm.h"

namespace threed {

TCube3DForm::TCube3DForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Cube3DForm"));
  resize(544, 444);
}

TCube3DForm::~TCube3DForm() {
  if (Cube3DForm == this) Cube3DForm = nullptr;
}

TCube3DForm& CreateCube3DFormWhenMissing(QWidget* owner) {
  if (Cube3DForm == nullptr) Cube3DForm = new TCube3DForm(owner);
  return *Cube3DForm;
}

void CloseCube3DForm() {
  if (Cube3DForm != nullptr) Cube3DForm->close();
}

}  // namespace threed
