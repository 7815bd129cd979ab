#pragma once
// Zoom window (magnifying glass). One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>

#include "analysis/forms/AnalysisFormsState.h"

namespace analysis {

class TDataZoomForm : public QWidget {
  Q_OBJECT

 public:
  explicit TDataZoomForm(QWidget* parent = nullptr);
};

}  // namespace analysis
