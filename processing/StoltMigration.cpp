#include "processing/StoltMigration.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "processing/FKAxisTransforms.h"
#include "processing/FKTransforms.h"
#include "processing/Fk3D.h"
#include "shell/profile/ProcessingStepRecord.h"

namespace processing {
namespace {

constexpr float StoltTwoPi = 2 * std::numbers::pi_v<float>;

// Constants of one migration.
struct StoltConstants {
  int32_t ns = 0;
  float velocity = 0;  // distance units per profile time unit
  float dkz = 0;       // vertical wavenumber increment
  float df = 0;
};

// Magnitude of the DFT index of element `element` (1-based) of an axis of length n.
int32_t StoltIndexMagnitude(int32_t element, int32_t n) {
  const int32_t index = element - 1;
  return index <= n / 2 ? index : n - index;
}

// Maps one complex frequency column (interleaved, 0-based: frequency index q at 2q) from
// temporal frequency to vertical wavenumber for the horizontal wavenumber term kxy
// (kx^2 + ky^2, in radians squared). Output index q takes frequency index
// p = Round(v k / (4 pi df)) with k = sqrt(kz^2 + kxy), kz = 2 pi q dkz, weighted by kz/k;
// its negative -q takes -p. Sources at or beyond the Nyquist index leave the output 0.
void StoltMapColumn(float* column, float kxy, const StoltConstants& c, std::vector<float>& out) {
  const int32_t ns = c.ns;
  out.assign(2 * static_cast<size_t>(ns), 0.0F);
  for (int32_t q = 0; q < ns / 2; ++q) {
    const float kz = StoltTwoPi * static_cast<float>(q) * c.dkz;
    const float k = std::sqrt(kz * kz + kxy);
    const auto p = static_cast<int32_t>(std::nearbyint(0.5F * c.velocity * k / (StoltTwoPi * c.df)));
    if (p < 0 || p >= ns / 2) continue;
    const float s = k > 0 ? kz / k : 0.0F;
    out[2 * q] = s * column[2 * p];
    out[2 * q + 1] = s * column[2 * p + 1];
    if (q > 0 && p > 0) {
      out[2 * (ns - q)] = s * column[2 * (ns - p)];
      out[2 * (ns - q) + 1] = s * column[2 * (ns - p) + 1];
    }
  }
  std::copy(out.begin(), out.end(), column);
}

// The constants, or false when the velocity, ns or dt does not allow a migration.
bool StoltSetUp(int32_t ns, float dt, float df, float velocityTimeFactor, StoltConstants& c) {
  float v = shell::StepGlobals.CurrentStep.FloatParams[2];
  if (v <= 0 || ns <= 0 || dt <= 0) return false;
  v /= velocityTimeFactor;
  c = {.ns = ns, .velocity = v, .dkz = 2 / (static_cast<float>(ns) * dt * v), .df = df};
  return true;
}

// Migrates the frequency columns of `set` (one per horizontal wavenumber element 1..count of
// an axis of length `count`), each with kxy = (2 pi |m| dk)^2 + kyTerm.
void StoltMigrateColumns(const FKVectorSet& set, int32_t count, float dk, float kyTerm, const StoltConstants& c) {
  ForEachFKVector(set, 0, count, [&](float* values, int64_t vector) {
    thread_local std::vector<float> out;
    const float kx = StoltTwoPi * static_cast<float>(StoltIndexMagnitude(static_cast<int32_t>(vector) + 1, count)) * dk;
    StoltMapColumn(values, kx * kx + kyTerm, c, out);
    return 0.0F;
  });
}

}  // namespace

void StoltMigrateFK(int32_t nt, int32_t ns, float sampleIncrement, float wavenumberIncrement,
                    float frequencyIncrement, float velocityTimeFactor) {
  StoltConstants c;
  if (!StoltSetUp(ns, sampleIncrement, frequencyIncrement, velocityTimeFactor, c)) return;
  auto& matrix = Section.SectionMatrix;
  const FKVectorSet columns{.first = matrix[1] + 1, .pointStride = matrix.Columns(), .outerStride = 2, .points = ns};
  StoltMigrateColumns(columns, nt, wavenumberIncrement, 0, c);
}

void FKMigrate3D(int32_t ns, int32_t nt, int32_t nl, float sampleIncrement, float wavenumberIncrementX,
                 float wavenumberIncrementY, float frequencyIncrement, float velocityTimeFactor) {
  auto& progress = platform::CurrentProgress();
  progress.SetPosition(0);
  platform::CancelProcessing = false;
  StoltConstants c;
  if (!StoltSetUp(ns, sampleIncrement, frequencyIncrement, velocityTimeFactor, c)) return;
  auto& volume = VolumeMatrix;
  int position = 0;
  // Plane m holds ky index m - 1 and its negative; the Nyquist plane nl/2 + 1 stays as it is.
  for (int32_t m = 1; m <= nl / 2; ++m) {
    const float ky = StoltTwoPi * static_cast<float>(m - 1) * wavenumberIncrementY;
    for (const int32_t line : {m, nl - m + 2}) {
      if (line == nl - m + 2 && m == 1) continue;
      const FKVectorSet traces{.first = &volume(1, 1, 2 * line - 1), .pointStride = volume.Stride1(),
                               .outerStride = volume.Stride2(), .points = ns};
      StoltMigrateColumns(traces, nt, wavenumberIncrementX, ky * ky, c);
    }
    if (m % 10 == 0) {
      progress.SetText("perform migration for ky: " + std::to_string(m) + " of " + std::to_string(nl / 2) +
                       " data points");
      position += 10;
      progress.SetPosition(position);
      progress.ProcessPendingEvents();
      if (platform::CancelProcessing) return;
    }
  }
}

}  // namespace processing
