/*
 * Decodes a picture file into a QtPicture, and lists the names of the readable formats in lower
 * case, sorted and without repeats.
 */
#include "platform/qt/QtPictureFileReader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>

#include "platform/qt/QtPicture.h"

namespace platform {

std::unique_ptr<Picture> QtPictureFileReader::Read(const std::string& path) const {
  QImageReader reader(QFile::decodeName(QByteArray::fromStdString(path)));
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  // A file that is missing or cannot be decoded gives nullptr.
  if (image.isNull()) return nullptr;
  return std::make_unique<QtPicture>(image);
}

std::vector<std::string> QtPictureFileReader::Extensions() const {
  std::vector<std::string> extensions;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    extensions.push_back(format.toLower().toStdString());
  }
  // Lower-casing can make two names equal, and unique drops only neighbours, so the sort comes
  // first.
  std::sort(extensions.begin(), extensions.end());
  extensions.erase(std::unique(extensions.begin(), extensions.end()), extensions.end());
  return extensions;
}

const QtPictureFileReader& ProgramPictureFileReader() {
  static const QtPictureFileReader reader;
  return reader;
}

}  // namespace platform
