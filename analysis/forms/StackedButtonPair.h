#pragma once
// Two tool buttons one above the other, in a smaller font, in the width of one: tool bar room
// for a pair of commands that belong together.
#include <QWidget>

class QToolButton;

namespace analysis {

// Moves `top` and `bottom` into a new widget of `parent` that stacks them, and returns it.
QWidget* StackedButtonPair(QWidget* parent, QToolButton* top, QToolButton* bottom);

}  // namespace analysis
