#include "platform/qt/TextQuery.h"

#include <QApplication>
#include <QInputDialog>

#include "platform/qt/Win1252.h"

namespace platform {

bool InputQueryText(const std::string& caption, const std::string& prompt, std::string& value) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(FromWin1252(caption));
  dialog.setLabelText(FromWin1252(prompt));
  dialog.setTextValue(FromWin1252(value));
  if (dialog.exec() != QDialog::Accepted) return false;
  value = ToWin1252(dialog.textValue());
  return true;
}

}  // namespace platform
