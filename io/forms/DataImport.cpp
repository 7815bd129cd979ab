#include "io/forms/DataImport.h"

namespace io {

TDataImport* DataImport = nullptr;

TDataImport::TDataImport(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Sonvexw dataimport"));
}

}  // namespace io
