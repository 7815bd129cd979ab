/*
 * Checks how the standard subfolders of a project are created, found and reported missing. The
 * tests work on a temporary project folder and compare the folders on disk with
 * FileNaming.RawDataDir, which creation sets as a side effect. Folder names are matched without
 * regard to case, and the spelling on disk wins.
 */
#include "shell/project/ProjectTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/project/FileNaming.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

class ProjectTreeTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
  }
  void TearDown() override {
    SharedStateTest::TearDown();
  }

  std::vector<std::string> Folders() const {
    return platform::FindEntries(project_.Path(), "*", platform::EntryKind::Folders);
  }

  platform::testsupport::TempFolder project_;
};

TEST_F(ProjectTreeTest, CreatesTheMissingSubfoldersAndKeepsExistingOnesInTheirCase) {
  fs::create_directory(project_ / "procdata");
  fs::create_directory(project_ / "RohData");
  CreateProjectSubdirectories(project_.Path());
  // The two existing folders are reused, so there are six entries and no second PROCDATA or
  // ROHDATA.
  EXPECT_EQ(Folders(), (std::vector<std::string>{"ASCII", "LINEDATA", "MODEL", "ORIGINAL", "procdata", "RohData"}));
  EXPECT_EQ(FileNaming.RawDataDir, project_ / "RohData/");
  bool missing = true;
  CheckProjectSubdirectories(project_.Path(), missing);
  EXPECT_FALSE(missing);
  EXPECT_EQ(ProjectSubfolder(project_.Path(), "PROCDATA"), project_ / "procdata");
  // A name not found on disk comes back as it was asked for.
  EXPECT_EQ(ProjectSubfolder(project_.Path(), "OTHER"), project_ / "OTHER");
}

TEST_F(ProjectTreeTest, CheckReportsAMissingSubfolderButNotOriginal) {
  CreateProjectSubdirectories(project_.Path());
  fs::remove(project_ / "ORIGINAL");
  // Starts as true, so the check has to clear it; before the second check it is false and has to
  // be set.
  bool missing = true;
  CheckProjectSubdirectories(project_.Path(), missing);
  EXPECT_FALSE(missing);
  fs::remove(project_ / "LINEDATA");
  project_.Write("LINEDATA", "a file is no folder");
  CheckProjectSubdirectories(project_.Path(), missing);
  EXPECT_TRUE(missing);
}

TEST_F(ProjectTreeTest, NothingIsCreatedInStartUpCrossholeModeOrWithoutAProjectFolder) {
  // CrossholeMode alone suppresses both the folders and RawDataDir. It stays set below, where
  // CrossholeProjectTree overrides it.
  Globals.CrossholeMode = true;
  CreateProjectSubdirectories(project_.Path());
  EXPECT_TRUE(Folders().empty());
  EXPECT_EQ(FileNaming.RawDataDir, "");
  Globals.CrossholeProjectTree = true;  // crosshole entered from the main window: normal tree
  CreateProjectSubdirectories(project_.Path());
  EXPECT_EQ(Folders().size(), 6u);

  const std::string absent = project_ / "absent";
  CreateProjectSubdirectories(absent);
  EXPECT_FALSE(fs::exists(absent));
  // The raw data path is still set, in the default spelling, although the project folder is not
  // created.
  EXPECT_EQ(FileNaming.RawDataDir, absent + "/ROHDATA/");
  bool missing = false;
  CheckProjectSubdirectories(absent, missing);
  EXPECT_TRUE(missing);
}

}  // namespace
}  // namespace shell
