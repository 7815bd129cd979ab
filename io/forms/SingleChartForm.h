#pragma once
// The single chart window: one curve in a chart. It shows a column of the trace-header table over
// the trace positions (mode 0), where the curve can be edited with the mouse (interpolation
// between two points, block shift) and smoothed, every change going back into the table; the
// coverage per CMP bin (mode 1); or a velocity-depth curve (mode 2). One instance exists from
// start-up on; it stays hidden until it is shown.
#include <QWidget>
#include <span>
#include <vector>

#include "io/forms/IoFormsState.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace platform {
class LineChart;
class RadioGroup;
}  // namespace platform

namespace io {

class TSingleChartForm : public QWidget {
  Q_OBJECT

 public:
  explicit TSingleChartForm(QWidget* parent = nullptr);
  ~TSingleChartForm() override;

  // 0 table column, 1 CMP coverage, 2 velocity/depth.
  int32_t SingleChartMode = 0;
  // The points of a two-point edit.
  double FirstX = 0, FirstY = 0, SecondX = 0, SecondY = 0;

  platform::LineChart* ActualChart;
  QFrame* ButtonPanel;
  QPushButton* Replot;
  QPushButton* SpeedButton7;
  QLineEdit* MouseCoordinates;
  QCheckBox* Grid;
  platform::RadioGroup* ZoomGroupBox;
  QFrame* CoordinatePanel;
  QPushButton* Interpolate;
  platform::RadioGroup* InterpolateGroupBox;
  QCheckBox* BlockShift;
  QLineEdit* BlockShiftValue;
  QPushButton* Smooth;
  QLineEdit* SmoothFactorValue;

  // Draws the values, trace i at x = (i - 1) * TraceIncrement (mode 0).
  void ShowSingleChart(std::span<const double> values, bool resetScale);
  // Draws entries minX..maxX of `values` over x = index * deltaX (CMP coverage). Called by the
  // standard geometry box's "CMP coverage" window of the 2D window (not built yet).
  void ShowSingleChart01(int32_t minX, int32_t maxX, double deltaX, std::span<const float> values,
                         const std::string& caption);
  // Draws entries minX..maxX as (x, value) points, the values growing downwards (velocity over
  // depth).
  void ShowSingleChart02(int32_t minX, int32_t maxX, std::span<const float> xs, std::span<const float> values,
                         const std::string& caption);

  // The mode from the caller's control: the 2D window's "CMPCoverage" button gives 1, its
  // "SavePick" item 2, anything else 0.
  void FormShow(const QObject* sender);
  void FormClose();
  // With `keepScale` (the editing tools) the zoom stays.
  void ReplotClick(bool keepScale);
  void ActualChartClick();
  void SpeedButton7Click();
  void ActualChartMouseDown(Qt::MouseButton button, double x, double y);
  void ActualChartMouseMoveInChart(double x, double y);
  void SmoothClick();
  void ZoomGroupBoxClick();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The edited values of the table column, written back into the table.
  void WriteBackToTable(int32_t first, int32_t last);

  // The last velocity-depth curve, drawn again by Replot.
  std::vector<float> velocities_, depths_;
  std::string velocityCaption_;
};

}  // namespace io
