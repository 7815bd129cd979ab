#pragma once
// The fast Walsh-Hadamard transform in sequency order, for the Walsh-domain filters.
#include <cstdint>
#include <span>

namespace shell {

// Transforms data[0..n-1] in place (pass a 1-based trace from its first sample). Output
// position i holds the Walsh coefficient with i sign changes. With noScale 0 the values are
// multiplied by 1/n (the forward transform), otherwise left unscaled, so that a transform with
// noScale 0 followed by one with noScale 1 returns the input. Returns k = log2 n. n must be a
// power of two within the array; anything else throws std::invalid_argument.
int32_t FastWalshTransform(std::span<float> data, int32_t n, int32_t noScale);

}  // namespace shell
