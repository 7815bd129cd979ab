#include "platform/BinaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/BackgroundWriteOut.h"
#include "platform/IoResult.h"

namespace platform {
namespace {

// Size of the read and of the write buffer; reads and writes of this size or more bypass them.
constexpr std::size_t kBufferSize = 1 << 20;
// Bytes read into the read buffer at a position that does not continue its previous content.
constexpr std::size_t kJumpReadSize = 64 * 1024;

}  // namespace

BinaryFile::BinaryFile() = default;

BinaryFile::~BinaryFile() { Close(); }

BinaryFile::BinaryFile(BinaryFile&& other) noexcept { *this = std::move(other); }

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    Close();
    background_ = std::move(other.background_);
    backgroundBuffer_ = std::move(other.backgroundBuffer_);
    backgroundEnd_ = std::exchange(other.backgroundEnd_, 0);
    fd_ = std::exchange(other.fd_, -1);
    readOnly_ = other.readOnly_;
    writeBehind_ = other.writeBehind_;
    path_ = std::move(other.path_);
    ioResult_ = std::exchange(other.ioResult_, 0);
    firstWriteError_ = std::exchange(other.firstWriteError_, 0);
    position_ = std::exchange(other.position_, 0);
    readBuffer_ = std::move(other.readBuffer_);
    readStart_ = other.readStart_;
    readLength_ = std::exchange(other.readLength_, 0);
    writeBuffer_ = std::move(other.writeBuffer_);
    writeStart_ = other.writeStart_;
    writeLength_ = std::exchange(other.writeLength_, 0);
  }
  return *this;
}

bool BinaryFile::Open(const std::string& path, OpenMode mode) {
  Close();
  ioResult_ = 0;
  firstWriteError_ = 0;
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
  writeBehind_ = S_ISREG(info.st_mode);
  path_ = path;
  position_ = 0;
  return true;
}

bool BinaryFile::Close() {
  if (fd_ < 0) return true;
  const bool written = WriteOutAll();
  background_.reset();
  backgroundBuffer_.reset();
  backgroundEnd_ = 0;
  const int result = ::close(fd_);
  const int closeError = errno;
  fd_ = -1;
  DropBuffers();
  if (!written) return false;
  if (result != 0 && closeError != EINTR) return Fail(IoResultFromErrno(closeError));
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

bool BinaryFile::FailWrite(int ioResult) {
  if (firstWriteError_ == 0) firstWriteError_ = ioResult;
  readLength_ = 0;  // what the file holds now is uncertain
  return Fail(ioResult);
}

void BinaryFile::DropBuffers() {
  readBuffer_.reset();
  readStart_ = 0;
  readLength_ = 0;
  writeBuffer_.reset();
  writeStart_ = 0;
  writeLength_ = 0;
}

// Writes `count` bytes at `position` of the file. After a failure the position lies after the
// last byte that reached the file.
bool BinaryFile::WriteAt(const unsigned char* data, std::size_t count, std::int64_t position) {
  std::size_t done = 0;
  const int ioResult = WriteAllAt(fd_, data, count, position, done);
  if (ioResult == IoOk) return true;
  position_ = position + static_cast<std::int64_t>(done);
  return FailWrite(ioResult);
}

bool BinaryFile::WriteOut() {
  if (writeLength_ == 0) return true;
  if (!background_) return WriteAt(writeBuffer_.get(), std::exchange(writeLength_, 0), writeStart_);
  if (!AwaitWriteOut()) return false;
  // The buffer goes to the worker; the one it has written becomes the write buffer.
  if (!backgroundBuffer_) backgroundBuffer_ = std::make_unique_for_overwrite<unsigned char[]>(kBufferSize);
  std::swap(writeBuffer_, backgroundBuffer_);
  const std::size_t count = std::exchange(writeLength_, 0);
  backgroundEnd_ = writeStart_ + static_cast<std::int64_t>(count);
  background_->Start(fd_, backgroundBuffer_.get(), count, writeStart_);
  return true;
}

bool BinaryFile::AwaitWriteOut() {
  if (!background_) return true;
  const BackgroundWriteOut::Outcome outcome = background_->Wait();
  backgroundEnd_ = 0;
  if (outcome.IoResult == IoOk) return true;
  // The bytes written after the failed ones never reach the file either.
  writeLength_ = 0;
  position_ = outcome.Position + static_cast<std::int64_t>(outcome.Done);
  return FailWrite(outcome.IoResult);
}

bool BinaryFile::WriteOutAll() { return WriteOut() && AwaitWriteOut(); }

bool BinaryFile::WriteOutInBackground() {
  if (background_) return true;
  if (fd_ < 0 || readOnly_ || !writeBehind_) return false;
  try {
    background_ = std::make_unique<BackgroundWriteOut>();
  } catch (const std::system_error&) {
    return false;  // no thread to spare: the writes go on as before
  }
  return true;
}

std::int64_t BinaryFile::ReadAt(void* target, std::size_t count) {
  for (;;) {
    const ssize_t got = ::pread(fd_, target, count, position_);
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    Fail(errno == EBADF ? IoNotOpenForInput : IoResultFromErrno(errno));
    return -1;
  }
}

// Reads bytes from the position on into the read buffer: the whole buffer when the reading
// continues its previous content, kJumpReadSize otherwise. At the end of the file the buffer
// stays empty.
bool BinaryFile::FillReadBuffer() {
  const bool sequential = position_ == readStart_ + static_cast<std::int64_t>(readLength_);
  if (!readBuffer_) readBuffer_ = std::make_unique_for_overwrite<unsigned char[]>(kBufferSize);
  readStart_ = position_;
  readLength_ = 0;
  const std::int64_t got = ReadAt(readBuffer_.get(), sequential ? kBufferSize : kJumpReadSize);
  if (got < 0) return false;
  readLength_ = static_cast<std::size_t>(got);
  return true;
}

// Puts the bytes written at the position into the read buffer where it holds that part of the
// file, so that it keeps showing the file as written.
void BinaryFile::PatchReadBuffer(const unsigned char* data, std::size_t count) {
  const std::int64_t from = std::max(position_, readStart_);
  const std::int64_t to = std::min(position_ + static_cast<std::int64_t>(count),
                                   readStart_ + static_cast<std::int64_t>(readLength_));
  if (from >= to) return;
  std::memcpy(readBuffer_.get() + (from - readStart_), data + (from - position_), static_cast<std::size_t>(to - from));
}

std::int64_t BinaryFile::ReadSome(void* buffer, std::size_t count) {
  if (!Usable()) return -1;
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const std::int64_t offset = position_ - readStart_;
    if (offset >= 0 && offset < static_cast<std::int64_t>(readLength_)) {
      const std::size_t take = std::min(count - done, readLength_ - static_cast<std::size_t>(offset));
      std::memcpy(out + done, readBuffer_.get() + offset, take);
      done += take;
      position_ += static_cast<std::int64_t>(take);
      continue;
    }
    // The bytes come from the file, which must hold everything written first.
    if (!WriteOutAll()) return -1;
    if (count - done < kBufferSize) {
      if (!FillReadBuffer()) return -1;
      if (readLength_ == 0) break;  // end of file
      continue;
    }
    const std::int64_t got = ReadAt(out + done, count - done);
    if (got < 0) return -1;
    if (got == 0) break;  // end of file
    done += static_cast<std::size_t>(got);
    position_ += got;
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
  // The system refuses such a write too; found here, it fails before it is buffered.
  if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - position_)) {
    return FailWrite(IoSystemErrorBase + EINVAL);
  }
  const auto* in = static_cast<const unsigned char*>(data);
  PatchReadBuffer(in, count);
  if (position_ != BufferedEnd() && !WriteOut()) return false;
  if (!writeBehind_ || count >= kBufferSize) {
    if (!WriteOutAll() || !WriteAt(in, count, position_)) return false;
    position_ += static_cast<std::int64_t>(count);
    return true;
  }
  if (!writeBuffer_) writeBuffer_ = std::make_unique_for_overwrite<unsigned char[]>(kBufferSize);
  while (count > 0) {
    if (writeLength_ == 0) writeStart_ = position_;
    const std::size_t take = std::min(count, kBufferSize - writeLength_);
    std::memcpy(writeBuffer_.get() + writeLength_, in, take);
    writeLength_ += take;
    position_ += static_cast<std::int64_t>(take);
    in += take;
    count -= take;
    if (writeLength_ == kBufferSize && !WriteOut()) return false;
  }
  return true;
}

bool BinaryFile::Seek(std::int64_t position) {
  if (!Usable()) return false;
  if (position < 0) return Fail(IoNegativeSeek);
  if (position != BufferedEnd() && !WriteOut()) return false;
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
  const auto size = std::max(static_cast<std::int64_t>(info.st_size), backgroundEnd_);
  return writeLength_ > 0 ? std::max(size, BufferedEnd()) : size;
}

bool BinaryFile::AtEnd() {
  const std::int64_t size = Size();
  return size < 0 || position_ >= size;
}

bool BinaryFile::Truncate() {
  if (!Usable()) return false;
  if (readOnly_) return Fail(IoNotOpenForOutput);
  if (!WriteOutAll()) return false;
  if (::ftruncate(fd_, position_) != 0) return Fail(IoResultFromErrno(errno));
  const std::int64_t kept = std::clamp<std::int64_t>(position_ - readStart_, 0, static_cast<std::int64_t>(readLength_));
  readLength_ = static_cast<std::size_t>(kept);
  return true;
}

bool BinaryFile::Flush() {
  if (!Usable()) return false;
  if (!WriteOutAll()) return false;
  if (!readOnly_ && ::fsync(fd_) != 0) return FailWrite(IoResultFromErrno(errno));
  return true;
}

int BinaryFile::IoResult() { return std::exchange(ioResult_, 0); }

}  // namespace platform
