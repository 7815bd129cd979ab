#pragma once
// Byte order of foreign trace formats: integers assembled from bytes with the most significant
// byte first, integer reads and writes on an untyped binary file with an optional swap, and
// IEEE singles stored most significant byte first.
//
// The swap flag is decided once per file by the caller (from the format or a user choice).
// Off: the bytes lie least significant first, the order of this program's own files. On:
// the first byte in the file is the most significant (the SEG-Y standard's order).
#include <array>
#include <cstdint>

#include "platform/BinaryFile.h"

namespace shell {

// The program calls only the two single conversions at the end (the format readers and writers
// order their other bytes themselves); the integer routines are called only by the tests.

// hi * 256 + lo as a signed 16-bit value.
int16_t BytesToSmallInt(uint8_t hi, uint8_t lo);
// b1 b2 b3 b4 as a signed 32-bit value, b1 most significant.
int32_t BytesToInt32(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4);
// b1 .. b8 as a signed 64-bit value, b1 most significant.
int64_t BytesToInt64(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5, uint8_t b6, uint8_t b7,
                     uint8_t b8);

// Reads at the file's position and moves past the bytes read. On failure (for example too
// few bytes left) the value is left unchanged, the file keeps the I/O result and further
// operations on it do nothing until the caller takes the result; the return is false then.
bool ReadInt32Swap(int32_t& value, platform::BinaryFile& file, bool swap);
bool ReadCardinalSwap(uint32_t& value, platform::BinaryFile& file, bool swap);
bool ReadInt64Swap(int64_t& value, platform::BinaryFile& file, bool swap);
bool ReadSmallIntSwap(int16_t& value, platform::BinaryFile& file, bool swap);
bool ReadWordSwap(uint16_t& value, platform::BinaryFile& file, bool swap);

// Writes at the file's position; false (with the I/O result kept in the file) on failure.
bool WriteInt32Swap(int32_t value, platform::BinaryFile& file, bool swap);
bool WriteSmallIntSwap(int16_t value, platform::BinaryFile& file, bool swap);

// The value of an IEEE single stored most significant byte first (bytes in file order).
// Despite the name the value is returned as stored, not halved: halving it made every such
// sample of a foreign file come out at half its amplitude.
float SwappedBytesToSingleHalf(const std::array<uint8_t, 4>& bytes);
// The four bytes of the IEEE single x, most significant first (file order). Despite the name
// the value is stored as it is, not doubled, so that other programs read the true samples;
// SwappedBytesToSingleHalf reads it back unchanged.
std::array<uint8_t, 4> SingleToSwappedBytesDoubled(float x);

}  // namespace shell
