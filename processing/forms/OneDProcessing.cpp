#include "processing/forms/OneDProcessing.h"

namespace processing {

TOneDProcessing* OneDProcessing = nullptr;

TOneDProcessing::TOneDProcessing(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("OneDProcessing"));
}

}  // namespace processing
