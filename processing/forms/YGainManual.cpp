#include "processing/forms/YGainManual.h"

namespace processing {

TYGainManual* YGainManual = nullptr;

TYGainManual::TYGainManual(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("YGainManual"));
}

}  // namespace processing
