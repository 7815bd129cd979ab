#include "shell/forms/ButtonGlyphs.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "shell/WindowUtilities.h"

namespace shell {
namespace {

// The picture of a button at its own size: the largest pixmap the icon holds, or the icon drawn
// at the button's icon size.
QPixmap GlyphButtonPicture(const QAbstractButton& button) {
  const QIcon icon = button.icon();
  QSize size = button.iconSize();
  for (const QSize& available : icon.availableSizes()) {
    if (available.width() * available.height() > size.width() * size.height()) size = available;
  }
  return icon.pixmap(size);
}

void RescaleButtonGlyph(QAbstractButton& button, int glyphSize) {
  const int glyphs = std::max(1, button.property("NumGlyphs").toInt());
  if (button.icon().isNull()) return;
  const QPixmap picture = GlyphButtonPicture(button);

  QPixmap strip(glyphSize * glyphs, glyphSize);
  strip.fill(Qt::white);
  {
    QPainter painter(&strip);
    painter.drawPixmap(strip.rect(), picture);
  }
  button.setIcon(QIcon(strip));
  button.setIconSize(strip.size());
}

}  // namespace

int ScreenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

void ScaleButtonGlyphsForDpi(QWidget& form) { ScaleButtonGlyphsForDpi(form, ScreenPixelsPerInch()); }

void ScaleButtonGlyphsForDpi(QWidget& form, int pixelsPerInch) {
  if (!ButtonGlyphsNeedScaling(pixelsPerInch)) return;
  const int glyphSize = ScaledGlyphSize(pixelsPerInch);
  for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
    if (qobject_cast<QPushButton*>(button) != nullptr || qobject_cast<QToolButton*>(button) != nullptr) {
      RescaleButtonGlyph(*button, glyphSize);
    }
  }
}

}  // namespace shell
