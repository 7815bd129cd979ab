#pragma once
// Bits and nibbles of bytes and 16-bit words, and hexadecimal texts, as the instrument
// formats store their flags and codes.
#include <cstdint>
#include <string>

namespace shell {

// Nothing in the program calls GetBit, SetBit, GetBitOfWord, SetBitOfInteger or HexStrToInt;
// only the tests do.

// Bit bitNo (0..7) of b as 0 or 1.
uint8_t GetBit(uint8_t b, int32_t bitNo);
// value 1 sets bit bitNo (0..7) of b, any other value clears it.
void SetBit(uint8_t& b, int32_t value, int32_t bitNo);
uint8_t LowNibble(uint8_t b);   // bits 0..3
uint8_t HighNibble(uint8_t b);  // bits 4..7, shifted down to 0..3
// Bit index (0..15) of w as 0 or 1.
int32_t GetBitOfWord(uint16_t w, int32_t index);
// value 1 sets bit bitNo (0..15) of x, any other value clears it.
void SetBitOfInteger(int32_t& x, int32_t value, int32_t bitNo);

// Value of a hexadecimal text as an unsigned 16-bit number. Letters count in either case,
// every character that is not a hexadecimal digit is skipped, and only the last four digits
// count ("12345" gives 0x2345).
uint16_t HexStrToInt(const std::string& text);

}  // namespace shell
