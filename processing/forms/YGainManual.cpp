#include "processing/forms/YGainManual.h"

namespace processing {

TYGainManual::TYGainManual(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("YGainManual"));
}

}  // namespace processing
