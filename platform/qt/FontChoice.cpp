/*
 * Converts the font to Qt's form for a modal dialog; cancelling returns before anything is copied
 * back.
 */
#include "platform/qt/FontChoice.h"

#include <QFontDialog>

#include "platform/qt/QtCanvas.h"

namespace platform {

bool ChooseFontInDialog(QWidget* parent, Font& font) {
  QFontDialog dialog(ToQFont(font), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  CopyQFontInto(dialog.selectedFont(), font);
  return true;
}

}  // namespace platform
