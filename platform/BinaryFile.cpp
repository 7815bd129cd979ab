#include "platform/BinaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/IoResult.h"

namespace platform {
namespace {

// Reads of this size or more bypass the read buffer.
constexpr std::size_t kReadBufferSize = 64 * 1024;

}  // namespace

BinaryFile::~BinaryFile() { Close(); }

BinaryFile::BinaryFile(BinaryFile&& other) noexcept { *this = std::move(other); }

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    readOnly_ = other.readOnly_;
    path_ = std::move(other.path_);
    ioResult_ = std::exchange(other.ioResult_, 0);
    position_ = std::exchange(other.position_, 0);
    buffer_ = std::move(other.buffer_);
    bufferStart_ = other.bufferStart_;
    bufferLength_ = std::exchange(other.bufferLength_, 0);
  }
  return *this;
}

bool BinaryFile::Open(const std::string& path, OpenMode mode) {
  Close();
  ioResult_ = 0;
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::ReadOnly: flags |= O_RDONLY; break;
    case OpenMode::ReadWrite: flags |= O_RDWR; break;
    case OpenMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
  }
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return Fail(IoResultFromErrno(errno, path.c_str()));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return Fail(IoAccessDenied);
  }
  fd_ = fd;
  readOnly_ = mode == OpenMode::ReadOnly;
  path_ = path;
  position_ = 0;
  DropReadBuffer();
  return true;
}

bool BinaryFile::Close() {
  if (fd_ < 0) return true;
  const int result = ::close(fd_);
  fd_ = -1;
  DropReadBuffer();
  if (result != 0 && errno != EINTR) return Fail(IoResultFromErrno(errno));
  return true;
}

bool BinaryFile::Usable() {
  if (ioResult_ != 0) return false;
  if (fd_ < 0) return Fail(IoFileNotOpen);
  return true;
}

bool BinaryFile::Fail(int ioResult) {
  if (ioResult_ == 0) ioResult_ = ioResult;
  return false;
}

void BinaryFile::DropReadBuffer() {
  bufferStart_ = 0;
  bufferLength_ = 0;
}

std::int64_t BinaryFile::ReadSome(void* buffer, std::size_t count) {
  if (!Usable()) return -1;
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    // Serve from the buffer when the position lies in it.
    if (position_ >= bufferStart_ && position_ < bufferStart_ + static_cast<std::int64_t>(bufferLength_)) {
      const std::size_t offset = static_cast<std::size_t>(position_ - bufferStart_);
      const std::size_t take = std::min(count - done, bufferLength_ - offset);
      std::memcpy(out + done, buffer_.data() + offset, take);
      done += take;
      position_ += static_cast<std::int64_t>(take);
      continue;
    }
    const std::size_t wanted = count - done;
    const bool direct = wanted >= kReadBufferSize;
    if (!direct && buffer_.size() < kReadBufferSize) buffer_.resize(kReadBufferSize);
    unsigned char* target = direct ? out + done : buffer_.data();
    const ssize_t got = ::pread(fd_, target, direct ? wanted : kReadBufferSize, position_);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(errno == EBADF ? IoNotOpenForInput : IoResultFromErrno(errno));
      return -1;
    }
    if (got == 0) break;  // end of file
    if (direct) {
      done += static_cast<std::size_t>(got);
      position_ += got;
    } else {
      bufferStart_ = position_;
      bufferLength_ = static_cast<std::size_t>(got);
    }
  }
  return static_cast<std::int64_t>(done);
}

bool BinaryFile::Read(void* buffer, std::size_t count) {
  const std::int64_t got = ReadSome(buffer, count);
  if (got < 0) return false;
  if (static_cast<std::size_t>(got) < count) return Fail(IoReadPastEnd);
  return true;
}

bool BinaryFile::Write(const void* data, std::size_t count) {
  if (!Usable()) return false;
  if (readOnly_) return Fail(IoNotOpenForOutput);
  // Keep the read buffer consistent with what is written.
  const std::int64_t end = position_ + static_cast<std::int64_t>(count);
  if (bufferLength_ > 0 && position_ < bufferStart_ + static_cast<std::int64_t>(bufferLength_) && end > bufferStart_) {
    DropReadBuffer();
  }
  const auto* in = static_cast<const unsigned char*>(data);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = ::pwrite(fd_, in + done, count - done, position_);
    if (put < 0) {
      if (errno == EINTR) continue;
      return Fail(IoResultFromErrno(errno));
    }
    if (put == 0) return Fail(IoDiskFull);
    done += static_cast<std::size_t>(put);
    position_ += put;
  }
  return true;
}

bool BinaryFile::Seek(std::int64_t position) {
  if (!Usable()) return false;
  if (position < 0) return Fail(IoNegativeSeek);
  position_ = position;
  return true;
}

std::int64_t BinaryFile::Position() {
  if (fd_ < 0) {
    Fail(IoFileNotOpen);
    return -1;
  }
  return position_;
}

std::int64_t BinaryFile::Size() {
  if (fd_ < 0) {
    Fail(IoFileNotOpen);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    Fail(IoResultFromErrno(errno));
    return -1;
  }
  return static_cast<std::int64_t>(info.st_size);
}

bool BinaryFile::AtEnd() {
  const std::int64_t size = Size();
  return size < 0 || position_ >= size;
}

bool BinaryFile::Truncate() {
  if (!Usable()) return false;
  if (readOnly_) return Fail(IoNotOpenForOutput);
  if (::ftruncate(fd_, position_) != 0) return Fail(IoResultFromErrno(errno));
  if (bufferStart_ + static_cast<std::int64_t>(bufferLength_) > position_) DropReadBuffer();
  return true;
}

bool BinaryFile::Flush() {
  if (!Usable()) return false;
  if (!readOnly_ && ::fsync(fd_) != 0) return Fail(IoResultFromErrno(errno));
  return true;
}

int BinaryFile::IoResult() { return std::exchange(ioResult_, 0); }

}  // namespace platform
