/*
 * Computes the transform by passes of sums and differences in a work buffer, then writes the
 * coefficients back to the caller's array in sequency order.
 */
#include "shell/numeric/WalshTransform.h"

#include <bit>
#include <stdexcept>
#include <vector>

namespace shell {

int32_t FastWalshTransform(std::span<float> data, int32_t n, int32_t noScale) {
  if (n < 1 || (n & (n - 1)) != 0 || static_cast<std::size_t>(n) > data.size()) {
    throw std::invalid_argument("FastWalshTransform: n must be a power of two within the array");
  }
  const int k = std::countr_zero(static_cast<uint32_t>(n));
  const auto count = static_cast<std::size_t>(n);
  // Kept per thread so that later calls reuse the storage; the scaled copy below overwrites all
  // count values.
  thread_local std::vector<float> work;
  work.resize(count);
  const float factor = noScale == 0 ? 1.0F / static_cast<float>(n) : 1.0F;
  for (std::size_t i = 0; i < count; ++i) work[i] = data[i] * factor;

  // Natural (Hadamard) order.
  for (std::size_t h = 1; h < count; h *= 2) {
    for (std::size_t base = 0; base < count; base += 2 * h) {
      for (std::size_t j = base; j < base + h; ++j) {
        const float a = work[j];
        const float b = work[j + h];
        work[j] = a + b;
        work[j + h] = a - b;
      }
    }
  }
  // Sequency order: position i takes the coefficient at the bit-reversed Gray code of i.
  for (std::size_t i = 0; i < count; ++i) {
    const auto gray = static_cast<uint32_t>(i ^ (i >> 1));
    uint32_t source = 0;
    // Reverses the k bits of gray. For n = 8, i = 1 has Gray code 001, reversed 100, so data[1]
    // takes work[4], the coefficient with one sign change.
    for (int bit = 0; bit < k; ++bit) source |= ((gray >> bit) & 1U) << (k - 1 - bit);
    data[i] = work[source];
  }
  return k;
}

}  // namespace shell
