#pragma once
// A small x/y chart: a caption, two scales with captions (linear, a scale whose low end is larger
// than its high end runs reversed; the y scale may be logarithmic), an optional grid, and a
// drawing made of pen moves and lines, bars, marks and texts in scale coordinates. The mouse
// position is reported in scale coordinates; the mouse can zoom (drag a rectangle or a zoom
// window) and pan the scales. The picture can be copied to the clipboard in colour or in black
// and white.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

namespace platform {

class LineChart : public QWidget {
  Q_OBJECT

 public:
  enum class MouseAction { None, DragZoom, Pan, ZoomWindow };

  explicit LineChart(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }
  void SetXRange(double low, double high);
  void SetYRange(double low, double high);
  double XLow() const { return xLow_; }
  double XHigh() const { return xHigh_; }
  double YLow() const { return yLow_; }
  double YHigh() const { return yHigh_; }
  void SetScaleCaptions(const QString& x, const QString& y);
  void SetGrid(bool shown);
  // A logarithmic y scale (decades); values at or below 0 are drawn at its low end.
  void SetYLogarithmic(bool on);
  bool YLogarithmic() const { return yLog_; }
  void SetMouseAction(MouseAction action) { mouseAction_ = action; }
  MouseAction CurrentMouseAction() const { return mouseAction_; }

  // The drawing.
  void ClearDrawing();
  void SetDataColor(const QColor& color) { color_ = color; }
  void SetLineWidth(int width) { width_ = width; }
  void MoveTo(double x, double y);
  void DrawTo(double x, double y);
  // A line from the pen through `points`, in one drawing item; the pen ends at the last point.
  void DrawThrough(std::span<const QPointF> points);
  // A filled bar between x1..x2 and y1..y2.
  void Bar(double x1, double x2, double y1, double y2);
  // A mark of `style` at (x, y): 4 a cross, 8 a circle, 25 a filled square, 34 a filled circle,
  // any other style a small square.
  void Mark(double x, double y, int style);
  void Text(double x, double y, const QString& text, int pointSize);

  // Scale coordinates of a pixel of the widget and the pixel of a scale position.
  QPointF ScaleOf(const QPointF& pixel) const;
  QPointF PixelOf(double x, double y) const;
  // The chart as it is drawn now.
  QImage Picture() const;
  void CopyToClipboard(bool colour) const;

 signals:
  void MouseMoveInChart(double x, double y);
  void MouseDownInChart(Qt::MouseButton button, double x, double y);
  void Clicked();
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct Item {
    enum Kind { Line, Polyline, Bar, Mark, Label } kind;
    double x1, y1, x2, y2;
    QColor color;
    int size;  // line width, mark style or point size
    QString text;
    std::vector<QPointF> points = {};  // a polyline's points after (x1, y1)
  };
  // The position of scale value y along the y scale, 0 at its low end and 1 at its high end.
  double YFraction(double y) const;
  QRectF PlotArea() const;
  void Paint(QPainter& painter) const;
  void PaintScales(QPainter& painter, const QRectF& area) const;

  QString caption_, xCaption_, yCaption_;
  double xLow_ = 0, xHigh_ = 1, yLow_ = 0, yHigh_ = 1;
  bool grid_ = false;
  bool yLog_ = false;
  MouseAction mouseAction_ = MouseAction::None;
  std::vector<Item> items_;
  double penX_ = 0, penY_ = 0;
  QColor color_ = Qt::black;
  int width_ = 1;
  // The press of a drag: its pixel and the scales then.
  bool dragging_ = false;
  QPointF pressPixel_, dragPixel_;
  double pressXLow_ = 0, pressXHigh_ = 0, pressYLow_ = 0, pressYHigh_ = 0;
};

}  // namespace platform
