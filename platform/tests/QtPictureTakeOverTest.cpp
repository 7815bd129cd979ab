// A picture that takes over its image holds what a picture copying the image holds, before and
// after drawing on it, whatever the image's format and resolution.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/qt/QtPicture.h"

namespace platform {
namespace {

QImage Gradient(QImage::Format format) {
  QImage image(64, 40, format);
  for (int y = 0; y < image.height(); ++y) {
    // The factors keep each channel within a byte: x * 4 reaches 252 and y * 6 reaches 234. The
    // zero alpha of the first 20 columns has an effect only in formats that store alpha;
    // Format_RGB32 stays opaque.
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgba(x * 4, y * 6, 255 - x, x < 20 ? 0 : 255));
  }
  return image;
}

void Draw(QtPicture& picture) {
  Canvas& canvas = picture.GetCanvas();
  canvas.pen.color = clRed;
  canvas.MoveTo(2, 3);
  canvas.LineTo(60, 35);
  canvas.TextOut(5, 5, "Xg");
}

struct Source {
  std::string name;
  QImage image;
};

std::vector<Source> Sources() {
  QImage highResolution = Gradient(QImage::Format_RGB32);
  // The pixels equal those of the first source; only the resolution differs, which can change the
  // size of text drawn on the image.
  highResolution.setDotsPerMeterX(11811);
  highResolution.setDotsPerMeterY(11811);
  return {{"32-bit RGB", Gradient(QImage::Format_RGB32)},
          {"transparent ARGB", Gradient(QImage::Format_ARGB32)},
          {"32-bit RGB of another resolution", highResolution},
          {"empty", QImage()}};
}

TEST(QtPictureTakeOver, HoldsWhatACopyHoldsBeforeAndAfterDrawing) {
  for (const Source& source : Sources()) {
    SCOPED_TRACE(source.name);
    QtPicture copied(source.image);
    // The temporary shares its pixels with source.image, as QImage copies do until one of them is
    // written to.
    QtPicture taken(QImage(source.image), QtPicture::TakeOver{});
    EXPECT_EQ(taken.Image().format(), copied.Image().format());
    EXPECT_EQ(taken.Image().dotsPerMeterY(), copied.Image().dotsPerMeterY());
    EXPECT_TRUE(taken.Image() == copied.Image());
    Draw(copied);
    Draw(taken);
    EXPECT_TRUE(taken.Image() == copied.Image());
  }
}

TEST(QtPictureTakeOver, DrawingLeavesAnImageStillSharedUntouched) {
  const QImage source = Gradient(QImage::Format_RGB32);
  // A deep copy, because a plain assignment would share the pixels and could change along with the
  // source.
  const QImage kept = source.copy();
  QtPicture taken(source, QtPicture::TakeOver{});
  Draw(taken);
  EXPECT_TRUE(source == kept);
  // Without this, a Draw that left no mark would pass the check above.
  EXPECT_FALSE(taken.Image() == kept);
}

}  // namespace
}  // namespace platform
