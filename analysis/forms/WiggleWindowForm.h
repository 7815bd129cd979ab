#pragma once
// Single-trace wiggle window. One instance exists from start-up on; it stays hidden until it is
// shown.
#include <QWidget>
#include <cstdint>

#include "analysis/forms/AnalysisFormsState.h"

namespace analysis {

class TWiggleWindowForm : public QWidget {
  Q_OBJECT

 public:
  explicit TWiggleWindowForm(QWidget* parent = nullptr);

  // Redraws the window for the trace under the cursor of display window `window`, over the
  // times timeMin..timeMax with the cursor at `time`. The trace views are not built yet, so
  // there is nothing to redraw.
  void ActualizeImage(float timeMin, float timeMax, float time, int32_t window);
};

}  // namespace analysis
