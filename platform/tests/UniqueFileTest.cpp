/*
 * Checks that CreateUniqueFile makes a new empty file under a new name at each call, leaves
 * existing files alone, and reports a missing folder by an empty path and IoPathNotFound.
 */
#include "platform/UniqueFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

TEST(UniqueFileTest, EveryCallCreatesANewEmptyFile) {
  testsupport::TempFolder folder;
  folder.Write("DUMMY.DAT", "keep");
  std::set<std::string> names;
  for (int i = 0; i < 20; ++i) {
    int ioResult = -1;
    const std::string path = CreateUniqueFile(folder.Path(), "DUMMY", ".DAT", ioResult);
    EXPECT_EQ(ioResult, IoOk);
    ASSERT_EQ(FolderOfPath(path), folder.Path());
    const std::string name = FileNameOfPath(path);
    // Five characters of prefix, six that tell the files apart and four of extension make 15, so
    // the extension starts at index 11.
    EXPECT_EQ(name.size(), 15U);
    EXPECT_EQ(name.substr(0, 5), "DUMMY");
    EXPECT_EQ(name.substr(11), ".DAT");
    EXPECT_EQ(folder.Read(name), "");
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 20U);
  EXPECT_EQ(folder.Read("DUMMY.DAT"), "keep");
  // The 20 new files and DUMMY.DAT.
  EXPECT_EQ(folder.EntryCount(), 21);
}

TEST(UniqueFileTest, MissingFolderIsReported) {
  testsupport::TempFolder folder;
  int ioResult = 0;
  EXPECT_EQ(CreateUniqueFile(folder / "none", "DUMMY", ".DAT", ioResult), "");
  EXPECT_EQ(ioResult, IoPathNotFound);
}

}  // namespace
}  // namespace platform
