/*
 * Runs a complex FFT over many vectors of a strided array, in place. A pass is cut into runs of
 * groups, a run into parts for the threads, and a part into blocks of vectors that are gathered,
 * worked on contiguously and written back. The results of the vectors meet in a maximum on the way
 * back up. Progress, pending events and the stop test belong to the calling thread between runs.
 */
#include "signal/FKAxisTransforms.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "shell/numeric/Fft.h"

namespace processing {
namespace {

// Vectors gathered together: neighbouring vectors share cache lines in the strided layouts.
constexpr int64_t FKVectorBlock = 64;
// Below this many values a pass stays on the calling thread.
constexpr int64_t FKParallelThreshold = int64_t{1} << 16;
// Vectors handed to the threads at a time at least: the progress reports and stop tests come
// between such runs (for every multiple of 50 groups passed), so that the threads are not
// gathered every 50 vectors.
constexpr int64_t FKVectorsPerRun = 512;

// With innerCount 3, vector 7 is vector 1 of group 2 and starts at 2 * outerStride + vectorStride.
float* FKVectorStart(const FKVectorSet& set, int64_t v) {
  const int64_t outer = v / set.innerCount;
  const int64_t inner = v % set.innerCount;
  return set.first + outer * set.outerStride + inner * set.vectorStride;
}

// FFT, zeroed point and scale of one vector held contiguously (interleaved, 0-based).
float FinishFKVector(float* values, int32_t n, const FKAxisPass& pass) {
  shell::ComplexFFTDynArray(std::span<float>(values, 2 * static_cast<size_t>(n)), n, pass.direction);
  if (pass.zeroPoint > 0) {
    // zeroPoint counts from 1: point 5 is the pair at indices 8 and 9. It is cleared before the
    // scan below, so it cannot supply the largest modulus.
    values[2 * (pass.zeroPoint - 1)] = 0;
    values[2 * (pass.zeroPoint - 1) + 1] = 0;
  }
  float largest = 0;
  for (int32_t i = 0; i < 2 * n; i += 2) {
    values[i] *= pass.scale;
    values[i + 1] *= pass.scale;
    if (pass.trackMaximum) {
      largest = std::max(largest, std::sqrt(values[i] * values[i] + values[i + 1] * values[i + 1]));
    }
  }
  return largest;
}

float ForEachFKVectorSerial(const FKVectorSet& set, int64_t firstVector, int64_t lastVector,
                            const FKVectorWork& work) {
  const int32_t n = set.points;
  float largest = 0;
  // Points that already lie side by side need no copy; work then changes the array itself.
  if (set.pointStride == 2) {
    for (int64_t v = firstVector; v < lastVector; ++v) largest = std::max(largest, work(FKVectorStart(set, v), v));
    return largest;
  }
  std::vector<float> values(static_cast<size_t>(FKVectorBlock) * 2 * n);
  std::vector<float*> starts(FKVectorBlock);
  for (int64_t v0 = firstVector; v0 < lastVector; v0 += FKVectorBlock) {
    const int64_t count = std::min(FKVectorBlock, lastVector - v0);
    for (int64_t j = 0; j < count; ++j) starts[j] = FKVectorStart(set, v0 + j);
    // Points run outside and vectors inside, so neighbouring vectors are read from the same cache
    // lines; vector j is gathered from values[j * 2 * n] on.
    for (int32_t p = 0; p < n; ++p) {
      const int64_t offset = p * set.pointStride;
      for (int64_t j = 0; j < count; ++j) {
        float* target = &values[j * 2 * n + 2 * p];
        target[0] = starts[j][offset];
        target[1] = starts[j][offset + 1];
      }
    }
    for (int64_t j = 0; j < count; ++j) largest = std::max(largest, work(&values[j * 2 * n], v0 + j));
    for (int32_t p = 0; p < n; ++p) {
      const int64_t offset = p * set.pointStride;
      for (int64_t j = 0; j < count; ++j) {
        const float* source = &values[j * 2 * n + 2 * p];
        starts[j][offset] = source[0];
        starts[j][offset + 1] = source[1];
      }
    }
  }
  return largest;
}

}  // namespace

float ForEachFKVector(const FKVectorSet& set, int64_t firstVector, int64_t lastVector, const FKVectorWork& work) {
  const int64_t count = lastVector - firstVector;
  if (count <= 0) return 0;
  // Whole blocks per part; the largest result is combined afterwards (max is exact).
  const int64_t blocks = (count + FKVectorBlock - 1) / FKVectorBlock;
  const int parts = count * set.points < FKParallelThreshold
                        ? 1
                        : static_cast<int>(std::min<int64_t>(blocks, platform::ParallelWidth()));
  std::vector<float> largest(static_cast<size_t>(parts), 0);
  platform::RunParallelParts(parts, [&](int part) {
    // The division comes before the multiplication by the block size, so parts meet on block
    // borders: 5 blocks in 2 parts split into 0..1 and 2..4. Only the last part can end inside a
    // block, hence the min below.
    const int64_t from = firstVector + blocks * part / parts * FKVectorBlock;
    const int64_t to = std::min(lastVector, firstVector + blocks * (part + 1) / parts * FKVectorBlock);
    largest[static_cast<size_t>(part)] = ForEachFKVectorSerial(set, from, to, work);
  });
  return *std::max_element(largest.begin(), largest.end());
}

float TransformFKVectors(const FKVectorSet& set, int64_t firstVector, int64_t lastVector, const FKAxisPass& pass) {
  return ForEachFKVector(set, firstVector, lastVector, [&](float* values, int64_t vector) {
    if (pass.before != nullptr) (*pass.before)(values, vector);
    // The modulus is taken between the two stages, so changes made by the after stage do not show
    // in the result.
    const float largest = FinishFKVector(values, set.points, pass);
    if (pass.after != nullptr) (*pass.after)(values, vector);
    return largest;
  });
}

float RunFKPass(const FKVectorSet& set, int32_t outerCount, const FKAxisPass& pass, int& position, bool& stop,
                const std::function<std::string(int32_t)>& line) {
  auto& progress = platform::CurrentProgress();
  const int64_t inner = set.innerCount;
  // A multiple of 50 groups near 512 vectors: 500 groups at 1 vector per group, 50 at 16.
  const int32_t runLength = 50 * static_cast<int32_t>(std::max<int64_t>(1, FKVectorsPerRun / (50 * inner)));
  float largest = 0;
  for (int32_t first = 1; first <= outerCount;) {
    const int32_t last = std::min(outerCount, ((first - 1) / runLength + 1) * runLength);
    largest = std::max(largest, TransformFKVectors(set, (first - 1) * inner, last * inner, pass));
    // Starts at the first multiple of 50 not below first. Groups after the last multiple go
    // unreported: 128 groups report 50 and 100, and position rises by 100.
    for (int32_t done = (first + 49) / 50 * 50; done <= last; done += 50) {
      progress.SetText(line(done));
      position += 50;
      progress.SetPosition(position);
      progress.ProcessPendingEvents();
      // The whole run is transformed by now but later runs are not, so a stopped pass leaves the
      // array partly transformed.
      if (stop) return largest;
    }
    first = last + 1;
  }
  return largest;
}

float FKAxisScale(int32_t n) { return static_cast<float>(1.0 / std::sqrt(static_cast<double>(n))); }

}  // namespace processing
