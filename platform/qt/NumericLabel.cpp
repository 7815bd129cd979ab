/*
 * Rebuilds the label text from the caption and the value in fixed notation; 2.5 with two decimals
 * gives 2.50.
 */
#include "platform/qt/NumericLabel.h"

namespace platform {

NumericLabel::NumericLabel(const QString& caption, int decimals, QWidget* parent)
    : QLabel(parent), caption_(caption), decimals_(decimals) {
  SetValue(0);
}

void NumericLabel::SetValue(double value) {
  value_ = value;
  setText(caption_ + QString::number(value, 'f', decimals_));
}

}  // namespace platform
