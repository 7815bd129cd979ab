#pragma once
// The nibbles of bytes, as the instrument formats store their flags and codes.
#include <cstdint>

namespace shell {

uint8_t LowNibble(uint8_t b);   // bits 0..3
uint8_t HighNibble(uint8_t b);  // bits 4..7, shifted down to 0..3

}  // namespace shell
