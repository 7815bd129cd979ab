#include "processing/forms/SequenceProcessing.h"

namespace processing {

TSequenceProcessing::TSequenceProcessing(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("SequenceProcessing"));
}

}  // namespace processing
