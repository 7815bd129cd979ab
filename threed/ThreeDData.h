#pragma once
// 3D blocks in memory and the layout of a 3D-file.
//
// A 3D-file is an ordinary profile file pair whose traces are the lines of a block one after
// the other; all traces of one line carry the same trace-header EnsembleNumber, and a line
// ends where that number changes between consecutive traces.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace threed {

// A dense block of Singles indexed [a][b][c], a = 0..Size1()-1 and so on; c runs fastest.
class T3DSingleArray {
 public:
  // Resizes to n1 x n2 x n3, every element 0. False (and an empty block) when the memory
  // cannot be had.
  bool Resize(int32_t n1, int32_t n2, int32_t n3);
  int32_t Size1() const { return n1_; }
  int32_t Size2() const { return n2_; }
  int32_t Size3() const { return n3_; }
  float& operator()(int32_t a, int32_t b, int32_t c) { return values_[Offset(a, b, c)]; }
  float operator()(int32_t a, int32_t b, int32_t c) const { return values_[Offset(a, b, c)]; }
  float* Data() { return values_.data(); }
  // Distance in elements between neighbours along the first and the second index.
  int64_t Stride1() const { return static_cast<int64_t>(n2_) * n3_; }
  int64_t Stride2() const { return n3_; }

 private:
  size_t Offset(int32_t a, int32_t b, int32_t c) const {
    return (static_cast<size_t>(a) * n2_ + static_cast<size_t>(b)) * n3_ + static_cast<size_t>(c);
  }
  std::vector<float> values_;
  int32_t n1_ = 0;
  int32_t n2_ = 0;
  int32_t n3_ = 0;
};

// The 3D block (or its spectrum) that the 3D transforms, the 3D-file interpolation and the 3D
// random medium work on.
inline T3DSingleArray VolumeMatrix;

// Follows the traces of a 3D-file in file order and tells the line (from 1) and the trace
// within its line (from 1) of each.
class ThreeDLinePosition {
 public:
  // The next trace, with its header's EnsembleNumber.
  void NextTrace(int32_t ensembleNumber);
  int32_t TraceInLine() const { return traceInLine_; }
  int32_t Line() const { return line_; }

 private:
  bool started_ = false;
  int32_t previousEnsemble_ = 0;
  int32_t traceInLine_ = 0;
  int32_t line_ = 0;
};

}  // namespace threed
