#pragma once
// Building blocks of the binary records of the profile files: numbers stored little-endian at
// any byte offset (alignment 1, so records need no packing pragma and never read misaligned
// memory) and arrays addressed from 1 as the record descriptions number them.
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace shell {

static_assert(std::endian::native == std::endian::little,
              "the record types copy numbers byte for byte and assume a little-endian machine");

// A number of type T held as sizeof(T) bytes in file order. Zero when default-constructed.
template <typename T>
class Packed {
  static_assert(std::is_arithmetic_v<T>);

 public:
  constexpr Packed() = default;
  Packed(T value) { std::memcpy(bytes_, &value, sizeof value); }
  Packed& operator=(T value) {
    std::memcpy(bytes_, &value, sizeof value);
    return *this;
  }
  operator T() const {
    T value;
    std::memcpy(&value, bytes_, sizeof value);
    return value;
  }

 private:
  unsigned char bytes_[sizeof(T)] = {};
};

using PackedInt16 = Packed<int16_t>;
using PackedInt32 = Packed<int32_t>;
using PackedFloat = Packed<float>;
using PackedDouble = Packed<double>;

// N elements without gaps, addressed 1..N. Elements are zero (or default) when constructed.
template <typename T, std::size_t N>
struct OneBasedArray {
  static constexpr std::size_t Count = N;
  T Items[N]{};

  T& operator[](std::size_t i) {
    assert(i >= 1 && i <= N);
    return Items[i - 1];
  }
  const T& operator[](std::size_t i) const {
    assert(i >= 1 && i <= N);
    return Items[i - 1];
  }
};

}  // namespace shell
