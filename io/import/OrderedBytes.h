#pragma once
// Numbers of foreign files read and written least significant byte first or, with `mostSignificantFirst`,
// most significant byte first.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace io {

template <typename T>
T LoadOrdered(const uint8_t* bytes, bool mostSignificantFirst) {
  std::array<uint8_t, sizeof(T)> ordered;
  std::memcpy(ordered.data(), bytes, sizeof(T));
  if (mostSignificantFirst) std::reverse(ordered.begin(), ordered.end());
  T value;
  std::memcpy(&value, ordered.data(), sizeof(T));
  return value;
}

// Stores `value` at `bytes` in the order LoadOrdered reads.
template <typename T>
void StoreOrdered(uint8_t* bytes, T value, bool mostSignificantFirst) {
  std::array<uint8_t, sizeof(T)> ordered;
  std::memcpy(ordered.data(), &value, sizeof(T));
  if (mostSignificantFirst) std::reverse(ordered.begin(), ordered.end());
  std::memcpy(bytes, ordered.data(), sizeof(T));
}

}  // namespace io
