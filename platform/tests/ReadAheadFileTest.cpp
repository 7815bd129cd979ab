// ReadAheadFile hands over the file's bytes in order, the same as reading the file from the
// start position, however reads and skips fall across the blocks of its worker.
#include "platform/ReadAheadFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

constexpr std::int64_t kMiB = std::int64_t{1} << 20;

// `size` bytes that differ from byte to byte and from MiB to MiB.
std::string PatternBytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 251 + i / (1 << 20)) & 0xff);
  return bytes;
}

TEST(ReadAheadFileTest, ReadsAndSkipsGiveTheFileFromTheStartOn) {
  TempFolder folder;
  // More than the blocks the worker keeps ahead, so that they are used again.
  const std::string content = PatternBytes(static_cast<std::size_t>(6 * kMiB + 12345));
  const std::string path = folder.Write("t.00T", content);
  struct Case {
    const char* what;
    std::int64_t start;
    std::int64_t length;
    std::size_t read;  // bytes read, then as many skipped, in turn
  };
  const Case cases[] = {
      {"whole file in records", 0, 6 * kMiB + 12345, 4174},
      {"from an offset, to a length inside the file", 4174 * 3, 4 * kMiB + 17, 4174},
      {"pieces larger than a block", 100, 6 * kMiB, static_cast<std::size_t>(kMiB + 999)},
      {"length beyond the end of the file", 5 * kMiB, 10 * kMiB, 70000},
      {"start beyond the end of the file", 7 * kMiB, kMiB, 10},
      {"nothing", 0, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t begin = static_cast<std::size_t>(std::min<std::int64_t>(c.start, content.size()));
    const std::string expected = content.substr(begin, static_cast<std::size_t>(c.length));
    ReadAheadFile file;
    ASSERT_TRUE(file.Open(path, c.start, c.length));
    std::size_t at = 0;
    std::vector<char> piece(c.read);
    for (bool skip = false; at < expected.size(); skip = !skip) {
      const std::size_t want = std::min(c.read, expected.size() - at);
      if (skip) {
        ASSERT_EQ(file.Skip(c.read), want) << "at " << at;
      } else {
        ASSERT_EQ(file.Read(piece.data(), c.read), want) << "at " << at;
        ASSERT_EQ(std::string(piece.data(), want), expected.substr(at, want)) << "at " << at;
      }
      at += want;
    }
    EXPECT_EQ(file.Read(piece.data(), c.read), 0u) << "nothing after the end";
    EXPECT_EQ(file.Skip(c.read), 0u);
  }
}

TEST(ReadAheadFileTest, OpeningAgainOrClosingEarlyStopsTheWorker) {
  TempFolder folder;
  const std::string content = PatternBytes(static_cast<std::size_t>(8 * kMiB));
  const std::string path = folder.Write("t.00T", content);
  ReadAheadFile file;
  ASSERT_TRUE(file.Open(path, 0, 8 * kMiB));
  char byte = 0;
  ASSERT_EQ(file.Read(&byte, 1), 1u);  // the worker is now waiting for a free block
  ASSERT_TRUE(file.Open(path, 3 * kMiB + 5, 8 * kMiB));
  std::string piece(1000, '\0');
  ASSERT_EQ(file.Read(piece.data(), piece.size()), piece.size());
  EXPECT_EQ(piece, content.substr(static_cast<std::size_t>(3 * kMiB + 5), 1000));
  file.Close();
  EXPECT_EQ(file.Read(piece.data(), piece.size()), 0u) << "a closed file has no bytes";

  EXPECT_FALSE(file.Open(folder / "missing.00T", 0, 10));
  EXPECT_EQ(file.Read(piece.data(), piece.size()), 0u);
}

}  // namespace
}  // namespace platform
