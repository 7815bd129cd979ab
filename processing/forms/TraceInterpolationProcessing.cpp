#include "processing/forms/TraceInterpolationProcessing.h"

#include "processing/ProcessingState.h"

namespace processing {

TTraceInterpolationProcessing* TraceInterpolationProcessing = nullptr;

TTraceInterpolationProcessing::TTraceInterpolationProcessing(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("TraceInterpolationProcessing"));
  // The display processing reads this window's stripe settings only while it exists.
  TraceProcessingDialog.Exists = true;
}

TTraceInterpolationProcessing::~TTraceInterpolationProcessing() { TraceProcessingDialog.Exists = false; }

}  // namespace processing
