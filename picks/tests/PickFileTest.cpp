// Pick files read into a pick set: the current and the shorter record layouts, header-only
// reads, appending and the failures.
#include "pickfiles/PickFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pickfiles/tests/PickFileFixture.h"

namespace picks {
namespace {

using platform::MessageKind;
using platform::ShownMessage;

class PickFileTest : public testsupport::PickFileFixture {
 protected:
  // A pick file of the header and `entries` raw entry bytes. The 145 header bytes are laid out
  // by hand: the data file name as a length byte and its characters at 83, NoOfPoints at 105,
  // PickColor at 117, little-endian, everything else zero.
  std::string WritePickFile(const std::string& name, int32_t points, const std::string& entries) {
    std::string header(145, '\0');
    const std::string dataFile = "LINE1.DAT";
    header[83] = static_cast<char>(dataFile.size());
    header.replace(84, dataFile.size(), dataFile);
    PutAt(header, 105, points);
    PutAt(header, 117, int32_t{255});
    return folder_.Write(name, header + entries);
  }
  template <class T>
  static void Put(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  // An entry of the current 84-byte layout: eight doubles (source x, y, z, receiver x, y, z,
  // distance, time), then amplitude and velocity as singles and three integers.
  static std::string CurrentEntry(double receiverZ, double distance, double time, int32_t trace) {
    std::string bytes;
    for (double v : {0.0, 0.0, 0.0, 0.0, 0.0, receiverZ, distance, time}) Put(bytes, v);
    PutTail(bytes, trace);
    return bytes;
  }
  // The five 4-byte fields behind the coordinates: amplitude, velocity, trace, code, profile.
  static void PutTail(std::string& bytes, int32_t trace) {
    Put(bytes, 1.5F);
    Put(bytes, 0.1F);
    Put(bytes, trace);
    Put(bytes, int32_t{3});
    Put(bytes, int32_t{0});
  }
};

TEST_F(PickFileTest, CurrentAndShortLayoutsAreWidened) {
  const std::string current = CurrentEntry(4, 2.25, 12.125, 7);
  std::string file = WritePickFile("CURRENT.PCK", 2, current + current);
  LoadPickFile(count_, picks_, failed_, file);
  EXPECT_FALSE(failed_);
  ASSERT_EQ(count_, 2);
  EXPECT_EQ(picks_.LineGraphValues[1].Time, 12.125);
  EXPECT_EQ(picks_.LineGraphValues[1].ReceiverZ, 4);
  EXPECT_EQ(picks_.LineGraphValues[1].Distance, 2.25);
  EXPECT_EQ(picks_.LineGraphValues[1].TraceNumber, 7);
  EXPECT_EQ(picks_.LineGraphValues[1].Code, 3);
  EXPECT_EQ(picks_.LineGraphHeader.CorrDataFileName, "LINE1.DAT");
  EXPECT_EQ(picks_.LineGraphHeader.NoOfPoints, 2);
  // A hand-made file (NoOfPoints 0) is read with 52-byte entries, as many as it holds.
  file = WritePickFile("HANDMADE.PCK", 0, current.substr(0, 52) + current.substr(0, 52));
  LoadPickFile(count_, picks_, failed_, file);
  EXPECT_EQ(count_, 2);

  // 44-byte entries: six singles, no z coordinates. Appended after the picks loaded before.
  std::string shortEntries;
  for (float v : {1.0F, 2.0F, 3.0F, 4.0F, 5.5F, 6.25F}) Put(shortEntries, v);
  PutTail(shortEntries, 9);
  file = WritePickFile("SHORT.PCK", 1, shortEntries);
  LoadPickFile(count_, picks_, failed_, file, {.ResetCount = false});
  ASSERT_EQ(count_, 3);
  const LineGraphValueRecord& s = picks_.LineGraphValues[2];
  EXPECT_EQ(s.SourceY, 2);
  EXPECT_EQ(s.ReceiverX, 3);
  EXPECT_EQ(s.SourceZ, 0);
  EXPECT_EQ(s.Distance, 5.5);
  EXPECT_EQ(s.Time, 6.25);
  EXPECT_EQ(s.TraceNumber, 9);
  EXPECT_EQ(s.Code, 3);

  // 80-byte entries: seven doubles and the time as a single.
  std::string oldEntry;
  for (double v : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.5}) Put(oldEntry, v);
  Put(oldEntry, 8.5F);
  PutTail(oldEntry, 11);
  file = WritePickFile("OLD.PCK", 1, oldEntry);
  LoadPickFile(count_, picks_, failed_, file);
  ASSERT_EQ(count_, 1);
  EXPECT_EQ(picks_.LineGraphValues[0].Distance, 7.5);
  EXPECT_EQ(picks_.LineGraphValues[0].Time, 8.5);
  EXPECT_EQ(picks_.LineGraphValues[0].TraceNumber, 11);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(PickFileTest, MoreEntriesThanASetHoldsAreReportedAndDropped) {
  // 2^20 + 1 entries of 44 bytes; the last one must not replace entry 2^20.
  std::string entries(44 * (static_cast<size_t>(MaxPicksPerSet) + 1), '\0');
  PutAt(entries, 44 * static_cast<size_t>(MaxPicksPerSet - 1) + 32, int32_t{1});
  PutAt(entries, 44 * static_cast<size_t>(MaxPicksPerSet) + 32, int32_t{2});
  std::string file = WritePickFile("MANY.PCK", MaxPicksPerSet + 1, entries);
  LoadPickFile(count_, picks_, failed_, file);
  EXPECT_EQ(count_, MaxPicksPerSet);
  EXPECT_EQ(picks_.LineGraphValues[MaxPicksPerSet - 1].TraceNumber, 1);
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Error, "too many picks in file " + file}}));
}

// Files whose size does not fit their NoOfPoints: only whole entries are taken, with a word,
// and a count no file can hold is refused.
TEST_F(PickFileTest, CutOffOrMiscountedFilesLoadOnlyWholeEntriesWithAMessage) {
  const std::string entry = CurrentEntry(4, 2.25, 12.125, 7);
  struct Case {
    const char* name;
    int32_t points;
    std::string entries;
    int32_t loaded;  // -1: refused, the set left as it was
    std::string message;
  };
  const std::string part = entry.substr(0, 30);
  const Case cases[] = {
      {"CUT.PCK", 3, entry + entry + part, 2, "is incomplete or damaged - 2 whole picks read"},
      {"LONGER.PCK", 1, entry + entry, 3, "is incomplete or damaged - 3 whole picks read"},
      {"HANDCUT.PCK", 0, entry.substr(0, 52) + part, 1, "is incomplete or damaged - 1 whole picks read"},
      {"HUGE.PCK", 2147483647, entry + entry, -1, ""},
      {"NEGATIVE.PCK", -1, entry + entry, -1, ""},
  };
  for (const Case& c : cases) {
    prompter_.Clear();
    count_ = 5;
    picks_.LineGraphValues.assign(5, LineGraphValueRecord{});
    std::string file = WritePickFile(c.name, c.points, c.entries);
    LoadPickFile(count_, picks_, failed_, file);
    if (c.loaded < 0) {
      EXPECT_TRUE(failed_) << c.name;
      EXPECT_EQ(count_, 5) << c.name;
      EXPECT_EQ(prompter_.Messages(),
                (std::vector<ShownMessage>{{MessageKind::Error, "wrong number of picks " + std::to_string(c.points) +
                                                                    " in pick file " + file}}));
      continue;
    }
    EXPECT_FALSE(failed_) << c.name;
    ASSERT_EQ(count_, c.loaded) << c.name;
    EXPECT_EQ(prompter_.Messages(),
              (std::vector<ShownMessage>{{MessageKind::Warning, "pick file " + file + " " + c.message}}));
  }
  // The cut-off file keeps the current layout: its two whole entries come back exact.
  std::string cut = folder_ / "CUT.PCK";
  LoadPickFile(count_, picks_, failed_, cut);
  ASSERT_EQ(count_, 2);
  EXPECT_EQ(picks_.LineGraphValues[1].Time, 12.125);
  EXPECT_EQ(picks_.LineGraphValues[1].TraceNumber, 7);
}

TEST_F(PickFileTest, HeaderOnlyLeavesTheEntries) {
  std::string file = WritePickFile("A.PCK", 1, CurrentEntry(0, 0, 0, 1));
  count_ = 5;
  LoadPickFile(count_, picks_, failed_, file, {.HeaderOnly = true});
  EXPECT_FALSE(failed_);
  EXPECT_EQ(count_, 5);
  EXPECT_TRUE(picks_.LineGraphValues.empty());
  EXPECT_EQ(picks_.LineGraphHeader.PickColor, 255);
}

TEST_F(PickFileTest, UnreadableFilesFail) {
  std::string empty;
  LoadPickFile(count_, picks_, failed_, empty);
  EXPECT_TRUE(failed_);
  EXPECT_TRUE(prompter_.Messages().empty());
  // A file of 0 bytes has its own message, not the one of the block layout's missing .AMP file.
  std::string zero = folder_.Write("ZERO.PCK", "");
  prompter_.Clear();
  LoadPickFile(count_, picks_, failed_, zero);
  EXPECT_TRUE(failed_);
  EXPECT_EQ(prompter_.Messages(), (std::vector<ShownMessage>{{MessageKind::Error, "pick file " + zero + " is empty"}}));
  prompter_.Clear();
  std::string missing = folder_ / "MISSING.PCK";
  LoadPickFile(count_, picks_, failed_, missing);
  EXPECT_TRUE(failed_);
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Error, "error during opening pick file " + missing}}));
}

}  // namespace
}  // namespace picks
