/*
 * Checks reading and writing integers in either byte order through a real file, and converting
 * between byte groups and numbers in memory. The file tests share one temporary path: a helper
 * fills it and leaves it open for reading, or the test writes it, closes it and reads the raw
 * bytes back through a second handle. With the swap flag on, the first byte in the file is the
 * most significant; with it off, the least significant. The in-memory tests need no fixture.
 */
#include "shell/numeric/ByteOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/IoResult.h"
#include "platform/testing/TempFolder.h"

namespace shell {
namespace {

// The member order matters: path_ is built from folder_, so folder_ must be declared first.
// Members are destroyed in reverse, so file_ goes before the folder that holds its file.
class ByteOrderFileTest : public ::testing::Test {
 protected:
  // Creates the file with these bytes and opens it for reading.
  void OpenFixture(const std::vector<uint8_t>& bytes) {
    // A separate handle writes and closes the file before file_ opens it, so the test reads
    // finished contents. The ASSERT macros need a function returning void, and a failure here ends
    // this helper, not the calling test.
    platform::BinaryFile writer;
    ASSERT_TRUE(writer.Open(path_, platform::OpenMode::Create));
    ASSERT_TRUE(writer.Write(bytes.data(), bytes.size()));
    ASSERT_TRUE(writer.Close());
    ASSERT_TRUE(file_.Open(path_, platform::OpenMode::ReadOnly));
  }

  // Returns a value, so it must use EXPECT rather than ASSERT. The test has to close its own
  // handle first.
  std::vector<uint8_t> WrittenBytes() {
    platform::BinaryFile reader;
    EXPECT_TRUE(reader.Open(path_, platform::OpenMode::ReadOnly));
    // Sized from the file itself, so a surplus or missing byte shows up as a different vector
    // length in the comparison.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(reader.Size()));
    EXPECT_TRUE(reader.Read(bytes.data(), bytes.size()));
    return bytes;
  }

  platform::testsupport::TempFolder folder_;
  const std::string path_ = folder_ / "bytes.bin";
  platform::BinaryFile file_;
};

TEST_F(ByteOrderFileTest, IntegerReadsInBothByteOrders) {
  // FF FE | 12 34 56 78 | 80 00 00 01 | 01 02 03 04 05 06 07 F8 | FF FE (word)
  OpenFixture({0xFF, 0xFE, 0x12, 0x34, 0x56, 0x78, 0x80, 0x00, 0x00, 0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
               0x07, 0xF8, 0xFF, 0xFE});
  // Both passes read the same 20 bytes (2 + 4 + 4 + 8 + 2) in sequence, so a read that consumed
  // the wrong number of bytes would also spoil the values after it. The seek rewinds for the
  // second pass.
  for (const bool swap : {true, false}) {
    SCOPED_TRACE(swap ? "swap on" : "swap off");
    ASSERT_TRUE(file_.Seek(0));
    int16_t small = 0;
    int32_t integer = 0;
    uint32_t cardinal = 0;
    int64_t big = 0;
    uint16_t word = 0;
    EXPECT_TRUE(ReadSmallIntSwap(small, file_, swap));
    EXPECT_TRUE(ReadInt32Swap(integer, file_, swap));
    EXPECT_TRUE(ReadCardinalSwap(cardinal, file_, swap));
    EXPECT_TRUE(ReadInt64Swap(big, file_, swap));
    EXPECT_TRUE(ReadWordSwap(word, file_, swap));
    EXPECT_EQ(file_.IoResult(), platform::IoOk);
    if (swap) {
      EXPECT_EQ(small, -2);
      EXPECT_EQ(integer, 0x12345678);
      EXPECT_EQ(cardinal, 0x80000001U);
      EXPECT_EQ(big, 0x01020304050607F8LL);
      EXPECT_EQ(word, 0xFFFEU);
    } else {
      // FF FE taken with the low byte first is 0xFEFF, which is 65279 - 65536 = -257 as a signed
      // 16-bit number.
      EXPECT_EQ(small, -257);
      EXPECT_EQ(integer, 0x78563412);
      EXPECT_EQ(cardinal, 0x01000080U);
      EXPECT_EQ(big, static_cast<int64_t>(0xF807060504030201ULL));
      EXPECT_EQ(word, 0xFEFFU);
    }
  }
}

TEST_F(ByteOrderFileTest, ReadPastTheEndKeepsTheValueAndReportsIt) {
  // Three bytes are one short of the four that a 32-bit read needs.
  OpenFixture({0x01, 0x02, 0x03});
  // A start value that the file bytes could not produce by chance, so a partly stored result would
  // be noticed.
  int32_t value = 77;
  EXPECT_FALSE(ReadInt32Swap(value, file_, true));
  EXPECT_EQ(value, 77);
  EXPECT_EQ(file_.IoResult(), platform::IoReadPastEnd);
}

TEST_F(ByteOrderFileTest, IntegerWritesInBothByteOrders) {
  ASSERT_TRUE(file_.Open(path_, platform::OpenMode::Create));
  EXPECT_TRUE(WriteInt32Swap(0x12345678, file_, true));
  EXPECT_TRUE(WriteInt32Swap(-2, file_, false));
  EXPECT_TRUE(WriteSmallIntSwap(-2, file_, true));
  EXPECT_TRUE(WriteSmallIntSwap(0x0102, file_, false));
  // The handle must be closed before WrittenBytes opens the same path.
  ASSERT_TRUE(file_.Close());
  // In order: 0x12345678 swapped, -2 unswapped as FE FF FF FF, -2 swapped as FF FE, and 0x0102
  // unswapped as 02 01.
  EXPECT_EQ(WrittenBytes(), (std::vector<uint8_t>{0x12, 0x34, 0x56, 0x78, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x02,
                                                  0x01}));
}

TEST_F(ByteOrderFileTest, WriteToAReadOnlyFileFails) {
  // OpenFixture leaves file_ open in read-only mode, which is what makes the write below fail.
  OpenFixture({0x00});
  EXPECT_FALSE(WriteSmallIntSwap(5, file_, true));
  EXPECT_NE(file_.IoResult(), platform::IoOk);
}

TEST(ByteOrderTest, BytesToIntegersMostSignificantFirst) {
  EXPECT_EQ(BytesToSmallInt(0xFF, 0xFE), -2);
  EXPECT_EQ(BytesToSmallInt(0x01, 0x02), 258);
  EXPECT_EQ(BytesToInt32(0xFF, 0xFF, 0xFF, 0xFE), -2);
  EXPECT_EQ(BytesToInt32(0x12, 0x34, 0x56, 0x78), 0x12345678);
  EXPECT_EQ(BytesToInt64(0x80, 0, 0, 0, 0, 0, 0, 1), static_cast<int64_t>(0x8000000000000001ULL));
  // The fourth byte lands at bit 32, so shifting it in 32-bit arithmetic would lose it. The case
  // above does the same for the sign bit.
  EXPECT_EQ(BytesToInt64(0, 0, 0, 1, 0, 0, 0, 2), 0x100000002LL);
}

// Big-endian IEEE samples keep their value both ways (4.0 stays 4.0, not 2.0 or 8.0).
TEST(ByteOrderTest, SwappedIeeeSinglesKeepTheirValue) {
  EXPECT_EQ(SwappedBytesToSingleHalf({0x40, 0x80, 0x00, 0x00}), 4.0F);
  EXPECT_EQ(SwappedBytesToSingleHalf({0xC2, 0xED, 0x40, 0x00}), -118.625F);
  EXPECT_EQ(SingleToSwappedBytesDoubled(2.0F), (std::array<uint8_t, 4>{0x40, 0x00, 0x00, 0x00}));
  EXPECT_EQ(SingleToSwappedBytesDoubled(-118.625F), (std::array<uint8_t, 4>{0xC2, 0xED, 0x40, 0x00}));
  // 1.5e-40 is a subnormal single, so the round trip also covers a number without the implicit
  // leading mantissa bit.
  for (const float x : {0.0F, 1.5e-40F, -3.25F, 1e30F}) {
    EXPECT_EQ(SwappedBytesToSingleHalf(SingleToSwappedBytesDoubled(x)), x);
  }
}

}  // namespace
}  // namespace shell
