#pragma once
// The stretches of the grid rows over which the coefficients of one field component keep one
// value. The in-place time loop (FastEMStepping.h) multiplies by that value there instead of
// reading the coefficient arrays again at every step: a model of a few materials then costs
// the memory traffic of its fields alone. Stretches shorter than MinUniformRun nodes, and rows
// whose materials change from node to node, are read from the arrays as before. Either way the
// same values enter the same operations, so the fields do not change.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridpulse::fast {

// The coefficients of a stretch read node by node from a row of an array.
struct NodeValues {
  const float* __restrict values;
  float operator[](int32_t i) const { return values[i]; }
};

// The coefficient of a stretch of one material.
struct OneValue {
  float value;
  float operator[](int32_t) const { return value; }
};

class CoefficientRuns {
 public:
  // Uniform stretches are at least this long (four vectors of eight singles).
  static constexpr int32_t MinUniformRun = 32;

  CoefficientRuns() = default;
  // Over `rows` rows of `length` nodes, `stride` apart, of the coefficient array starting at
  // `coefficient` and, for an electric component, the decay array starting at `decay` (null for
  // a magnetic one): both must keep their value for a stretch to be uniform. The rows are
  // scanned on `threads` threads.
  CoefficientRuns(const float* coefficient, const float* decay, int32_t rows, int32_t length, std::ptrdiff_t stride,
                  int threads);

  // Calls stretch(coefficients, decays, first, last) over the nodes i0..i1 of row `row` in order
  // of i, piece by piece: with OneValue accessors over uniform stretches, with NodeValues over
  // `coefficientRow` and `decayRow` (the row's start in the arrays) elsewhere. Returns the
  // stretches' results or-ed together. Without a uniform stretch in any row the whole range is
  // read from the arrays at once, without looking up the row's stretches.
  template <typename Stretch>
  int ForRow(int32_t row, int32_t i0, int32_t i1, const float* coefficientRow, const float* decayRow,
             Stretch&& stretch) const {
    const NodeValues coefficients{coefficientRow}, decays{decayRow};
    if (!anyUniform_) return stretch(coefficients, decays, i0, i1);
    int result = 0;
    for (int32_t r = rowStart_[row]; r < rowStart_[row + 1]; ++r) {
      const Run& run = runs_[r];
      const int32_t first = run.first > i0 ? run.first : i0, last = run.last < i1 ? run.last : i1;
      if (first > last) continue;
      if (run.uniform) {
        result |= stretch(OneValue{run.coefficient}, OneValue{run.decay}, first, last);
      } else {
        result |= stretch(coefficients, decays, first, last);
      }
    }
    return result;
  }

  // The number of uniform stretches.
  std::size_t UniformRuns() const;

 private:
  struct Run {
    int32_t first, last;
    bool uniform;
    float coefficient, decay;
  };
  static void ScanRow(const float* coefficient, const float* decay, int32_t length, std::vector<Run>& runs);

  std::vector<int32_t> rowStart_;  // rows + 1 entries: the runs of row r are rowStart_[r]..rowStart_[r + 1] - 1
  std::vector<Run> runs_;
  bool anyUniform_ = false;
};

}  // namespace gridpulse::fast
