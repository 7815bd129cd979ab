/*
 * Looks up the picture writer through one pointer at each call, so a reference fetched earlier
 * still names the previous writer after a change.
 */
#include "platform/PictureFileWriter.h"

namespace platform {

namespace {
const PictureFileWriter basePictureFileWriter;
const PictureFileWriter* installedPictureFileWriter = nullptr;
}  // namespace

std::unique_ptr<Picture> PictureFileWriter::CreatePicture(int, int) const { return nullptr; }

// Callers must test the result, since `bytes` may still hold older content.
bool PictureFileWriter::Encode(std::string_view, int32_t, int32_t, std::span<const Color>, std::string&) const {
  return false;
}

const PictureFileWriter& CurrentPictureFileWriter() {
  return installedPictureFileWriter != nullptr ? *installedPictureFileWriter : basePictureFileWriter;
}

void SetPictureFileWriter(const PictureFileWriter* writer) { installedPictureFileWriter = writer; }

}  // namespace platform
