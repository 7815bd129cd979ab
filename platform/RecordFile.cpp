/*
 * Translates record counts and record numbers into byte counts and byte positions of the
 * BinaryFile it wraps. Counts and seek targets are checked against the 64-bit range before they
 * are multiplied by the record size, and a refused value is recorded as EINVAL without a read,
 * write or move. Byte results are divided back, rounding down to whole records.
 */
#include "platform/RecordFile.h"

#include <cerrno>
#include <cstddef>
#include <limits>

#include "platform/IoResult.h"

namespace platform {

bool RecordFile::Open(const std::string& path, OpenMode mode, std::int64_t recordSize) {
  // recordSize_ is assigned only past this check, so it stays at least 1 and the divisions
  // elsewhere cannot divide by zero.
  if (recordSize < 1) {
    file_.Close();
    file_.ClearIoResult();
    file_.RecordIoError(IoSystemErrorBase + EINVAL);
    return false;
  }
  recordSize_ = recordSize;
  return file_.Open(path, mode);
}

bool RecordFile::CheckCount(std::int64_t count) {
  if (count >= 0 && count <= std::numeric_limits<std::int64_t>::max() / recordSize_) return true;
  file_.RecordIoError(IoSystemErrorBase + EINVAL);
  return false;
}

bool RecordFile::Read(void* buffer, std::int64_t count) {
  if (!CheckCount(count)) return false;
  return file_.Read(buffer, static_cast<std::size_t>(count * recordSize_));
}

std::int64_t RecordFile::ReadSome(void* buffer, std::int64_t count) {
  if (!CheckCount(count)) return -1;
  const std::int64_t start = file_.Position();
  const std::int64_t got = file_.ReadSome(buffer, static_cast<std::size_t>(count * recordSize_));
  if (got < 0) return -1;
  // With 10-byte records and 25 bytes got, records is 2 and the position goes back to start + 20.
  const std::int64_t records = got / recordSize_;
  // Leave the position after the whole records; a partial record stays unread.
  file_.Seek(start + records * recordSize_);
  return records;
}

bool RecordFile::Write(const void* data, std::int64_t count) {
  if (!CheckCount(count)) return false;
  return file_.Write(data, static_cast<std::size_t>(count * recordSize_));
}

bool RecordFile::Seek(std::int64_t record) {
  // Comparing with the divided limits keeps the multiplication below from overflowing in either
  // direction.
  if (record > std::numeric_limits<std::int64_t>::max() / recordSize_ ||
      record < std::numeric_limits<std::int64_t>::min() / recordSize_) {
    file_.RecordIoError(IoSystemErrorBase + EINVAL);
    return false;
  }
  return file_.Seek(record * recordSize_);
}

std::int64_t RecordFile::Position() {
  const std::int64_t bytes = file_.Position();
  return bytes < 0 ? -1 : bytes / recordSize_;
}

std::int64_t RecordFile::Size() {
  const std::int64_t bytes = file_.Size();
  return bytes < 0 ? -1 : bytes / recordSize_;
}

}  // namespace platform
