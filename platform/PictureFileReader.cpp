/*
 * Picks the picture reader in use through one replaceable pointer, and builds a file-dialog filter
 * from a reader's extensions.
 */
#include "platform/PictureFileReader.h"

namespace platform {

namespace {
const PictureFileReader basePictureFileReader;
const PictureFileReader* installedPictureFileReader = nullptr;
}  // namespace

std::unique_ptr<Picture> PictureFileReader::Read(const std::string&) const { return nullptr; }

const PictureFileReader& CurrentPictureFileReader() {
  return installedPictureFileReader != nullptr ? *installedPictureFileReader : basePictureFileReader;
}

void SetPictureFileReader(const PictureFileReader* reader) { installedPictureFileReader = reader; }

std::string PictureFileFilter(const PictureFileReader& reader) {
  std::string patterns;
  for (const std::string& extension : reader.Extensions()) {
    if (!patterns.empty()) patterns += ';';
    patterns += "*." + extension;
  }
  // A reader without extensions, such as the base one, gets only the all-files entry; bmp and png
  // give "pictures|*.bmp;*.png|all files|*.*".
  return patterns.empty() ? "all files|*.*" : "pictures|" + patterns + "|all files|*.*";
}

}  // namespace platform
