/*
 * Maps a whole file read-only and serves positioned reads as bounded memory copies, with the size
 * taken at opening as the limit.
 */
#include "platform/MappedReadFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform {

bool MappedReadFile::Open(const std::string& path) {
  Close();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size >= 0) {
    const auto size = static_cast<std::size_t>(info.st_size);
    // mmap rejects a length of 0, so an empty file keeps a null map, which differs from MAP_FAILED
    // and still counts as open.
    void* map = size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0) : nullptr;
    if (map != MAP_FAILED) {
      bytes_ = static_cast<const unsigned char*>(map);
      size_ = bytes_ != nullptr ? size : 0;
      open_ = true;
    }
  }
  ::close(fd);  // the mapping stays
  return open_;
}

void MappedReadFile::Close() {
  if (bytes_ != nullptr) ::munmap(const_cast<unsigned char*>(bytes_), size_);
  bytes_ = nullptr;
  size_ = 0;
  open_ = false;
}

std::size_t MappedReadFile::ReadAt(void* buffer, std::size_t count, std::int64_t position) const {
  if (position < 0 || static_cast<std::uint64_t>(position) >= size_) return 0;
  // With 10 bytes mapped, 4 asked for at position 8 give 2. The subtraction cannot wrap, since
  // position is below size_ here.
  const std::size_t n = std::min(count, size_ - static_cast<std::size_t>(position));
  std::memcpy(buffer, bytes_ + position, n);
  return n;
}

}  // namespace platform
