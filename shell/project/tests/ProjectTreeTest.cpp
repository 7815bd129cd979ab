#include "shell/project/ProjectTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

class ProjectTreeTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "sv_project_tree_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    project_ = pattern;
  }
  void TearDown() override {
    fs::remove_all(project_);
    SharedStateTest::TearDown();
  }

  std::vector<std::string> Folders() const { return platform::FindEntries(project_, "*", platform::EntryKind::Folders); }

  std::string project_;
};

TEST_F(ProjectTreeTest, CreatesTheMissingSubfoldersAndKeepsExistingOnesInTheirCase) {
  fs::create_directory(project_ + "/procdata");
  fs::create_directory(project_ + "/RohData");
  CreateProjectSubdirectories(project_);
  EXPECT_EQ(Folders(), (std::vector<std::string>{"ASCII", "LINEDATA", "MODEL", "ORIGINAL", "procdata", "RohData"}));
  EXPECT_EQ(FileNaming.RawDataDir, project_ + "/RohData/");
  bool missing = true;
  CheckProjectSubdirectories(project_, missing);
  EXPECT_FALSE(missing);
  EXPECT_EQ(ProjectSubfolder(project_, "PROCDATA"), project_ + "/procdata");
  EXPECT_EQ(ProjectSubfolder(project_, "OTHER"), project_ + "/OTHER");
}

TEST_F(ProjectTreeTest, CheckReportsAMissingSubfolderButNotOriginal) {
  CreateProjectSubdirectories(project_);
  fs::remove(project_ + "/ORIGINAL");
  bool missing = true;
  CheckProjectSubdirectories(project_, missing);
  EXPECT_FALSE(missing);
  fs::remove(project_ + "/LINEDATA");
  std::ofstream(project_ + "/LINEDATA") << "a file is no folder";
  CheckProjectSubdirectories(project_, missing);
  EXPECT_TRUE(missing);
}

TEST_F(ProjectTreeTest, NothingIsCreatedInStartUpCrossholeModeOrWithoutAProjectFolder) {
  Globals.CrossholeMode = true;
  CreateProjectSubdirectories(project_);
  EXPECT_TRUE(Folders().empty());
  EXPECT_EQ(FileNaming.RawDataDir, "");
  Globals.CrossholeProjectTree = true;  // crosshole entered from the main window: normal tree
  CreateProjectSubdirectories(project_);
  EXPECT_EQ(Folders().size(), 6u);

  const std::string absent = project_ + "/absent";
  CreateProjectSubdirectories(absent);
  EXPECT_FALSE(fs::exists(absent));
  EXPECT_EQ(FileNaming.RawDataDir, absent + "/ROHDATA/");
  bool missing = false;
  CheckProjectSubdirectories(absent, missing);
  EXPECT_TRUE(missing);
}

}  // namespace
}  // namespace shell
