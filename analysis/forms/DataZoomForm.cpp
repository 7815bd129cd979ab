#include "analysis/forms/DataZoomForm.h"

namespace analysis {

TDataZoomForm::TDataZoomForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("DataZoom"));
}

}  // namespace analysis
