#include "shell/numeric/BitRoutines.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(BitRoutinesTest, BitsOfBytes) {
  EXPECT_EQ(GetBit(0x80, 7), 1);
  EXPECT_EQ(GetBit(0x80, 6), 0);
  uint8_t b = 0x00;
  SetBit(b, 1, 3);
  EXPECT_EQ(b, 0x08);
  SetBit(b, 1, 0);
  EXPECT_EQ(b, 0x09);
  SetBit(b, 0, 3);
  EXPECT_EQ(b, 0x01);
  SetBit(b, 2, 0);  // any value from 2 on clears
  EXPECT_EQ(b, 0x00);
  EXPECT_EQ(LowNibble(0xA7), 0x07);
  EXPECT_EQ(HighNibble(0xA7), 0x0A);
}

TEST(BitRoutinesTest, BitsOfWords) {
  EXPECT_EQ(GetBitOfWord(0x8000, 15), 1);
  EXPECT_EQ(GetBitOfWord(0x8000, 14), 0);
  EXPECT_EQ(GetBitOfWord(0x0001, 0), 1);
  int32_t x = 0x0100;
  SetBitOfInteger(x, 1, 15);
  EXPECT_EQ(x, 0x8100);
  SetBitOfInteger(x, 0, 8);
  EXPECT_EQ(x, 0x8000);
  SetBitOfInteger(x, 1, 15);  // already set
  EXPECT_EQ(x, 0x8000);
  SetBitOfInteger(x, 3, 15);
  EXPECT_EQ(x, 0);
}

TEST(BitRoutinesTest, HexStrToInt) {
  EXPECT_EQ(HexStrToInt("1f"), 31);
  EXPECT_EQ(HexStrToInt("x1F-"), 31);
  EXPECT_EQ(HexStrToInt("12345"), 0x2345);
  EXPECT_EQ(HexStrToInt("FFFF"), 0xFFFF);
  EXPECT_EQ(HexStrToInt("g"), 0);
  EXPECT_EQ(HexStrToInt(""), 0);
}

}  // namespace
}  // namespace shell
