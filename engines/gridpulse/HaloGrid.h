#pragma once
// Single-precision values over the nodes of a two-dimensional grid: the model's nodes 0..nx by
// 0..nz, an optional margin of nodes around them (negative indexes and those beyond nx and nz)
// and a one-node halo around the whole; x varies fastest.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace gridpulse {

// The nodes a grid has beyond the model on each side.
struct GridMargin {
  int32_t left = 0, right = 0, top = 0, bottom = 0;
};

class HaloGrid {
 public:
  // Makes the grid with every value 0.
  void Allocate(int32_t nx, int32_t nz, GridMargin margin = {}) {
    nx_ = nx, nz_ = nz, margin_ = margin;
    width_ = static_cast<std::ptrdiff_t>(nx) + margin.left + margin.right + 3;
    origin_ = (margin.left + 1) + width_ * (margin.top + 1);
    values_.assign(static_cast<std::size_t>(width_ * (static_cast<std::ptrdiff_t>(nz) + margin.top + margin.bottom + 3)),
                   0.0f);
  }
  // Gives the grid `margin`, keeping the values of the model's nodes; the margin and the halo
  // are 0.
  void Widen(GridMargin margin) {
    HaloGrid wider;
    wider.Allocate(nx_, nz_, margin);
    for (int32_t z = 0; z <= nz_; ++z)
      for (int32_t x = 0; x <= nx_; ++x) wider(x, z) = (*this)(x, z);
    *this = std::move(wider);
  }
  // Every node of the margin and the halo takes the value of the nearest model node.
  void CopyEdgesIntoHalo() {
    for (int32_t z = FirstZ() - 1; z <= LastZ() + 1; ++z) {
      const int32_t nearestZ = z < 0 ? 0 : (z > nz_ ? nz_ : z);
      for (int32_t x = FirstX() - 1; x <= LastX() + 1; ++x) {
        const int32_t nearestX = x < 0 ? 0 : (x > nx_ ? nx_ : x);
        if (nearestX != x || nearestZ != z) (*this)(x, z) = (*this)(nearestX, nearestZ);
      }
    }
  }
  // The nodes of the grid without its halo: FirstX()..LastX() by FirstZ()..LastZ().
  int32_t FirstX() const { return -margin_.left; }
  int32_t LastX() const { return nx_ + margin_.right; }
  int32_t FirstZ() const { return -margin_.top; }
  int32_t LastZ() const { return nz_ + margin_.bottom; }

  // Row z from its node x = 0: Row(z)[x] is node (x, z), for x from FirstX() - 1 to LastX() + 1.
  float* Row(int32_t z) { return values_.data() + Index(0, z); }
  const float* Row(int32_t z) const { return values_.data() + Index(0, z); }
  float& operator()(int32_t x, int32_t z) { return values_[Index(x, z)]; }
  float operator()(int32_t x, int32_t z) const { return values_[Index(x, z)]; }
  std::vector<float>& Values() { return values_; }
  const std::vector<float>& Values() const { return values_; }

 private:
  std::size_t Index(int32_t x, int32_t z) const { return static_cast<std::size_t>(origin_ + x + width_ * z); }
  int32_t nx_ = 0, nz_ = 0;
  GridMargin margin_;
  std::ptrdiff_t width_ = 0, origin_ = 0;
  std::vector<float> values_;
};

}  // namespace gridpulse
