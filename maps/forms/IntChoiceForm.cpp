#include "maps/forms/IntChoiceForm.h"

namespace maps {

TIntChoiceForm* IntChoiceForm = nullptr;

TIntChoiceForm::TIntChoiceForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("interactive line choice"));
}

}  // namespace maps
