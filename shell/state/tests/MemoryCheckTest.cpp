// The question before a step takes more than 80 % of the physical memory.
#include "shell/state/MemoryCheck.h"

#include <gtest/gtest.h>

#include "platform/ScriptedPrompter.h"

namespace shell {
namespace {

TEST(MemoryCheckTest, BeyondEightyPercentNeedsTheUsersYes) {
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed(prompter);
  // 1000 kilobytes of physical memory: the limit is 800.
  EXPECT_TRUE(MemoryUseAccepted(800, 1000 * 1024));
  EXPECT_TRUE(prompter.Questions().empty());
  prompter.QueueYesNo(false);
  EXPECT_FALSE(MemoryUseAccepted(801, 1000 * 1024));
  ASSERT_EQ(prompter.Questions().size(), 1U);
  EXPECT_EQ(prompter.Questions()[0],
            "needed memory of 801 kybte exceeds 80 % of physical memory - do you want to proceed nevertheless?");
  prompter.QueueYesNo(true);
  EXPECT_TRUE(MemoryUseAccepted(801, 1000 * 1024));
  EXPECT_TRUE(MemoryUseAccepted(1 << 30, 0)) << "unknown memory size asks nothing";
  EXPECT_GT(platform::PhysicalMemoryBytes(), 0U);
}

}  // namespace
}  // namespace shell
