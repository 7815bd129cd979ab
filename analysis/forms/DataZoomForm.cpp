#include "analysis/forms/DataZoomForm.h"

namespace analysis {

TDataZoomForm* DataZoomForm = nullptr;

TDataZoomForm::TDataZoomForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("DataZoom"));
}

}  // namespace analysis
