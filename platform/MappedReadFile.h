#pragma once
// A file read at given byte positions out of its mapping into memory: no system call and no
// buffer per read. For a reader that takes records here and there, which a buffered file would
// copy whole stretches around. The size of the file is taken when it is opened; bytes beyond it
// read as the end of the file. The file must not shrink while it is open here (reading a page
// that no longer exists stops the program), so it is opened for one pass over it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class MappedReadFile {
 public:
  MappedReadFile() = default;
  ~MappedReadFile() { Close(); }
  MappedReadFile(const MappedReadFile&) = delete;
  MappedReadFile& operator=(const MappedReadFile&) = delete;

  // Opens `path` read-only; false when it cannot be opened or mapped. A file already open is
  // closed first.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return open_; }

  // Copies the `count` bytes from byte `position` on into `buffer` and returns how many there
  // were: fewer where the file ends before, none when closed.
  std::size_t ReadAt(void* buffer, std::size_t count, std::int64_t position) const;

 private:
  bool open_ = false;
  const unsigned char* bytes_ = nullptr;  // null for an empty file
  std::size_t size_ = 0;
};

}  // namespace platform
