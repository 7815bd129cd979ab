/*
 * Exercises BinaryFile and RecordFile, mostly against real files in a temporary folder. A failing
 * call returns false or -1 and leaves its reason in the object until IoResult takes it, which also
 * clears it; PendingIoResult looks at it without clearing. A pending result blocks the operations
 * that follow, so the tests take it after an expected failure before they go on. The RecordFile
 * tests keep the same pattern but count positions and sizes in records, and reach the byte level
 * underneath through Bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/IoResult.h"
#include "platform/RecordFile.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

TEST(BinaryFileTest, OpenFailuresGiveTheirIoResult) {
  TempFolder folder;
  ::mkdir((folder / "sub").c_str(), 0777);
  struct Case {
    std::string path;
    OpenMode mode;
    int expected;
  };
  // The folder decides between the two not-found results: a name missing from an existing folder
  // gives IoFileNotFound, a missing folder gives IoPathNotFound, even for Create, which therefore
  // makes no folders. A directory is found but cannot be opened as a file, whatever the mode.
  const std::vector<Case> cases = {
      {folder / "missing.dat", OpenMode::ReadOnly, IoFileNotFound},
      {folder / "nofolder/missing.dat", OpenMode::ReadOnly, IoPathNotFound},
      {folder / "nofolder/new.dat", OpenMode::Create, IoPathNotFound},
      {folder / "sub", OpenMode::ReadOnly, IoAccessDenied},
      {folder / "sub", OpenMode::ReadWrite, IoAccessDenied},
  };
  for (const Case& c : cases) {
    BinaryFile file;
    EXPECT_FALSE(file.Open(c.path, c.mode)) << c.path;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.IoResult(), c.expected) << c.path;
    EXPECT_EQ(file.IoResult(), 0) << "taking the result clears it";
  }
}

// Each result is taken before the next call, so each IoFileNotOpen comes from its own call and is
// not left over from the one before.
TEST(BinaryFileTest, OperationsOnAClosedFileGive103) {
  BinaryFile file;
  char byte = 0;
  EXPECT_FALSE(file.Read(&byte, 1));
  EXPECT_EQ(file.IoResult(), IoFileNotOpen);
  EXPECT_FALSE(file.Write(&byte, 1));
  EXPECT_EQ(file.IoResult(), IoFileNotOpen);
  // Position and Size return a number, so -1 marks the failure; 0 would be a valid answer for an
  // open, empty file.
  EXPECT_EQ(file.Position(), -1);
  EXPECT_EQ(file.IoResult(), IoFileNotOpen);
  EXPECT_EQ(file.Size(), -1);
  EXPECT_EQ(file.IoResult(), IoFileNotOpen);
  EXPECT_FALSE(file.Seek(0));
  EXPECT_EQ(file.IoResult(), IoFileNotOpen);
}

TEST(BinaryFileTest, ReadOnlyFileRefusesWritesAndStaysUnchanged) {
  TempFolder folder;
  const std::string path = folder.Write("a.bin", "abcdef");
  BinaryFile file;
  ASSERT_TRUE(file.Open(path, OpenMode::ReadOnly));
  EXPECT_TRUE(file.IsReadOnly());
  EXPECT_FALSE(file.Write("XY", 2));
  EXPECT_EQ(file.IoResult(), IoNotOpenForOutput);
  EXPECT_FALSE(file.Truncate());
  EXPECT_EQ(file.IoResult(), IoNotOpenForOutput);
  file.Close();
  // The content is compared only after Close, when anything wrongly left in a write buffer would
  // have reached the file.
  EXPECT_EQ(folder.Read("a.bin"), "abcdef");
}

TEST(BinaryFileTest, ShortReadIsReadPastEndAndBlocksFurtherOperationsUntilTaken) {
  TempFolder folder;
  BinaryFile file;
  ASSERT_TRUE(file.Open(folder.Write("a.bin", "abc"), OpenMode::ReadWrite));
  char buffer[8] = {};
  // Five bytes are asked of a file that holds three: the call fails as a whole, yet the three
  // bytes are in the buffer and the position has moved to the end.
  EXPECT_FALSE(file.Read(buffer, 5));
  EXPECT_EQ(std::string(buffer, 3), "abc") << "the bytes that exist are delivered";
  EXPECT_EQ(file.PendingIoResult(), IoReadPastEnd);
  // While the error is pending, nothing else happens.
  EXPECT_FALSE(file.Seek(0));
  // The file is open for ReadWrite, so only the pending result can be the reason for this refusal.
  // The blocked calls must not replace the first error either, which is still IoReadPastEnd below.
  EXPECT_FALSE(file.Write("Z", 1));
  EXPECT_EQ(file.IoResult(), IoReadPastEnd);
  EXPECT_EQ(folder.Read("a.bin"), "abc");
  // Asking for up to N bytes at the end is no error.
  EXPECT_EQ(file.ReadSome(buffer, 5), 0);
  EXPECT_EQ(file.IoResult(), 0);
  // Still at the end, which also shows that the blocked Seek(0) did not move the position;
  // otherwise ReadSome would have delivered the three bytes again.
  EXPECT_TRUE(file.AtEnd());
}

TEST(BinaryFileTest, BufferedReadsSeeWritesAndSeeks) {
  TempFolder folder;
  std::vector<unsigned char> data(200000);
  std::iota(data.begin(), data.end(), 0);  // wraps every 256 bytes
  BinaryFile file;
  ASSERT_TRUE(file.Open(folder / "a.bin", OpenMode::Create));
  ASSERT_TRUE(file.Write(data.data(), data.size()));
  ASSERT_TRUE(file.Seek(0));
  // Byte by byte across the read buffer's boundaries.
  for (std::size_t i = 0; i < data.size(); ++i) {
    unsigned char byte = 0;
    ASSERT_TRUE(file.Read(&byte, 1));
    ASSERT_EQ(byte, data[i]) << "at " << i;
  }
  // A write into the part held by the read buffer is seen by the next read.
  ASSERT_TRUE(file.Seek(0));
  unsigned char first = 1;
  // This read brings the start of the file into the read buffer, so the write at 10 below changes
  // bytes the buffer already holds.
  ASSERT_TRUE(file.Read(&first, 1));
  EXPECT_EQ(first, 0);
  ASSERT_TRUE(file.Seek(10));
  ASSERT_TRUE(file.Write("\xff\xfe", 2));
  ASSERT_TRUE(file.Seek(9));
  unsigned char three[3] = {};
  ASSERT_TRUE(file.Read(three, 3));
  EXPECT_EQ(three[0], 9);
  EXPECT_EQ(three[1], 0xff);
  EXPECT_EQ(three[2], 0xfe);
  // Three bytes read from position 9 end at 12, and that is where Truncate cuts the 200000 bytes.
  EXPECT_EQ(file.Position(), 12);
  // Truncate at the position: the cut bytes are gone for the reader too.
  ASSERT_TRUE(file.Truncate());
  EXPECT_EQ(file.Size(), 12);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.ReadSome(three, 3), 0);
  EXPECT_EQ(file.IoResult(), 0);
}

TEST(BinaryFileTest, WriteBeyondTheFileSizeLimitIsDiskFull) {
  TempFolder folder;
  BinaryFile file;
  ASSERT_TRUE(file.Open(folder / "a.bin", OpenMode::Create));
  const std::vector<char> block(4096, 'x');
  {
    // The limit of 1000 bytes is smaller than the block of 4096, but it is met only when the
    // buffered bytes go out to the file. Callers therefore have to check Close as well as Write.
    testsupport::FileSizeLimit limit(1000);
    EXPECT_TRUE(file.Write(block.data(), block.size())) << "held in the write buffer";
    EXPECT_FALSE(file.Close()) << "writing it out fails";
  }
  // The result outlives the failed Close and names the cause, not IoFileNotOpen.
  EXPECT_EQ(file.IoResult(), IoDiskFull);
}

TEST(RecordFileTest, RecordsRoundTripWithCountsInRecords) {
  TempFolder folder;
  RecordFile file;
  ASSERT_TRUE(file.Open(folder / "r.dat", OpenMode::Create, 6));
  // The count is in records: 3 records of 6 bytes take 18 bytes, and the two bytes added next make
  // 20, of which 20 / 6 = 3 records are whole.
  ASSERT_TRUE(file.Write("AAAAAABBBBBBCCCCCC", 3));
  ASSERT_TRUE(file.Bytes().Write("DD", 2));  // a partial fourth record
  EXPECT_EQ(file.Size(), 3) << "only whole records count";
  ASSERT_TRUE(file.Close());

  ASSERT_TRUE(file.Open(folder / "r.dat", OpenMode::ReadOnly, 6));
  char record[13] = {};
  ASSERT_TRUE(file.Seek(1));
  ASSERT_TRUE(file.Read(record));
  EXPECT_EQ(std::string(record, 6), "BBBBBB");
  EXPECT_EQ(file.Position(), 2);

  // Up to 5 records from record 1: two whole records remain, then the partial one.
  ASSERT_TRUE(file.Seek(1));
  char many[30] = {};
  // From record 1, at byte 6, 14 bytes remain: two records of 6 and the 2 odd bytes. ReadSome
  // returns the number of whole records and reports no error for the rest.
  EXPECT_EQ(file.ReadSome(many, 5), 2);
  EXPECT_EQ(file.Position(), 3) << "the partial record stays unread";
  EXPECT_EQ(file.IoResult(), 0);

  // Reading the partial record is reading past the end.
  EXPECT_FALSE(file.Read(record));
  EXPECT_EQ(file.IoResult(), IoReadPastEnd);
}

TEST(RecordFileTest, InvalidRecordSizeAndCountsFail) {
  TempFolder folder;
  RecordFile file;
  EXPECT_FALSE(file.Open(folder.Write("r.dat", "x"), OpenMode::ReadOnly, 0));
  // Only a nonzero result is required here, and taking it leaves nothing pending for the Open that
  // follows.
  EXPECT_NE(file.IoResult(), 0);
  // The file holds a single byte, less than one record of 4; opening it succeeds all the same.
  ASSERT_TRUE(file.Open(folder / "r.dat", OpenMode::ReadOnly, 4));
  char buffer[4];
  EXPECT_FALSE(file.Read(buffer, -1));
  EXPECT_NE(file.IoResult(), 0);
  EXPECT_FALSE(file.Seek(-1));
  EXPECT_EQ(file.IoResult(), IoNegativeSeek);
}

// Trace records of 1000 float samples; record 3,000,000 lies about 12 GB into the file, which
// is sparse, so the test writes only two records.
TEST(RecordFileTest, SeekAndWriteFarBeyondFourGigabytes) {
  TempFolder folder;
  // 158 + 4000 = 4158 bytes, so the far record starts at 3,000,000 * 4158 = 12,474,000,000. An
  // offset computed or passed in 32 bits would wrap, hence the 64-bit constants.
  constexpr std::int64_t kRecordSize = 158 + 4 * 1000;
  constexpr std::int64_t kFarRecord = 3000000;
  std::vector<char> record(kRecordSize, 0);
  std::memcpy(record.data(), "far record", 10);
  // With marks at both ends of the record, a read that is shifted or cut short cannot compare
  // equal.
  record.back() = 'Z';
  {
    // There is no Close here: the record has to be on disk once this object goes out of scope,
    // because the file is opened again below.
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "big.00T", OpenMode::Create, kRecordSize));
    ASSERT_TRUE(file.Seek(kFarRecord));
    ASSERT_TRUE(file.Write(record.data())) << file.PendingIoResult();
    EXPECT_EQ(file.Position(), kFarRecord + 1);
    EXPECT_EQ(file.Size(), kFarRecord + 1);
    EXPECT_EQ(file.Bytes().Size(), (kFarRecord + 1) * kRecordSize);
  }
  RecordFile file;
  ASSERT_TRUE(file.Open(folder / "big.00T", OpenMode::ReadOnly, kRecordSize));
  EXPECT_EQ(file.Size(), kFarRecord + 1);
  // Filled with ones because the record is mostly zeros; bytes the read failed to deliver would
  // show up.
  std::vector<char> back(kRecordSize, 1);
  ASSERT_TRUE(file.Seek(kFarRecord));
  ASSERT_TRUE(file.Read(back.data()));
  EXPECT_EQ(back, record);
  // Record 1,500,000 was never written. The buffer still holds the far record, so its marks must
  // be overwritten with zeros.
  ASSERT_TRUE(file.Seek(kFarRecord / 2));
  ASSERT_TRUE(file.Read(back.data()));
  EXPECT_EQ(back, std::vector<char>(kRecordSize, 0)) << "the hole reads as zeros";
  // Seeking to the end, one record past the last, is allowed; only the read there fails.
  ASSERT_TRUE(file.Seek(kFarRecord + 1));
  EXPECT_FALSE(file.Read(back.data()));
  EXPECT_EQ(file.IoResult(), IoReadPastEnd);
}

}  // namespace
}  // namespace platform
