#include "maps/forms/IntChoiceForm.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace maps {

TIntChoiceForm::TIntChoiceForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("interactive line choice"));
  ShowCurrentPicks = new QCheckBox(QStringLiteral("current picks"), this);
  ShowActualPicks = new QCheckBox(QStringLiteral("actual picks"), this);
  auto* options = new QHBoxLayout(this);
  options->addWidget(ShowCurrentPicks);
  options->addWidget(ShowActualPicks);
  options->addStretch();
}

void TIntChoiceForm::ActualizeCurrentPicks(int32_t, platform::Color, int32_t) {}

}  // namespace maps
