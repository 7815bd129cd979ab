#pragma once
// Helpers the source files of the trace-header table window share: its named push buttons and
// the busy cursor of its tools.
#include <QApplication>
#include <QPushButton>

namespace io::tabella {

// A push button with its caption and its control name.
inline QPushButton* NamedButton(const char* caption, QWidget* parent, const char* name) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The busy cursor while a tool works, given back on every way out.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace io::tabella
