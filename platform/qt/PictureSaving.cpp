/*
 * Encodes the picture completely in memory and only then hands the bytes to the file writer, so an
 * unknown format or a failed encoding ends before the target file is touched.
 */
#include "platform/qt/PictureSaving.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <cctype>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"

namespace platform {
namespace {

constexpr int kJpegQuality = 90;

// "Plot.v2.PNG" gives "png"; a name without a dot, or ending in one, gives an empty string, which
// the caller rejects.
std::string LowerExtensionOf(const std::string& path) {
  const std::string name = FileNameOfPath(path);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return {};
  std::string extension = name.substr(dot + 1);
  // std::tolower is undefined for negative values, which bytes above 127 have where char is
  // signed.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

std::string SavePictureFile(const QImage& picture, const std::string& file) {
  const std::string extension = LowerExtensionOf(file);
  // Both spellings become "jpg", so the quality test below needs only one.
  const QByteArray format = QByteArray::fromStdString(extension == "jpeg" ? "jpg" : extension);
  if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
    return "no picture format for the extension of " + file;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (format == "jpg") writer.setQuality(kJpegQuality);
  if (!writer.write(picture) || WriteFileAtomically(file, bytes.toStdString()) != IoOk) {
    return "the picture could not be written to " + file;
  }
  return {};
}

}  // namespace platform
