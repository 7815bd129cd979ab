#pragma once
// Chart of trace-header values. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

#include "io/forms/IoFormsState.h"

namespace io {

class TSingleChartForm : public QWidget {
  Q_OBJECT

 public:
  explicit TSingleChartForm(QWidget* parent = nullptr);
};

}  // namespace io
