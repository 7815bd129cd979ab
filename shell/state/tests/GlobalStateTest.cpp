/*
 * Checks how the program's folders and global defaults follow from the path of the executable.
 * InitGlobalDefaults takes that path, and the folder it yields becomes the program folder if it
 * can be written; otherwise a folder in the user's data takes its place, while the help file stays
 * beside the executable. These tests share the process-wide Globals and FileFilters without a
 * fixture that resets them, so each one that reads them calls InitGlobalDefaults first. The window
 * height and bitmap checks work on their arguments alone.
 */
#include "shell/state/GlobalState.h"

#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TempFolder.h"

#include "shell/state/ShellState.h"

namespace shell {
namespace {

TEST(GlobalState, ProgramDirIsTheExecutablesFolderWithoutTrailingSeparator) {
  struct Case {
    const char* executable;
    const char* folder;
  };
  // The path is cut at its last separator, and doubled separators before the name go too. An
  // executable directly under the root and a bare name both give an empty folder.
  const Case cases[] = {
      {"/opt/sonvex/Sonvexw", "/opt/sonvex"},
      {"/opt/sonvex//Sonvexw", "/opt/sonvex"},
      {"/Sonvexw", ""},
      {"Sonvexw", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramDirOf(c.executable), c.folder) << c.executable;
}

TEST(GlobalState, InitGlobalDefaultsSetsFoldersFontsHelpFileAndAZeroedDistanceBuffer) {
  // Values a previous run of the program could have left.
  Globals.ProjectDir = "/elsewhere/project";
  Globals.FirstActivation = false;
  Globals.EnglishTexts = false;
  Globals.ImportMaxTracesPerFile = 17;
  Globals.TextFont.name = "Courier";
  Globals.ReportFont.size = 30;
  FileFilters.ProcessingFileFilter = "*.01T";
  // Five non-zero entries are wrong in both size and content, so the checks at the end need a
  // buffer that is resized and also cleared.
  Globals.DistanceWorkBuffer.assign(5, 2.5f);

  platform::testsupport::TempFolder folder;
  const std::string bin = folder / "bin";
  // The folder must exist and be writable, or InitGlobalDefaults would choose the user's data
  // folder and the comparisons with bin would fail.
  ASSERT_TRUE(platform::CreateFolder(bin));
  InitGlobalDefaults(bin + "/Sonvexw");

  EXPECT_EQ(Globals.ExecutableDir, bin);
  EXPECT_EQ(Globals.ProgramDir, bin);
  EXPECT_EQ(Globals.ParameterDir, bin);
  EXPECT_EQ(Globals.ProjectRoot, bin);
  EXPECT_EQ(Globals.ProjectDir, bin);
  EXPECT_EQ(Globals.HelpFile, bin + "/SonvexW.CHM");
  EXPECT_TRUE(Globals.FirstActivation);
  EXPECT_TRUE(Globals.EnglishTexts);
  EXPECT_EQ(Globals.ImportMaxTracesPerFile, 3000000);
  EXPECT_EQ(FileFilters.ProcessingFileFilter, "");

  // A default-constructed font supplies the expected value wherever no special default applies:
  // TextFont differs from it in name and size, while ReportFont must lose the size 30 set above.
  const platform::Font fresh;
  EXPECT_EQ(Globals.TextFont.name, "Arial");
  EXPECT_EQ(Globals.TextFont.size, 7);
  EXPECT_EQ(Globals.TextFont.color, fresh.color);
  EXPECT_EQ(Globals.TextFont.style, fresh.style);
  EXPECT_EQ(Globals.NumberFont.name, "Small");
  EXPECT_EQ(Globals.NumberFont.size, fresh.size);
  EXPECT_EQ(Globals.SymbolFont, fresh);
  EXPECT_EQ(Globals.ReportFont, fresh);

  // The extra element makes DistanceWorkBufferSize itself a valid index. The loop asserts, so it
  // stops at the first non-zero value instead of reporting thousands.
  ASSERT_EQ(Globals.DistanceWorkBuffer.size(), static_cast<size_t>(DistanceWorkBufferSize) + 1);
  for (float value : Globals.DistanceWorkBuffer) ASSERT_EQ(value, 0.0f);
}

// An installed program, whose folder the user cannot write, keeps its settings, palettes and
// new projects in the user's data folder, made when missing; its help files stay beside it.
TEST(GlobalState, AnUnwritableExecutableFolderMovesTheProgramFolderToTheUsersDataFolder) {
  platform::testsupport::TempFolder folder;
  const std::string installed = folder / "usr/lib/sonvex";  // not there: no file can be made in it
  {
    platform::testsupport::ScopedEnvironment data("XDG_DATA_HOME", (folder / "data").c_str());
    InitGlobalDefaults(installed + "/Sonvexw");
    EXPECT_EQ(Globals.ExecutableDir, installed);
    EXPECT_EQ(Globals.ProgramDir, folder / "data/sonvex");
    EXPECT_TRUE(platform::FolderExists(folder / "data/sonvex"));
    EXPECT_EQ(Globals.ParameterDir, Globals.ProgramDir);
    EXPECT_EQ(Globals.ProjectRoot, Globals.ProgramDir);
    EXPECT_EQ(Globals.HelpFile, installed + "/SonvexW.CHM");
  }
  platform::testsupport::ScopedEnvironment data("XDG_DATA_HOME", nullptr);
  platform::testsupport::ScopedEnvironment home("HOME", (folder / "home").c_str());
  // The choice falls back in steps: XDG_DATA_HOME first, then .local/share under HOME, and last
  // the executable's own folder.
  EXPECT_EQ(WritableProgramDir(installed), folder / "home/.local/share/sonvex");
  // With no user folder at all the executable's folder is all there is.
  platform::testsupport::ScopedEnvironment noHome("HOME", nullptr);
  EXPECT_EQ(WritableProgramDir(installed), installed);
}

TEST(GlobalState, QuickTwoDModeChoosesItsOwnHelpFileAndStaysSet) {
  platform::testsupport::TempFolder folder;
  // Keeps a program folder made in place of an unwritable /usr/lib/sonvex inside the temporary
  // folder, away from the real user data.
  platform::testsupport::ScopedEnvironment data("XDG_DATA_HOME", folder.Path().c_str());
  // The mode has to be set before InitGlobalDefaults, which picks the help file name by it.
  Globals.Quick2DMode = true;
  InitGlobalDefaults("/usr/lib/sonvex/Sonvex2DQuick");
  EXPECT_EQ(Globals.HelpFile, "/usr/lib/sonvex/Sonvex2DQuick.CHM");
  EXPECT_TRUE(Globals.Quick2DMode);
  // InitGlobalDefaults leaves the mode alone, so it is put back by hand; otherwise later tests in
  // this process would get the quick 2D help file.
  Globals.Quick2DMode = false;
}

TEST(GlobalState, ProgramDirOfTheRunningExecutableHasNoTrailingSeparator) {
  const std::string executable = platform::ExecutablePath();
  ASSERT_FALSE(executable.empty());
  InitGlobalDefaults(executable);
  ASSERT_FALSE(Globals.ProgramDir.empty());
  EXPECT_NE(Globals.ProgramDir.back(), '/');
  // The substring starts at the last separator, so /a/b plus /prog gives /a/b/prog again. This
  // holds only while the test executable's folder is writable.
  EXPECT_EQ(Globals.ProgramDir + executable.substr(executable.rfind('/')), executable);
  EXPECT_EQ(Globals.ProjectDir, Globals.ProgramDir);
}

TEST(GlobalState, StoredWindowHeightsBelow200AreCleared) {
  int32_t small = 150;
  int32_t limit = 200;
  int32_t large = 734;
  int32_t negative = -5;
  int32_t unset = 0;
  ClearSmallWindowHeights({small, limit, large, negative, unset});
  // The heights are changed in place. 200 is the smallest height that is kept, and a negative one
  // becomes 0 like any other small one.
  EXPECT_EQ(small, 0);
  EXPECT_EQ(limit, 200);
  EXPECT_EQ(large, 734);
  EXPECT_EQ(negative, 0);
  EXPECT_EQ(unset, 0);
}

TEST(GlobalState, MaxBitmapPixelsDividesTheByteLimitByTheBytesPerPixel) {
  struct Case {
    int32_t bitsPerPixel;
    int32_t pixels;
  };
  // Only whole bytes count and the quotient is cut off: 24 bits are 3 bytes, and 16709980 / 3
  // gives 5569993. 15 bits count as one byte, as do 4 and 0, so a depth of 0 does not divide by
  // zero.
  const Case cases[] = {{32, 4177495}, {24, 5569993}, {16, 8354990}, {15, 16709980}, {8, 16709980},
                        {4, 16709980}, {0, 16709980}};
  for (const Case& c : cases) {
    EXPECT_EQ(MaxBitmapPixelsFor(16709980, c.bitsPerPixel), c.pixels) << c.bitsPerPixel;
  }
}

}  // namespace
}  // namespace shell
