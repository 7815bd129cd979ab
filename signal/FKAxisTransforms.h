#pragma once
// The one-dimensional passes of the 2D and 3D f-k transforms: many complex vectors of a
// strided array transformed alike, in cache-friendly blocks and spread over threads. Each
// vector is transformed by exactly the same arithmetic whichever thread takes it, so the
// result equals the serial one bit for bit.
#include <cstdint>
#include <functional>
#include <string>

namespace processing {

// Where the vectors lie. Vector v (0-based) is vector `inner` = v mod innerCount of group
// `outer` = v div innerCount; the real part of its point p (1-based) is at
// first[outer * outerStride + inner * vectorStride + (p - 1) * pointStride], the imaginary
// part right after it.
struct FKVectorSet {
  float* first = nullptr;
  int64_t vectorStride = 0;
  int64_t pointStride = 2;
  int64_t outerStride = 0;
  int32_t innerCount = 1;
  int32_t points = 0;  // a power of two
};

// Further work on one vector of a pass while it is gathered (points * 2 Singles, interleaved from
// index 0); `vector` is its 0-based number. Called from several threads at once, each on its own
// vectors, so a stage that joins a pass saves a pass of its own over the array.
using FKVectorStage = std::function<void(float* values, int64_t vector)>;

// What is done to every vector: `before` (when given), the FFT in `direction` (+1 or -1,
// unnormalised), then point `zeroPoint` set to 0 (none when 0), then every value multiplied by
// `scale`, then `after` (when given).
struct FKAxisPass {
  int32_t direction = 1;
  int32_t zeroPoint = 0;
  float scale = 1;
  bool trackMaximum = false;  // return the largest modulus of the results
  const FKVectorStage* before = nullptr;
  const FKVectorStage* after = nullptr;
};

// Work on one vector, gathered into `values` (points * 2 Singles, interleaved from index 0) and
// scattered back afterwards; `vector` is its 0-based number. Returns a value of which the
// caller gets the largest (0 when there is nothing to compare). Called from several threads
// at once, each on its own vectors.
using FKVectorWork = std::function<float(float* values, int64_t vector)>;

// Runs `work` on vectors first..last-1 of the set; returns the largest of its results.
float ForEachFKVector(const FKVectorSet& set, int64_t firstVector, int64_t lastVector, const FKVectorWork& work);

// Transforms vectors first..last-1 of the set. Returns the largest modulus when asked, else 0.
float TransformFKVectors(const FKVectorSet& set, int64_t firstVector, int64_t lastVector, const FKAxisPass& pass);

// One reported pass: `outerCount` groups of set.innerCount vectors. For every group number
// divisible by 50 the progress line line(group) replaces the last one, the bar advances by 50
// from `position`, pending events are handled and the pass ends when `stop` is set. The groups
// are transformed in runs of a multiple of 50 groups (at least some hundred vectors) and the
// reports of a run follow it. Returns the largest modulus when asked.
float RunFKPass(const FKVectorSet& set, int32_t outerCount, const FKAxisPass& pass, int& position, bool& stop,
                const std::function<std::string(int32_t)>& line);

// 1/sqrt(n) as a Single, the scale of the unitary transforms.
float FKAxisScale(int32_t n);

}  // namespace processing
