/*
 * Works out which layout a pick file has and brings its entries into a set as current records. The
 * order of the checks decides: text formats leave by the option alone, then the file size is tried
 * against the two old layouts, and what remains is read as a header followed by entries of equal
 * size. That size follows from the file size and the header's point count. A refused record file
 * returns before the set's header or count is changed.
 */
#include "pickfiles/PickFile.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pickfiles/OldPickFiles.h"
#include "pickfiles/PickState.h"
#include "pickfiles/PickTextFiles.h"
#include "pickfiles/PickTraceCheck.h"
#include "platform/BinaryFile.h"
#include "platform/Prompter.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// The sizes in memory serve as the sizes on disk, so adding a field to either record would change
// how files are read.
constexpr int64_t kHeaderSize = sizeof(LineGraphHeaderRecord);

constexpr int64_t kCurrentEntrySize = sizeof(LineGraphValueRecord);

// The entry size that fills the bytes behind the header with exactly NoOfPoints entries; 0 when
// none does.
int64_t FittingEntrySize(int64_t entryBytes, int64_t points) {
  for (int64_t size : {44, 52, 80, 84}) {
    // 10 points with 520 bytes behind the header give 52. For a positive count at most one size
    // can match. With 0 points and no entry bytes 44 matches, so a bare header counts as a
    // complete, empty file.
    if (entryBytes == size * points) return size;
  }
  return 0;
}

// Entry size of a record file whose size fits no layout for its NoOfPoints: a file shorter than
// its points in the current layout was cut off and is read in that layout; a hand-made file
// (NoOfPoints 0) or one longer than its points is read with 52-byte entries.
int64_t EntrySizeWithoutFit(int64_t entryBytes, int64_t points) {
  // 100 points need 8400 bytes in the current layout: 5000 bytes are read as a cut-off file with
  // 84-byte entries, 9000 bytes with 52-byte ones. With 0 points the comparison cannot be true.
  return entryBytes < kCurrentEntrySize * points ? kCurrentEntrySize : 52;
}

float FloatAt(const uint8_t* bytes, int offset) {
  float value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}
int32_t IntAt(const uint8_t* bytes, int offset) {
  int32_t value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// One entry of `size` bytes as an 84-byte entry.
LineGraphValueRecord WidenEntry(const uint8_t* bytes, int64_t size) {
  LineGraphValueRecord entry;
  if (size == 84) {
    std::memcpy(static_cast<void*>(&entry), bytes, sizeof entry);
    return entry;
  }
  // The three older layouts end with the same five 4-byte fields, so only their start differs: 60
  // + 20 = 80, 32 + 20 = 52 and 24 + 20 = 44.
  int tail = 0;  // offset of Amplitude, followed by Velocity, TraceNumber, Code, ProfileNumber
  if (size == 80) {
    // Seven doubles make 56 bytes and must stay the first fields of the record. Time is a single
    // in this layout and is therefore read separately.
    std::memcpy(static_cast<void*>(&entry), bytes, 56);  // SourceX .. Distance as doubles
    entry.Time = FloatAt(bytes, 56);
    tail = 60;
  } else if (size == 52) {
    // The order of this list is the order of the singles on disk.
    shell::PackedDouble* fields[] = {&entry.SourceX,   &entry.SourceY,   &entry.SourceZ,  &entry.ReceiverX,
                                     &entry.ReceiverY, &entry.ReceiverZ, &entry.Distance, &entry.Time};
    for (int k = 0; k < 8; ++k) *fields[k] = FloatAt(bytes, 4 * k);
    tail = 32;
  } else {  // 44: no z coordinates
    // SourceZ and ReceiverZ keep whatever a new record starts with.
    shell::PackedDouble* fields[] = {&entry.SourceX, &entry.SourceY, &entry.ReceiverX,
                                     &entry.ReceiverY, &entry.Distance, &entry.Time};
    for (int k = 0; k < 6; ++k) *fields[k] = FloatAt(bytes, 4 * k);
    tail = 24;
  }
  entry.Amplitude = FloatAt(bytes, tail);
  entry.Velocity = FloatAt(bytes, tail + 4);
  entry.TraceNumber = IntAt(bytes, tail + 8);
  entry.Code = IntAt(bytes, tail + 12);
  entry.ProfileNumber = IntAt(bytes, tail + 16);
  return entry;
}

}  // namespace

void LoadPickFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, std::string& fileName,
                  const PickFileLoadOptions& options) {
  // Needed because the two old-layout loaders set the flag but never clear it.
  failed = false;
  if (fileName.empty()) {
    failed = true;
    return;
  }
  std::string name = shell::ExtractFileNameUpper(fileName);
  shell::RemoveFileExtension(name);
  // Runs before the file is opened, so the name is shown even if loading then fails.
  if (!name.empty() && options.ShowName && PickSets.ShowPickFileName) PickSets.ShowPickFileName(name);
  if (options.Format >= 2 && options.Format <= 8) {
    if (options.Format == 8) {
      LoadFreeAsciiParameters(PickTexts.FreeAscii, shell::Globals.ProgramDir);
      if (PickTexts.FreeAsciiFormatLoaded) PickTexts.FreeAsciiFormatLoaded();
    }
    LoadPickTextFile(count, picks, failed, fileName, options.ResetCount, options.Format, options.CheckTraces);
    return;
  }
  platform::BinaryFile file;
  const bool opened = file.Open(fileName, platform::OpenMode::ReadOnly);
  const int64_t size = opened ? file.Size() : -1;
  // Must come before the size tests: 0 is a multiple of every size, so an empty file would pass as
  // a block file.
  if (opened && size == 0) {
    platform::ShowError("pick file " + fileName + " is empty");
    failed = true;
    return;
  }
  // Only the size is looked at: 128274 bytes are two blocks. A size that is a multiple of both old
  // sizes, such as 28 blocks, counts as the block layout because this test comes first.
  if (opened && size % OldPickBlockSize == 0) {
    // Closed because the loader opens the file again by name.
    file.Close();
    LoadOldBlockPickFile(count, picks, failed, fileName, options.ResetCount);
    return;
  }
  if (opened && size % OldTravelTimeRecordSize == 0) {
    file.Close();
    LoadOldTravelTimeFile(count, picks, failed, fileName, options.ResetCount);
    return;
  }
  LineGraphHeaderRecord header;
  if (!opened || size < kHeaderSize || !file.Read(&header, sizeof header)) {
    platform::ShowError("error during opening pick file " + fileName);
    failed = true;
    return;
  }
  const int64_t points = header.NoOfPoints;
  const int64_t entryBytes = size - kHeaderSize;
  const int64_t fittingSize = FittingEntrySize(entryBytes, points);
  // A count that fits the file is accepted even above MaxPicksPerSet, since the loop below stops
  // at that limit.
  if (!options.HeaderOnly && fittingSize == 0 && (points < 0 || points > MaxPicksPerSet)) {
    platform::ShowError("wrong number of picks " + std::to_string(points) + " in pick file " + fileName);
    failed = true;
    return;
  }
  // Replaced even when entries are added to an existing set; NoOfPoints is then this file's
  // number, and `count` gives the size of the set.
  picks.LineGraphHeader = header;
  if (options.HeaderOnly) return;
  if (options.ResetCount || count < 0) count = 0;
  const int64_t entrySize = fittingSize != 0 ? fittingSize : EntrySizeWithoutFit(entryBytes, points);
  // Whole entries only: a part entry at the end ends the reading.
  const int64_t entries = entryBytes / entrySize;
  // With 0 points, 104 bytes give two 52-byte entries and no warning; 110 bytes give the same two
  // entries with the warning.
  const bool incomplete = fittingSize == 0 && (points != 0 || entryBytes % entrySize != 0);
  const int32_t countBefore = count;
  const int64_t room = std::max<int64_t>(MaxPicksPerSet - count, 0);
  picks.LineGraphValues.reserve(static_cast<size_t>(count + std::min(entries, room)));
  constexpr int64_t kEntriesPerRead = 4096;
  std::vector<uint8_t> bytes(static_cast<size_t>(entrySize * kEntriesPerRead));
  for (int64_t left = entries; left > 0;) {
    // 10000 entries are read as 4096, 4096 and 1808. A failed read ends the loop and keeps the
    // chunks before it.
    const int64_t chunk = std::min(left, kEntriesPerRead);
    if (!file.Read(bytes.data(), static_cast<size_t>(chunk * entrySize))) break;
    left -= chunk;
    for (int64_t k = 0; k < chunk; ++k) {
      if (count >= MaxPicksPerSet) {
        platform::ShowError("too many picks in file " + fileName);
        // The break leaves only the inner loop; this ends the outer one too.
        left = 0;
        break;
      }
      ++count;
      const auto entry = static_cast<size_t>(count);
      // Grows the array only when it is too short; entries already standing beyond the old count
      // are overwritten in place.
      if (picks.LineGraphValues.size() < entry) picks.LineGraphValues.resize(entry);
      picks.LineGraphValues[entry - 1] = WidenEntry(bytes.data() + k * entrySize, entrySize);
    }
  }
  file.Close();
  if (incomplete) {
    platform::ShowWarning("pick file " + fileName + " is incomplete or damaged - " +
                          std::to_string(count - countBefore) + " whole picks read");
  }
  if (options.CheckTraces && !PickTraceNumbersMatch(count, picks) && PickSets.AskPickTraceRepair) {
    PickSets.AskPickTraceRepair(count, picks);
  }
}

}  // namespace picks
