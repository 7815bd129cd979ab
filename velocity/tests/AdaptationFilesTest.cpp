// The adaptation table's edits and its files, on files built byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "velocity/AdaptationFiles.h"
#include "velocity/AdaptationTable.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

// Checks how the adaptation table is filled, edited, loaded and saved. Edits and loads change the
// shared Adaptations table, which SetUp empties before each test, and the tests read it back
// through Count and Entry. Binary files are put together in memory by FileImage and PutEntry,
// while text files are plain strings. Failed operations are recognised by the error flag and by
// the last message of the scripted prompter.
class AdaptationFilesTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    ResetAdaptations();
  }

  // A little-endian image of `entries` 56-byte entries behind the 40-byte head.
  static std::string FileImage(int32_t entries, float xWeight) {
    // Slots that PutEntry leaves alone stay zero, and with their velocity of 0 they end the
    // append. With 500 entries the image has 40 + 500 * 56 = 28040 bytes.
    std::string bytes(40 + static_cast<size_t>(entries) * 56, '\0');
    std::memcpy(bytes.data(), &xWeight, 4);
    return bytes;
  }
  static void PutEntry(std::string& image, int32_t index, int32_t kind, float velocity, float position, float time,
                       int32_t window = 1) {
    // `index` counts from 1 as in the table: entry 1 starts at byte 40, entry 2 at byte 96.
    char* entry = image.data() + 40 + static_cast<size_t>(index - 1) * 56;
    std::memcpy(entry + 0, &kind, 4);
    std::memcpy(entry + 4, &window, 4);
    std::memcpy(entry + 28, &velocity, 4);
    std::memcpy(entry + 32, &position, 4);
    std::memcpy(entry + 36, &time, 4);
  }
  std::string Write(const std::string& name, const std::string& bytes) { return folder.Write(name, bytes); }
  static int32_t Count() { return Adaptations.AdaptationCount; }
  // Slots count from 1, so Entry(Count()) is the newest entry.
  static const AdaptationPointRecord& Entry(int32_t i) { return Adaptations.AdaptationTable.Points[static_cast<size_t>(i)]; }
  static void AddEntries(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      // The entries differ in X alone. Adds beyond the last slot are dropped, so `count` may be
      // larger than the table.
      EditAdaptationTable({.Add = true, .X = static_cast<float>(i), .T = 10, .Velocity = 0.1F, .Width = 5});
    }
  }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after `prompter`, which it refers to, so that it is destroyed first.
  platform::ScopedPrompter scoped{prompter};
};

TEST_F(AdaptationFilesTest, FilesOfAWrongSizeAreRefusedAndLeaveTheTable) {
  AddEntries(3);
  // One byte less and one byte more than the full file of 28040.
  for (const size_t size : {28039, 28041}) {
    const std::string name = Write("WRONG.ADP", std::string(size, '\0'));
    bool error = false;
    float xWeight = 7;
    LoadAdaptationFile(name, error, xWeight, true);
    EXPECT_TRUE(error) << size;
    EXPECT_EQ(prompter.LastMessageText(), "filesize not correct of file " + name);
    EXPECT_EQ(Count(), 3) << "a load with reset that fails keeps the table";
  }
  bool error = false;
  float xWeight = 0;
  LoadAdaptationFile(folder / "MISSING.ADP", error, xWeight, true);
  EXPECT_TRUE(error);
  // A file that can't be opened gives another message than one of the wrong size.
  EXPECT_EQ(prompter.LastMessageText(), "error during assignment of file " + (folder / "MISSING.ADP"));
  EXPECT_EQ(Count(), 3);
}

TEST_F(AdaptationFilesTest, AnOldFileIsAppendedUpToTheLastSlot) {
  // 50 of the 500 slots stay free, so the first 50 of the file's 100 entries fit and slot 500 gets
  // its entry 50.
  AddEntries(450);
  std::string old = FileImage(100, 3);
  for (int32_t i = 1; i <= 100; ++i) PutEntry(old, i, 0, 0.2F, static_cast<float>(i), 20);
  // Starts as true, so that the check for false proves that the load has set it.
  bool error = true;
  float xWeight = 0;
  LoadAdaptationFile(Write("OLD.ADP", old), error, xWeight, false);
  EXPECT_FALSE(error);
  EXPECT_EQ(Count(), 500);
  EXPECT_FLOAT_EQ(Entry(451).Position, 1);
  EXPECT_FLOAT_EQ(Entry(500).Position, 50);
  EXPECT_FLOAT_EQ(xWeight, 1) << "without reset the table keeps its x-weight";
}

TEST_F(AdaptationFilesTest, TheFirstInvalidEntryEndsTheAppendAndLinesMayHaveAnyVelocity) {
  std::string image = FileImage(500, 2.5F);
  PutEntry(image, 1, 0, 0.1F, 1, 10);
  // Kind 3 is a line, for which a negative velocity is valid.
  PutEntry(image, 2, 3, -2.5F, 2, 20);
  // A velocity of 0 is invalid for kind 0. The load stops here, so the valid entry 4 behind it is
  // not taken and the count is 2.
  PutEntry(image, 3, 0, 0, 3, 30);
  PutEntry(image, 4, 0, 0.1F, 4, 40);
  bool error = true;
  float xWeight = 0;
  LoadAdaptationFile(Write("NEW.ADP", image), error, xWeight, true);
  EXPECT_FALSE(error);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Entry(2).Kind, 3);
  EXPECT_FLOAT_EQ(Entry(2).Velocity, -2.5F);
  EXPECT_FLOAT_EQ(xWeight, 2.5F) << "with reset the table takes the file's x-weight";

  // Saved and loaded back: the same entries and the panel's x-weight.
  HyperbolaParameters.HyperbolaXWeight = 4;
  const std::string saved = folder / "SAVED.ADP";
  SaveAdaptationFile(error, saved, 0);
  EXPECT_FALSE(error);
  std::string bytes;
  ASSERT_EQ(platform::ReadWholeFile(saved, bytes), 0);
  // The whole table is written, although two of its 500 slots are in use.
  EXPECT_EQ(bytes.size(), 28040U);
  const AdaptationTableRecord before = Adaptations.AdaptationTable;
  // Empties the table, so the entries compared below can come from the file only.
  ResetAdaptations();
  LoadAdaptationFile(saved, error, xWeight, true);
  ASSERT_EQ(Count(), 2);
  // Starts at slot 1, the first one in use, and compares both entries byte for byte.
  EXPECT_EQ(std::memcmp(&Adaptations.AdaptationTable.Points[1], &before.Points[1], 2 * sizeof(AdaptationPointRecord)), 0);
  EXPECT_FLOAT_EQ(xWeight, 4);
}

TEST_F(AdaptationFilesTest, AsciiLinesGiveDiffractionEntriesAtTheirTraces) {
  shell::FileHeader.TraceIncrement = 0.5F;
  // Commas, blanks, semicolons and tabs all separate columns. The second line has three values
  // instead of four and the third has text for a number, so 601 usable lines remain for 500 slots.
  std::string text = "7, 12, 34.5, 0.1\r\n1 2 3\r\nx;abc;1;1\r\n";
  for (int i = 0; i < 600; ++i) text += "1\t3\t10\t0.2\n";
  bool error = true;
  float xWeight = 6;
  LoadAdaptationAsciiFile(Write("A.TXT", text), error, xWeight, 25, true);
  EXPECT_FALSE(error);
  EXPECT_EQ(Count(), 500);
  EXPECT_EQ(Entry(1).Kind, 0);
  EXPECT_EQ(Entry(1).Window, 1);
  EXPECT_EQ(Entry(1).Width, 25);
  // The second column is a trace number counted from 1: trace 12 lies at (12 - 1) * 0.5 = 5.5, and
  // trace 3 of the later lines at 1.0.
  EXPECT_FLOAT_EQ(Entry(1).Position, 11 * 0.5F);
  EXPECT_FLOAT_EQ(Entry(1).Time, 34.5F);
  EXPECT_FLOAT_EQ(Entry(1).Velocity, 0.1F);
  EXPECT_FLOAT_EQ(Entry(1).Angle, 90);
  EXPECT_FLOAT_EQ(Entry(2).Position, 1.0F) << "the short and the unreadable lines are skipped";
  EXPECT_FLOAT_EQ(xWeight, 6);
}

TEST_F(AdaptationFilesTest, EditsStoreWindowsAndDeleteTheLowerOfTwoEqualNeighbours) {
  // Deleting from an empty table does nothing.
  EditAdaptationTable({.Delete = true, .X = 1, .T = 1});
  EXPECT_EQ(Count(), 0);
  struct Case {
    int32_t window, stored;
  };
  // Windows 10 and 11 are stored as 1 and 2, while 8 is kept as it is.
  for (const Case c : {Case{10, 1}, Case{11, 2}, Case{8, 8}}) {
    EditAdaptationTable({.Add = true, .Window = c.window, .T = 5, .Velocity = 0.1F});
    EXPECT_EQ(Entry(Count()).Window, c.stored) << c.window;
  }
  ResetAdaptations();
  EditAdaptationTable({.Add = true, .X = 0, .T = 10, .Velocity = 0.1F});
  EditAdaptationTable({.Add = true, .X = 4, .T = 10, .Velocity = 0.2F});
  // X = 2 is equally far from the entries at 0 and 4. The lower slot goes and the other entry
  // moves down into slot 1.
  EditAdaptationTable({.Delete = true, .X = 2, .T = 10});
  ASSERT_EQ(Count(), 1);
  EXPECT_FLOAT_EQ(Entry(1).Velocity, 0.2F);
  // For a segment the Radius and Angle fields hold StartX = 1 and StartT = 2, so the 9 and 45
  // passed here don't arrive in the table.
  EditAdaptationTable({.Kind = TwoPointLineKind, .Replace = true, .X = 3, .T = 12, .StartX = 1, .StartT = 2,
                       .Velocity = 5, .Angle = 45, .Radius = 9});
  EXPECT_EQ(Count(), 1);
  EXPECT_FLOAT_EQ(Entry(1).Radius, 1) << "a segment keeps its start point";
  EXPECT_FLOAT_EQ(Entry(1).Angle, 2);
  AddEntries(600);
  EXPECT_EQ(Count(), 500);
}

TEST_F(AdaptationFilesTest, AsciiSavesWriteTheColumnsOfTheKindAndReportWriteErrors) {
  EditAdaptationTable({.Add = true, .X = 1.5F, .T = 40, .Velocity = 0.1F});
  bool error = true;
  const std::string name = folder / "A.ASC";
  SaveAdaptationFile(error, name, 2);
  EXPECT_FALSE(error);
  std::string text;
  ASSERT_EQ(platform::ReadWholeFile(name, text), 0);
  // The columns are position, velocity and time, 23 characters each. The velocity shows the float
  // nearest to 0.1 written out with double digits.
  EXPECT_EQ(text, " 1.50000000000000E+0000 1.00000001490116E-0001 4.00000000000000E+0001\r\n");
  SaveAdaptationFile(error, name, 2, AdaptationAsciiColumns::Vsp);
  ASSERT_EQ(platform::ReadWholeFile(name, text), 0);
  // The Vsp layout has four columns, and the 2 is the line end.
  EXPECT_EQ(text.size(), 4 * 23 + 2U);

  // Set after the saves that have to succeed, and in force until the test ends. 101 lines of 3 *
  // 23 + 2 = 71 bytes go well past 1000.
  const platform::testsupport::FileSizeLimit limit(1000);
  AddEntries(100);
  SaveAdaptationFile(error, folder / "B.ASC", 2);
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter.LastMessageText(), "error during writing file " + (folder / "B.ASC"));
  // The part written before the failure is removed and does not stay behind as a short file.
  EXPECT_FALSE(platform::FileExists(folder / "B.ASC"));
  // The binary file of 28040 bytes breaks the same limit but is reported with the other message.
  SaveAdaptationFile(error, folder / "B.ADP", 0);
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter.LastMessageText(), "error during assignment of file " + (folder / "B.ADP"));
}

}  // namespace
}  // namespace velocity
