/*
 * Checks the steps of rewriting a data file through a scratch file: a ScratchDataFile is created
 * in a folder, finished and kept until its contents can be copied back by CopyScratchBack.
 * Failures are provoked with a size limit, missing files and wrong trace counts, and the data file
 * must then hold its old bytes. Counting the folder's entries reveals leftovers; a written profile
 * accounts for two of them.
 */
#include "shell/scans/ScratchRewrite.h"

#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/testing/FileSizeLimit.h"
#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

class ScratchRewriteTest : public scantest::ScanTest {
 protected:
  // A profile of `traces` traces whose trace t has Distance t.
  std::string Write(const std::string& name, int32_t traces, double distanceOffset) {
    // The offset makes two profiles of the same shape differ in content, so a copy can be told
    // from the original.
    return WriteProfile(name, {.traces = traces, .samples = 8},
                        [&](int32_t t, TTraceRecord& h, SampleArray& s) {
                          h.Distance = distanceOffset + t;
                          s[1] = static_cast<float>(t);
                        });
  }
};

TEST_F(ScratchRewriteTest, ScratchFilesAreUniqueAndRemoved) {
  Write("LINE.DAT", 2, 0);
  // Declared outside the block because the path is needed after the objects, whose destruction
  // removes the files, are gone.
  std::string first;
  {
    ScratchDataFile a, b;
    ASSERT_TRUE(a.Create(folder_.Path()));
    ASSERT_TRUE(b.Create(folder_.Path()));
    first = a.Path();
    EXPECT_NE(a.Path(), b.Path());
    EXPECT_TRUE(platform::FileExists(a.Path()));
    EXPECT_EQ(folder_.EntryCount(), 4);
    EXPECT_TRUE(a.Finish(false));
    EXPECT_TRUE(platform::FileExists(a.Path())) << "kept for the copy back";
  }
  EXPECT_FALSE(platform::FileExists(first));
  EXPECT_EQ(folder_.EntryCount(), 2);

  ScratchDataFile missing;
  // After a failed Create, Path gives the name pattern with its question marks unfilled.
  EXPECT_FALSE(missing.Create(folder_ / "none"));
  EXPECT_EQ(missing.Path(), folder_ / "none/DUMMY??????.DAT");
}

TEST_F(ScratchRewriteTest, CopyBackReplacesTheDataFile) {
  const std::string scratch = Write("SCRATCH.DAT", 3, 100);
  const std::string data = Write("LINE.DAT", 3, 0);
  ASSERT_TRUE(CopyScratchBack(scratch, data));
  EXPECT_EQ(Contents(data), Contents(scratch));
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(folder_.EntryCount(), 4);
}

// Every failure of the copy back is told and leaves the data file as it was, without a
// temporary file.
TEST_F(ScratchRewriteTest, FailedCopyBackKeepsTheDataFile) {
  const std::string scratch = Write("SCRATCH.DAT", 60, 100);
  const std::string data = Write("LINE.DAT", 60, 0);
  const std::string before = Contents(data);
  {
    // 60 traces of 158 + 4 * 8 = 190 bytes are 11,400, so writing stops at 3000. The block ends
    // the limit before the next steps write again.
    platform::testsupport::FileSizeLimit limit(3000);
    EXPECT_FALSE(CopyScratchBack(scratch, data));
  }
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"disk full"});
  EXPECT_EQ(Contents(data), before);
  EXPECT_EQ(folder_.EntryCount(), 4);

  prompter_.Clear();
  EXPECT_FALSE(CopyScratchBack(PathOf("NONE.DAT"), data));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputdatafile " + PathOf("NONE.DAT"));

  prompter_.Clear();
  ASSERT_TRUE(platform::CreateFolder(PathOf("FOLDER.DAT")));
  EXPECT_FALSE(CopyScratchBack(scratch, PathOf("FOLDER.DAT")));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputdatafile " + PathOf("FOLDER.DAT"));

  // A scratch file shorter than the header says is not put in place.
  prompter_.Clear();
  // The expected count comes from the global header: 61 against the 60 traces the scratch file
  // holds.
  FileHeader.NumberOfTraces = 61;
  EXPECT_FALSE(CopyScratchBack(scratch, data));
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing " + data + " - the file is unchanged");
  EXPECT_EQ(Contents(data), before);
}

TEST_F(ScratchRewriteTest, RewriteSourceMustHoldEveryTrace) {
  const std::string data = Write("LINE.DAT", 3, 0);
  platform::RecordFile file;
  EXPECT_TRUE(OpenRewriteSource(file, data));
  FileHeader.NumberOfTraces = 4;
  // A refused source leaves the handle closed, though the first call had opened it, and no message
  // is shown.
  EXPECT_FALSE(OpenRewriteSource(file, data));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_TRUE(prompter_.Messages().empty());
}

}  // namespace
}  // namespace shell
