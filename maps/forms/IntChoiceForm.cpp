#include "maps/forms/IntChoiceForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>

namespace maps {

TIntChoiceForm::TIntChoiceForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("interactive line choice"));
  InputListBox = new QListWidget(this);
  InputListBox->setFixedWidth(InputListBoxDesignWidth);
  ShowCurrentPicks = new QCheckBox(QStringLiteral("current picks"), this);
  ShowActualPicks = new QCheckBox(QStringLiteral("actual picks"), this);
  UseZCoordinates = new QCheckBox(QStringLiteral("use z-coord."), this);
  ShowShotPositions = new QCheckBox(QStringLiteral("shot positions"), this);
  ShowSecondLinePosition = new QCheckBox(QStringLiteral("2. line position"), this);
  auto* options = new QHBoxLayout(this);
  options->addWidget(InputListBox);
  for (QCheckBox* option : {ShowCurrentPicks, ShowActualPicks, UseZCoordinates, ShowShotPositions, ShowSecondLinePosition}) {
    options->addWidget(option);
  }
  options->addStretch();
}

TIntChoiceForm::~TIntChoiceForm() {
  if (IntChoiceForm == this) IntChoiceForm = nullptr;
}

void TIntChoiceForm::FormShow(QObject*) {}

void TIntChoiceForm::ShowAllLinesClick() {}

void TIntChoiceForm::ActualizeCurrentPicks(int32_t, platform::Color, int32_t) {}

void TIntChoiceForm::ActualizeActPosition(double, double, bool, platform::Color, int32_t) {}

}  // namespace maps
