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
  auto* options = new QHBoxLayout(this);
  options->addWidget(UseBitmapImage);
  options->addWidget(ShowPick);
  options->addStretch();
}

void TGPSMapForm::ViewPicks() {}

}  // namespace maps
