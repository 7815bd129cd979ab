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
  // The first argument counts kilobytes and the second bytes. Exactly 80 % still passes without a
  // question; one kilobyte more asks.
  EXPECT_TRUE(prompter.Questions().empty());
  prompter.QueueYesNo(false);
  EXPECT_FALSE(MemoryUseAccepted(801, 1000 * 1024));
  // Asserted, because reading the first question of an empty list would be undefined.
  ASSERT_EQ(prompter.Questions().size(), 1U);
  EXPECT_EQ(prompter.Questions()[0],
            "needed memory of 801 kybte exceeds 80 % of physical memory - do you want to proceed nevertheless?");
  prompter.QueueYesNo(true);
  EXPECT_TRUE(MemoryUseAccepted(801, 1000 * 1024));
  EXPECT_TRUE(MemoryUseAccepted(1 << 30, 0)) << "unknown memory size asks nothing";
  EXPECT_GT(platform::PhysicalMemoryBytes(), 0U);
}

TEST(MemoryCheckTest, TheByteCheckComparesBytesAndNamesWholeMegabytes) {
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed(prompter);
  const uint64_t physical = 10 * 1048576;  // the limit is 8 Mbyte exactly
  EXPECT_TRUE(MemoryBytesAccepted(8 * 1048576, physical));
  EXPECT_TRUE(prompter.Questions().empty());
  prompter.QueueYesNo(false);
  // One byte short of 9 Mbyte is over the limit, but the text cuts to whole megabytes: 9437183 /
  // 1048576 gives 8. The question can therefore name the same number as the limit.
  EXPECT_FALSE(MemoryBytesAccepted(9 * 1048576 - 1, physical));
  ASSERT_EQ(prompter.Questions().size(), 1U);
  EXPECT_EQ(prompter.Questions()[0],
            "needed memory of 8 Mbyte exceeds 80 % of physical memory - do you want to proceed nevertheless?");
  // The shift needs the 64-bit type, since 1 << 40 does not fit an int. A physical size of 0 means
  // unknown and is accepted.
  EXPECT_TRUE(MemoryBytesAccepted(uint64_t{1} << 40, 0));
}

TEST(MemoryCheckTest, ABlockBeyondThePhysicalMemoryIsRefusedWithAMessage) {
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed(prompter);
  // A single byte above 1024 kbyte is enough to refuse, and the message names 1025 kbyte, so the
  // number shown is visibly larger than the memory.
  EXPECT_FALSE(HeaderSizedBlockAccepted(1024 * 1024 + 1, "LINE.DAT", 1024 * 1024));
  EXPECT_TRUE(prompter.Questions().empty()) << "no Yes can make it fit";
  ASSERT_EQ(prompter.Messages().size(), 1U);
  EXPECT_EQ(prompter.Messages()[0].text,
            "not enough memory to load LINE.DAT: needed memory of 1025 kbyte exceeds the physical memory");
  // Within the memory the 80 % question decides.
  prompter.QueueYesNo(false);
  // 1000 kbyte lies between 80 % of 1024 kbyte, about 819, and the whole, so the user is asked;
  // 100 kbyte passes silently.
  EXPECT_FALSE(HeaderSizedBlockAccepted(1000 * 1024, "LINE.DAT", 1024 * 1024));
  EXPECT_EQ(prompter.Questions().size(), 1U);
  EXPECT_TRUE(HeaderSizedBlockAccepted(100 * 1024, "LINE.DAT", 1024 * 1024));
  // Still the one message from the first refusal: a No to the question adds none.
  EXPECT_EQ(prompter.Messages().size(), 1U);
}

}  // namespace
}  // namespace shell
