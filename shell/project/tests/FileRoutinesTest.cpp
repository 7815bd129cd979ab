#include "shell/project/FileRoutines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A fresh temporary folder per test; the file filters are restored afterwards.
class FileRoutinesTest : public platform::testsupport::SharedStateTest {
 protected:
  void TearDown() override {
    SharedStateTest::TearDown();
  }

  std::string PathOf(const std::string& name) const { return folder_ / name; }

  platform::testsupport::TempFolder folder_;
};

TEST_F(FileRoutinesTest, FileCanBeOpened) {
  folder_.Write("present.dat", "x");
  EXPECT_TRUE(FileCanBeOpened(PathOf("present.dat")));
  EXPECT_FALSE(FileCanBeOpened(PathOf("missing.dat")));
  EXPECT_FALSE(FileCanBeOpened(folder_.Path()));
}

TEST_F(FileRoutinesTest, CheckDiskSpaceShowsTheMessageOnlyWhenCheckingAndShort) {
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed(prompter);
  const std::string target = PathOf("new/line1.01T");  // not yet written, in a folder not yet made
  const int64_t huge = std::numeric_limits<int64_t>::max();

  EXPECT_TRUE(CheckDiskSpaceForFile(target, huge, false));
  EXPECT_TRUE(CheckDiskSpaceForFile(target, 0, true));
  EXPECT_TRUE(prompter.Messages().empty());

  EXPECT_FALSE(CheckDiskSpaceForFile(target, huge, true));
  const std::vector<platform::ShownMessage> expected = {
      {platform::MessageKind::Error, "not enough space on disk for file " + target}};
  EXPECT_EQ(prompter.Messages(), expected);
}

TEST_F(FileRoutinesTest, DeleteDataFileWithHeaderFindsTheHeaderIgnoringCase) {
  folder_.Write("LINE.DAT", "d");
  folder_.Write("LINE.PAR", "h");
  folder_.Write("LINE.01T", "d");
  folder_.Write("line.01r", "h");
  folder_.Write("other.dat", "d");
  folder_.Write("LINEX.PAR", "h");

  DeleteDataFileWithHeader(PathOf("LINE.DAT"));
  EXPECT_FALSE(fs::exists(PathOf("LINE.DAT")));
  EXPECT_FALSE(fs::exists(PathOf("LINE.PAR")));
  EXPECT_TRUE(fs::exists(PathOf("LINE.01T")));

  DeleteDataFileWithHeader(PathOf("LINE.01T"));
  EXPECT_FALSE(fs::exists(PathOf("LINE.01T")));
  EXPECT_FALSE(fs::exists(PathOf("line.01r")));

  DeleteDataFileWithHeader(PathOf("other.dat"));  // no header: the data file still goes
  EXPECT_FALSE(fs::exists(PathOf("other.dat")));
  DeleteDataFileWithHeader(PathOf("missing.dat"));
  DeleteDataFileWithHeader(folder_.Path() + "/");
  EXPECT_TRUE(fs::exists(PathOf("LINEX.PAR")));
}

// A folder of processed, raw and other files for stepping through.
class NeighbourFileTest : public FileRoutinesTest {
 protected:
  void SetUp() override {
    FileRoutinesTest::SetUp();
    for (const char* name : {"A.01T", "b.01t", "C.01T", "D.02T", "E.DAT", "F.pck", "g.doc", "H.01R"}) {
      folder_.Write(name, "x");
    }
    fs::create_directory(PathOf("DZ.01T"));  // folders are not listed
  }

  // The path after one step from `name`, relative to the folder.
  std::string Step(const std::string& name, const std::string& kind, bool next) {
    std::string path = PathOf(name);
    GetNeighbourDataFile(path, kind, next);
    EXPECT_EQ(path.substr(0, folder_.Path().size() + 1), folder_.Path() + "/");
    return path.substr(folder_.Path().size() + 1);
  }
};

TEST_F(NeighbourFileTest, StepsThroughDataFilesInNameOrderKeepingTheCaseOnDisk) {
  struct Case {
    const char* from;
    bool next;
    const char* expected;
  };
  const Case cases[] = {
      {"A.01T", true, "b.01t"},  {"b.01t", true, "C.01T"}, {"b.01t", false, "A.01T"},
      {"B.01T", true, "C.01T"},  // the shown name may differ in case from the disk
      {"A.01T", false, "A.01T"}, {"C.01T", true, "D.02T"},
      // "*.??T" also matches *.DAT, so raw files step through their folder as well.
      {"D.02T", true, "E.DAT"},  {"E.DAT", false, "D.02T"}, {"E.DAT", true, "E.DAT"},
      {"H.01R", true, "H.01R"},  // not in the listing
      {"F.pck", false, "F.pck"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + (c.next ? " next" : " previous"));
    EXPECT_EQ(Step(c.from, "data", c.next), c.expected);
  }
}

TEST_F(NeighbourFileTest, MaskFollowsTheFileKind) {
  FileFilters.ProcessingFileFilter = "*.01T";
  FileFilters.IndividualFileFilter = "*.02T";
  EXPECT_EQ(Step("C.01T", "procf", true), "C.01T");  // D.02T is filtered out
  EXPECT_EQ(Step("A.01T", "int.", true), "b.01t");
  EXPECT_EQ(Step("C.01T", "secondprocf", true), "C.01T");  // C.01T is not listed
  EXPECT_EQ(Step("C.01T", "data", true), "D.02T");
  EXPECT_EQ(Step("F.pck", "*.pck", true), "F.pck");  // pick names do not end in 'T'

  FileFilters.ProcessingFileFilter.clear();  // an empty filter lists every processed file
  EXPECT_EQ(Step("C.01T", "procf", true), "D.02T");
}

TEST_F(NeighbourFileTest, DoubleCheckRequiresTheFilterTextInTheName) {
  FileFilters.DoubleCheckFileFilter = 1;
  FileFilters.ProcessingFileFilter = "?.01T";
  EXPECT_EQ(Step("A.01T", "procf", true), "b.01t");
  EXPECT_EQ(Step("C.01T", "procf", false), "b.01t");
  // With the general mask the filter text ".T" is in no name: nothing is listed.
  EXPECT_EQ(Step("A.01T", "data", true), "A.01T");
}

// All lines of a text file as the import loops read them.
std::vector<std::string> LinesReadByLineReaders(const std::string& path) {
  platform::BinaryFile file;
  EXPECT_TRUE(file.Open(path, platform::OpenMode::ReadOnly));
  std::vector<std::string> lines;
  while (!TextFileAtEnd(file) && lines.size() < 100) {
    std::string line;
    bool lineFeedMet = false;
    ReadTextLine(file, line, lineFeedMet);
    if (!lineFeedMet) SkipTextLine(file);
    lines.push_back(line);
  }
  EXPECT_EQ(file.IoResult(), 0);
  return lines;
}

TEST_F(FileRoutinesTest, TextLineReadersHandleLineEndsAndEndMarks) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* label;
    std::string content;
    Lines expected;
  };
  const std::string longLine(12000, 'a');
  const Case cases[] = {
      {"mixed", "ab\r\ncd\nef", {"ab", "cd", "ef"}},
      {"crlf", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"lf", "ab\ncd\n", {"ab", "cd"}},
      {"cr only", "ab\rcd\r", {"ab", "cd"}},
      {"empty lines", "\r\n\n\r\nx", {"", "", "", "x"}},
      {"dropped bytes", std::string("a\0b\xfe\xff" "c\td\r\n", 10), {"abc\td"}},
      {"ctrl-z at end", "ab\r\n\x1a", {"ab"}},
      {"ctrl-z in line", "x\x1ay\r\nz", {"x", "z"}},
      {"over-long line", longLine + "\r\nnext\r\n", {std::string(10000, 'a'), "next"}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    folder_.Write("text.txt", c.content);
    EXPECT_EQ(LinesReadByLineReaders(PathOf("text.txt")), c.expected);
  }
}

TEST_F(FileRoutinesTest, ReadTextLineReportsTheLineFeed) {
  folder_.Write("text.txt", "ab\ncd\r\n");
  platform::BinaryFile file;
  ASSERT_TRUE(file.Open(PathOf("text.txt"), platform::OpenMode::ReadOnly));
  std::string line;
  bool lineFeedMet = false;
  ReadTextLine(file, line, lineFeedMet);
  EXPECT_EQ(line, "ab");
  EXPECT_TRUE(lineFeedMet);
  ReadTextLine(file, line, lineFeedMet);
  EXPECT_EQ(line, "cd");
  EXPECT_FALSE(lineFeedMet);
  EXPECT_EQ(file.Position(), 5);  // left on the carriage return
  SkipTextLine(file);
  EXPECT_TRUE(file.AtEnd());
}

}  // namespace
}  // namespace shell
