// MappedReadFile gives the bytes of the file at any position, as far as the file reaches.
#include "platform/MappedReadFile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

// Returns just the bytes that ReadAt reports: the buffer starts as count dots and is cut to the
// returned number. Dots left in the result would mean that ReadAt counted bytes it did not write.
std::string ReadString(const MappedReadFile& file, std::size_t count, std::int64_t position) {
  std::string bytes(count, '.');
  bytes.resize(file.ReadAt(bytes.data(), count, position));
  return bytes;
}

TEST(MappedReadFileTest, ReadsAtPositionsUpToTheEndOfTheFile) {
  TempFolder folder;
  MappedReadFile file;
  ASSERT_TRUE(file.Open(folder.Write("t.00T", "0123456789")));
  EXPECT_EQ(ReadString(file, 3, 4), "456");
  EXPECT_EQ(ReadString(file, 3, 0), "012");
  // From position 8 only two of the ten bytes remain, so two of the five are returned.
  EXPECT_EQ(ReadString(file, 5, 8), "89") << "cut at the end";
  EXPECT_EQ(ReadString(file, 1, 10), "");
  EXPECT_EQ(ReadString(file, 1, -1), "");
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadString(file, 3, 0), "") << "closed";

  ASSERT_TRUE(file.Open(folder.Write("empty.00T", ""))) << "an empty file opens";
  EXPECT_EQ(ReadString(file, 1, 0), "");
  // The empty file is still open here, and the failed Open must not leave it open.
  EXPECT_FALSE(file.Open(folder.Path() + "/missing.00T"));
  EXPECT_FALSE(file.IsOpen());
}

}  // namespace
}  // namespace platform
