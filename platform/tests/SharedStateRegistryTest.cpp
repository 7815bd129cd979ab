#include "platform/SharedStateRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// Two states of this binary: one registers its reset while the binary starts, as the state
// header of a linked library does; the other never does, as a library the binary does not link.
int LinkedState = 0;
int UnlinkedState = 0;
void ResetLinkedState() { LinkedState = 0; }
const bool LinkedStateResetRegistered = RegisterSharedStateReset(&ResetLinkedState);

TEST(SharedStateRegistryTest, ResetRunsTheResetsRegisteredAtStartUpAndNoOthers) {
  ASSERT_TRUE(LinkedStateResetRegistered);
  LinkedState = 7;
  UnlinkedState = 7;
  ResetSharedState();
  EXPECT_EQ(LinkedState, 0);
  EXPECT_EQ(UnlinkedState, 7);
}

std::vector<int> ResetCalls;

TEST(SharedStateRegistryTest, EveryResetRunsOncePerCallInTheOrderOfRegistration) {
  static const bool registered = RegisterSharedStateReset([] { ResetCalls.push_back(1); }) &&
                                 RegisterSharedStateReset([] { ResetCalls.push_back(2); });
  ASSERT_TRUE(registered);
  ResetCalls.clear();
  ResetSharedState();
  ResetSharedState();
  EXPECT_EQ(ResetCalls, (std::vector<int>{1, 2, 1, 2}));
}

}  // namespace
}  // namespace platform
