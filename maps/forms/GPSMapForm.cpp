#include "maps/forms/GPSMapForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace maps {

TGPSMapForm::TGPSMapForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("GPSMapForm"));
  UseBitmapImage = new QCheckBox(QStringLiteral("use bitmap"), this);
  ShowPick = new QToolButton(this);
  ShowPick->setText(QStringLiteral("picks"));
  ShowPick->setCheckable(true);
  ShowShotPositions = new QCheckBox(QStringLiteral("shot positions"), this);
  auto* options = new QHBoxLayout(this);
  options->addWidget(UseBitmapImage);
  options->addWidget(ShowPick);
  options->addWidget(ShowShotPositions);
  options->addStretch();
}

void TGPSMapForm::FormShow(QObject*) {}

void TGPSMapForm::ViewPicks() {}

void TGPSMapForm::ActualizeActPosition(double, double, bool, platform::Color, int32_t, int32_t) {}

}  // namespace maps
