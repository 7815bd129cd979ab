#pragma once
// Untyped binary file with 64-bit positions and I/O result codes instead of exceptions.
//
// Every operation records its outcome in the file's I/O result. As with the classic runtime,
// once an operation has failed, further reads, writes, seeks, truncations and flushes do
// nothing (and report failure) until the caller takes the result with IoResult() or clears it;
// Open, Create and Close always run. Reads are buffered (reading single bytes is cheap); writes
// go straight to the file so that a failing write reports its own error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class OpenMode {
  ReadOnly,   // existing file, opened read-only
  ReadWrite,  // existing file, read and write
  Create,     // create or truncate to zero length, read and write
};

class BinaryFile {
 public:
  BinaryFile() = default;
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;

  // Opens `path`; a file already open is closed first. The position starts at 0. Sets the
  // I/O result (cleared first) and returns true on success.
  bool Open(const std::string& path, OpenMode mode);
  // Closes the file (no effect when closed). Returns false and sets the I/O result when the
  // system reports an error on closing.
  bool Close();
  bool IsOpen() const { return fd_ >= 0; }
  bool IsReadOnly() const { return readOnly_; }
  const std::string& Path() const { return path_; }

  // Reads exactly `count` bytes at the position. When fewer are left, the bytes that exist are
  // stored, the position moves past them and the result is IoReadPastEnd.
  bool Read(void* buffer, std::size_t count);
  // Reads up to `count` bytes; returns the number read (0 at the end of the file, which is no
  // error) or -1 on failure.
  std::int64_t ReadSome(void* buffer, std::size_t count);
  // Writes `count` bytes at the position and moves past them.
  bool Write(const void* data, std::size_t count);
  bool Write(const std::string& text) { return Write(text.data(), text.size()); }

  // Moves to byte `position` from the start; a position beyond the end is allowed (a write
  // there leaves a hole that reads as zeros).
  bool Seek(std::int64_t position);
  // Current position in bytes, -1 (and IoFileNotOpen) when closed.
  std::int64_t Position();
  // Size in bytes, -1 on failure.
  std::int64_t Size();
  // True when the position is at or beyond the end (also when closed, with IoFileNotOpen).
  bool AtEnd();
  // Cuts the file at the current position.
  bool Truncate();
  // Makes written data durable (fsync).
  bool Flush();

  // Takes the I/O result of the operations since the last call: returns it and clears it.
  int IoResult();
  // The pending I/O result without clearing it.
  int PendingIoResult() const { return ioResult_; }
  void ClearIoResult() { ioResult_ = 0; }
  // Records an error found by a layer above (kept only when no error is pending).
  void RecordIoError(int ioResult) { Fail(ioResult); }

 private:
  bool Usable();            // open and no pending error; sets IoFileNotOpen when closed
  bool Fail(int ioResult);  // keeps the first error, returns false
  void DropReadBuffer();

  int fd_ = -1;
  bool readOnly_ = false;
  std::string path_;
  int ioResult_ = 0;
  std::int64_t position_ = 0;
  // Read buffer: bytes of the file from bufferStart_ on, bufferLength_ of them valid.
  std::vector<unsigned char> buffer_;
  std::int64_t bufferStart_ = 0;
  std::size_t bufferLength_ = 0;
};

}  // namespace platform
