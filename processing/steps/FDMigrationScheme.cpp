/*
 * Holds the numerical core of the migration. CheckFDStepSize judges each velocity row,
 * FDContinuationLevels turns the resulting spans into a list of levels, and FDContinuation makes
 * one step at such a level, solving a tridiagonal system for each row from the bottom up.
 */
#include "processing/steps/FDMigrationScheme.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "shell/numeric/NumericRoutines.h"

namespace processing {

void SolveFDTridiagonal(int32_t n, const float* l, const float* u, const float* r, float* p, std::vector<float>& work) {
  work.resize(static_cast<size_t>(n));
  float* c = work.data();  // the eliminated upper diagonal
  // One division a row: the reciprocal of the eliminated diagonal.
  float inverse = 1 / (u[0] - l[0]);
  c[0] = -l[0] * inverse;
  p[0] = r[0] * inverse;
  for (int32_t j = 1; j < n; ++j) {
    const float below = -l[j];
    inverse = 1 / ((j == n - 1 ? u[j] - l[j] : u[j]) - below * c[j - 1]);
    c[j] = -l[j] * inverse;
    p[j] = (r[j] - below * p[j - 1]) * inverse;
  }
  for (int32_t j = n - 2; j >= 0; --j) p[j] -= c[j] * p[j + 1];
}

FDStepSize CheckFDStepSize(std::span<const float> velocities, float frequency, float dt, int32_t level) {
  if (frequency <= 0) return {.Message = "main frequency must be greater than 0"};
  const float vmin = *std::min_element(velocities.begin(), velocities.end());
  const float vmean =
      static_cast<float>(std::accumulate(velocities.begin(), velocities.end(), 0.0) / static_cast<double>(velocities.size()));
  if (!(vmin > 0) || !(vmean > 0)) {
    return {.Message = "velocities of 0 or below in the velocity file at time level " + std::to_string(level)};
  }
  const float dzMax = vmin / (15 * frequency);
  const float dzStep = dt * vmean;
  // With equal velocities the ratio is 1 / (15 f dt). For f = 0.1, dt = 0.2 gives 3 sub-steps, dt
  // = 1 gives 1, raised to 2 below, and dt = 2 gives 0, refused with a factor of 3.
  const int32_t subSteps = shell::RoundHalfEven(dzMax / dzStep);
  if (subSteps < 1) {
    return {.Message = "the timeincrement must be decreased by a factor of " +
                       std::to_string(shell::RoundHalfEven(dzStep / dzMax))};
  }
  return {.Accepted = true, .SubSteps = std::max(subSteps, 2), .Thickness = dt * vmean / 2, .Message = {}};
}

std::vector<int32_t> FDContinuationLevels(std::span<const int32_t> subSteps, bool twoLevels) {
  std::vector<int32_t> levels;
  int32_t c = -1;
  for (size_t index = 0; index < subSteps.size(); ++index) {
    // Starting at -1 makes the first row count 0, so level 2 is taken whatever its span. Spans of
    // 3 throughout give levels 2, 5, 8.
    ++c;
    const int32_t span = twoLevels ? 2 : subSteps[index];
    if (c % span != 0) continue;
    c = 0;
    levels.push_back(static_cast<int32_t>(index) + 2);
  }
  return levels;
}

FDContinuation::FDContinuation(int32_t traces) {
  for (std::vector<float>* v : {&p_, &q_, &pp_, &qp_, &s_, &alpha_, &l_, &u_, &r_}) {
    v->assign(static_cast<size_t>(traces), 0.0F);
  }
}

void FDContinuation::Step(FDSection& d, const float* velocities, int32_t k, float a, float dz) {
  const int32_t n = d.Traces;
  const float* above = d.Row(k - 1);
  for (int32_t j = 0; j < n; ++j) {
    p_[j] = q_[j] = above[j];
    // For v dt = 0.2, dx = 0.1 and dz = v dt / 2 this is 0.25 + 0.167 = 0.417, so l = 0.083 and u
    // = 1.166.
    alpha_[j] = a * dz * velocities[j] + 0.167F;
    l_[j] = alpha_[j] - 0.334F;
    u_[j] = 2 * l_[j] + 1;
  }
  for (int32_t m = d.Samples; m >= k; --m) {
    float* row = d.Row(m);
    // After the swaps pp_ and qp_ hold the new and old values of the row below. The current row
    // must be copied to q_ before the solution overwrites it.
    std::swap(pp_, p_);
    std::swap(qp_, q_);
    std::copy(row, row + n, q_.begin());
    for (int32_t j = 0; j < n; ++j) s_[j] = q_[j] + pp_[j];
    const auto rhs = [&](int32_t j, int32_t left, int32_t right) {
      return (1 - 2 * alpha_[j]) * s_[j] + alpha_[j] * (s_[left] + s_[right]) - u_[j] * qp_[j] +
             l_[j] * (qp_[left] + qp_[right]);
    };
    // At the edges the missing neighbour is the edge trace itself.
    r_[0] = rhs(0, 0, 1);
    for (int32_t j = 1; j < n - 1; ++j) r_[j] = rhs(j, j - 1, j + 1);
    r_[n - 1] = rhs(n - 1, n - 2, n - 1);
    SolveFDTridiagonal(n, l_.data(), u_.data(), r_.data(), p_.data(), work_);
    std::copy(p_.begin(), p_.end(), row);
    // Only the stored row gets the copied edges; p_ keeps the solved ones for the next row up.
    row[0] = row[1];
    row[n - 1] = row[n - 2];
  }
}

}  // namespace processing
