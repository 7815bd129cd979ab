#pragma once
// A slide of a recorded movie against the window picture it was taken from: the picture put on
// whole macroblocks as the recorder puts it (white beyond it) and compared with the frame a
// standard decoder made of it.
#include <QImage>
#include <QPainter>

#include <cstring>

#include "analysis/tests/MpegDecoding.h"

namespace analysis::testsupport {

// Peak signal-to-noise ratio in dB of the luma of `frame` against `picture`.
inline double SlideLumaPsnr(const QImage& picture, const Planes& frame) {
  QImage enlarged((picture.width() + 15) / 16 * 16, (picture.height() + 15) / 16 * 16, QImage::Format_RGB32);
  enlarged.fill(Qt::white);
  QPainter(&enlarged).drawImage(0, 0, picture.convertToFormat(QImage::Format_RGB32));
  RgbPicture pixels(enlarged.width(), enlarged.height());
  for (int y = 0; y < enlarged.height(); ++y) {
    std::memcpy(pixels.At(0, y), enlarged.constScanLine(y), static_cast<size_t>(enlarged.width()) * 4);
  }
  return Compare(ExpectedPlanes(pixels), frame).y;
}

}  // namespace analysis::testsupport
