/*
 * Checks how the stored command line gives its arguments back: index 1, the data file, as a full
 * path, and index 0 as it was given.
 */
#include "shell/state/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace shell {
namespace {

TEST(CommandLineTest, TheDataFileIsKeptAsAFullPath) {
  const std::filesystem::path here = std::filesystem::current_path();
  struct Case {
    std::string given;
    std::string stored;
  };
  // An absolute path and an empty argument stay as they are; joined to the current folder, the
  // empty one would name that folder.
  for (const Case& c : {Case{"LINE1.DZT", (here / "LINE1.DZT").string()},
                        Case{"data/../LINE1.DZT", (here / "LINE1.DZT").string()},
                        Case{"/projects/a/ASCII/LINE1.DZT", "/projects/a/ASCII/LINE1.DZT"}, Case{"", ""}}) {
    SCOPED_TRACE(c.given);
    SetCommandLineArguments({"Sonvexw", c.given});
    EXPECT_EQ(CommandLineArgument(1), c.stored);
    EXPECT_EQ(CommandLineArgument(0), "Sonvexw");
    EXPECT_EQ(CommandLineArgument(2), "");
  }
  SetCommandLineArguments({});
  EXPECT_EQ(CommandLineArgument(1), "");
}

}  // namespace
}  // namespace shell
