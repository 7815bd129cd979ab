/*
 * Stacks two arrow buttons without a gap and turns their separate clicks into one signal that
 * carries the direction.
 */
#include "platform/qt/UpDownButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

UpDownButtons::UpDownButtons(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* arrow : {up_, down_}) {
    arrow->setFixedSize(16, 11);
    // Holding an arrow down keeps emitting Clicked, so a value can be stepped without repeated
    // presses.
    arrow->setAutoRepeat(true);
    column->addWidget(arrow);
  }
  connect(up_, &QToolButton::clicked, this, [this] { emit Clicked(UpDownButton::Up); });
  connect(down_, &QToolButton::clicked, this, [this] { emit Clicked(UpDownButton::Down); });
}

}  // namespace platform
