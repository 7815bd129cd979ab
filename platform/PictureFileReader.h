#pragma once
// Reading picture files (logos, photographs, scans) into pictures that a canvas can copy from.
// The program installs the Qt reader, which knows the image formats of the installed image
// plug-ins; until one is installed the base class reads nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace platform {

class PictureFileReader {
 public:
  virtual ~PictureFileReader() = default;

  // The picture in the file at `path` (file-system bytes), or nullptr when the file is missing
  // or holds no picture of a known format. The picture's canvas is a valid copy source.
  virtual std::unique_ptr<Picture> Read(const std::string& path) const;
  // Lower-case extensions (without the dot) of the formats the reader knows, for file dialogs.
  virtual std::vector<std::string> Extensions() const { return {}; }
};

// The reader in use (the base class until one is installed). The object installed is not owned
// and must outlive its installation; nullptr returns to the base class.
const PictureFileReader& CurrentPictureFileReader();
void SetPictureFileReader(const PictureFileReader* reader);

// The file-dialog filter of the reader's formats: "pictures|*.bmp;*.png;..." followed by
// "all files|*.*".
std::string PictureFileFilter(const PictureFileReader& reader);

}  // namespace platform
