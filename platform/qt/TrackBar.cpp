/*
 * Paints a slider in layers: groove and tick marks from the style, then the selected band, then
 * the handle. The setters store their values and schedule a repaint.
 */
#include "platform/qt/TrackBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace platform {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) { setTickPosition(QSlider::TicksBelow); }

void TrackBar::SetSelection(int start, int end) {
  selStart_ = start;
  selEnd_ = end;
  update();
}

void TrackBar::SetSliderVisible(bool visible) {
  sliderVisible_ = visible;
  update();
}

void TrackBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
  style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  if (selEnd_ > selStart_ && maximum() > minimum()) {
    const int span = groove.width() - handle.width();
    // The handle's centre travels over the groove less one handle width, and the band follows it:
    // with a groove 200 wide at x 0, a handle of 20 and positions 0..100, value 50 gives 10 + 90 =
    // 100. Values outside the range are clamped.
    const auto xOf = [&](int value) {
      return groove.x() + handle.width() / 2 +
             QStyle::sliderPositionFromValue(minimum(), maximum(), std::clamp(value, minimum(), maximum()), span);
    };
    const int x1 = xOf(selStart_);
    const int x2 = xOf(selEnd_);
    painter.fillRect(QRect(x1, groove.center().y() - 2, std::max(x2 - x1, 1), 5), palette().highlight());
  }
  // Drawn last so that the band does not cover the handle.
  if (sliderVisible_) {
    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
  }
}

}  // namespace platform
