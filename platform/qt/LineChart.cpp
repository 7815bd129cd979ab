/*
 * Keeps a drawing as a list of items in scale coordinates and maps it to pixels anew at each
 * paint, so changing a range rescales what is already drawn. PixelOf and ScaleOf convert between
 * the two systems over PlotArea. Pen position, colour and width are state that later drawing calls
 * read. Mouse drags change the same ranges, and Paint serves both the widget and the copied
 * picture.
 */
#include "platform/qt/LineChart.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {

constexpr double LeftMargin = 64, RightMargin = 16, TopMargin = 28, BottomMargin = 44;

// About five round steps over the range low..high (in either order).
double TickStep(double low, double high) {
  const double span = std::fabs(high - low);
  // The negated test also catches NaN; the tick loop takes 0 as no ticks.
  if (!(span > 0) || !std::isfinite(span)) return 0;
  const double raw = span / 5;
  // The first of 1, 2, 5 or 10 times this power of ten that reaches the raw step is used. For 0 to
  // 12 the raw step is 2.4 and the magnitude 1, giving 5.
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (raw <= factor * magnitude) return factor * magnitude;
  }
  return 10 * magnitude;
}

}  // namespace

LineChart::LineChart(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt sends move events only while a button is held.
  setMouseTracking(true);
  setMinimumSize(240, 160);
  // Qt then skips erasing the background, which relies on Paint filling the whole widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LineChart::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void LineChart::SetXRange(double low, double high) {
  xLow_ = low;
  xHigh_ = high;
  update();
}

void LineChart::SetYRange(double low, double high) {
  yLow_ = low;
  yHigh_ = high;
  update();
}

void LineChart::SetScaleCaptions(const QString& x, const QString& y) {
  xCaption_ = x;
  yCaption_ = y;
  update();
}

void LineChart::SetGrid(bool shown) {
  grid_ = shown;
  update();
}

void LineChart::SetYLogarithmic(bool on) {
  yLog_ = on;
  update();
}

void LineChart::ClearDrawing() {
  items_.clear();
  penX_ = penY_ = 0;
  update();
}

void LineChart::MoveTo(double x, double y) {
  penX_ = x;
  penY_ = y;
}

void LineChart::DrawTo(double x, double y) {
  items_.push_back({Item::Line, penX_, penY_, x, y, color_, width_, {}});
  MoveTo(x, y);
  update();
}

void LineChart::DrawThrough(std::span<const QPointF> points) {
  if (points.empty()) return;
  items_.push_back({Item::Polyline, penX_, penY_, penX_, penY_, color_, width_, {}, {points.begin(), points.end()}});
  MoveTo(points.back().x(), points.back().y());
  update();
}

void LineChart::Bar(double x1, double x2, double y1, double y2) {
  items_.push_back({Item::Bar, x1, y1, x2, y2, color_, 0, {}});
  update();
}

void LineChart::Mark(double x, double y, int style) {
  items_.push_back({Item::Mark, x, y, x, y, color_, style, {}});
  update();
}

void LineChart::Text(double x, double y, const QString& text, int pointSize) {
  items_.push_back({Item::Label, x, y, x, y, color_, pointSize, text});
  update();
}

// At least 1 pixel each way, so the divisions by width and height in ScaleOf and the pan stay
// defined in a tiny widget.
QRectF LineChart::PlotArea() const {
  return QRectF(LeftMargin, TopMargin, std::max(width() - LeftMargin - RightMargin, 1.0),
                std::max(height() - TopMargin - BottomMargin, 1.0));
}

namespace {

// The decade exponent of a logarithmic scale value; values at or below 0 count as the low end.
double LogOf(double v, double low) { return std::log10(v > 0 ? v : (low > 0 ? low : 1)); }

}  // namespace

// Works on decade exponents when logarithmic: on 1 to 1000, y = 10 gives (1 - 0) / (3 - 0), a
// third of the way up. A scale without extent puts every value in the middle. Results are not
// clamped to 0..1.
double LineChart::YFraction(double y) const {
  if (yLog_) {
    // A low end at or below 0 counts as 1, and a high end at or below 0 falls back to the low end.
    const double low = LogOf(yLow_, 1), high = LogOf(yHigh_, yLow_);
    return high == low ? 0.5 : (LogOf(y, yLow_) - low) / (high - low);
  }
  const double dy = yHigh_ - yLow_;
  return dy == 0 ? 0.5 : (y - yLow_) / dy;
}

// The inverse of PixelOf where the scales have an extent; pixels outside the plot area
// extrapolate. Pixel y grows downwards, so the fraction is measured from the bottom.
QPointF LineChart::ScaleOf(const QPointF& pixel) const {
  const QRectF area = PlotArea();
  const double fraction = (area.bottom() - pixel.y()) / area.height();
  double y = yLow_ + fraction * (yHigh_ - yLow_);
  if (yLog_) {
    const double low = LogOf(yLow_, 1), high = LogOf(yHigh_, yLow_);
    y = std::pow(10.0, low + fraction * (high - low));
  }
  return {xLow_ + (pixel.x() - area.left()) / area.width() * (xHigh_ - xLow_), y};
}

// A reversed scale needs no case of its own: with 10 to 0, dx is -10 and x = 10 gives 0, the left
// edge.
QPointF LineChart::PixelOf(double x, double y) const {
  const QRectF area = PlotArea();
  const double dx = xHigh_ - xLow_;
  return {area.left() + (dx == 0 ? 0.5 : (x - xLow_) / dx) * area.width(), area.bottom() - YFraction(y) * area.height()};
}

void LineChart::PaintScales(QPainter& painter, const QRectF& area) const {
  const QPen gridPen(QColor(160, 160, 160), 1, Qt::DotLine);
  const QPen axisPen(Qt::black, 1);
  const QFontMetricsF metrics(painter.font());
  const auto ticks = [](double low, double high, auto&& draw) {
    const double step = TickStep(low, high);
    if (step == 0) return;
    const double lo = std::min(low, high), hi = std::max(low, high);
    // Starts at the first multiple of the step inside the range: -3 to 7 has step 2 and ticks at
    // -2, 0, 2, 4 and 6. The tolerance keeps a last tick that rounding pushed just past the end,
    // and a nearly zero value is labelled 0.
    for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9; v += step) draw(std::fabs(v) < step * 1e-9 ? 0 : v);
  };
  ticks(xLow_, xHigh_, [&](double v) {
    const double px = PixelOf(v, yLow_).x();
    if (grid_) painter.setPen(gridPen), painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
    painter.setPen(axisPen);
    painter.drawLine(QPointF(px, area.bottom()), QPointF(px, area.bottom() + 4));
    const QString label = QString::number(v, 'g', 6);
    painter.drawText(QPointF(px - metrics.horizontalAdvance(label) / 2, area.bottom() + 4 + metrics.ascent()), label);
  });
  const auto yTick = [&](double v) {
    const double py = PixelOf(xLow_, v).y();
    if (grid_) painter.setPen(gridPen), painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
    painter.setPen(axisPen);
    painter.drawLine(QPointF(area.left() - 4, py), QPointF(area.left(), py));
    const QString label = QString::number(v, 'g', 6);
    painter.drawText(QPointF(area.left() - 6 - metrics.horizontalAdvance(label), py + metrics.ascent() / 2 - 1), label);
  };
  if (yLog_) {
    // Ticks stand at whole powers of ten, so 50 to 500 gets only 100. Ordering the ends first lets
    // the loop count upwards for a reversed scale too.
    const double low = LogOf(std::min(yLow_, yHigh_), 1), high = LogOf(std::max(yLow_, yHigh_), 1);
    for (double e = std::ceil(low - 1e-9); e <= high + 1e-9; ++e) yTick(std::pow(10.0, e));
  } else {
    ticks(yLow_, yHigh_, yTick);
  }
  painter.setPen(axisPen);
  painter.drawRect(area);
  painter.drawText(QRectF(0, 0, width(), TopMargin), Qt::AlignCenter, caption_);
  painter.drawText(QRectF(area.left(), height() - metrics.height() - 2, area.width(), metrics.height()),
                   Qt::AlignCenter, xCaption_);
  painter.save();
  painter.translate(metrics.height() / 2 + 2, area.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-area.height() / 2, -metrics.height() / 2, area.height(), metrics.height()), Qt::AlignCenter,
                   yCaption_);
  painter.restore();
}

void LineChart::Paint(QPainter& painter) const {
  painter.fillRect(rect(), Qt::white);
  const QRectF area = PlotArea();
  PaintScales(painter, area);
  painter.save();
  // Six pixels beyond the plot keep a mark on its edge whole, as it reaches 4 pixels plus half its
  // pen, while longer shapes are cut.
  painter.setClipRect(area.adjusted(-6, -6, 6, 6));
  for (const Item& item : items_) {
    const QPointF p = PixelOf(item.x1, item.y1);
    switch (item.kind) {
      case Item::Line:
        painter.setPen(QPen(item.color, item.size));
        painter.drawLine(p, PixelOf(item.x2, item.y2));
        break;
      case Item::Polyline: {
        std::vector<QPointF> pixels;
        pixels.reserve(item.points.size() + 1);
        pixels.push_back(p);
        for (const QPointF& point : item.points) pixels.push_back(PixelOf(point.x(), point.y()));
        painter.setPen(QPen(item.color, item.size));
        painter.drawPolyline(pixels.data(), static_cast<int>(pixels.size()));
        break;
      }
      case Item::Bar:
        painter.fillRect(QRectF(p, PixelOf(item.x2, item.y2)).normalized(), item.color);
        break;
      case Item::Mark: {
        painter.setPen(QPen(item.color, 2));
        const QRectF box(p.x() - 4, p.y() - 4, 8, 8);
        if (item.size == 4) {
          painter.drawLine(box.topLeft(), box.bottomRight());
          painter.drawLine(box.topRight(), box.bottomLeft());
        } else if (item.size == 8) {
          painter.drawEllipse(box);
        } else if (item.size == 25) {
          painter.fillRect(box, item.color);
        } else if (item.size == 34) {
          painter.setBrush(item.color);
          painter.drawEllipse(box);
          // Reset, or the hollow circles and squares of later items would be filled.
          painter.setBrush(Qt::NoBrush);
        } else {
          painter.drawRect(box);
        }
        break;
      }
      case Item::Label: {
        QFont font = painter.font();
        font.setPointSize(std::max(item.size, 1));
        painter.save();
        painter.setFont(font);
        painter.setPen(item.color);
        const QFontMetricsF metrics(font);
        painter.drawText(QPointF(p.x() - metrics.horizontalAdvance(item.text) / 2, p.y() + metrics.ascent() / 2),
                         item.text);
        painter.restore();
        break;
      }
    }
  }
  painter.restore();
  // Drawn after the clip is lifted, so the drag rectangle may reach over the margins.
  if (dragging_ && mouseAction_ != MouseAction::Pan) {
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.drawRect(QRectF(pressPixel_, dragPixel_).normalized());
  }
}

void LineChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

QImage LineChart::Picture() const {
  QImage image(size(), QImage::Format_RGB32);
  QPainter painter(&image);
  Paint(painter);
  return image;
}

void LineChart::CopyToClipboard(bool colour) const {
  const QImage image = Picture();
  QApplication::clipboard()->setImage(colour ? image : image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly));
}

void LineChart::mousePressEvent(QMouseEvent* event) {
  const QPointF scale = ScaleOf(event->position());
  // Emitted before the action is read, so a directly connected handler that calls SetMouseAction
  // decides whether this press starts a drag.
  emit MouseDownInChart(event->button(), scale.x(), scale.y());
  if (mouseAction_ != MouseAction::None && event->button() == Qt::LeftButton) {
    dragging_ = true;
    pressPixel_ = dragPixel_ = event->position();
    // Panning starts from these saved scales at each move, so rounding does not add up over a long
    // drag.
    pressXLow_ = xLow_, pressXHigh_ = xHigh_, pressYLow_ = yLow_, pressYHigh_ = yHigh_;
  }
}

void LineChart::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    dragPixel_ = event->position();
    if (mouseAction_ == MouseAction::Pan) {
      const QRectF area = PlotArea();
      // With 0 to 10 over 500 pixels, a drag of 50 to the right gives dx = 1 and scales of -1 to
      // 9. The y shift has the opposite sign because pixel y grows downwards.
      const double dx = (dragPixel_.x() - pressPixel_.x()) / area.width() * (pressXHigh_ - pressXLow_);
      const double dy = (dragPixel_.y() - pressPixel_.y()) / area.height() * (pressYHigh_ - pressYLow_);
      xLow_ = pressXLow_ - dx, xHigh_ = pressXHigh_ - dx;
      yLow_ = pressYLow_ + dy, yHigh_ = pressYHigh_ + dy;
    }
    update();
  }
  const QPointF scale = ScaleOf(event->position());
  emit MouseMoveInChart(scale.x(), scale.y());
}

void LineChart::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_) {
    if (event->button() == Qt::LeftButton) emit Clicked();
    return;
  }
  dragging_ = false;
  const QPointF moved = event->position() - pressPixel_;
  // A drag must exceed 3 pixels in both directions to zoom; anything smaller counts as a click.
  if (mouseAction_ != MouseAction::Pan && std::fabs(moved.x()) > 3 && std::fabs(moved.y()) > 3) {
    // The rectangle becomes the new scales, keeping the direction of each axis.
    const QPointF a = ScaleOf(pressPixel_), b = ScaleOf(event->position());
    // Corners and directions are taken before the scales change, as ScaleOf reads them. On a
    // reversed 10 to 0, corners at 3 and 8 give a low end of 8 and a high end of 3.
    const bool xUp = xHigh_ >= xLow_, yUp = yHigh_ >= yLow_;
    xLow_ = xUp ? std::min(a.x(), b.x()) : std::max(a.x(), b.x());
    xHigh_ = xUp ? std::max(a.x(), b.x()) : std::min(a.x(), b.x());
    yLow_ = yUp ? std::min(a.y(), b.y()) : std::max(a.y(), b.y());
    yHigh_ = yUp ? std::max(a.y(), b.y()) : std::min(a.y(), b.y());
  } else if (mouseAction_ != MouseAction::Pan) {
    emit Clicked();
  }
  update();
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so it starts no
// drag and emits no MouseDownInChart.
void LineChart::mouseDoubleClickEvent(QMouseEvent*) { emit DoubleClicked(); }

}  // namespace platform
