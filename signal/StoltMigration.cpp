#include "signal/StoltMigration.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "signal/FKAxisTransforms.h"
#include "signal/FKTransforms.h"
#include "signal/Fk3D.h"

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

// Migrates vectors 0..count-1 of `set`, each a frequency column whose horizontal wavenumber
// term (kx^2 + ky^2) is kxy(vector).
void StoltMigrateColumns(const FKVectorSet& set, int64_t count, const std::function<float(int64_t)>& kxy,
                         const StoltConstants& c) {
  ForEachFKVector(set, 0, count, [&](float* values, int64_t vector) {
    thread_local std::vector<float> out;
    StoltMapColumn(values, kxy(vector), c, out);
    return 0.0F;
  });
}

// 2 pi times the magnitude of the wavenumber of element `element` of an axis of length n.
float StoltWavenumber(int32_t element, int32_t n, float increment) {
  return StoltTwoPi * static_cast<float>(StoltIndexMagnitude(element, n)) * increment;
}

// Planes of the volume migrated in one pass: the cross-line neighbours share cache lines.
constexpr int32_t StoltPlanesPerPass = 10;

// kx^2 + ky^2 of trace b and plane c (both from 1) of the volume.
float StoltVolumeTerm(int32_t b, int32_t c, int32_t nt, int32_t nl, float wavenumberIncrementX,
                      float wavenumberIncrementY) {
  const float kx = StoltWavenumber(b, nt, wavenumberIncrementX);
  const float ky = StoltWavenumber(c, nl, wavenumberIncrementY);
  return kx * kx + ky * ky;
}

}  // namespace

void StoltMigrateFK(int32_t nt, int32_t ns, float sampleIncrement, float wavenumberIncrement,
                    float frequencyIncrement, float velocityTimeFactor) {
  StoltConstants c;
  if (!StoltSetUp(ns, sampleIncrement, frequencyIncrement, velocityTimeFactor, c)) return;
  auto& matrix = Section.SectionMatrix;
  const FKVectorSet columns{.first = matrix[1] + 1, .pointStride = matrix.Columns(), .outerStride = 2, .points = ns};
  StoltMigrateColumns(columns, nt, [&](int64_t vector) {
    const float kx = StoltWavenumber(static_cast<int32_t>(vector) + 1, nt, wavenumberIncrement);
    return kx * kx;
  }, c);
}

void FKMigrate3D(int32_t ns, int32_t nt, int32_t nl, float sampleIncrement, float wavenumberIncrementX,
                 float wavenumberIncrementY, float frequencyIncrement, float velocityTimeFactor) {
  auto& progress = platform::CurrentProgress();
  progress.SetPosition(0);
  platform::CancelProcessing = false;
  StoltConstants c;
  if (!StoltSetUp(ns, sampleIncrement, frequencyIncrement, velocityTimeFactor, c)) return;
  auto& volume = VolumeMatrix;
  // Planes firstPlane..firstPlane + planes - 1 (ascending) in one pass, vector v being trace
  // v / planes + 1 of plane firstPlane + v % planes.
  const auto migratePlanes = [&](int32_t firstPlane, int32_t planes) {
    const FKVectorSet set{.first = &volume(1, 1, 2 * firstPlane - 1), .vectorStride = 2, .pointStride = volume.Stride1(),
                          .outerStride = volume.Stride2(), .innerCount = planes, .points = ns};
    StoltMigrateColumns(set, static_cast<int64_t>(nt) * planes, [&](int64_t vector) {
      const auto trace = static_cast<int32_t>(vector / planes) + 1;
      const auto plane = firstPlane + static_cast<int32_t>(vector % planes);
      return StoltVolumeTerm(trace, plane, nt, nl, wavenumberIncrementX, wavenumberIncrementY);
    }, c);
  };
  int position = 0;
  // Plane m holds ky index m - 1 and plane nl - m + 2 its negative; the Nyquist plane nl/2 + 1
  // stays as it is. Ten planes and their negatives at a time.
  for (int32_t first = 1; first <= nl / 2; first += StoltPlanesPerPass) {
    const int32_t last = std::min(first + StoltPlanesPerPass - 1, nl / 2);
    migratePlanes(first, last - first + 1);
    const int32_t negativeFirst = nl - last + 2;
    const int32_t negativeLast = std::min(nl - first + 2, nl);
    if (negativeLast >= negativeFirst) migratePlanes(negativeFirst, negativeLast - negativeFirst + 1);
    if (last % 10 == 0) {
      progress.SetText("perform migration for ky: " + std::to_string(last) + " of " + std::to_string(nl / 2) +
                       " data points");
      position += 10;
      progress.SetPosition(position);
      progress.ProcessPendingEvents();
      if (platform::CancelProcessing) return;
    }
  }
}

FKVectorStage FKMigration3DStage(int32_t ns, int32_t nt, int32_t nl, float sampleIncrement,
                                 float wavenumberIncrementX, float wavenumberIncrementY, float frequencyIncrement,
                                 float velocityTimeFactor) {
  StoltConstants c;
  if (!StoltSetUp(ns, sampleIncrement, frequencyIncrement, velocityTimeFactor, c)) return {};
  return [=](float* values, int64_t vector) {
    const auto plane = static_cast<int32_t>(vector % nl) + 1;
    if (plane == nl / 2 + 1) return;
    const auto trace = static_cast<int32_t>(vector / nl) + 1;
    thread_local std::vector<float> out;
    StoltMapColumn(values, StoltVolumeTerm(trace, plane, nt, nl, wavenumberIncrementX, wavenumberIncrementY), c, out);
  };
}

}  // namespace processing
