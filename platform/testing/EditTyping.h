#pragma once
// A user's typing into a line edit as the edit receives it: one key event per character, and
// the focus leaving it, so that a test sees what a window does at every key and at the end.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <string_view>

namespace platform::testsupport {

// Empties `edit` and types `text` into it one key at a time.
inline void TypeKeyByKey(QLineEdit& edit, std::string_view text) {
  edit.clear();
  for (const char c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar::fromLatin1(c)));
    QApplication::sendEvent(&edit, &key);
  }
}

// The focus leaves `edit` for another control.
inline void LeaveEdit(QLineEdit& edit) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&edit, &out);
}

// Enter pressed in `edit`.
inline void PressEnter(QLineEdit& edit) {
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&edit, &key);
}

}  // namespace platform::testsupport
