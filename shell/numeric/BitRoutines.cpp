#include "shell/numeric/BitRoutines.h"

namespace shell {

uint8_t GetBit(uint8_t b, int32_t bitNo) { return static_cast<uint8_t>((b >> bitNo) & 1U); }

void SetBit(uint8_t& b, int32_t value, int32_t bitNo) {
  const auto mask = static_cast<uint8_t>(1U << bitNo);
  b = value == 1 ? static_cast<uint8_t>(b | mask) : static_cast<uint8_t>(b & ~mask);
}

uint8_t LowNibble(uint8_t b) { return b & 0x0FU; }

uint8_t HighNibble(uint8_t b) { return static_cast<uint8_t>(b >> 4); }

int32_t GetBitOfWord(uint16_t w, int32_t index) { return (w >> index) & 1; }

void SetBitOfInteger(int32_t& x, int32_t value, int32_t bitNo) {
  const uint32_t mask = 1U << bitNo;
  const auto bits = static_cast<uint32_t>(x);
  x = static_cast<int32_t>(value == 1 ? bits | mask : bits & ~mask);
}

uint16_t HexStrToInt(const std::string& text) {
  uint16_t value = 0;
  for (const char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit >= 0) value = static_cast<uint16_t>(value * 16 + digit);
  }
  return value;
}

}  // namespace shell
