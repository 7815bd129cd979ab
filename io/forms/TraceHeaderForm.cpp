#include "io/forms/TraceHeaderForm.h"

namespace io {

TTraceHeaderForm* TraceHeaderForm = nullptr;

TTraceHeaderForm::TTraceHeaderForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("trace header"));
}

}  // namespace io
