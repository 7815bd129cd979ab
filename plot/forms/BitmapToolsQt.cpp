/*
 * Copies pictures pixel for pixel through a QtCanvas, which applies the copy mode, and grabs the
 * primary screen into an image.
 */
#include "plot/forms/BitmapToolsQt.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "platform/qt/QtCanvas.h"

namespace plot {

using platform::CopyMode;
using platform::Rect;

namespace {

// The rectangle `area` of source onto the same place of dest.
void CopyImageArea(const QImage& source, QImage& dest, const Rect& area, CopyMode mode) {
  if (area.Width() <= 0 || area.Height() <= 0 || dest.isNull()) return;
  // An ARGB32 source loses its alpha here, so the copy works on plain colours.
  QImage sourcePicture = source.convertToFormat(QImage::Format_RGB32);
  const platform::QtCanvas sourceCanvas(sourcePicture);
  platform::QtCanvas destCanvas(dest);
  destCanvas.StretchCopy(area, sourceCanvas, area, mode);
}

}  // namespace

void CopyImageToImage(const QImage& source, QImage& dest, CopyMode rop) {
  CopyImageArea(source, dest, {0, 0, source.width(), source.height()}, rop);
}

void CopyImageToBitmap(const QImage& source, QImage& dest, CopyMode rop, int width, int height) {
  // A width or height of 0 gives a null image, which CopyImageArea leaves alone.
  dest = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  dest.fill(Qt::white);
  CopyImageArea(source, dest, {0, 0, dest.width(), dest.height()}, rop);
}

void CaptureScreenToBitmap(QImage& bitmap) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The geometry is in logical pixels: 1920 x 1080 at a ratio of 1.5 gives a picture of 2880 x
  // 1620.
  const QSize size = screen->geometry().size() * screen->devicePixelRatio();
  QImage picture(size, QImage::Format_RGB888);
  picture.fill(Qt::black);
  QPixmap grab = screen->grabWindow(0);
  if (!grab.isNull()) {
    // With its own ratio the grab would be drawn smaller by that factor; at 1 each grabbed pixel
    // fills one pixel of the picture.
    grab.setDevicePixelRatio(1);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, grab);
  }
  bitmap = picture;
}

}  // namespace plot
