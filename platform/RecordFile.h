#pragma once
// Typed file of fixed-size records (the trace files, header files and other record files).
// Positions and sizes count records and are 64-bit, so files of any size work. The I/O result
// and buffering rules of BinaryFile apply; reading a record that is not (wholly) in the file is
// IoReadPastEnd.
#include <cstdint>
#include <string>

#include "platform/BinaryFile.h"

namespace platform {

class RecordFile {
 public:
  RecordFile() = default;

  // Opens `path` with records of `recordSize` bytes (at least 1). A file already open is
  // closed first. An invalid record size fails with IoSystemErrorBase + EINVAL.
  bool Open(const std::string& path, OpenMode mode, std::int64_t recordSize);
  bool Close() { return file_.Close(); }
  bool IsOpen() const { return file_.IsOpen(); }
  std::int64_t RecordSize() const { return recordSize_; }
  const std::string& Path() const { return file_.Path(); }

  // Reads `count` whole records into `buffer` (count × record size bytes). A partial record at
  // the end counts as missing: IoReadPastEnd.
  bool Read(void* buffer, std::int64_t count = 1);
  // Reads up to `count` records; returns the number of whole records read (0 at the end) or -1
  // on failure. The position moves past the whole records only.
  std::int64_t ReadSome(void* buffer, std::int64_t count);
  bool Write(const void* data, std::int64_t count = 1);

  // Moves to record `record` (0-based); beyond the end is allowed.
  bool Seek(std::int64_t record);
  // Current record number and number of whole records; -1 on failure (IoFileNotOpen when
  // closed).
  std::int64_t Position();
  std::int64_t Size();
  bool AtEnd() { return file_.AtEnd(); }
  // Cuts the file at the current record.
  bool Truncate() { return file_.Truncate(); }
  bool Flush() { return file_.Flush(); }

  int IoResult() { return file_.IoResult(); }
  int PendingIoResult() const { return file_.PendingIoResult(); }
  void ClearIoResult() { file_.ClearIoResult(); }

  // The underlying byte file, for untyped access at byte positions.
  BinaryFile& Bytes() { return file_; }

 private:
  bool CheckCount(std::int64_t count);

  BinaryFile file_;
  std::int64_t recordSize_ = 1;
};

}  // namespace platform
