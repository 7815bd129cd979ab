#pragma once
// Fixture of the tests that touch the program's shared state: every test starts from the
// start-up values of all the state its binary links, and leaves them behind for the next.
#include <gtest/gtest.h>

#include "platform/SharedStateRegistry.h"

namespace platform::testsupport {

class SharedStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }
};

}  // namespace platform::testsupport
