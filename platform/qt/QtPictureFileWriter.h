#pragma once
// The program's picture file writer on Qt: off-screen pictures are QtPictures, and JPEG and TIFF
// files are encoded by Qt's image writers (the TIFF writer comes with the extra image plug-ins).
#include "platform/PictureFileWriter.h"

namespace platform {

class QtPictureFileWriter : public PictureFileWriter {
 public:
  std::unique_ptr<Picture> CreatePicture(int width, int height) const override;
  bool Encode(std::string_view format, int32_t width, int32_t height, std::span<const Color> pixels,
              std::string& bytes) const override;
};

// The one writer the program installs.
const QtPictureFileWriter& ProgramPictureFileWriter();

}  // namespace platform
