#include "shell/forms/CustomCursor.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QVariant>
#include <array>

namespace shell {
namespace {

// The cursors live as properties of the application object, so that they go with it.
QByteArray ScreenCursorProperty(int number) { return "svScreenCursor" + QByteArray::number(number); }

// A solid black arrow with a white rim, its tip (the hot spot) in the top left corner.
QCursor BlackArrowCursor() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  constexpr std::array<QPoint, 7> outline = {QPoint(1, 1),   QPoint(1, 22),  QPoint(6, 17), QPoint(10, 26),
                                             QPoint(13, 25), QPoint(9, 16),  QPoint(16, 16)};
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Qt::black);
  painter.drawPolygon(outline.data(), static_cast<int>(outline.size()));
  painter.end();
  return QCursor(picture, 1, 1);
}

}  // namespace

void LoadCustomCursor() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->setProperty(ScreenCursorProperty(1).constData(), QVariant::fromValue(BlackArrowCursor()));
  }
}

QCursor ScreenCursor(int number) {
  if (const QCoreApplication* application = QCoreApplication::instance()) {
    const QVariant cursor = application->property(ScreenCursorProperty(number).constData());
    if (cursor.canConvert<QCursor>()) return cursor.value<QCursor>();
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace shell
