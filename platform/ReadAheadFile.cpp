#include "platform/ReadAheadFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

bool ReadAheadFile::Open(const std::string& path, std::int64_t start, std::int64_t length) {
  Close();
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return false;
  position_ = start;
  left_ = start < 0 ? 0 : std::max<std::int64_t>(length, 0);
  try {
    worker_ = std::thread(&ReadAheadFile::ReadBlocks, this);
  } catch (const std::system_error&) {
    // No thread to spare: the caller reads the file itself.
    Close();
    return false;
  }
  return true;
}

void ReadAheadFile::Close() {
  if (worker_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  for (Block& b : blocks_) {
    b.length = 0;
    b.filled = false;
  }
  stop_ = false;
  block_ = 0;
  offset_ = 0;
  holding_ = false;
}

void ReadAheadFile::ReadBlocks() {
  for (std::size_t k = 0;; ++k) {
    Block& b = blocks_[k % kBlockCount];
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stop_ || !b.filled; });
      if (stop_) return;
    }
    if (!b.bytes) b.bytes = std::make_unique_for_overwrite<unsigned char[]>(kBlockSize);
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::int64_t>(left_, kBlockSize));
    const std::size_t got = ReadBlock(b.bytes.get(), wanted);
    {
      std::lock_guard lock(mutex_);
      b.length = got;
      b.filled = true;
    }
    changed_.notify_all();
    // A block short of kBlockSize is the last: the end of the length or of the file, or an error.
    if (got < kBlockSize) return;
    left_ -= static_cast<std::int64_t>(got);
  }
}

// Up to `count` bytes at the position into `block`; fewer at the end of the file or on an error.
std::size_t ReadAheadFile::ReadBlock(unsigned char* block, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(fd_, block + done, count - done, position_);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
    position_ += got;
  }
  return done;
}

std::size_t ReadAheadFile::Take(unsigned char* out, std::size_t count) {
  if (!worker_.joinable()) return 0;
  std::size_t done = 0;
  while (done < count) {
    Block& b = blocks_[block_ % kBlockCount];
    if (!holding_) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return b.filled; });
      holding_ = true;
    }
    const std::size_t take = std::min(count - done, b.length - offset_);
    if (out != nullptr && take > 0) std::memcpy(out + done, b.bytes.get() + offset_, take);
    done += take;
    offset_ += take;
    if (offset_ < kBlockSize) {
      if (offset_ == b.length) break;  // the last block, used up
      continue;
    }
    {
      std::lock_guard lock(mutex_);
      b.filled = false;
    }
    changed_.notify_all();
    ++block_;
    offset_ = 0;
    holding_ = false;
  }
  return done;
}

}  // namespace platform
