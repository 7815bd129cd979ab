#include "processing/forms/TraceInterpolationProcessing.h"

namespace processing {

TTraceInterpolationProcessing* TraceInterpolationProcessing = nullptr;

TTraceInterpolationProcessing::TTraceInterpolationProcessing(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("TraceInterpolationProcessing"));
}

}  // namespace processing
