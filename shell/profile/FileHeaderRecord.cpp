/*
 * Sets a header record to its defaults and converts between the current and the older byte layout.
 * Both layouts hold the same fields in the same order, so runs of equal numbers are converted in
 * loops over byte offsets instead of field by field. Converting from the old layout fills only
 * what that layout has, so the record must be cleared first; converting to it narrows numbers and
 * drops the later history entries.
 */
#include "shell/profile/FileHeaderRecord.h"

#include <cstring>

#include "shell/profile/ProfileState.h"
#include "shell/profile/ProcessingHistory.h"

namespace shell {
namespace {

// Runs of numbers of one type that the two layouts hold in the same order (byte offsets in
// the new record).
constexpr std::size_t TextsSize = 20 * sizeof(ShortString);
constexpr std::size_t IntegersOffset = offsetof(TFileHeaderRecord, NumberOfSamples);
constexpr std::size_t IntegerCount = 16;
constexpr std::size_t TraceCountsOffset = offsetof(TFileHeaderRecord, HeaderTraceCount);
constexpr std::size_t RealsOffset = offsetof(TFileHeaderRecord, TraceIncrement);
constexpr std::size_t RealCount = 20;
constexpr std::size_t MoreRealsOffset = offsetof(TFileHeaderRecord, AmplitudeZeroLevel);
constexpr std::size_t MoreRealCount = 10;
constexpr std::size_t HistoryEntriesInOldLayout = 20;

// These checks prove that the runs adjoin without gaps, for example 420 + 16 * 4 = 484 and 492 +
// 20 * 8 = 652. A field added to a run stops the build until its count is adapted.
static_assert(offsetof(TFileHeaderRecord, ReservedText399) + sizeof(ShortString) == TextsSize);
static_assert(IntegersOffset + IntegerCount * 4 == TraceCountsOffset);
static_assert(TraceCountsOffset + 2 * 4 == RealsOffset);
static_assert(RealsOffset + RealCount * 8 == offsetof(TFileHeaderRecord, ColorClassBounds));
static_assert(MoreRealsOffset + MoreRealCount * 8 == offsetof(TFileHeaderRecord, ReservedInt1112));

unsigned char* HeaderRecordBytes(TFileHeaderRecord& rec) { return reinterpret_cast<unsigned char*>(&rec); }
const unsigned char* HeaderRecordBytes(const TFileHeaderRecord& rec) {
  return reinterpret_cast<const unsigned char*>(&rec);
}

// Copies bytes instead of dereferencing a pointer, because the record is packed and a double at
// offset 492 is not aligned to 8. T must have exactly the stored width.
template <typename T>
T LoadFromNewRecord(const TFileHeaderRecord& rec, std::size_t offset) {
  T value;
  std::memcpy(&value, HeaderRecordBytes(rec) + offset, sizeof value);
  return value;
}

// Callers name T explicitly: deduced from a 16-bit argument it would write only two of the four
// bytes.
template <typename T>
void StoreInNewRecord(TFileHeaderRecord& rec, std::size_t offset, T value) {
  std::memcpy(HeaderRecordBytes(rec) + offset, &value, sizeof value);
}

}  // namespace

// Classes 2..15 adjoin in steps of 285: class 2 is -1995..-1710, class 3 starts at -1710, class 9
// is 0..285 and class 15 ends at 1995. An index outside 1..16 also gives zeros.
ColorClassBoundRecord DefaultColorClassBound(int i) {
  if (i <= 1 || i >= 16) return {};
  return {static_cast<int16_t>(285 * i - 2565), static_cast<int16_t>(285 * i - 2280)};
}

void ClearFileHeaderRecord(TFileHeaderRecord& rec) {
  unsigned char* bytes = HeaderRecordBytes(rec);
  // The first byte of a ShortString is its length, so zeroing it empties the text.
  for (std::size_t text = 0; text < TextsSize; text += sizeof(ShortString)) bytes[text] = 0;
  rec.ProfileDirection = "X";
  rec.ProfileConstant = "Y";

  const std::string_view constant = FileHeader.ProfileConstant.View();
  // An empty text has no front character; the zero stands in and matches no axis letter, so the
  // direction is reset in that case too.
  const char axis = constant.empty() ? '\0' : constant.front();
  if (axis != 'X' && axis != 'Y' && axis != 'Z' && axis != 'x' && axis != 'y' && axis != 'z') {
    FileHeader.ProfileDirection = "X";
  }

  // Integers at 420 and 484 and the reals at 492 form one run of bytes.
  std::memset(bytes + IntegersOffset, 0, offsetof(TFileHeaderRecord, ColorClassBounds) - IntegersOffset);
  for (int i = 1; i <= 16; ++i) rec.ColorClassBounds[i] = DefaultColorClassBound(i);
  for (int i = 1; i <= 12; ++i) rec.CommentLines[i].Clear();
  // Gain singles, the ten reals at 1032 and the four integers at 1112.
  const std::size_t gainsOffset = offsetof(TFileHeaderRecord, GainTimes);
  std::memset(bytes + gainsOffset, 0, offsetof(TFileHeaderRecord, ProcessingHistory) - gainsOffset);
  ClearProcessingFlow(rec.ProcessingHistory);
}

// Entries 21..40 of the history and the text lengths show why order matters: the texts are
// overwritten here, but the later entries keep whatever the caller left in them.
void OldToNewFileHeader(TFileHeaderRecord& rec, const TOldFileHeaderRecord& old) {
  std::memcpy(HeaderRecordBytes(rec), &old.Texts, TextsSize);
  for (std::size_t k = 1; k <= IntegerCount; ++k) {
    // Widening keeps the sign, so an unsigned count above 32767 turns negative here; readers of
    // such a count must take its low 16 bits.
    StoreInNewRecord<int32_t>(rec, IntegersOffset + 4 * (k - 1), int16_t{old.Integers[k]});
  }
  rec.HeaderTraceCount = old.TraceCounts[1];
  rec.ReservedInt488 = old.TraceCounts[2];
  for (std::size_t k = 1; k <= RealCount; ++k) {
    StoreInNewRecord<double>(rec, RealsOffset + 8 * (k - 1), float{old.Reals[k]});
  }
  rec.ColorClassBounds = old.ColorClassBounds;
  rec.CommentLines = old.CommentLines;
  // The old layout keeps times and values in one array of 16: point 3 has its time in Gains[3] and
  // its value in Gains[11].
  for (std::size_t k = 1; k <= 8; ++k) {
    rec.GainTimes[k] = old.Gains[k];
    rec.GainValues[k] = old.Gains[k + 8];
  }
  for (std::size_t k = 1; k <= MoreRealCount; ++k) {
    StoreInNewRecord<double>(rec, MoreRealsOffset + 8 * (k - 1), float{old.MoreReals[k]});
  }
  for (std::size_t k = 1; k <= 4; ++k) rec.ReservedInt1112[k - 1] = old.ReservedInts[k];
  for (std::size_t i = 1; i <= HistoryEntriesInOldLayout; ++i) {
    rec.ProcessingHistory[i] = old.ProcessingHistory[i];
  }
}

// Assigns every field of `old`, so the caller need not clear it.
void NewToOldFileHeader(const TFileHeaderRecord& rec, TOldFileHeaderRecord& old) {
  std::memcpy(&old.Texts, HeaderRecordBytes(rec), TextsSize);
  for (std::size_t k = 1; k <= IntegerCount; ++k) {
    // A TraceCount16 of 64000 is stored as -1536, whose low 16 bits still read 64000.
    old.Integers[k] =
        static_cast<int16_t>(LoadFromNewRecord<int32_t>(rec, IntegersOffset + 4 * (k - 1)));
  }
  old.TraceCounts[1] = rec.HeaderTraceCount;
  old.TraceCounts[2] = rec.ReservedInt488;
  for (std::size_t k = 1; k <= RealCount; ++k) {
    // Singles have about seven digits, so large coordinates lose their fraction: 4500000.3 becomes
    // 4500000.5.
    old.Reals[k] = static_cast<float>(LoadFromNewRecord<double>(rec, RealsOffset + 8 * (k - 1)));
  }
  old.ColorClassBounds = rec.ColorClassBounds;
  old.CommentLines = rec.CommentLines;
  for (std::size_t k = 1; k <= 8; ++k) {
    old.Gains[k] = rec.GainTimes[k];
    old.Gains[k + 8] = rec.GainValues[k];
  }
  for (std::size_t k = 1; k <= MoreRealCount; ++k) {
    old.MoreReals[k] =
        static_cast<float>(LoadFromNewRecord<double>(rec, MoreRealsOffset + 8 * (k - 1)));
  }
  for (std::size_t k = 1; k <= 4; ++k) old.ReservedInts[k] = rec.ReservedInt1112[k - 1];
  for (std::size_t i = 1; i <= HistoryEntriesInOldLayout; ++i) {
    old.ProcessingHistory[i] = rec.ProcessingHistory[i];
  }
}

}  // namespace shell
