#pragma once
// An input file read front to back through a read-ahead worker that can also go back to an
// earlier position (by starting the read-ahead anew there) for readers that look ahead.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ReadAheadFile.h"

namespace io {

class SeekableInput {
 public:
  // Opens `path` at its start; false when it cannot be read.
  bool Open(const std::string& path);
  void Close() { file_.Close(); }
  // Continues at `position` (at most the size); false when the file cannot be read any more.
  bool Seek(int64_t position);

  // Copies the next `count` bytes and returns how many there were (fewer at the end only).
  size_t Read(void* buffer, size_t count);
  size_t Skip(size_t count);
  bool ReadByte(uint8_t& byte) { return Read(&byte, 1) == 1; }

  int64_t Position() const { return position_; }
  int64_t Size() const { return size_; }
  int64_t Left() const { return size_ - position_; }
  bool AtEnd() const { return position_ >= size_; }
  // Nothing more is read: the position goes to the end.
  void SkipToEnd() { position_ = size_; }

 private:
  std::string path_;
  platform::ReadAheadFile file_;
  int64_t size_ = 0;
  int64_t position_ = 0;
};

}  // namespace io
