#include "maps/forms/GPSMapForm.h"

namespace maps {

TGPSMapForm* GPSMapForm = nullptr;

TGPSMapForm::TGPSMapForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("GPSMapForm"));
}

}  // namespace maps
