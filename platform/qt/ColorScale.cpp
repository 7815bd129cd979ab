/*
 * Paints the bar one pixel row at a time, turning each row into a scale value and asking ColorAt
 * for its colour. The scale and colour ranges are independent, so the bar may show part of the
 * colours or run past them. The setters store their values and call update(), which queues a
 * repaint instead of painting at once.
 */
#include "platform/qt/ColorScale.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

ColorScale::ColorScale(QWidget* parent) : QWidget(parent) {}

void ColorScale::SetScaleRange(double low, double high) {
  scaleLow_ = low;
  scaleHigh_ = high;
  update();
}

void ColorScale::SetColorRange(double low, double high) {
  colorLow_ = low;
  colorHigh_ = high;
  update();
}

void ColorScale::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  update();
}

void ColorScale::SetMargins(int left, int right) {
  leftMargin_ = left;
  rightMargin_ = right;
  update();
}

Color ColorScale::ColorAt(double value) const {
  // Also keeps size() - 1 below from wrapping around.
  if (colors_.empty()) return clBlack;
  const double span = colorHigh_ - colorLow_;
  const double f = span != 0 ? (value - colorLow_) / span : 0;
  const auto last = static_cast<double>(colors_.size() - 1);
  // With 5 colours over 0 to 1, value 0.3 gives 1.2 and so index 1, while value 2 gives 8, clamped
  // to 4.
  const auto index = static_cast<size_t>(std::clamp(std::lround(f * last), 0L, static_cast<long>(last)));
  return colors_[index];
}

void ColorScale::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const double middle = (scaleLow_ + scaleHigh_) / 2;
  const QString low = QString::number(scaleLow_, 'g', 4);
  const QString centre = QString::number(middle, 'g', 4);
  const QString high = QString::number(scaleHigh_, 'g', 4);
  // The numbers take the right margin, or more when they are wider.
  int numbers = 0;
  for (const QString& text : {low, centre, high}) numbers = std::max(numbers, fontMetrics().horizontalAdvance(text));
  const int top = fontMetrics().height() / 2;
  const int bottom = height() - fontMetrics().height() / 2;
  // Leaves the bar at least one pixel wide in a narrow widget. With width 100, margin 40 and
  // numbers 50 wide, the bar ends at 45.
  const int right = std::max(leftMargin_ + 1, width() - std::max(rightMargin_, numbers + 5));
  if (bottom <= top) return;
  for (int y = top; y < bottom; ++y) {
    // With top 8 and bottom 108, row 107 gives 0 and row 8 gives 99/99 = 1. The max avoids
    // dividing by zero for a single row.
    const double f = static_cast<double>(bottom - 1 - y) / std::max(1, bottom - 1 - top);
    const Color c = ColorAt(scaleLow_ + f * (scaleHigh_ - scaleLow_));
    painter.setPen(QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    painter.drawLine(leftMargin_, y, right - 1, y);
  }
  painter.setPen(Qt::black);
  painter.drawRect(leftMargin_, top, right - 1 - leftMargin_, bottom - 1 - top);
  const int ascent = fontMetrics().ascent() / 2;
  painter.drawText(right + 3, bottom + ascent - 1, low);
  painter.drawText(right + 3, (top + bottom) / 2 + ascent, centre);
  painter.drawText(right + 3, top + ascent, high);
}

std::vector<Color> InterpolatedColors(const std::vector<Color>& stops, int count) {
  std::vector<Color> colors;
  if (stops.empty() || count <= 0) return colors;
  colors.reserve(static_cast<size_t>(count));
  const double last = static_cast<double>(stops.size() - 1);
  for (int i = 0; i < count; ++i) {
    // With 3 stops and count 5, i = 1 gives 0.5, halfway between the first two stops. A single
    // colour is the first stop.
    const double at = count > 1 ? i * last / (count - 1) : 0;
    const auto a = static_cast<size_t>(std::floor(at));
    // At the last stop a + 1 would be past the end.
    const size_t b = std::min(a + 1, stops.size() - 1);
    const double f = at - static_cast<double>(a);
    const auto mix = [f](int p, int q) { return static_cast<int>(std::lround(p + f * (q - p))); };
    colors.push_back(RgbColor(mix(RedOf(stops[a]), RedOf(stops[b])), mix(GreenOf(stops[a]), GreenOf(stops[b])),
                              mix(BlueOf(stops[a]), BlueOf(stops[b]))));
  }
  return colors;
}

}  // namespace platform
