#pragma once
// Image window; its callers set the caption of what they show. One instance exists from start-up
// on; it stays hidden until it is shown.
#include <QWidget>

#include "analysis/forms/AnalysisFormsState.h"

namespace analysis {

class TShowImageForm : public QWidget {
  Q_OBJECT

 public:
  explicit TShowImageForm(QWidget* parent = nullptr);
};

}  // namespace analysis
