#pragma once
// A vertical colour bar: a colour array spread over a colour range, drawn against a scale range
// with the numbers of both ends and the middle beside it. The low end is at the bottom.
#include <QWidget>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

class ColorScale : public QWidget {
  Q_OBJECT

 public:
  explicit ColorScale(QWidget* parent = nullptr);

  void SetScaleRange(double low, double high);
  void SetColorRange(double low, double high);
  // The colours from the low to the high end of the colour range.
  void SetColors(std::vector<Color> colors);
  // Pixels left free beside the bar: on the left, and on the right for the numbers.
  void SetMargins(int left, int right);

  double ScaleLow() const { return scaleLow_; }
  double ScaleHigh() const { return scaleHigh_; }
  // The colour the bar shows at `value` (the nearest end outside the colour range); clBlack
  // without colours.
  Color ColorAt(double value) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double scaleLow_ = 0;
  double scaleHigh_ = 1;
  double colorLow_ = 0;
  double colorHigh_ = 1;
  std::vector<Color> colors_;
  int leftMargin_ = 4;
  int rightMargin_ = 40;
};

// `count` colours running through `stops` in equal steps, each between two stops mixed
// linearly (the first and last are the first and last stop).
std::vector<Color> InterpolatedColors(const std::vector<Color>& stops, int count);

}  // namespace platform
