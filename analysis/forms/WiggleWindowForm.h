#pragma once
// Single-trace wiggle window. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

#include "analysis/forms/AnalysisFormsState.h"

namespace analysis {

class TWiggleWindowForm : public QWidget {
  Q_OBJECT

 public:
  explicit TWiggleWindowForm(QWidget* parent = nullptr);
};

}  // namespace analysis
