/*
 * Keeps the logical position in step with a read-ahead file, which is opened anew at the wanted
 * byte for each seek.
 */
#include "io/import/SeekableInput.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace io {

bool SeekableInput::Open(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return false;
  path_ = path;
  size_ = static_cast<int64_t>(size);
  // Seek uses both the path and the size, so they are stored first.
  return Seek(0);
}

bool SeekableInput::Seek(int64_t position) {
  // Positions outside the file are moved to its nearest end.
  position_ = std::clamp<int64_t>(position, 0, size_);
  return file_.Open(path_, position_, size_ - position_);
}

size_t SeekableInput::Read(void* buffer, size_t count) {
  const size_t read = file_.Read(buffer, count);
  position_ += static_cast<int64_t>(read);
  return read;
}

size_t SeekableInput::Skip(size_t count) {
  const size_t skipped = file_.Skip(count);
  position_ += static_cast<int64_t>(skipped);
  return skipped;
}

}  // namespace io
