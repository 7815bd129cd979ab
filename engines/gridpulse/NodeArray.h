#pragma once
// Single-precision values over the nodes (i, j, k) of a grid, i = 0..nx fastest, then j =
// 0..ny, then k = 0..nz.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridpulse {

class NodeArray {
 public:
  // Makes the array for nodes 0..nx, 0..ny, 0..nz with every value 0; a grid too large for the
  // memory ends the run.
  void Allocate(int32_t nx, int32_t ny, int32_t nz);
  void Release();
  bool Exists() const { return !values_.empty(); }

  std::size_t Index(int32_t i, int32_t j, int32_t k) const {
    return static_cast<std::size_t>(i) + strideJ_ * static_cast<std::size_t>(j) +
           strideK_ * static_cast<std::size_t>(k);
  }
  float& operator()(int32_t i, int32_t j, int32_t k) { return values_[Index(i, j, k)]; }
  float operator()(int32_t i, int32_t j, int32_t k) const { return values_[Index(i, j, k)]; }

  std::vector<float>& Values() { return values_; }
  const std::vector<float>& Values() const { return values_; }

 private:
  std::size_t strideJ_ = 0;
  std::size_t strideK_ = 0;
  std::vector<float> values_;
};

// One field component at its two time levels: [0] the finished step, [1] the step being
// computed.
using TwoLevelField = NodeArray[2];

// Values of one receiver per row and one time step per column (rows 0..rows-1, steps 0..nt).
class TraceBuffer {
 public:
  void Allocate(int32_t rows, int32_t nt);
  bool Exists() const { return !values_.empty(); }
  float& operator()(int32_t row, int32_t step) { return values_[Index(row, step)]; }
  float operator()(int32_t row, int32_t step) const { return values_[Index(row, step)]; }
  int32_t Rows() const { return rows_; }

 private:
  std::size_t Index(int32_t row, int32_t step) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(steps_) + static_cast<std::size_t>(step);
  }
  int32_t rows_ = 0;
  int32_t steps_ = 0;
  std::vector<float> values_;
};

}  // namespace gridpulse
