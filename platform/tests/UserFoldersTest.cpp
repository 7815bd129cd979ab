/*
 * Checks where user data and settings go for given environment variables, which folders count as
 * writable, and how a missing runtime folder is made. The tests change the environment of the
 * process, so each sets the variables it depends on first.
 */
#include "platform/UserFolders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/FileSystem.h"

#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::ScopedEnvironment;

TEST(UserFoldersTest, XdgFoldersWhenAbsoluteElseUnderHome) {
  struct Case {
    const char* xdg;   // nullptr: unset
    const char* home;  // nullptr: unset
    const char* data;
    const char* config;
  };
  // An empty or relative XDG value counts as unset, and a slash at the end of HOME is not doubled.
  // Without an absolute HOME to fall back on, the result is empty.
  const Case cases[] = {
      {"/data/x", "/home/u", "/data/x/sonvex", "/data/x/sonvex"},
      {nullptr, "/home/u", "/home/u/.local/share/sonvex", "/home/u/.config/sonvex"},
      {"", "/home/u", "/home/u/.local/share/sonvex", "/home/u/.config/sonvex"},
      {"relative/dir", "/home/u/", "/home/u/.local/share/sonvex", "/home/u/.config/sonvex"},
      {nullptr, nullptr, "", ""},
      {nullptr, "relative", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    // Both XDG variables get the same value, so an absolute one gives the same folder for data and
    // settings.
    ScopedEnvironment data("XDG_DATA_HOME", c.xdg);
    ScopedEnvironment config("XDG_CONFIG_HOME", c.xdg);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(UserDataFolder("sonvex"), c.data);
    EXPECT_EQ(UserConfigFolder("sonvex"), c.config);
  }
}

TEST(UserFoldersTest, OnlyAnExistingFolderWithWriteAccessIsWritable) {
  testsupport::TempFolder folder;
  EXPECT_TRUE(FolderWritable(folder.Path()));
  EXPECT_FALSE(FolderWritable(folder / "missing"));
  EXPECT_FALSE(FolderWritable(folder.Write("file", "x")));
}

TEST(UserFoldersTest, AMissingRuntimeFolderIsMadePrivateAndSet) {
  testsupport::TempFolder folder;
  // The runtime folder is made below TMPDIR, so this keeps it inside the test's own folder.
  testsupport::ScopedEnvironment temporary("TMPDIR", folder.Path().c_str());
  testsupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr);
  ASSERT_TRUE(EnsureRuntimeFolder());
  const char* set = std::getenv("XDG_RUNTIME_DIR");
  ASSERT_NE(set, nullptr);
  // Copied, because the pointer from getenv may not survive the changes to the environment below.
  const std::string made = set;
  // Finding the text at position 0 makes this a test for the prefix.
  EXPECT_EQ(made.rfind(folder / "runtime-", 0), 0u) << made;
  struct stat info {};
  ASSERT_EQ(::stat(made.c_str(), &info), 0);
  // The mask also covers the set-id and sticky bits, so nothing but full access for the owner
  // passes.
  EXPECT_EQ(info.st_mode & 07777, 0700u);

  // An existing folder of this user is taken and closed to others.
  ::chmod(made.c_str(), 0755);
  ::unsetenv("XDG_RUNTIME_DIR");
  ASSERT_TRUE(EnsureRuntimeFolder());
  EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), made);
  ASSERT_EQ(::stat(made.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);

  // A folder already given is left alone; a file in the way is not taken.
  ::setenv("XDG_RUNTIME_DIR", "/given", 1);
  EXPECT_TRUE(EnsureRuntimeFolder());
  EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), "/given");
  ::unsetenv("XDG_RUNTIME_DIR");
  ASSERT_TRUE(DeleteFile(made) || ::rmdir(made.c_str()) == 0);
  // Write takes a name relative to the folder, so the folder's path and the slash after it are cut
  // off.
  folder.Write(made.substr(folder.Path().size() + 1), "x");
  EXPECT_FALSE(EnsureRuntimeFolder());
  // A failed call must not leave the variable pointing to the file.
  EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
}

}  // namespace
}  // namespace platform
