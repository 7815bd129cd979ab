#pragma once
// The program's picture file reader on Qt's image readers: every format of the installed image
// plug-ins (BMP, PNG, JPEG, GIF and whatever else is present), turned as the file's orientation
// tag says.
#include "platform/PictureFileReader.h"

namespace platform {

class QtPictureFileReader : public PictureFileReader {
 public:
  std::unique_ptr<Picture> Read(const std::string& path) const override;
  std::vector<std::string> Extensions() const override;
};

// The one reader the program installs.
const QtPictureFileReader& ProgramPictureFileReader();

}  // namespace platform
