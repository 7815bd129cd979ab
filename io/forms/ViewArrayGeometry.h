#pragma once
// View of the array geometry: the channel offsets of a multichannel antenna array, read from the
// project's CorrectOffset.txt at every showing, drawn as a plan with the GPS antenna at the
// origin and one numbered mark per channel. One instance exists from start-up on; it stays
// hidden until it is shown.
#include <QWidget>

#include "io/forms/IoFormsState.h"

class QLineEdit;
class QPushButton;

namespace platform {
class LineChart;
}  // namespace platform

namespace io {

class TViewArrayGeometry : public QWidget {
  Q_OBJECT

 public:
  explicit TViewArrayGeometry(QWidget* parent = nullptr);
  ~TViewArrayGeometry() override;

  platform::LineChart* ViewGeometry;
  QPushButton* Button1;
  QLineEdit* MouseCoordinates;

  void FormShow();
  // Reads the offset file and draws the plan; `error` is set when the file cannot be read.
  void ViewCorrectOffsetGeometry(bool& error);
  void Button1Click();
  void ViewGeometryMouseMoveInChart(double x, double y);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace io
