#pragma once
// One write at a time carried out by a worker thread: the bytes of a file's full write buffer go
// to the file, and on to the disk without waiting for it, while the caller fills its next
// buffer. Every kKeptBytes written a second thread also has the disk keep them (fdatasync),
// so that a closing fsync finds little left where the disk holds written bytes in a cache of
// its own until told to keep them (as virtual disks do). The threads touch nothing but the
// bytes given, the descriptor, a descriptor of their own for the same file and this object.
// BinaryFile uses it (WriteOutInBackground).
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

namespace platform {

// Writes `count` bytes at byte `position` of `fd`, going on after short writes and EINTR.
// Returns the I/O result (0 when all were written); `done` tells how many bytes reached the file.
int WriteAllAt(int fd, const unsigned char* data, std::size_t count, std::int64_t position, std::size_t& done);

class BackgroundWriteOut {
 public:
  // Starts the worker; throws std::system_error when no thread can be started.
  BackgroundWriteOut();
  // Waits for the write and the keeping under way and stops the threads.
  ~BackgroundWriteOut();
  BackgroundWriteOut(const BackgroundWriteOut&) = delete;
  BackgroundWriteOut& operator=(const BackgroundWriteOut&) = delete;

  // What became of a write: where it began, how many bytes reached the file and its I/O result.
  struct Outcome {
    std::int64_t Position = 0;
    std::size_t Done = 0;
    int IoResult = 0;
  };

  // Begins writing `count` bytes of `data` at `position` of `fd`. The caller has waited for the
  // previous write (Wait) and leaves the bytes alone until it waits for this one.
  void Start(int fd, const unsigned char* data, std::size_t count, std::int64_t position);
  // Waits until the write begun last is done and returns its outcome (an empty success when
  // none was begun since the last Wait).
  Outcome Wait();

 private:
  void Work();
  void Keep();
  // After `written` bytes more reached the file of fd: has the keeper start once kKeptBytes
  // await it and it is idle. Called with the mutex held.
  void KeepWhenDue(int fd, std::size_t written);

  // Bytes written after which the keeper has the disk keep them.
  static constexpr std::size_t kKeptBytes = std::size_t{4} << 20;

  std::mutex mutex_;
  std::condition_variable changed_;
  bool stop_ = false;
  bool pending_ = false;  // a write was begun and is not done yet
  int fd_ = -1;
  const unsigned char* data_ = nullptr;
  std::size_t count_ = 0;
  Outcome outcome_;
  // The keeper syncs a descriptor of its own for the file, so that an error it meets is still
  // reported to the fsync of the caller's descriptor. None where it cannot be had.
  int keptFd_ = -1;
  bool keeperFailed_ = false;  // no descriptor or thread for it: the bytes only start on their way
  bool keeping_ = false;       // the keeper was asked to sync and has not finished
  std::size_t unkept_ = 0;     // bytes written since the keeper was last asked
  std::condition_variable keepChanged_;
  std::thread keeper_;
  std::thread worker_;
};

}  // namespace platform
