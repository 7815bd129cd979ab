// The read and write buffers of BinaryFile: what the caller sees must be the same as with
// unbuffered reads and writes, and a write error of buffered bytes must be reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/IoResult.h"
#include "platform/RecordFile.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

constexpr std::size_t kBufferBytes = 1 << 20;  // size of each buffer
constexpr std::size_t kTraceBytes = 4158;       // a record of 1000 float samples

// `size` bytes that differ from record to record and from byte to byte.
std::string BufferTestBytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 7919 + i / 251) & 0xff);
  return bytes;
}

TEST(BinaryFileBufferTest, RecordsAcrossTheBufferBoundaryReachTheFile) {
  TempFolder folder;
  // 600 records: about 2.4 MiB, so that records straddle both buffer boundaries.
  std::string expected;
  BinaryFile file;
  ASSERT_TRUE(file.Open(folder / "t.00T", OpenMode::Create));
  for (unsigned r = 0; r < 600; ++r) {
    const std::string record = BufferTestBytes(kTraceBytes, r);
    ASSERT_TRUE(file.Write(record)) << "record " << r;
    expected += record;
    ASSERT_EQ(file.Position(), static_cast<std::int64_t>(expected.size()));
    ASSERT_EQ(file.Size(), static_cast<std::int64_t>(expected.size())) << "buffered bytes count";
  }
  EXPECT_LT(std::filesystem::file_size(file.Path()), expected.size()) << "some bytes are still buffered";
  EXPECT_TRUE(file.AtEnd());
  // Moving the file moves its buffered bytes along.
  BinaryFile moved(std::move(file));
  EXPECT_FALSE(file.IsOpen());
  ASSERT_TRUE(moved.Close());
  EXPECT_EQ(folder.Read("t.00T"), expected);
}

// Bytes whose write succeeded reach the file however it is closed, also while an error of a
// later operation is pending.
TEST(BinaryFileBufferTest, BufferedBytesReachTheFileWhileAnErrorIsPending) {
  TempFolder folder;
  {
    BinaryFile file;
    ASSERT_TRUE(file.Open(folder / "closed.bin", OpenMode::Create));
    ASSERT_TRUE(file.Write("written"));
    EXPECT_FALSE(file.Seek(-1));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(file.IoResult(), IoNegativeSeek);

    BinaryFile dropped;
    ASSERT_TRUE(dropped.Open(folder / "dropped.bin", OpenMode::Create));
    ASSERT_TRUE(dropped.Write("written"));
    dropped.RecordIoError(IoReadPastEnd);
  }  // destroyed without Close
  EXPECT_EQ(folder.Read("closed.bin"), "written");
  EXPECT_EQ(folder.Read("dropped.bin"), "written");
}

TEST(BinaryFileBufferTest, ReadingAfterWritingSeesTheWrittenBytes) {
  TempFolder folder;
  const std::string old = BufferTestBytes(300000, 1);
  const std::string path = folder.Write("a.bin", old);
  BinaryFile file;
  ASSERT_TRUE(file.Open(path, OpenMode::ReadWrite));

  // A write, then reading on: the old bytes that follow.
  ASSERT_TRUE(file.Write("new!", 4));
  std::string got(6, '\0');
  ASSERT_TRUE(file.Read(got.data(), got.size()));
  EXPECT_EQ(got, old.substr(4, 6));

  // Seeking back into written bytes that are still buffered.
  ASSERT_TRUE(file.Seek(120000));
  const std::string written = BufferTestBytes(50000, 2);
  ASSERT_TRUE(file.Write(written));
  ASSERT_TRUE(file.Seek(119990));
  got.assign(30, '\0');
  ASSERT_TRUE(file.Read(got.data(), got.size()));
  EXPECT_EQ(got, old.substr(119990, 10) + written.substr(0, 20));

  // A write into bytes already in the read buffer, read back without seeking away.
  ASSERT_TRUE(file.Seek(200000));
  ASSERT_TRUE(file.Read(got.data(), 10));
  ASSERT_TRUE(file.Seek(200005));
  ASSERT_TRUE(file.Write("XY", 2));
  ASSERT_TRUE(file.Read(got.data(), 3));
  EXPECT_EQ(got.substr(0, 3), old.substr(200007, 3));
  ASSERT_TRUE(file.Seek(200004));
  ASSERT_TRUE(file.Read(got.data(), 4));
  EXPECT_EQ(got.substr(0, 4), old.substr(200004, 1) + "XY" + old.substr(200007, 1));

  // Past the end: a hole reads as zeros, and a short read stores what exists.
  ASSERT_TRUE(file.Seek(300010));
  ASSERT_TRUE(file.Write("Z", 1));
  ASSERT_TRUE(file.Seek(299998));
  got.assign(20, '?');
  EXPECT_FALSE(file.Read(got.data(), got.size()));
  EXPECT_EQ(file.IoResult(), IoReadPastEnd);
  EXPECT_EQ(got, old.substr(299998, 2) + std::string(10, '\0') + "Z" + std::string(7, '?'));
  EXPECT_EQ(file.Position(), 300011);

  // Truncation writes out the buffered bytes before it cuts.
  ASSERT_TRUE(file.Seek(0));
  ASSERT_TRUE(file.Write("0123456789"));
  ASSERT_TRUE(file.Truncate());
  EXPECT_EQ(file.Size(), 10);
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(folder.Read("a.bin"), "0123456789");
}

// Reading each record, changing it and writing it back in place, as a header editor does.
TEST(BinaryFileBufferTest, RecordsUpdatedInPlaceKeepEveryChange) {
  TempFolder folder;
  constexpr int kRecords = 700;  // about 2.8 MiB
  std::string content;
  for (unsigned r = 0; r < kRecords; ++r) content += BufferTestBytes(kTraceBytes, r);
  const std::string path = folder.Write("t.00T", content);
  RecordFile file;
  ASSERT_TRUE(file.Open(path, OpenMode::ReadWrite, kTraceBytes));
  std::string record(kTraceBytes, '\0');
  for (std::int64_t r = 0; r < kRecords; ++r) {
    ASSERT_TRUE(file.Read(record.data()));
    ASSERT_EQ(record, content.substr(r * kTraceBytes, kTraceBytes)) << "record " << r;
    std::memcpy(record.data(), &r, sizeof r);
    record.back() = 'E';
    ASSERT_TRUE(file.Seek(r));
    ASSERT_TRUE(file.Write(record.data()));
    content.replace(r * kTraceBytes, kTraceBytes, record);
  }
  EXPECT_TRUE(file.AtEnd());
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(folder.Read("t.00T"), content);
}

// A file written in the background for longer than the worker writes before it has the disk
// keep the bytes (4 MiB), rewritten in places while those syncs may run: every byte as written,
// the closing sync succeeds, and closing waits for all of it.
TEST(BinaryFileBufferTest, LargeFileWrittenInTheBackgroundKeepsEveryByte) {
  TempFolder folder;
  BinaryFile file;
  ASSERT_TRUE(file.Open(folder / "big.bin", OpenMode::Create));
  ASSERT_TRUE(file.WriteOutInBackground());
  std::string content;
  for (unsigned r = 0; content.size() < 11 * kBufferBytes; ++r) {
    const std::string record = BufferTestBytes(kTraceBytes, r);
    ASSERT_TRUE(file.Write(record)) << "record " << r;
    content += record;
    if (r % 997 == 996) {  // back into a buffer written out before
      const std::int64_t at = static_cast<std::int64_t>(content.size() - 2 * kBufferBytes);
      ASSERT_TRUE(file.Seek(at));
      ASSERT_TRUE(file.Write("rewritten"));
      content.replace(static_cast<std::size_t>(at), 9, "rewritten");
      ASSERT_TRUE(file.Seek(static_cast<std::int64_t>(content.size())));
    }
  }
  EXPECT_TRUE(file.Flush());
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(folder.Read("big.bin"), content);
}

// Random reads, writes, seeks and truncations, small and larger than the buffers, near the
// position and far from it, against a string that holds what the file must hold; with the
// buffers written out by the caller and in the background.
class BinaryFileModelTest : public testing::TestWithParam<bool> {};

TEST_P(BinaryFileModelTest, MixedOperationsMatchAPlainModel) {
  TempFolder folder;
  BinaryFile file;
  ASSERT_TRUE(file.Open(folder / "m.bin", OpenMode::Create));
  if (GetParam()) {
    ASSERT_TRUE(file.WriteOutInBackground());
  }
  std::string model;
  std::int64_t position = 0;
  std::mt19937 random(20240611);
  const auto pick = [&random](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  const auto pickSize = [&]() -> std::size_t {
    return static_cast<std::size_t>(pick(0, 24) == 0 ? pick(kBufferBytes - 10, 2 * kBufferBytes) : pick(0, 9000));
  };
  std::string got;
  for (int step = 0; step < 2500; ++step) {
    const std::int64_t size = static_cast<std::int64_t>(model.size());
    const std::int64_t action = pick(0, 19);
    if (action < 8) {
      const std::string bytes = BufferTestBytes(pickSize(), static_cast<unsigned>(step));
      ASSERT_TRUE(file.Write(bytes)) << "step " << step;
      if (position > size) model.resize(static_cast<std::size_t>(position), '\0');
      model.replace(static_cast<std::size_t>(position), bytes.size(), bytes);
      position += static_cast<std::int64_t>(bytes.size());
    } else if (action < 14) {
      got.assign(pickSize(), '\0');
      const std::string expected = position < size ? model.substr(static_cast<std::size_t>(position), got.size()) : "";
      if (action < 11) {
        ASSERT_EQ(file.ReadSome(got.data(), got.size()), static_cast<std::int64_t>(expected.size())) << "step " << step;
      } else {
        EXPECT_EQ(file.Read(got.data(), got.size()), expected.size() == got.size()) << "step " << step;
        EXPECT_EQ(file.IoResult(), expected.size() == got.size() ? IoOk : IoReadPastEnd) << "step " << step;
      }
      ASSERT_EQ(got.substr(0, expected.size()), expected) << "step " << step;
      position += static_cast<std::int64_t>(expected.size());
    } else if (action < 19) {
      // Back a little (as to rewrite a record), anywhere, or where the position already is.
      const std::int64_t choice = pick(0, 2);
      const std::int64_t target = choice == 0 ? std::max<std::int64_t>(position - pick(0, 9000), 0)
                                  : choice == 1 ? pick(0, std::min<std::int64_t>(size + 100, 5 << 20))
                                                : position;
      ASSERT_TRUE(file.Seek(target)) << "step " << step;
      position = target;
    } else {
      ASSERT_TRUE(file.Truncate()) << "step " << step;
      model.resize(static_cast<std::size_t>(position), '\0');
    }
    ASSERT_EQ(file.PendingIoResult(), IoOk) << "step " << step;
    ASSERT_EQ(file.Position(), position) << "step " << step;
    ASSERT_EQ(file.Size(), static_cast<std::int64_t>(model.size())) << "step " << step;
  }
  ASSERT_TRUE(file.Close());
  EXPECT_TRUE(folder.Read("m.bin") == model) << "the file differs from the model";
}

INSTANTIATE_TEST_SUITE_P(WriteOut, BinaryFileModelTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "InTheBackground" : "ByTheCaller";
                         });

// The operations that write buffered bytes out, each after one 4096-byte block was written: the
// ones that wait for the buffer, a write of blocks that fills a buffer, and a write larger than it.
struct WriteOutMoment {
  const char* moment;
  std::function<bool(BinaryFile&)> operation;
};

std::vector<WriteOutMoment> WriteOutMoments(const std::string& block) {
  return {
      {"close", [](BinaryFile& f) { return f.Close(); }},
      {"flush", [](BinaryFile& f) { return f.Flush(); }},
      {"seek elsewhere", [](BinaryFile& f) { return f.Seek(0); }},
      {"read", [](BinaryFile& f) {
         char byte = 0;
         return f.Read(&byte, 1);
       }},
      {"truncate", [](BinaryFile& f) { return f.Truncate(); }},
      {"the write that fills a buffer", [&block](BinaryFile& f) {
         for (std::size_t written = 0; written <= kBufferBytes; written += block.size()) {
           if (!f.Write(block)) return false;
         }
         return true;
       }},
      {"a write larger than the buffer", [](BinaryFile& f) {
         return f.Write(std::string(kBufferBytes, 'y'));
       }},
  };
}

// The error of writing buffered bytes out is reported by the operation that writes them out;
// the bytes that did not reach the file are dropped and the first write error is kept.
TEST(BinaryFileBufferTest, DiskFullOfBufferedBytesShowsWhereTheyAreWrittenOut) {
  const std::string block(4096, 'x');
  const std::vector<WriteOutMoment> cases = WriteOutMoments(block);
  for (const WriteOutMoment& c : cases) {
    TempFolder folder;
    BinaryFile file;
    ASSERT_TRUE(file.Open(folder / "a.bin", OpenMode::Create));
    {
      testsupport::FileSizeLimit limit(1000);
      ASSERT_TRUE(file.Write(block)) << c.moment << ": held in the write buffer";
      ASSERT_TRUE(file.Seek(4096)) << c.moment << ": the end of the buffered bytes";
      EXPECT_FALSE(c.operation(file)) << c.moment;
    }
    EXPECT_EQ(file.IoResult(), IoDiskFull) << c.moment;
    EXPECT_EQ(file.FirstWriteError(), IoDiskFull) << c.moment << ": kept after the result is taken";
    EXPECT_EQ(std::filesystem::file_size(folder / "a.bin"), 1000u) << c.moment;
    if (file.IsOpen()) {
      EXPECT_EQ(file.Position(), 1000) << c.moment << ": after the last byte that reached the file";
      EXPECT_TRUE(file.Close()) << c.moment << ": the failed bytes are not written again";
      EXPECT_EQ(std::filesystem::file_size(folder / "a.bin"), 1000u) << c.moment;
    }
    ASSERT_TRUE(file.Open(folder / "a.bin", OpenMode::ReadOnly));
    EXPECT_EQ(file.FirstWriteError(), 0) << c.moment << ": a new file starts clean";
  }
}

// In the background a full buffer is handed over without waiting: its error is reported by
// the next operation that waits for it, which drops the bytes written since.
TEST(BinaryFileBufferTest, DiskFullInTheBackgroundShowsAtTheNextWait) {
  const std::string block(4096, 'x');
  const std::vector<WriteOutMoment> cases = WriteOutMoments(block);
  for (const WriteOutMoment& c : cases) {
    TempFolder folder;
    BinaryFile file;
    ASSERT_TRUE(file.Open(folder / "a.bin", OpenMode::Create));
    ASSERT_TRUE(file.WriteOutInBackground());
    {
      testsupport::FileSizeLimit limit(1000);
      // One buffer full and handed over, a block in the next.
      for (std::size_t written = 0; written < kBufferBytes + block.size(); written += block.size()) {
        ASSERT_TRUE(file.Write(block)) << c.moment << ": the failure is not known yet";
      }
      EXPECT_FALSE(c.operation(file)) << c.moment;
    }
    EXPECT_EQ(file.IoResult(), IoDiskFull) << c.moment;
    EXPECT_EQ(file.FirstWriteError(), IoDiskFull) << c.moment;
    EXPECT_EQ(std::filesystem::file_size(folder / "a.bin"), 1000u) << c.moment;
    if (file.IsOpen()) {
      EXPECT_EQ(file.Position(), 1000) << c.moment << ": after the last byte that reached the file";
      EXPECT_TRUE(file.Close()) << c.moment << ": the dropped bytes are not written";
      EXPECT_EQ(std::filesystem::file_size(folder / "a.bin"), 1000u) << c.moment;
    }
  }
}

TEST(BinaryFileBufferTest, OnlyFilesWrittenCanWriteOutInTheBackground) {
  TempFolder folder;
  BinaryFile file;
  EXPECT_FALSE(file.WriteOutInBackground()) << "closed";
  ASSERT_TRUE(file.Open(folder.Write("a.bin", "abc"), OpenMode::ReadOnly));
  EXPECT_FALSE(file.WriteOutInBackground()) << "read-only";
  BinaryFile device;
  ASSERT_TRUE(device.Open("/dev/null", OpenMode::ReadWrite));
  EXPECT_FALSE(device.WriteOutInBackground()) << "not a regular file";
}

TEST(BinaryFileBufferTest, BytesThatFailedToReachTheFileAreNotReadBack) {
  TempFolder folder;
  const std::string old = BufferTestBytes(300000, 3);
  BinaryFile file;
  ASSERT_TRUE(file.Open(folder.Write("a.bin", old), OpenMode::ReadWrite));
  std::string got(10, '\0');
  ASSERT_TRUE(file.Seek(199990));
  ASSERT_TRUE(file.Read(got.data(), got.size()));  // now in the read buffer
  ASSERT_TRUE(file.Write("XY", 2));
  {
    testsupport::FileSizeLimit limit(1000);
    EXPECT_FALSE(file.Seek(0));
  }
  EXPECT_EQ(file.IoResult(), IoDiskFull);
  ASSERT_TRUE(file.Seek(199999));
  ASSERT_TRUE(file.Read(got.data(), 4));
  EXPECT_EQ(got.substr(0, 4), old.substr(199999, 4)) << "what the file holds";
}

TEST(BinaryFileBufferTest, DeviceWritesAreNotBuffered) {
  BinaryFile full;
  ASSERT_TRUE(full.Open("/dev/full", OpenMode::ReadWrite));
  EXPECT_FALSE(full.Write("x", 1));
  EXPECT_EQ(full.IoResult(), IoDiskFull);
}

TEST(BinaryFileBufferTest, WriteEndingBeyondTheLargestPositionFailsAtOnce) {
  TempFolder folder;
  BinaryFile file;
  ASSERT_TRUE(file.Open(folder / "a.bin", OpenMode::Create));
  ASSERT_TRUE(file.Write("kept", 4));
  ASSERT_TRUE(file.Seek(INT64_MAX - 2));
  EXPECT_FALSE(file.Write("abc", 3));
  EXPECT_EQ(file.IoResult(), IoSystemErrorBase + EINVAL);
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(folder.Read("a.bin"), "kept");
}

}  // namespace
}  // namespace platform
