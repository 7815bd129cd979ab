#pragma once
// A stretch of a file read once in order, while a worker thread reads the
// following blocks ahead of the reader, so that copying the bytes from the system overlaps the
// reader's other work. The worker reads through a file descriptor of its own and touches
// nothing but this object. A read error ends the bytes as the end of the file does.
#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class ReadAheadFile {
 public:
  ReadAheadFile() = default;
  ~ReadAheadFile() { Close(); }
  ReadAheadFile(const ReadAheadFile&) = delete;
  ReadAheadFile& operator=(const ReadAheadFile&) = delete;

  // Starts reading the `length` bytes of `path` (read-only) from byte `start` on, or fewer where
  // the file ends before; false, with nothing started, when the file cannot be opened or no
  // worker thread can be started. A file already open is closed first.
  bool Open(const std::string& path, std::int64_t start, std::int64_t length);
  // Stops the worker and closes the file (no effect when closed).
  void Close();

  // Copies the next `count` bytes into `buffer` and returns how many there were: fewer only at
  // the end of the bytes.
  std::size_t Read(void* buffer, std::size_t count) { return Take(static_cast<unsigned char*>(buffer), count); }
  // Passes over the next `count` bytes without copying them; returns how many there were.
  std::size_t Skip(std::size_t count) { return Take(nullptr, count); }

 private:
  // Blocks small enough that their pages stay few (they are new for every file), large enough
  // that a system call brings many records.
  static constexpr std::size_t kBlockSize = std::size_t{1} << 18;
  static constexpr std::size_t kBlockCount = 4;

  struct Block {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t length = 0;  // below kBlockSize in the last block
    bool filled = false;     // handed to the reader, not yet given back
  };

  std::size_t Take(unsigned char* out, std::size_t count);  // out null: skip
  void ReadBlocks();                                        // the worker
  std::size_t ReadBlock(unsigned char* block, std::size_t count);

  // Used by the worker only while it runs: the file, its position and the bytes still to read.
  int fd_ = -1;
  std::int64_t position_ = 0;
  std::int64_t left_ = 0;
  std::array<Block, kBlockCount> blocks_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stop_ = false;
  // The reader's place: block number (taken modulo kBlockCount), offset in it, and whether it
  // has seen that block filled.
  std::size_t block_ = 0;
  std::size_t offset_ = 0;
  bool holding_ = false;
  std::thread worker_;
};

}  // namespace platform
