#include "io/forms/TraceHeaderForm.h"

namespace io {

TTraceHeaderForm::TTraceHeaderForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("trace header"));
}

}  // namespace io
