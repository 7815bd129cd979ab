#pragma once
// Numbers of foreign files stored least significant byte first or, with `mostSignificantFirst`,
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

}  // namespace io
