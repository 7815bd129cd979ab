#pragma once
// The implicit finite-difference scheme of "FD-migration": the 15-degree one-way wave equation
// in retarded time, a zero-offset section continued downward level by level in place. The
// section is held row by row (all traces of one sample side by side).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace processing {

// Solves the system of one row for p[0..n-1] (n >= 2, 0-based j):
//   (u[0] - l[0]) p[0] - l[0] p[1] = r[0]
//   -l[j] p[j-1] + u[j] p[j] - l[j] p[j+1] = r[j]          0 < j < n - 1
//   -l[n-1] p[n-2] + (u[n-1] - l[n-1]) p[n-1] = r[n-1]
// by forward elimination and back substitution (Thomas algorithm). `work` holds n values.
void SolveFDTridiagonal(int32_t n, const float* l, const float* u, const float* r, float* p, std::vector<float>& work);

// The step-size rule of one time level for its row of velocities.
struct FDStepSize {
  bool Accepted = false;
  int32_t SubSteps = 0;  // time levels a downward step may span, at least 2
  float Thickness = 0;   // depth of a downward step
  std::string Message;   // why it was not accepted
};

// The rule for the velocities of one row (distance per time unit), the main frequency f (per
// time unit) and the time increment dt: dz max = vmin / (15 f), dz s = dt vmean, sub-steps
// Round(dz max / dz s), refused below 1; the step is dt vmean / 2 deep. A row whose velocities
// are not all above 0 is refused too (its step would be 0 or undefined).
FDStepSize CheckFDStepSize(std::span<const float> velocities, float frequency, float dt, int32_t level);

// The time levels 2..samples at which a downward step is made, given the sub-steps of the
// velocity row above each level (subSteps[k - 2] for level k); `twoLevels` spans two levels
// each time whatever the rule allows.
std::vector<int32_t> FDContinuationLevels(std::span<const int32_t> subSteps, bool twoLevels);

// The section: rows 1..Samples of Traces values (trace j of row i at (i - 1) x Traces + j - 1).
struct FDSection {
  int32_t Traces = 0;
  int32_t Samples = 0;
  std::vector<float> Rows;
  float* Row(int32_t i) { return Rows.data() + static_cast<size_t>(i - 1) * static_cast<size_t>(Traces); }
  const float* Row(int32_t i) const {
    return Rows.data() + static_cast<size_t>(i - 1) * static_cast<size_t>(Traces);
  }
};

// One downward step at level k: rows Samples down to k continued with the coefficients of the
// velocity row `velocities` (the row above level k), a = dt / (8 dx^2) and the step depth dz.
// The edge traces of each new row copy their neighbours.
class FDContinuation {
 public:
  explicit FDContinuation(int32_t traces);
  void Step(FDSection& d, const float* velocities, int32_t k, float a, float dz);

 private:
  std::vector<float> p_, q_, pp_, qp_, s_, alpha_, l_, u_, r_, work_;
};

}  // namespace processing
