#pragma once
// Single-precision values over the nodes x = -1..nx+1, z = -1..nz+1 of a two-dimensional grid:
// the nodes 0..nx by 0..nz and a one-node halo around them; x varies fastest.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridpulse {

class HaloGrid {
 public:
  // Makes the grid with every value 0.
  void Allocate(int32_t nx, int32_t nz) {
    width_ = static_cast<std::size_t>(nx) + 3;
    values_.assign(width_ * (static_cast<std::size_t>(nz) + 3), 0.0f);
  }
  // The halo takes the values of the nearest node of the grid.
  void CopyEdgesIntoHalo() {
    const int32_t nx = static_cast<int32_t>(width_) - 3;
    const int32_t nz = static_cast<int32_t>(values_.size() / width_) - 3;
    for (int32_t z = 0; z <= nz; ++z) {
      (*this)(-1, z) = (*this)(0, z);
      (*this)(nx + 1, z) = (*this)(nx, z);
    }
    for (int32_t x = -1; x <= nx + 1; ++x) {
      (*this)(x, -1) = (*this)(x, 0);
      (*this)(x, nz + 1) = (*this)(x, nz);
    }
  }
  float& operator()(int32_t x, int32_t z) { return values_[Index(x, z)]; }
  float operator()(int32_t x, int32_t z) const { return values_[Index(x, z)]; }
  std::vector<float>& Values() { return values_; }
  const std::vector<float>& Values() const { return values_; }

 private:
  std::size_t Index(int32_t x, int32_t z) const {
    return static_cast<std::size_t>(x + 1) + width_ * static_cast<std::size_t>(z + 1);
  }
  std::size_t width_ = 0;
  std::vector<float> values_;
};

}  // namespace gridpulse
