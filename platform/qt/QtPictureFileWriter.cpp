/*
 * Makes blank pictures and turns rows of colours into an encoded image file held in memory. Encode
 * checks its input, fills a 32-bit image row by row and hands it to Qt's writer, whose output
 * reaches the caller's string only on success.
 */
#include "platform/qt/QtPictureFileWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include "platform/qt/QtPicture.h"

namespace platform {

std::unique_ptr<Picture> QtPictureFileWriter::CreatePicture(int width, int height) const {
  return std::make_unique<QtPicture>(width, height);
}

bool QtPictureFileWriter::Encode(std::string_view format, int32_t width, int32_t height,
                                 std::span<const Color> pixels, std::string& bytes) const {
  // The names are matched exactly, in capitals: "jpg" or "JPEG" is refused.
  const char* qtFormat = format == "JPG"   ? "jpeg"
                         : format == "TIF" ? "tiff"
                         : format == "PNG" ? "png"
                                           : nullptr;
  // Both sides are widened before multiplying: 50000 by 50000 would overflow int32_t.
  if (qtFormat == nullptr || width < 1 || height < 1 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return false;
  }
  QImage image(width, height, QImage::Format_RGB32);
  // An image too large to allocate comes back null.
  if (image.isNull()) return false;
  for (int32_t y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const Color* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int32_t x = 0; x < width; ++x) line[x] = qRgb(RedOf(row[x]), GreenOf(row[x]), BlueOf(row[x]));
  }
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, qtFormat);
  if (!writer.write(image)) return false;
  bytes.assign(encoded.constData(), static_cast<size_t>(encoded.size()));
  return true;
}

const QtPictureFileWriter& ProgramPictureFileWriter() {
  static const QtPictureFileWriter writer;
  return writer;
}

}  // namespace platform
