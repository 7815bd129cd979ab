#include "platform/ParallelParts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace platform {
namespace {

TEST(ParallelPartsTest, EveryPartRunsOnceInEveryRun) {
  for (const int parts : {0, 1, 2, 7, 8, 9, 64, 1000}) {
    for (int run = 0; run < 20; ++run) {
      std::vector<std::atomic<int>> counts(static_cast<size_t>(parts));
      RunParallelParts(parts, [&](int part) { ++counts[static_cast<size_t>(part)]; });
      for (int part = 0; part < parts; ++part) ASSERT_EQ(counts[static_cast<size_t>(part)], 1) << parts << " " << part;
    }
  }
  EXPECT_GE(ParallelWidth(), 1);
}

// A run begun while the caller works on, and runs inside the parts of a run (which find the
// workers busy and run on their own thread), all end with every part done once.
TEST(ParallelPartsTest, RunsBegunEarlyAndRunsInsidePartsFinish) {
  std::vector<std::atomic<int>> outer(16);
  std::atomic<int> inner{0};
  ParallelPartsRun run(16, [&](int part) {
    RunParallelParts(10, [&](int) { ++inner; });
    ++outer[static_cast<size_t>(part)];
  });
  RunParallelParts(5, [&](int) { ++inner; });  // the caller's own work meanwhile
  run.Finish();
  for (const std::atomic<int>& count : outer) EXPECT_EQ(count, 1);
  EXPECT_EQ(inner, 16 * 10 + 5);
  run.Finish();  // a second Finish does nothing
}

}  // namespace
}  // namespace platform
