#pragma once
// The CMP index file of a data file: its name less the last three characters + "IN1" (LINE.DAT
// and LINE.03T give LINE.IN1). 4-byte little-endian integers: the number of traces N, then per
// trace i = 1..N the record (i, shot, receiver, CMP and offset number).
#include <cstddef>
#include <cstdint>
#include <string>

namespace velocity {

struct [[gnu::packed]] CMPIndexRecord {
  int32_t TraceNo;
  int32_t ShotNo;
  int32_t ReceiverNo;
  int32_t CmpNo;
  int32_t OffsetNo;
};
static_assert(sizeof(CMPIndexRecord) == 20);
static_assert(offsetof(CMPIndexRecord, CmpNo) == 12);

std::string CMPIndexFileNameFor(const std::string& dataFile);

// Writes the numbers of the CMP geometry arrays into `fileName` (replacing it only when the
// whole file is written) and sets CMPIndexTraceCount to N. With the "check disk space" setting
// on, less than 20 * N + 1000 bytes free gives "not enough space on disk for saving index file "
// and writes nothing; a failed write gives "error during writing file " + fileName. False after
// either message.
bool SaveCMPIndexFile(const std::string& fileName);

// Names the index file of `dataFile` (CMPIndexFileName), reads the geometry of the allocated
// CMP geometry arrays from its trace headers, numbers the traces and writes the index file;
// then "index file has been automatically defined". A geometry read that fails or is cancelled
// ends it without a message; a cancelled numbering or an index file not written shows no
// information.
void LoadOrDefineCMPIndexFile(const std::string& dataFile);

}  // namespace velocity
