/*
 * Adds the source signal to the new displacement levels, either around one node or along a whole
 * row of columns. Each column gets its own centre row, never above the surface there, and the
 * shared injection routine scales the pattern weights by amplitude and step coefficient. It must
 * run before the levels are rotated.
 */
#include "engines/gridpulse/ElasticSources.h"

#include <algorithm>
#include <cmath>

#include "engines/gridpulse/ScalarWaveSources.h"

namespace gridpulse {
namespace {

constexpr float Axis = 0.5f;
constexpr float Diagonal = 0.207f;

// Weights (u, w) of the pattern by row offset dz and column offset dx (-1..1).
struct Weight {
  float u, w;
};
using Pattern = Weight[3][3];

// The displacement points to the centre.
constexpr Pattern PWavePattern = {{{Diagonal, Diagonal}, {0, Axis}, {-Diagonal, Diagonal}},
                                  {{Axis, 0}, {0, 0}, {-Axis, 0}},
                                  {{Diagonal, -Diagonal}, {0, -Axis}, {-Diagonal, -Diagonal}}};
// The displacement turns about the centre.
constexpr Pattern SWavePattern = {{{-Diagonal, Diagonal}, {-Axis, 0}, {-Diagonal, -Diagonal}},
                                  {{0, Axis}, {0, 0}, {0, -Axis}},
                                  {{Diagonal, Diagonal}, {Axis, 0}, {Diagonal, -Diagonal}}};

// A source in column 0 or NX has a neighbour outside the model, where SurfaceIndex has no entry; 0
// stands for no surface there.
int32_t SurfaceOf(const FDRunState& s, int32_t i) { return i >= 0 && i <= s.NX ? s.SurfaceIndex[i] : 0; }

// Injects column dx of `pattern` into grid column i around centre row r.
void InjectColumn(FDRunState& s, const Pattern& pattern, int32_t dx, int32_t i, int32_t r, float amplitude) {
  ElasticState& e = s.Elastic;
  const auto add = [&](int32_t dz) {
    const int32_t k = r + dz;
    // Offsets -1..1 map to indices 0..2: the node left of the centre in the P pattern has u = 0.5,
    // a push to the right.
    const Weight& weight = pattern[dz + 1][dx + 1];
    const float b = e.ElasticStepCoef(i, k);
    const float addedU = (weight.u * amplitude) * b, addedW = (weight.w * amplitude) * b;
    e.DispXNew(i, k) = addedU + e.DispXNew(i, k);
    e.DispZNew(i, k) = addedW + e.DispZNew(i, k);
    // Magnitudes are summed so that opposite pushes of the pattern do not cancel in the total.
    s.Scalar.InjectedTotal += std::fabs(addedU) + std::fabs(addedW);
  };
  add(0);
  if (r < s.NZ) add(1);
  // The row above is left out when the centre lies on the surface, and for a source in row 0 or 1.
  if (s.Scalar.SourceRow >= 2 && SurfaceOf(s, i) < r) add(-1);
}

}  // namespace

float ElasticSourceAmplitude(const FDRunState& s, int32_t n) {
  if (s.SignalType != 3) return ScalarSourceAmplitude(s, n);
  // Samples start at index 1, and steps past the last one add nothing.
  return n < static_cast<int32_t>(s.DigitizedSignal.size()) ? s.Scalar.StepFactor * s.DigitizedSignal[n] : 0.0f;
}

void InjectElasticSource(FDRunState& s) {
  const int32_t n = s.TimeStep;
  if (n > s.SignalSteps) return;
  const float amplitude = ElasticSourceAmplitude(s, n);
  const int32_t row = s.Scalar.SourceRow;
  if (s.SourceType == 0) {
    const Pattern& pattern = s.SourceComponent[2] == 1 ? SWavePattern : PWavePattern;
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const int32_t i = s.Scalar.SourceColumn + dx;
      InjectColumn(s, pattern, dx, i, std::max(SurfaceOf(s, i), row), amplitude);
    }
    return;
  }
  for (int32_t i = 0; i <= s.NX; ++i) {
    int32_t r = std::max(SurfaceOf(s, i), row);
    // Keeps the centre off the top and bottom rows: with NZ = 100, row 0 becomes 2 and row 100
    // becomes 99.
    if (r <= 1) r = s.NZ <= 2 ? s.NZ - 1 : 2;
    if (r >= s.NZ) r = s.NZ - 1;
    InjectColumn(s, PWavePattern, 0, i, r, amplitude);
  }
}

}  // namespace gridpulse
