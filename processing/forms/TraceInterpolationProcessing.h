#pragma once
// 2D trace-processing dialog. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

namespace processing {

class TTraceInterpolationProcessing : public QWidget {
  Q_OBJECT

 public:
  explicit TTraceInterpolationProcessing(QWidget* parent = nullptr);
  ~TTraceInterpolationProcessing() override;
};

// The one instance, created at start-up.
extern TTraceInterpolationProcessing* TraceInterpolationProcessing;

}  // namespace processing
