#pragma once
// Off-screen pictures to draw into and the encoding of pictures in the file formats that need an
// image codec (JPEG, TIFF, PNG); BMP and PCX files have writers of their own (BmpFile.h, PcxFile.h).
// The program installs the Qt writer; until one is installed the base class makes and encodes
// nothing.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace platform {

class PictureFileWriter {
 public:
  virtual ~PictureFileWriter() = default;

  // A new white off-screen picture of `width` x `height` pixels; nullptr when none can be made.
  virtual std::unique_ptr<Picture> CreatePicture(int width, int height) const;
  // The bytes of a `format` file ("JPG", "TIF" or "PNG") of `width` x `height` pixels given row by row
  // from the top; false (bytes unchanged) for another format or a failed encoding.
  virtual bool Encode(std::string_view format, int32_t width, int32_t height, std::span<const Color> pixels,
                      std::string& bytes) const;
};

// The writer in use (the base class until one is installed). The object installed is not owned
// and must outlive its installation; nullptr returns to the base class.
const PictureFileWriter& CurrentPictureFileWriter();
void SetPictureFileWriter(const PictureFileWriter* writer);

}  // namespace platform
