#include "shell/numeric/ByteOrder.h"

#include <bit>

namespace shell {

int16_t BytesToSmallInt(uint8_t hi, uint8_t lo) { return static_cast<int16_t>(hi << 8 | lo); }

int32_t BytesToInt32(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4) {
  return static_cast<int32_t>(uint32_t{b1} << 24 | uint32_t{b2} << 16 | uint32_t{b3} << 8 | b4);
}

int64_t BytesToInt64(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5, uint8_t b6, uint8_t b7,
                     uint8_t b8) {
  const uint64_t high = static_cast<uint32_t>(BytesToInt32(b1, b2, b3, b4));
  const uint64_t low = static_cast<uint32_t>(BytesToInt32(b5, b6, b7, b8));
  return static_cast<int64_t>(high << 32 | low);
}

namespace {

// Reads `count` bytes and assembles them into an unsigned value, the first byte most
// significant when `swap` is set, else least significant.
bool ReadOrderedBytes(platform::BinaryFile& file, bool swap, int count, uint64_t& bits) {
  std::array<uint8_t, 8> bytes{};
  if (!file.Read(bytes.data(), static_cast<std::size_t>(count))) return false;
  bits = 0;
  for (int i = 0; i < count; ++i) {
    const int shift = swap ? 8 * (count - 1 - i) : 8 * i;
    bits |= uint64_t{bytes[static_cast<std::size_t>(i)]} << shift;
  }
  return true;
}

bool WriteOrderedBytes(platform::BinaryFile& file, bool swap, int count, uint64_t bits) {
  std::array<uint8_t, 8> bytes{};
  for (int i = 0; i < count; ++i) {
    const int shift = swap ? 8 * (count - 1 - i) : 8 * i;
    bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(bits >> shift);
  }
  return file.Write(bytes.data(), static_cast<std::size_t>(count));
}

template <typename Integer>
bool ReadSwappedInteger(Integer& value, platform::BinaryFile& file, bool swap) {
  uint64_t bits = 0;
  if (!ReadOrderedBytes(file, swap, sizeof(Integer), bits)) return false;
  value = static_cast<Integer>(bits);
  return true;
}

}  // namespace

bool ReadInt32Swap(int32_t& value, platform::BinaryFile& file, bool swap) {
  return ReadSwappedInteger(value, file, swap);
}

bool ReadCardinalSwap(uint32_t& value, platform::BinaryFile& file, bool swap) {
  return ReadSwappedInteger(value, file, swap);
}

bool ReadInt64Swap(int64_t& value, platform::BinaryFile& file, bool swap) {
  return ReadSwappedInteger(value, file, swap);
}

bool ReadSmallIntSwap(int16_t& value, platform::BinaryFile& file, bool swap) {
  return ReadSwappedInteger(value, file, swap);
}

bool ReadWordSwap(uint16_t& value, platform::BinaryFile& file, bool swap) {
  return ReadSwappedInteger(value, file, swap);
}

bool WriteInt32Swap(int32_t value, platform::BinaryFile& file, bool swap) {
  return WriteOrderedBytes(file, swap, 4, static_cast<uint32_t>(value));
}

bool WriteSmallIntSwap(int16_t value, platform::BinaryFile& file, bool swap) {
  return WriteOrderedBytes(file, swap, 2, static_cast<uint16_t>(value));
}

float SwappedBytesToSingleHalf(const std::array<uint8_t, 4>& bytes) {
  return std::bit_cast<float>(static_cast<uint32_t>(BytesToInt32(bytes[0], bytes[1], bytes[2], bytes[3])));
}

std::array<uint8_t, 4> SingleToSwappedBytesDoubled(float x) {
  const auto bits = std::bit_cast<uint32_t>(x);
  return {static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8),
          static_cast<uint8_t>(bits)};
}

}  // namespace shell
