// The dip angles of the CMP velocity analysis window: "correct dip" shows them and lets the
// reflection curves use them; the layer chosen shows its angle, which a typed number changes.
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <cstdio>

#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/NmoEditNumbers.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// "reflection" of ReflectionTypeGroupBox: the only type whose curves take dips.
constexpr int32_t kReflectionType = 0;

QString DipText(float degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(degrees));
  return QString::fromLatin1(text);
}

}  // namespace

void TSnvNmoForm::DipCorrectButtonClick() {
  if (ReflectionTypeGroupBox->ItemIndex() != kReflectionType) DipCorrectButton->setChecked(false);
  if (DipCorrectButton->isChecked()) {
    DipAngles->adjustSize();
    DipAngles->move(Panel1->x(), Panel1->y() + Panel1->height());
    DipAngles->raise();
    DipAngles->show();
  } else {
    DipAngles->hide();
  }
  Reset1Click();
}

void TSnvNmoForm::DipCorrectResetClick() {
  NmoModel.LayerDipAngle.fill(0);
  DipAngleText->setText(QStringLiteral("0"));
  Reset1Click();
}

void TSnvNmoForm::DipAngleLayerChange() {
  DipAngleText->setText(DipText(NmoModel.LayerDipAngle[static_cast<size_t>(DipAngleLayer->value())]));
}

void TSnvNmoForm::DipAngleTextChange() {
  float& dip = NmoModel.LayerDipAngle[static_cast<size_t>(DipAngleLayer->value())];
  if (!ReadRealEdit(DipAngleText, dip)) {
    DipAngleText->setText(DipText(dip));  // the angle in use
    return;
  }
  Reset1Click();
}

}  // namespace velocity
