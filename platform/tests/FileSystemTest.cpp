/*
 * Exercises the path-text, folder-search, free-space and file functions of platform/FileSystem.h.
 * The path and mask cases only compare strings, while the other tests work on real files in a
 * TempFolder of their own, so none depends on what another left behind. Within a test the order of
 * steps matters, because later expectations look at files that earlier calls wrote, copied,
 * renamed or deleted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

TEST(FileSystemTest, PathTexts) {
  EXPECT_EQ(ToForwardSlashes("C:\\work\\line1\\ROHDATA\\x.dat"), "C:/work/line1/ROHDATA/x.dat");
  struct JoinCase {
    std::string folder, name, expected;
  };
  // Exactly one slash ends up between folder and name, so "/a//" and "/b.dat" give "/a/b.dat". An
  // empty folder adds no slash, which keeps the name relative, while an empty name still gets one.
  for (const JoinCase& c : std::vector<JoinCase>{{"/a", "b.dat", "/a/b.dat"},
                                                 {"/a/", "b.dat", "/a/b.dat"},
                                                 {"/a//", "/b.dat", "/a/b.dat"},
                                                 {"/", "b.dat", "/b.dat"},
                                                 {"", "b.dat", "b.dat"},
                                                 {"a", "", "a/"}}) {
    EXPECT_EQ(JoinPath(c.folder, c.name), c.expected) << c.folder << " + " << c.name;
  }
  struct SplitCase {
    std::string path, folder, name;
  };
  // The cut is at the last slash or backslash, which belongs to neither half. Only the root keeps
  // its slash, since "/b.dat" with an empty folder would look like the relative "b.dat".
  for (const SplitCase& c : std::vector<SplitCase>{{"/a/b.dat", "/a", "b.dat"},
                                                   {"/b.dat", "/", "b.dat"},
                                                   {"b.dat", "", "b.dat"},
                                                   {"/a/", "/a", ""},
                                                   {"proj\\ROHDATA\\x.dat", "proj\\ROHDATA", "x.dat"}}) {
    EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
    EXPECT_EQ(FileNameOfPath(c.path), c.name) << c.path;
  }
}

TEST(FileSystemTest, WildcardMasksIgnoreCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  };
  const std::vector<Case> cases = {
      {"a.01t", "*.??T", true},       {"B.99T", "*.??T", true},      {"LINE.00R", "*.??T", false},
      {"a.1T", "*.??T", false},       {"x.DAT", "*.??T", true},       {"a.001T", "*.??T", false},    {"x.DAT", "*.dat", true},
      {"x.dat.bak", "*.dat", false},  {"a.b.c", "*.c", true},        {"line7.01T", "LINE?.0*", true},
      {"line17.01T", "LINE?.0*", false}, {"aXbXc", "*x*x*", true},   {"abc", "a*b", false},
      {"noext", "*.*", true},         {"x.y", "*.*", true},          {"noext", "no*.*", true},
      {"", "*", true},                {"a", "", false},              {"\xe4.dat", "?.DAT", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
  }
}

TEST(FileSystemTest, FindEntriesListsMatchingNamesInNameOrder) {
  TempFolder folder;
  // The names are written out of order, so a sorted result cannot come from the order of creation.
  for (const char* name : {"b.99T", "A.01t", "c.DAT", "c.00R", "a.02T"}) folder.Write(name, "x");
  ::mkdir((folder / "SUB.05T").c_str(), 0777);
  // Without a kind only files are listed: the folder "SUB.05T" fits the mask but is left out.
  EXPECT_EQ(FindEntries(folder.Path(), "*.??T"), (std::vector<std::string>{"A.01t", "a.02T", "b.99T", "c.DAT"}));
  EXPECT_EQ(FindEntries(folder.Path(), "*.??T", EntryKind::Folders), std::vector<std::string>{"SUB.05T"});
  // This case shows that the order ignores case: by byte values "SUB.05T" would come before
  // "a.02T", because capitals sort lower.
  EXPECT_EQ(FindEntries(folder.Path(), "*.0?t", EntryKind::FilesAndFolders),
            (std::vector<std::string>{"A.01t", "a.02T", "SUB.05T"}));
  EXPECT_TRUE(FindEntries(folder / "missing", "*").empty());
}

TEST(FileSystemTest, CaseInsensitiveLookupPrefersTheExactName) {
  TempFolder folder;
  ::mkdir((folder / "ROHDATA").c_str(), 0777);
  folder.Write("ROHDATA/Line1.PAR", "x");
  // The two names differ only in case, so this needs a file system that tells case apart;
  // elsewhere the second write would replace the first file.
  folder.Write("ROHDATA/x.par", "1");
  folder.Write("ROHDATA/X.PAR", "2");
  const std::string raw = folder / "ROHDATA";

  EXPECT_EQ(FindEntryInFolder(raw, "LINE1.par"), "Line1.PAR");
  EXPECT_EQ(FindEntryInFolder(raw, "X.PAR"), "X.PAR");
  EXPECT_EQ(FindEntryInFolder(raw, "x.par"), "x.par");
  // Neither file is spelled "X.par", so both fit equally well; the capital X has the lower byte
  // value and wins.
  EXPECT_EQ(FindEntryInFolder(raw, "X.par"), "X.PAR") << "the first in name order";
  EXPECT_EQ(FindEntryInFolder(raw, "line2.par"), std::nullopt);
  EXPECT_EQ(FindEntryInFolder(folder / "missing", "a"), std::nullopt);

  // Every part below the temporary folder takes its spelling from the disk, the folder "rohdata"
  // as well as the file name.
  EXPECT_EQ(ResolvePathIgnoringCase(folder / "rohdata/LINE1.par"), folder / "ROHDATA/Line1.PAR");
  EXPECT_EQ(ResolvePathIgnoringCase(folder.Path() + "\\Rohdata\\line1.PAR"), folder / "ROHDATA/Line1.PAR");
  EXPECT_EQ(ResolvePathIgnoringCase(folder / "ROHDATA/Line1.PAR"), folder / "ROHDATA/Line1.PAR");
  // One part without any match leaves the whole path unresolved.
  EXPECT_EQ(ResolvePathIgnoringCase(folder / "procdata/LINE1.PAR"), std::nullopt);
}

TEST(FileSystemTest, FreeSpaceOfExistingAndFuturePaths) {
  TempFolder folder;
  EXPECT_GT(FreeSpace(folder.Path()), 0);
  EXPECT_GT(FreeSpace(folder / "not/yet/written.00T"), 0) << "asks the nearest existing folder";
  // An empty path gives -1, which stays distinct from the 0 of a full disk.
  EXPECT_EQ(FreeSpace(""), -1);
}

TEST(FileSystemTest, FileOperations) {
  TempFolder folder;
  const std::string a = folder.Write("a.dat", "content");
  EXPECT_TRUE(FileExists(a));
  EXPECT_FALSE(FolderExists(a));

  // The missing parents x and x/y are made in the same call.
  ASSERT_TRUE(CreateFolder(folder / "x/y/z"));
  EXPECT_TRUE(FolderExists(folder / "x/y/z"));
  EXPECT_TRUE(CreateFolder(folder / "x/y")) << "an existing folder is fine";
  // The parent "a.dat" is a file, so nothing can be created below it.
  EXPECT_FALSE(CreateFolder(folder / "a.dat/sub"));
  EXPECT_FALSE(DeleteFile(folder / "x")) << "folders are not deleted";

  // Modification times are set and read back exactly (to the microsecond at least).
  const FileTime stamp = std::chrono::system_clock::from_time_t(1700000000) + std::chrono::microseconds(123456);
  // The copy checks further down compare against this time, so the test stops here if it cannot be
  // set.
  ASSERT_TRUE(SetFileModificationTime(a, stamp));
  EXPECT_EQ(FileModificationTime(a), stamp);
  EXPECT_EQ(FileModificationTime(folder / "missing"), std::nullopt);

  // Copies keep content and time; an existing target is only replaced when asked.
  ASSERT_TRUE(CopyFile(a, folder / "b.dat", false));
  EXPECT_EQ(folder.Read("b.dat"), "content");
  EXPECT_EQ(FileModificationTime(folder / "b.dat"), stamp);
  folder.Write("c.dat", "other");
  EXPECT_FALSE(CopyFile(a, folder / "c.dat", false));
  // The refused copy must leave the old content of the target alone.
  EXPECT_EQ(folder.Read("c.dat"), "other");
  EXPECT_TRUE(CopyFile(a, folder / "c.dat", true));
  EXPECT_EQ(folder.Read("c.dat"), "content");
  EXPECT_FALSE(CopyFile(folder / "missing", folder / "d.dat", true));
  // A copy without a source must not leave an empty target behind.
  EXPECT_FALSE(FileExists(folder / "d.dat"));

  // Renames never replace another file.
  EXPECT_FALSE(RenameFile(a, folder / "b.dat"));
  // Old and new name differ only in case, which must not count as an existing target.
  EXPECT_TRUE(RenameFile(a, folder / "A.DAT"));
  EXPECT_EQ(folder.Read("A.DAT"), "content");
  EXPECT_TRUE(DeleteFile(folder / "A.DAT"));
  EXPECT_FALSE(FileExists(folder / "A.DAT"));
  EXPECT_FALSE(DeleteFile(folder / "A.DAT"));
}

// A large file's space is freed in the background: its name is gone at once and may be taken
// again; a link to it is removed alone.
TEST(FileSystemTest, DeletingALargeFileOrALinkToOne) {
  TempFolder folder;
  const std::string big = folder.Write("big.dat", std::string(3 << 20, 'b'));
  const std::string link = folder / "link.dat";
  ASSERT_EQ(::symlink(big.c_str(), link.c_str()), 0);
  // The link goes first, while its target still exists: a deletion that followed the link would
  // damage big.dat, which the next line would show.
  EXPECT_TRUE(DeleteFile(link));
  EXPECT_EQ(folder.Read("big.dat").size(), std::size_t{3} << 20) << "the target of a removed link stays";

  EXPECT_TRUE(DeleteFile(big));
  EXPECT_FALSE(FileExists(big));
  EXPECT_FALSE(DeleteFile(big));
  // The name is taken again right after the deletion, so background work that still went by name
  // would hit this new file.
  folder.Write("big.dat", "new");
  EXPECT_EQ(folder.Read("big.dat"), "new");
}

TEST(FileSystemTest, WholeFileAndExecutablePath) {
  TempFolder folder;
  std::string content;
  // The explicit length 5 keeps the zero byte; built from the literal alone, the string would end
  // after "a".
  EXPECT_EQ(ReadWholeFile(folder.Write("t.txt", std::string("a\0b\r\n", 5)), content), 0);
  EXPECT_EQ(content, std::string("a\0b\r\n", 5));
  EXPECT_EQ(ReadWholeFile(folder / "missing.txt", content), IoFileNotFound);
  // A failed read empties the text left over from the read before it, so a caller cannot take old
  // content for new.
  EXPECT_TRUE(content.empty());

  // This ties the test to the name of its executable: renaming the build target means changing the
  // text here.
  EXPECT_EQ(FileNameOfPath(ExecutablePath()), "sv_platform_tests");
}

}  // namespace
}  // namespace platform
