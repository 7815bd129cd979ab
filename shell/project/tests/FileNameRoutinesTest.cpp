/*
 * Pins down how file names are split into extension, base name, folder and parent folder, and
 * which names count as data files. Most tests run a table of inputs through a pair of related
 * functions, so that each row shows where the two differ. Paths with '/' and with '\' are both
 * covered.
 */
#include "shell/project/FileNameRoutines.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

// The limited form gives up on an extension of more than four characters: "abcd" is returned,
// "abcde" yields an empty text, while the other form returns both.
TEST(FileNameRoutinesTest, ExtensionsAreUpperCasedAndTakenFromTheLastComponentOnly) {
  struct Case {
    const char* name;
    const char* limited;
    const char* anyLength;
  };
  const Case cases[] = {
      {"x.abcd", "ABCD", "ABCD"},
      {"x.abcde", "", "ABCDE"},
      {"noext", "", ""},
      {"dir.old/file", "", ""},
      {"dir.old\\file", "", ""},
      {"a/b.c/d", "", ""},  // a '.' in a folder name is no extension
      {".abc", "", ""},     // the first character is never taken
      {"x.", "", ""},
      {"/data/line1.01t", "01T", "01T"},
      {"C:\\data\\line1.dat", "DAT", "DAT"},
      {"/data/archive.tar.gz", "GZ", "GZ"},
  };
  for (const Case& c : cases) {
    // Adds the input to a failure message, since all rows share the same expectations.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetFileExtension(c.name), c.limited);
    EXPECT_EQ(GetFileExtensionAnyLength(c.name), c.anyLength);
  }
}

// A numbered extension is two digits and a T in either case, so a letter among the digits, a third
// digit or a final R is refused.
TEST(FileNameRoutinesTest, DataFileRecognition) {
  EXPECT_TRUE(IsNumberedDataExtension("LINE1.01t"));
  EXPECT_TRUE(IsNumberedDataExtension("/p/PROCDATA/LINE1.99T"));
  EXPECT_FALSE(IsNumberedDataExtension("LINE1.DAT"));
  EXPECT_FALSE(IsNumberedDataExtension("LINE1.0AT"));
  EXPECT_FALSE(IsNumberedDataExtension("LINE1.001T"));
  EXPECT_FALSE(IsNumberedDataExtension("LINE1.01R"));

  // With the folder text "/rohdata/" the DAT extension decides, in either case; a numbered name is
  // refused there.
  EXPECT_TRUE(IsDataFileName("A.DAT", "/rohdata/"));
  EXPECT_TRUE(IsDataFileName("a.dat", "/rohdata/"));
  EXPECT_FALSE(IsDataFileName("A.00T", "/rohdata/"));
  EXPECT_FALSE(IsDataFileName("A.DAT", "/procdata/"));
  EXPECT_TRUE(IsDataFileName("A.00T", "/procdata/"));
  // The folder text is compared case-sensitively: any other text tests the numbered extension.
  EXPECT_TRUE(IsDataFileName("A.00T", "/ROHDATA/"));
  EXPECT_FALSE(IsDataFileName("A.DAT", "/ROHDATA/"));
}

// Only the last extension goes, so "a.b.c" keeps "a.b". An extension too long for the limited form
// leaves the name whole, and a '.' in a folder name is not touched.
TEST(FileNameRoutinesTest, RemoveFileExtension) {
  struct Case {
    const char* name;
    const char* limited;
    const char* anyLength;
  };
  const Case cases[] = {
      {"/p/line.dat", "/p/line", "/p/line"},
      {"/p/line.abcde", "/p/line.abcde", "/p/line"},
      {"/p/noext", "/p/noext", "/p/noext"},
      {"/p.old/file", "/p.old/file", "/p.old/file"},
      {"a.b.c", "a.b", "a.b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The functions change their argument in place, so each one gets a fresh copy of the input.
    std::string limited = c.name;
    RemoveFileExtension(limited);
    EXPECT_EQ(limited, c.limited);
    std::string anyLength = c.name;
    RemoveFileExtensionAnyLength(anyLength);
    EXPECT_EQ(anyLength, c.anyLength);
  }
}

// The file name comes back in upper case, the directory as it was written. Without its final
// separator the root folder of "/b.dat" becomes empty, the same result as for "b.dat", which has
// no folder.
TEST(FileNameRoutinesTest, FileNameAndDirectory) {
  EXPECT_EQ(ExtractFileNameUpper(""), "");
  EXPECT_EQ(ExtractFileNameUpper("/a/b/Line1.dat"), "LINE1.DAT");
  EXPECT_EQ(ExtractFileNameUpper("C:\\x\\y.dat"), "Y.DAT");
  EXPECT_EQ(ExtractFileNameUpper("plain"), "PLAIN");
  EXPECT_EQ(ExtractFileNameUpper("/a/"), "");

  struct Case {
    const char* path;
    const char* with;
    const char* without;
  };
  const Case cases[] = {
      {"", "", ""},
      {"/a/b.dat", "/a/", "/a"},
      {"/Work/Line1/b.dat", "/Work/Line1/", "/Work/Line1"},
      {"C:\\a\\b.dat", "C:\\a\\", "C:\\a"},
      {"/b.dat", "/", ""},
      {"b.dat", "", ""},
      {"/a/", "/a/", "/a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ExtractDirectory(c.path, true), c.with);
    EXPECT_EQ(ExtractDirectory(c.path, false), c.without);
  }
}

// The folder name is returned in upper case while the parent path keeps its own:
// "/work/Line1/rohdata/x.dat" gives "ROHDATA" and "/work/Line1".
TEST(FileNameRoutinesTest, ExtractParentFolderName) {
  struct Case {
    const char* path;
    const char* folder;
    const char* parent;
  };
  const Case cases[] = {
      {"/work/line1/ROHDATA/x.dat", "ROHDATA", "/work/line1"},
      {"/work/Line1/rohdata/x.dat", "ROHDATA", "/work/Line1"},
      {"C:\\work\\line1\\PROCDATA\\x.01T", "PROCDATA", "C:\\work\\line1"},
      {"/ROHDATA/x.dat", "ROHDATA", ""},
      {"/work/line1/", "", "/work/line1"},
      {"x.dat", "", ""},
      {"/x.dat", "", ""},
      {"ab/c.dat", "AB", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The old text shows that the parent is really overwritten, also in the rows that expect it to
    // be empty.
    std::string parent = "old";
    EXPECT_EQ(ExtractParentFolderName(c.path, parent), c.folder);
    EXPECT_EQ(parent, c.parent);
  }
  // An empty path is the exception: the parent keeps the text it had.
  std::string parent = "kept";
  EXPECT_EQ(ExtractParentFolderName("", parent), "");
  EXPECT_EQ(parent, "kept");
}

}  // namespace
}  // namespace shell
