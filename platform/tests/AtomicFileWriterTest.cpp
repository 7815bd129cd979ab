#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/IoResult.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

TEST(AtomicFileWriterTest, CommitReplacesTheTargetAndKeepsItsPermissions) {
  TempFolder folder;
  const std::string target = folder.Write("LINE1.00R", "old content");
  ::chmod(target.c_str(), 0640);
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Begin(target, 4));
  EXPECT_EQ(writer.File().Path(), writer.TemporaryPath());
  ASSERT_TRUE(writer.File().Write("new content!", 3));
  EXPECT_EQ(folder.Read("LINE1.00R"), "old content") << "nothing visible before commit";
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(folder.Read("LINE1.00R"), "new content!");
  EXPECT_EQ(folder.EntryCount(), 1) << "no temporary file left";
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(AtomicFileWriterTest, NewTargetIsCreated) {
  TempFolder folder;
  EXPECT_EQ(WriteFileAtomically(folder / "new.ini", "[a]\r\n"), 0);
  EXPECT_EQ(folder.Read("new.ini"), "[a]\r\n");
  EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(AtomicFileWriterTest, AbandonedWriteLeavesTheOldFile) {
  TempFolder folder;
  const std::string target = folder.Write("a.dat", "old");
  {
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Begin(target));
    writer.File().Bytes().Write("partial");
  }  // destroyed without commit
  EXPECT_EQ(folder.Read("a.dat"), "old");
  EXPECT_EQ(folder.EntryCount(), 1);

  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Begin(target));
  writer.File().Bytes().Write("other");
  writer.Abandon();
  EXPECT_FALSE(writer.Commit()) << "nothing left to commit";
  EXPECT_EQ(writer.IoResult(), IoFileNotOpen);
  EXPECT_EQ(folder.Read("a.dat"), "old");
  EXPECT_EQ(folder.EntryCount(), 1);
}

// The commits that are not waited for on the disk (a scratch file, an export that can be made
// again) put the whole content in place alike, with the target's permissions.
TEST(AtomicFileWriterTest, CommitsNotWaitedForReplaceTheTargetWithTheWholeContent) {
  for (const auto durability : {AtomicFileWriter::Durability::ScratchOnly, AtomicFileWriter::Durability::Recreatable}) {
    TempFolder folder;
    const std::string target = folder.Write("DUMMY1.BMP", "old");
    ::chmod(target.c_str(), 0640);
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Begin(target));
    const std::string content(3 * 1024 * 1024 + 17, 'p');  // beyond the write buffer
    ASSERT_TRUE(writer.File().Bytes().Write(content.data(), content.size()));
    ASSERT_TRUE(writer.Commit(durability));
    EXPECT_TRUE(folder.Read("DUMMY1.BMP") == content);
    EXPECT_EQ(folder.EntryCount(), 1);
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
  }
}

TEST(AtomicFileWriterTest, FailedWriteKeepsTheOldFileOnCommit) {
  for (const auto durability : {AtomicFileWriter::Durability::Durable, AtomicFileWriter::Durability::ScratchOnly,
                                AtomicFileWriter::Durability::Recreatable}) {
    TempFolder folder;
    const std::string target = folder.Write("a.dat", "old");
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Begin(target));
    const std::vector<char> block(8192, 'x');
    {
      testsupport::FileSizeLimit limit(4096);
      EXPECT_TRUE(writer.File().Bytes().Write(block.data(), block.size())) << "held in the write buffer";
      EXPECT_FALSE(writer.Commit(durability)) << "writing the buffer out fails";
    }
    EXPECT_EQ(writer.IoResult(), IoDiskFull);
    EXPECT_EQ(folder.Read("a.dat"), "old");
    EXPECT_EQ(folder.EntryCount(), 1);
  }
}

// A caller that takes (or clears) the error of a failed write and writes on has still lost
// bytes: the commit is refused even though no error is pending any more.
TEST(AtomicFileWriterTest, WriteErrorThatWasTakenStillRefusesTheCommit) {
  TempFolder folder;
  const std::string target = folder.Write("a.dat", "old");
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Begin(target, 4));
  const std::vector<char> records(4 * 1024 * 1024, 'x');  // larger than the write buffer
  {
    testsupport::FileSizeLimit limit(4096);
    EXPECT_FALSE(writer.File().Write(records.data(), 1024 * 1024));
  }
  EXPECT_EQ(writer.File().IoResult(), IoDiskFull);
  EXPECT_TRUE(writer.File().Write("more", 1));
  EXPECT_EQ(writer.File().PendingIoResult(), 0);
  EXPECT_FALSE(writer.Commit());
  EXPECT_EQ(writer.IoResult(), IoDiskFull);
  EXPECT_EQ(folder.Read("a.dat"), "old");
  EXPECT_EQ(folder.EntryCount(), 1);
}

// The blocks of a large replaced target are freed after the commit: the target shows each new
// content at once, one reading the old file keeps its bytes, no other name is left behind, and
// a failed commit still leaves the last content.
TEST(AtomicFileWriterTest, LargeTargetsAreReplacedWholeAndLeaveNothingBehind) {
  TempFolder folder;
  const std::string old(2 << 20, 'o');
  const std::string target = folder.Write("a.dat", old);
  BinaryFile reader;
  ASSERT_TRUE(reader.Open(target, OpenMode::ReadOnly));
  struct Case {
    AtomicFileWriter::Durability durability;
    char filling;
  };
  const Case cases[] = {{AtomicFileWriter::Durability::Durable, 'd'},
                        {AtomicFileWriter::Durability::ScratchOnly, 's'},
                        {AtomicFileWriter::Durability::Recreatable, 'r'}};
  for (const Case& c : cases) {
    const std::string content(3 << 20, c.filling);
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Begin(target));
    ASSERT_TRUE(writer.File().Bytes().Write(content));
    ASSERT_TRUE(writer.Commit(c.durability));
    EXPECT_EQ(folder.Read("a.dat"), content);
    EXPECT_EQ(folder.EntryCount(), 1);
  }
  std::string kept(old.size(), '\0');
  ASSERT_TRUE(reader.Read(kept.data(), kept.size()));
  EXPECT_EQ(kept, old);

  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Begin(target));
  {
    testsupport::FileSizeLimit limit(4096);
    writer.File().Bytes().Write(std::string(8192, 'x'));
    EXPECT_FALSE(writer.Commit());
  }
  EXPECT_EQ(writer.IoResult(), IoDiskFull);
  EXPECT_EQ(folder.Read("a.dat"), std::string(3 << 20, 'r'));
  EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(AtomicFileWriterTest, BeginFailsWhereNoFileCanBeWritten) {
  TempFolder folder;
  ::mkdir((folder / "sub").c_str(), 0777);
  folder.Write("plain", "x");
  struct Case {
    std::string target;
    int expected;
  };
  const std::vector<Case> cases = {
      {folder / "missing/a.dat", IoPathNotFound},
      {folder / "sub", IoAccessDenied},          // a folder stands there
      {folder / "plain/a.dat", IoPathNotFound},  // "folder" is a file
  };
  for (const Case& c : cases) {
    AtomicFileWriter writer;
    EXPECT_FALSE(writer.Begin(c.target)) << c.target;
    EXPECT_EQ(writer.IoResult(), c.expected) << c.target;
    EXPECT_FALSE(writer.IsActive());
  }
  EXPECT_EQ(folder.EntryCount(), 2);
}

// A complete file moved into place replaces the target as a commit would: whole, with the
// target's permissions, while one reading the old target keeps its bytes; the source's name is
// gone and no other name is left.
TEST(AtomicFileWriterTest, MoveFileIntoPlaceReplacesTheTargetWithTheWholeFile) {
  TempFolder folder;
  const std::string old(2 << 20, 'o');
  const std::string target = folder.Write("LINE1.00T", old);
  ::chmod(target.c_str(), 0640);
  const std::string content(3 << 20, 'n');
  const std::string source = folder.Write("DUMMYDA2.DAT", content);
  BinaryFile reader;
  ASSERT_TRUE(reader.Open(target, OpenMode::ReadOnly));
  ASSERT_EQ(MoveFileIntoPlace(source, target), 0);
  EXPECT_TRUE(folder.Read("LINE1.00T") == content);
  EXPECT_EQ(folder.EntryCount(), 1);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  std::string kept(old.size(), '\0');
  ASSERT_TRUE(reader.Read(kept.data(), kept.size()));
  EXPECT_TRUE(kept == old);

  const std::string fresh = folder / "LINE1.01T";
  ASSERT_EQ(MoveFileIntoPlace(folder.Write("DUMMYDAT.DAT", "short"), fresh), 0);
  EXPECT_EQ(folder.Read("LINE1.01T"), "short");
  EXPECT_EQ(folder.EntryCount(), 2);
}

TEST(AtomicFileWriterTest, MoveFileIntoPlaceThatFailsLeavesBothFilesAsTheyWere) {
  TempFolder folder;
  ::mkdir((folder / "sub").c_str(), 0777);
  const std::string source = folder.Write("DUMMYDAT.DAT", "new");
  const std::string target = folder.Write("LINE1.00T", "old");
  EXPECT_EQ(MoveFileIntoPlace(source, folder / "sub"), IoAccessDenied) << "a folder stands there";
  EXPECT_EQ(MoveFileIntoPlace(folder / "missing.dat", target), IoFileNotFound);
  EXPECT_NE(MoveFileIntoPlace(source, folder / "missing/a.dat"), 0);
  EXPECT_EQ(folder.Read("DUMMYDAT.DAT"), "new");
  EXPECT_EQ(folder.Read("LINE1.00T"), "old");
  EXPECT_EQ(folder.EntryCount(), 3);
}

}  // namespace
}  // namespace platform
