#pragma once
// Single-trace wiggle window. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

namespace analysis {

class TWiggleWindowForm : public QWidget {
  Q_OBJECT

 public:
  explicit TWiggleWindowForm(QWidget* parent = nullptr);
};

// The one instance, created at start-up.
extern TWiggleWindowForm* WiggleWindowForm;

}  // namespace analysis
