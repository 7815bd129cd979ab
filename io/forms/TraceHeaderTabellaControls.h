#pragma once
// Helpers the source files of the trace-header table window share: the data file it shows, its
// named push buttons and the busy cursor of its tools.
#include <QApplication>
#include <QPushButton>
#include <string>

#include "shell/profile/ProfileState.h"

namespace io::tabella {

// The data file whose table is shown.
inline const std::string& PrimaryDataFile() { return shell::FileHeader.DataFileNames[1]; }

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
