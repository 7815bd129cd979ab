#include "io/forms/ViewArrayGeometry.h"

namespace io {

TViewArrayGeometry* ViewArrayGeometry = nullptr;

TViewArrayGeometry::TViewArrayGeometry(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("ViewArrayGeometry"));
}

}  // namespace io
