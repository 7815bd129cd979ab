#pragma once
// A window picture saved as a picture file of the format its name's extension names.
#include <QImage>
#include <string>

namespace platform {

// The save dialog's choice of picture formats.
inline constexpr const char* PictureSaveFilter = "JPEG (*.jpg)|*.jpg;*.jpeg|PNG (*.png)|*.png|Bitmap (*.bmp)|*.bmp";

// Writes `picture` to `file` through the atomic writer ("jpeg" is written as JPEG, quality 90);
// the message of what went wrong (the file that stood there unchanged), or empty.
std::string SavePictureFile(const QImage& picture, const std::string& file);

}  // namespace platform
