#pragma once
// IBM System/360 single-precision hexadecimal floats, the sample format of SEG-Y files.
//
// Four bytes in file order: byte 1 holds the sign in bit 7 and a base-16 exponent biased by
// 64 in bits 0..6; bytes 2..4 hold a 24-bit fraction, most significant byte first.
// Value = (-1)^sign * fraction / 2^24 * 16^(exponent - 64).
#include <array>
#include <cstdint>

namespace shell {

// The value of an IBM float (bytes in file order), exact.
double IbmToReal(const std::array<uint8_t, 4>& word);

// The IBM float nearest to value (fraction normalised to [1/16, 1), rounded to 24 bits via a
// Single), in file order. 0 gives 40 00 00 00; magnitudes beyond the IBM range are clamped to
// the largest one, magnitudes below the smallest become 0, NaN becomes 0.
std::array<uint8_t, 4> IbmFloatBytes(double value);


}  // namespace shell
