#pragma once
// Trace header dialog. One instance exists from start-up on; it stays hidden until it is shown.
#include <QWidget>

#include "io/forms/IoFormsState.h"

namespace io {

class TTraceHeaderForm : public QWidget {
  Q_OBJECT

 public:
  explicit TTraceHeaderForm(QWidget* parent = nullptr);
};

}  // namespace io
