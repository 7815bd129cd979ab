#pragma once
// Trace header dialog. One instance exists from start-up on; it stays hidden until it is shown.
#include <QWidget>

namespace io {

class TTraceHeaderForm : public QWidget {
  Q_OBJECT

 public:
  explicit TTraceHeaderForm(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TTraceHeaderForm* TraceHeaderForm;

}  // namespace io
