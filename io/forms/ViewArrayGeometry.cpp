#include "io/forms/ViewArrayGeometry.h"

namespace io {

TViewArrayGeometry::TViewArrayGeometry(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("ViewArrayGeometry"));
}

}  // namespace io
