#pragma once
// The widget of a rotatable 3D chart: it shows a Rot3DChart, turns it with the mouse (a drag
// sideways turns it about z, up and down about x, with the right button about y), prints it on
// the program's printer and copies it to the clipboard.
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "platform/Rot3DChart.h"

namespace platform {

class Rot3DView : public QWidget {
  Q_OBJECT

 public:
  explicit Rot3DView(QWidget* parent = nullptr);

  Rot3DChart& Chart() { return chart_; }
  const Rot3DChart& Chart() const { return chart_; }

  // Shows what the chart holds now (the chart's MakeVisible and a repaint).
  void MakeVisible();
  // Drops the drawing and repaints.
  void Clear();

  // The chart as drawn now, at the widget's size.
  QImage Picture() const;
  // Prints the chart on one page of the current printer at `scale` times its size on the
  // screen, from the top left corner of the printable area. False when no print job could
  // begin or `scale` is not positive.
  bool PrintIt(double scale);
  // Puts the picture on the clipboard.
  void CopyToClipboard() const;

 signals:
  // After a mouse move over the chart (the chart may have turned).
  void MouseMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Rot3DChart chart_;
  QPoint lastMouse_;
};

}  // namespace platform
