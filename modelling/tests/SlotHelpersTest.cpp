// Batches of slot tasks on kept helpers: every slot's task runs once in every batch and the
// posting thread sees what they wrote, also when the platform's workers serve another run.
#include "modelling/SlotHelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "platform/ParallelParts.h"

namespace modelling {
namespace {

TEST(SlotHelpersTest, EverySlotRunsOnceInEveryBatch) {
  for (const int slots : {1, 2, 4}) {
    std::array<int, SlotHelpers::kMaxSlots> runs{};
    std::array<int, SlotHelpers::kMaxSlots> seen{};
    int batch = 0;
    SlotHelpers helpers(slots, [&](int slot) {
      seen[static_cast<std::size_t>(slot)] = batch;  // written by the posting thread before the batch
      ++runs[static_cast<std::size_t>(slot)];
    });
    for (batch = 1; batch <= 2000; ++batch) {
      helpers.Run();
      for (int k = 0; k < slots; ++k) {
        ASSERT_EQ(runs[static_cast<std::size_t>(k)], batch) << slots << " " << k;
        ASSERT_EQ(seen[static_cast<std::size_t>(k)], batch) << slots << " " << k;
      }
    }
    for (int k = slots; k < SlotHelpers::kMaxSlots; ++k) EXPECT_EQ(runs[static_cast<std::size_t>(k)], 0);
  }
}

TEST(SlotHelpersTest, BatchesRunOnThePostingThreadWhileTheWorkersServeAnotherRun) {
  platform::RunParallelParts(2, [](int) {
    const std::thread::id poster = std::this_thread::get_id();
    std::array<int, SlotHelpers::kMaxSlots> runs{};
    bool elsewhere = false;
    SlotHelpers helpers(SlotHelpers::kMaxSlots, [&](int slot) {
      elsewhere = elsewhere || std::this_thread::get_id() != poster;
      ++runs[static_cast<std::size_t>(slot)];
    });
    for (int batch = 0; batch < 50; ++batch) helpers.Run();
    for (const int count : runs) EXPECT_EQ(count, 50);
    EXPECT_FALSE(elsewhere);
  });
}

}  // namespace
}  // namespace modelling
