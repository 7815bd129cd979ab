#pragma once
// Chart of trace-header values. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

namespace io {

class TSingleChartForm : public QWidget {
  Q_OBJECT

 public:
  explicit TSingleChartForm(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TSingleChartForm* SingleChartForm;

}  // namespace io
