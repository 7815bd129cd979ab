#pragma once
// Reading and writing layer-show files (.LAY). The reader gives every record in the 2808-byte
// layout, converting old records, and counts whole records only (a trailing partial record is
// ignored); a header whose Increment is not above 0 is refused. The writer puts the records in
// the layout the header names and replaces the file only when it is complete; a layer show and
// its construction-change file are completed first and then put in place together.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/LayerShowFile.h"
#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"

namespace picks {

enum class LayerShowOpenResult { Opened, Unreadable, BadIncrement };

class LayerShowReader {
 public:
  LayerShowOpenResult Open(const std::string& fileName);
  const LayerShowHeader& Header() const { return header_; }
  int64_t RecordCount() const { return records_; }
  // Record `index` (1-based); false outside 1..RecordCount() or on a read error.
  bool ReadRecord(int64_t index, LayerShowRecord& record);
  // The record after the one read last (record 1 after Open).
  bool ReadNextRecord(LayerShowRecord& record);

 private:
  platform::BinaryFile file_;
  LayerShowHeader header_{};
  std::size_t recordSize_ = 0;
  int64_t records_ = 0;
  int64_t next_ = 1;
  std::vector<char> raw_;
};

class LayerShowWriter {
 public:
  bool Begin(const std::string& fileName, const LayerShowHeader& header);
  bool Append(const LayerShowRecord& record);
  // Writes the file out and makes it durable under its scratch name, so that Commit has only to
  // put it in place; false (the new file dropped) on a write failure.
  bool Complete();
  // Puts the complete file in place; on any failure the file that stood there is unchanged.
  bool Commit();
  // The I/O result of the first failure (returned and cleared).
  int IoResult();

 private:
  platform::AtomicFileWriter out_;
  bool oldLayout_ = false;
  int ioResult_ = 0;
};

// Writes `table` (current layout) as the new content of the construction-change file
// `fileName` into `out` and makes it durable under its scratch name; out.Commit() puts it in
// place. False on any failure, the new content dropped and the file that stood there unchanged.
bool StageConstructionChangeTable(platform::AtomicFileWriter& out, const std::string& fileName,
                                  const ConstructionChangeTable& table);

}  // namespace picks
