#pragma once
// The header area of an IDS .dt file: tagged blocks (antenna geometry, array position, line
// reversal, start position) found by searching 4-byte groups, then the data header, found by
// its start word, with the counts, the spacing mode and a 160-character description. The line
// coordinates follow from the antenna geometry by the import options.
#include <cstdint>
#include <span>
#include <string>

namespace io {

// Tag searches and the search for the data header give up at this file position.
inline constexpr int64_t IdsHeaderSearchLimit = 1000000;

struct IdsHeaderOptions {
  bool ReadCoordinates = false;     // "read coordinates"
  bool OldSystem = false;           // "old IDS-system" (only with "read coordinates")
  bool ArrayCoordinates = false;    // "anten.array-coord." (only with "old IDS-system")
  bool ReadTraceIncrement = false;  // "read traceincr."
  int32_t FileNumber = 1;           // from the file name; 72 keeps the word 72 from starting the data header
};

struct IdsHeader {
  int64_t DataStart = 0;      // file position of the first trace tag
  int32_t StoredSamples = 0;  // samples per trace the traces hold
  int32_t TraceCount = 0;     // traces of the line by the data header
  bool Reversed = false;      // "FI00" gave a value above 0: the line was recorded backwards
};

// Reads the header of the file `path` from `bytes` (its first bytes, at least up to the search
// limit when the file is that long) into the header globals, and for the newer instruments the
// channel's offsets into shell::CorrectOffsets. A geometry tag or a data header that cannot be
// found, and a data header cut off by the end of the bytes, give a message and false.
bool ReadIdsHeader(std::span<const uint8_t> bytes, const std::string& path, const IdsHeaderOptions& options,
                   IdsHeader& header);

// The 4-byte group text of `tag` as IDS writes it: digits may be stored as the byte values 0..9
// and a '0' also as a blank. Searches from byte `from` in 4-byte steps; on a match `at` is the
// position after the tag. False when the bytes end or the search passes the limit first.
bool FindIdsTag(std::span<const uint8_t> bytes, const char (&tag)[5], int64_t from, int64_t& at);

}  // namespace io
