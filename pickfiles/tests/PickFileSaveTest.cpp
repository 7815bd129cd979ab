// Saving pick sets: where the file goes, the three entry layouts read back, and failures that
// keep Failed set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

using platform::MessageKind;
using platform::ShownMessage;

// Three known picks are saved below a temporary project folder, then checked by file size and by
// loading them into a second set. The shared state supplies the project folder, the crosshole mode
// and the old-format switch, and receives the name of the last pick file. The failed flag starts
// as true, so a successful save has to clear it.
class PickFileSaveTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    shell::Globals.ProjectDir = folder_.Path();
    std::filesystem::create_directory(folder_ / "LINEDATA");
    saved_.LineGraphHeader.PickColor = 0x00FF00;
    saved_.LineGraphHeader.LayerVelocity = 0.1F;
    saved_.LineGraphHeader.DummySingle[2] = 4.5F;
    for (int32_t i = 1; i <= 3; ++i) {
      LineGraphValueRecord pick;
      // Quarter steps are exact in single precision, unlike the distances and times below, so only
      // those can show a loss when a layout stores floats.
      pick.SourceX = 1000.25 + i;
      pick.ReceiverZ = -2.5;
      pick.Distance = 0.1 * i;
      pick.Time = 12.3456789 * i;
      pick.Amplitude = 0.5F;
      pick.TraceNumber = i;
      pick.Code = 7;
      pick.ProfileNumber = 2;
      saved_.LineGraphValues.push_back(pick);
    }
  }
  void LoadBack(const std::string& name) {
    std::string file = folder_ / name;
    LoadPickFile(count_, loaded_, failed_, file);
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
  TotalLineGraphRecord saved_;
  TotalLineGraphRecord loaded_;
  int32_t savedCount_ = 3;
  int32_t count_ = 0;
  bool failed_ = true;
};

TEST_F(PickFileSaveTest, CurrentLayoutLoadsBackEqual) {
  SavePickFile(savedCount_, saved_, failed_, "LINE1.DAT");
  EXPECT_FALSE(failed_);
  EXPECT_EQ(PickSets.LastPickFileName, folder_ / "LINEDATA/LINE1.PCK");
  // A header of 145 bytes and 84 for each pick: 145 + 252 = 397.
  EXPECT_EQ(std::filesystem::file_size(folder_ / "LINEDATA/LINE1.PCK"), 145U + 3 * 84);
  LoadBack("LINEDATA/LINE1.PCK");
  ASSERT_EQ(count_, 3);
  EXPECT_EQ(std::memcmp(&loaded_.LineGraphHeader, &saved_.LineGraphHeader, 145), 0);
  // The test never sets this count itself; it comes from the number of picks passed to the save.
  EXPECT_EQ(loaded_.LineGraphHeader.NoOfPoints, 3);
  EXPECT_EQ(std::memcmp(loaded_.LineGraphValues.data(), saved_.LineGraphValues.data(), 3 * 84), 0);

  // The count passed in decides, not the length of the list: three picks are still in memory, yet
  // only the header is written.
  int32_t none = 0;
  SavePickFile(none, saved_, failed_, "EMPTY");
  EXPECT_EQ(std::filesystem::file_size(folder_ / "LINEDATA/EMPTY.PCK"), 145U);
  // A stale count, which loading an empty set must bring back to 0.
  count_ = 9;
  LoadBack("LINEDATA/EMPTY.PCK");
  EXPECT_EQ(count_, 0);
  EXPECT_EQ(loaded_.LineGraphHeader.PickColor, 0x00FF00);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(PickFileSaveTest, OldAndShortLayoutsKeepAllButThePrecision) {
  PickSets.PickSaveOldFormat = true;
  SavePickFile(savedCount_, saved_, failed_, "OLD");
  // Switched back at once, because the setting is shared and would affect later saves.
  PickSets.PickSaveOldFormat = false;
  EXPECT_EQ(std::filesystem::file_size(folder_ / "LINEDATA/OLD.PCK"), 145U + 3 * 80);
  LoadBack("LINEDATA/OLD.PCK");
  ASSERT_EQ(count_, 3);
  EXPECT_EQ(loaded_.LineGraphValues[2].SourceX, 1003.25);
  EXPECT_EQ(loaded_.LineGraphValues[2].Distance, saved_.LineGraphValues[2].Distance);  // still a double
  // Time is narrowed to single precision, which accounts for the 4 bytes saved per pick, 80
  // instead of 84.
  EXPECT_EQ(loaded_.LineGraphValues[2].Time, static_cast<float>(saved_.LineGraphValues[2].Time));

  SavePickFileShortFormat(savedCount_, saved_, failed_, "SHORT.PCK");
  EXPECT_FALSE(failed_);
  // The short-format save leaves the last pick file name alone, so it still names the file saved
  // before.
  EXPECT_EQ(PickSets.LastPickFileName, folder_ / "LINEDATA/OLD.PCK");
  EXPECT_EQ(std::filesystem::file_size(folder_ / "LINEDATA/SHORT.PCK"), 145U + 3 * 52);
  LoadBack("LINEDATA/SHORT.PCK");
  ASSERT_EQ(count_, 3);
  const LineGraphValueRecord& pick = loaded_.LineGraphValues[1];
  // Here the distance is narrowed as well, so it equals 0.2 as a float and no longer the saved
  // double.
  EXPECT_EQ(pick.Distance, static_cast<float>(0.2));
  EXPECT_EQ(pick.ReceiverZ, -2.5);
  EXPECT_EQ(pick.TraceNumber, 2);
  EXPECT_EQ(pick.Code, 7);
  EXPECT_EQ(pick.ProfileNumber, 2);
  EXPECT_EQ(pick.Amplitude, 0.5F);
}

// In crosshole mode the file goes straight into the project folder unless the project tree is on,
// which brings LINEDATA back. The two saves share a name but land in different places, so each
// check looks at its own file.
TEST_F(PickFileSaveTest, CrossholeWithoutProjectTreeSavesIntoTheProjectFolder) {
  shell::Globals.CrossholeMode = true;
  SavePickFile(savedCount_, saved_, failed_, "HOLE");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "HOLE.PCK"));
  shell::Globals.CrossholeProjectTree = true;
  SavePickFile(savedCount_, saved_, failed_, "HOLE");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "LINEDATA/HOLE.PCK"));
}

TEST_F(PickFileSaveTest, FailuresKeepFailedSet) {
  failed_ = false;
  SavePickFile(savedCount_, saved_, failed_, "");
  EXPECT_TRUE(failed_);
  shell::Globals.ProjectDir = folder_ / "NOPROJECT";
  // Cleared before each call, so that the true checked afterwards can only come from that call.
  failed_ = false;
  SavePickFile(savedCount_, saved_, failed_, "LINE1");
  EXPECT_TRUE(failed_);
  const std::string target = folder_ / "NOPROJECT/LINEDATA/LINE1.PCK";
  // An empty name is refused before any path is reported, whereas the second message carries the
  // full target path, with LINEDATA and the added extension.
  EXPECT_EQ(prompter_.Messages(), (std::vector<ShownMessage>{{MessageKind::Error, "file name not specified"},
                                                             {MessageKind::Error, "error during opening pick file " + target}}));
}

}  // namespace
}  // namespace picks
