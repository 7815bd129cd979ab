/*
 * Checks on one byte that the high nibble comes back shifted down.
 */
#include "shell/numeric/BitRoutines.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(BitRoutinesTest, NibblesOfBytes) {
  EXPECT_EQ(LowNibble(0xA7), 0x07);
  EXPECT_EQ(HighNibble(0xA7), 0x0A);
}

}  // namespace
}  // namespace shell
