#include "maps/forms/IntChoiceForm.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace maps {

TIntChoiceForm::TIntChoiceForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("interactive line choice"));
  ShowCurrentPicks = new QCheckBox(QStringLiteral("current picks"), this);
  ShowActualPicks = new QCheckBox(QStringLiteral("actual picks"), this);
  UseZCoordinates = new QCheckBox(QStringLiteral("use z-coord."), this);
  ShowShotPositions = new QCheckBox(QStringLiteral("shot positions"), this);
  ShowSecondLinePosition = new QCheckBox(QStringLiteral("2. line position"), this);
  auto* options = new QHBoxLayout(this);
  for (QCheckBox* option : {ShowCurrentPicks, ShowActualPicks, UseZCoordinates, ShowShotPositions, ShowSecondLinePosition}) {
    options->addWidget(option);
  }
  options->addStretch();
}

void TIntChoiceForm::ActualizeCurrentPicks(int32_t, platform::Color, int32_t) {}

void TIntChoiceForm::ActualizeActPosition(double, double, bool, platform::Color, int32_t) {}

}  // namespace maps
