/*
 * Shrinks two existing tool buttons to one common fixed size and hands them to a new parent
 * widget, whose gapless layout keeps them stacked.
 */
#include "analysis/forms/StackedButtonPair.h"

#include <QFontMetrics>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace analysis {

QWidget* StackedButtonPair(QWidget* parent, QToolButton* top, QToolButton* bottom) {
  auto* pair = new QWidget(parent);
  auto* column = new QVBoxLayout(pair);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  QFont small = top->font();
  small.setPointSizeF(small.pointSizeF() * 0.75);
  const QFontMetrics metrics(small);
  // The wider caption decides for both: captions of 30 and 42 pixels make each button 50 wide.
  const int width = std::max(metrics.horizontalAdvance(top->text()), metrics.horizontalAdvance(bottom->text())) + 8;
  for (QToolButton* button : {top, bottom}) {
    button->setParent(pair);
    button->setFont(small);
    button->setFixedSize(width, metrics.height() + 2);
    column->addWidget(button);
  }
  return pair;
}

}  // namespace analysis
