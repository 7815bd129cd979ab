/*
 * Streams layer-show records between disk and memory, converting the old layout on the way so that
 * callers handle one record type. Open fixes the record size and count on which both read calls
 * rely, and these share one position, so sequential and indexed reads can be mixed. When writing,
 * Begin, Append, Complete and Commit run in that order; a failed step keeps its I/O result for
 * IoResult.
 */
#include "pickfiles/LayerShowIo.h"

#include <cstring>

#include "platform/IoResult.h"

namespace picks {

LayerShowOpenResult LayerShowReader::Open(const std::string& fileName) {
  // Cleared before anything can fail, so that after a refused Open both read calls return false.
  records_ = 0;
  next_ = 1;
  file_.Close();
  if (!file_.Open(fileName, platform::OpenMode::ReadOnly) || !file_.Read(&header_, sizeof header_))
    return LayerShowOpenResult::Unreadable;
  if (!(header_.Increment > 0)) return LayerShowOpenResult::BadIncrement;
  recordSize_ = LayerShowRecordSize(header_);
  raw_.resize(recordSize_);
  records_ = (file_.Size() - static_cast<int64_t>(LayerShowHeaderSize)) / static_cast<int64_t>(recordSize_);
  return LayerShowOpenResult::Opened;
}

bool LayerShowReader::ReadRecord(int64_t index, LayerShowRecord& record) {
  if (index < 1 || index > records_) return false;
  // Reading in order needs no seek: after record 2, next_ is 3 and ReadRecord(3) reads straight
  // on. Otherwise record 3 is sought at the header size plus two record sizes.
  if (index != next_ &&
      !file_.Seek(static_cast<int64_t>(LayerShowHeaderSize) + (index - 1) * static_cast<int64_t>(recordSize_)))
    return false;
  next_ = index;
  return ReadNextRecord(record);
}

bool LayerShowReader::ReadNextRecord(LayerShowRecord& record) {
  if (next_ < 1 || next_ > records_ || !file_.Read(raw_.data(), recordSize_)) return false;
  ++next_;
  // The size alone tells the layouts apart here, so the two record types must never have the same
  // size.
  if (recordSize_ == sizeof(OldLayerShowRecord)) {
    OldLayerShowRecord old;
    std::memcpy(&old, raw_.data(), sizeof old);
    ConvertOldLayerShowRecord(old, record);
  } else {
    std::memcpy(&record, raw_.data(), sizeof record);
  }
  return true;
}

bool LayerShowWriter::Begin(const std::string& fileName, const LayerShowHeader& header) {
  oldLayout_ = header.RecordFormat == 0;
  ioResult_ = 0;
  if (!out_.Begin(fileName) || !out_.File().Write(&header, sizeof header)) {
    // Both results are fetched before Abandon drops the file; the file's own counts only when the
    // writer reports 0.
    ioResult_ = out_.IoResult();
    if (ioResult_ == 0) ioResult_ = out_.File().IoResult();
    out_.Abandon();
    return false;
  }
  return true;
}

bool LayerShowWriter::Append(const LayerShowRecord& record) {
  if (!out_.IsActive()) return false;
  bool written = false;
  if (oldLayout_) {
    OldLayerShowRecord old;
    ConvertToOldLayerShowRecord(record, old);
    written = out_.File().Write(&old, sizeof old);
  } else {
    written = out_.File().Write(&record, sizeof record);
  }
  if (!written) {
    ioResult_ = out_.File().IoResult();
    out_.Abandon();
  }
  return written;
}

bool LayerShowWriter::Complete() {
  if (!out_.IsActive()) return false;
  if (out_.File().Flush()) return true;
  ioResult_ = out_.File().IoResult();
  out_.Abandon();
  return false;
}

bool LayerShowWriter::Commit() {
  if (!out_.IsActive()) return false;
  if (out_.Commit()) return true;
  ioResult_ = out_.IoResult();
  return false;
}

int LayerShowWriter::IoResult() {
  // A failure that left no code is reported as disk full. So is a call when nothing has failed, so
  // ask only after a false return.
  const int result = ioResult_ != 0 ? ioResult_ : platform::IoDiskFull;
  ioResult_ = 0;
  return result;
}

bool StageConstructionChangeTable(platform::AtomicFileWriter& out, const std::string& fileName,
                                  const ConstructionChangeTable& table) {
  if (out.Begin(fileName) && out.File().Bytes().Write(&table, sizeof table) && out.File().Flush()) return true;
  out.Abandon();
  return false;
}

}  // namespace picks
