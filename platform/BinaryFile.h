#pragma once
// Untyped binary file with 64-bit positions and I/O result codes instead of exceptions.
//
// Every operation records its outcome in the file's I/O result. As with the classic runtime,
// once an operation has failed, further reads, writes, seeks, truncations and flushes do
// nothing (and report failure) until the caller takes the result with IoResult() or clears it;
// Open, Create and Close always run.
//
// Buffering. Reads are buffered: reading single bytes or records is cheap, a read that
// continues where the buffered bytes end fills the whole 1 MiB read buffer, any other fills
// 64 KiB (so that jumping about stays cheap), and a read larger than the buffer goes straight
// into the caller's memory. Writes to a regular file are buffered too (write-behind, 1 MiB):
// the bytes of consecutive writes collect in the buffer and go to the file in one piece when
// it is full, when a seek leaves the end of the buffered bytes, when a write does not continue
// them or is larger than the buffer, before a read has to fetch bytes from the file, and on
// Truncate, Flush and Close. Writes to anything else (a device) go straight to it. Position(),
// Size(), AtEnd() and reads see the buffered bytes as written.
//
// When a write error becomes visible. Bytes that go into the buffer meet the file system only
// when they are written out, so the error of writing them is reported by that operation: the write
// that fills the buffer (or does not continue the buffered bytes, or is larger than the
// buffer), the seek that leaves their end, the read that has to go to the file, Truncate,
// Flush or Close. It becomes the I/O result (the first error kept, as always), the bytes that
// did not reach the file are dropped, the position is left after the last byte that did, and
// FirstWriteError() keeps the error. A write whose end would lie beyond the largest file
// position fails at once. Size() and AtEnd() write nothing out. So a writer checks Close (or
// Flush) before it trusts the file; closing by Open, by moving another file in or by the
// destructor writes the buffered bytes out too but cannot report a failure. Whatever looks at
// the file by its path while it is open (its size or time, another open file) sees the buffered
// bytes only after Flush.
//
// Writing out in the background (WriteOutInBackground, until the file is closed): a full write
// buffer goes to the file on a worker thread while the writer fills a second one, one buffer
// at a time. The bytes land in the same order as without it. The error of such a write is
// reported by the next operation that waits for it: the next writing out of a buffer (the
// write that fills it, or a seek or write that leaves the buffered bytes), a write larger than
// the buffer, the read that has to go to the file, Truncate, Flush or Close; the bytes written
// after the failed ones are dropped too, and the position is left after the last byte that
// reached the file. Size() counts the bytes under way. The worker also starts writing each
// buffer's bytes to the disk (sync_file_range), so that a closing fsync finds little left.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class BackgroundWriteOut;

enum class OpenMode {
  ReadOnly,   // existing file, opened read-only
  ReadWrite,  // existing file, read and write
  Create,     // create or truncate to zero length, read and write
};

class BinaryFile {
 public:
  BinaryFile();
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;

  // Opens `path`; a file already open is closed first. The position starts at 0. Sets the
  // I/O result (cleared first) and returns true on success.
  bool Open(const std::string& path, OpenMode mode);
  // Writes out the buffered bytes (even while an error is pending) and closes the file (no
  // effect when closed). Returns false and sets the I/O result when writing them out fails or
  // the system reports an error on closing.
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
  // Writes `count` bytes at the position and moves past them (see above for when an error of
  // buffered bytes is reported).
  bool Write(const void* data, std::size_t count);
  bool Write(const std::string& text) { return Write(text.data(), text.size()); }

  // Moves to byte `position` from the start; a position beyond the end is allowed (a write
  // there leaves a hole that reads as zeros).
  bool Seek(std::int64_t position);
  // Current position in bytes, -1 (and IoFileNotOpen) when closed.
  std::int64_t Position();
  // Size in bytes, buffered bytes included; -1 on failure.
  std::int64_t Size();
  // True when the position is at or beyond the end (also when closed, with IoFileNotOpen).
  bool AtEnd();
  // Cuts the file at the current position.
  bool Truncate();
  // Writes out the buffered bytes and makes the written data durable (fsync).
  bool Flush();
  // From now until Close, full write buffers are written out on a worker thread of this file
  // (see above). True when that is the case: a regular file open for writing and a thread to
  // spare; otherwise the writes stay as they were.
  bool WriteOutInBackground();

  // Takes the I/O result of the operations since the last call: returns it and clears it.
  int IoResult();
  // The pending I/O result without clearing it.
  int PendingIoResult() const { return ioResult_; }
  void ClearIoResult() { ioResult_ = 0; }
  // Records an error found by a layer above (kept only when no error is pending).
  void RecordIoError(int ioResult) { Fail(ioResult); }
  // The error of the first write that failed since the file was opened, 0 when none did.
  // Taking or clearing the I/O result leaves it, so that a file with lost bytes is known.
  int FirstWriteError() const { return firstWriteError_; }

 private:
  bool Usable();            // open and no pending error; sets IoFileNotOpen when closed
  bool Fail(int ioResult);  // keeps the first error, returns false
  bool FailWrite(int ioResult);
  bool WriteAt(const unsigned char* data, std::size_t count, std::int64_t position);
  bool WriteOut();          // writes the buffered bytes to the file (or begins to, in the background)
  bool AwaitWriteOut();     // waits for the background write under way; its error
  bool WriteOutAll();       // the file holds every byte written: WriteOut and AwaitWriteOut
  std::int64_t ReadAt(void* target, std::size_t count);  // up to `count` bytes at the position
  bool FillReadBuffer();
  void PatchReadBuffer(const unsigned char* data, std::size_t count);
  std::int64_t BufferedEnd() const { return writeStart_ + static_cast<std::int64_t>(writeLength_); }
  void DropBuffers();

  int fd_ = -1;
  bool readOnly_ = false;
  bool writeBehind_ = false;  // a regular file, whose writes are buffered
  std::string path_;
  int ioResult_ = 0;
  int firstWriteError_ = 0;
  std::int64_t position_ = 0;
  // Read buffer: the file's bytes from readStart_ on, readLength_ of them, including every
  // later write into that range. Allocated on the first buffered read.
  std::unique_ptr<unsigned char[]> readBuffer_;
  std::int64_t readStart_ = 0;
  std::size_t readLength_ = 0;
  // Write buffer: writeLength_ bytes that belong at writeStart_ and are not in the file yet.
  // Allocated on the first buffered write.
  std::unique_ptr<unsigned char[]> writeBuffer_;
  std::int64_t writeStart_ = 0;
  std::size_t writeLength_ = 0;
  // Writing out in the background: the worker, the buffer it is writing (the write buffer
  // before the last hand-over) and the end of the bytes under way.
  std::unique_ptr<BackgroundWriteOut> background_;
  std::unique_ptr<unsigned char[]> backgroundBuffer_;
  std::int64_t backgroundEnd_ = 0;
};

}  // namespace platform
