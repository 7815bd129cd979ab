#include "platform/qt/TextQuery.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>

#include "platform/qt/Win1252.h"

namespace platform {

namespace {

// Room a window manager takes beside the title text: the icon and the three title buttons.
constexpr int kTitleBarButtonRoom = 140;

int TitleBarWidth(const QString& caption) {
  return QFontMetrics(QApplication::font()).horizontalAdvance(caption) + kTitleBarButtonRoom;
}

}  // namespace

bool InputQueryText(const std::string& caption, const std::string& prompt, std::string& value) {
  QInputDialog dialog(QApplication::activeWindow());
  const QString title = FromWin1252(caption);
  dialog.setWindowTitle(title);
  dialog.setLabelText(FromWin1252(prompt));
  dialog.setTextValue(FromWin1252(value));
  // The question is narrow and its layout fixes its width; without a wider edit a window
  // manager cuts the title short.
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMinimumWidth(TitleBarWidth(title));
  if (dialog.exec() != QDialog::Accepted) return false;
  value = ToWin1252(dialog.textValue());
  return true;
}

}  // namespace platform
