#pragma once
// Plot options dialog. One instance exists from start-up on; it stays hidden until it is shown.
#include <QWidget>

namespace plot {

class TPlotOptions : public QWidget {
  Q_OBJECT

 public:
  explicit TPlotOptions(QWidget* parent = nullptr);
  ~TPlotOptions() override;
};

// The one instance, created at start-up.
extern TPlotOptions* PlotOptions;

}  // namespace plot
