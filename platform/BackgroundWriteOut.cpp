#include "platform/BackgroundWriteOut.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "platform/IoResult.h"

namespace platform {

int WriteAllAt(int fd, const unsigned char* data, std::size_t count, std::int64_t position, std::size_t& done) {
  done = 0;
  while (done < count) {
    const ssize_t put = ::pwrite(fd, data + done, count - done, position + static_cast<std::int64_t>(done));
    if (put > 0) {
      done += static_cast<std::size_t>(put);
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    return put < 0 ? IoResultFromErrno(errno) : IoDiskFull;
  }
  return IoOk;
}

BackgroundWriteOut::BackgroundWriteOut() : worker_(&BackgroundWriteOut::Work, this) {}

BackgroundWriteOut::~BackgroundWriteOut() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_; });
    stop_ = true;
  }
  changed_.notify_all();
  keepChanged_.notify_all();
  worker_.join();
  if (keeper_.joinable()) keeper_.join();
  if (keptFd_ >= 0) ::close(keptFd_);
}

void BackgroundWriteOut::Start(int fd, const unsigned char* data, std::size_t count, std::int64_t position) {
  {
    std::lock_guard lock(mutex_);
    fd_ = fd;
    data_ = data;
    count_ = count;
    outcome_ = {position, 0, IoOk};
    pending_ = true;
  }
  changed_.notify_all();
}

BackgroundWriteOut::Outcome BackgroundWriteOut::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !pending_; });
  return std::exchange(outcome_, Outcome{});
}

void BackgroundWriteOut::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stop_ || pending_; });
    if (pending_) {
      const int fd = fd_;
      const unsigned char* data = data_;
      const std::size_t count = count_;
      const std::int64_t position = outcome_.Position;
      lock.unlock();
      std::size_t done = 0;
      const int result = WriteAllAt(fd, data, count, position, done);
      lock.lock();
      outcome_.Done = done;
      outcome_.IoResult = result;
      pending_ = false;
      changed_.notify_all();
      // While the caller fills its next buffer, the bytes start on to the disk rather than all
      // at a closing fsync, which then finds only the last of them left (where the file system
      // cannot, they wait for that fsync). The descriptor stays open until this worker stops.
      if (done > 0) {
        lock.unlock();
        ::sync_file_range(fd, position, static_cast<off_t>(done), SYNC_FILE_RANGE_WRITE);
        lock.lock();
        KeepWhenDue(fd, done);
      }
      continue;
    }
    if (stop_) return;
  }
}

void BackgroundWriteOut::KeepWhenDue(int fd, std::size_t written) {
  unkept_ += written;
  if (keeperFailed_ || keeping_ || unkept_ < kKeptBytes) return;
  if (keptFd_ < 0) {
    // A new open file description: what the keeper's syncs report stays apart from the caller's.
    keptFd_ = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
    if (keptFd_ < 0) {
      keeperFailed_ = true;
      return;
    }
    try {
      keeper_ = std::thread(&BackgroundWriteOut::Keep, this);
    } catch (const std::system_error&) {
      keeperFailed_ = true;
      return;
    }
  }
  unkept_ = 0;
  keeping_ = true;
  keepChanged_.notify_all();
}

void BackgroundWriteOut::Keep() {
  std::unique_lock lock(mutex_);
  for (;;) {
    keepChanged_.wait(lock, [this] { return stop_ || keeping_; });
    if (stop_) return;
    const int fd = keptFd_;
    lock.unlock();
    // A failure shows at the caller's own fsync: this description does not take it from there.
    ::fdatasync(fd);
    lock.lock();
    keeping_ = false;
  }
}

}  // namespace platform
