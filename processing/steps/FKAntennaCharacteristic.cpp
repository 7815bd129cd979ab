#include "processing/steps/FKAntennaCharacteristic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "plot/Units.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/FKArrayRelease.h"
#include "processing/steps/FKSpectrum.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/profile/ProfileState.h"
#include "signal/FKTransforms.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using P = FkAntennaParams;

constexpr double kPi = std::numbers::pi;
constexpr int32_t kTableEntries = 37;

// The factors at 0, 5, ... 90 degrees.
constexpr std::array<float, 19> kFactorsByFiveDegrees{0.471F, 0.486F, 0.486F, 0.486F, 0.486F, 0.543F, 0.6F,
                                                      0.629F, 0.743F, 0.829F, 1.0F,   0.971F, 0.771F, 0.4F,
                                                      0.243F, 0.2F,   0.114F, 0.043F, 0.01F};

// Angle (radians, as Singles) and factor of the table entries, -90 degrees first.
struct CharacteristicTable {
  std::array<float, kTableEntries> Angles{};
  std::array<float, kTableEntries> Factors{};
};

const CharacteristicTable& Characteristic() {
  static const CharacteristicTable table = [] {
    CharacteristicTable t;
    for (int32_t j = 0; j < kTableEntries; ++j) {
      const int32_t degrees = -90 + 5 * j;
      t.Angles[static_cast<size_t>(j)] = static_cast<float>(degrees * kPi / 180);
      t.Factors[static_cast<size_t>(j)] = kFactorsByFiveDegrees[static_cast<size_t>(std::abs(degrees) / 5)];
    }
    return t;
  }();
  return table;
}

// Signed index of DFT element `element` (1-based) of an axis of length n.
int32_t SignedIndex(int32_t element, int32_t n) {
  const int32_t index = element - 1;
  return index <= n / 2 ? index : index - n;
}

// Multiplies every coefficient of Section.SectionMatrix by its factor: omega = 2 pi |p| df / t and
// k = 2 pi q dk for frequency index p and wavenumber index q, both negated for p < 0. Zero
// frequency and the Nyquist wavenumber stay as they are.
void WeightSpectrum(const FKTransformGrid& grid, const AntennaWeighting& weighting) {
  const double omegaStep = 2 * kPi * grid.FrequencyIncrement / plot::GetNsTimeUnitFactor();
  const double kStep = 2 * kPi * grid.WavenumberIncrement;
  SingleMatrix& fk = Section.SectionMatrix;
  for (int32_t r = 2; r <= grid.Ns; ++r) {
    const int32_t p = SignedIndex(r, grid.Ns);
    float* row = fk[r];
    for (int32_t c = 1; c <= grid.Nt; ++c) {
      if (c == grid.Nt / 2 + 1) continue;
      const int32_t q = SignedIndex(c, grid.Nt);
      const float factor = AntennaWeight(weighting, omegaStep * std::abs(p), kStep * (p < 0 ? -q : q));
      row[2 * c - 1] *= factor;
      row[2 * c] *= factor;
    }
  }
}

// The corrected profile: the real parts of the back-transformed array, trace by trace.
void WriteCorrectedTraces(StepRun& run) {
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const SingleMatrix& fk = Section.SectionMatrix;
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  for (int32_t t = 1; t <= traces; ++t) {
    if (!run.Read(*in)) break;
    for (int32_t i = 1; i <= samples; ++i) (*out)[static_cast<size_t>(i)] = fk[i][2 * t - 1];
    run.Write(*out, shell::Traces.TraceHeader, t);
    if (!run.AfterTrace(t, *in, *out)) break;
  }
}

}  // namespace

float AntennaCharacteristicFactor(float angle) {
  const CharacteristicTable& table = Characteristic();
  const auto above = std::upper_bound(table.Angles.begin(), table.Angles.end(), angle);
  const auto j = std::clamp<ptrdiff_t>(above - table.Angles.begin() - 1, 0, kTableEntries - 2);
  const auto at = static_cast<size_t>(j);
  const double a0 = table.Angles[at];
  const double a1 = table.Angles[at + 1];
  const double f0 = table.Factors[at];
  const double f1 = table.Factors[at + 1];
  return static_cast<float>(f0 + (f1 - f0) * (angle - a0) / (a1 - a0));
}

double AntennaAngle(const AntennaWeighting& weighting, double omega, double k) {
  const double v = weighting.Velocity;
  if (weighting.AngleOfPoint) {
    const double h = (v / 2) / std::sin(kPi / 4);
    // The bearing of the point, read from -pi to pi.
    const double angle = shell::ArcTanFullCircle(h * k, omega);
    return angle > kPi ? angle - 2 * kPi : angle;
  }
  const double h = v / 2;
  // |omega / k| <= h, with k = 0 beyond every h.
  if (omega <= h * std::abs(k)) return k >= 0 ? kPi / 2 : -kPi / 2;
  return std::asin(h * k / omega);
}

float AntennaWeight(const AntennaWeighting& weighting, double omega, double k) {
  const float factor = AntennaCharacteristicFactor(static_cast<float>(AntennaAngle(weighting, omega, k)));
  if (!weighting.Divide) return factor;
  const double threshold = weighting.AngleOfPoint ? weighting.Velocity / 4 : weighting.Velocity / 2;
  // |omega / k| >= threshold, with k = 0 beyond every threshold.
  return factor != 0 && omega >= threshold * std::abs(k) ? 1 / factor : 0.0F;
}

void ProcessFKAntennaCharacteristic(StepRoutineCall& call) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const int32_t mode = step.IntParams[P::Mode];
  const bool image = mode == P::ShowSpectrum;
  const AntennaWeighting weighting{step.FloatParams[P::Velocity], step.IntParams[P::LinearInterpolation] == 1,
                                   mode != P::ShowSpectrum && mode != P::Multiply};
  const SectionMatrixRelease release;
  bool error = false;
  // The image weights a constant in place of the profile's spectrum.
  const FKTransformGrid grid = TransformFileToFK({1, header.NumberOfTraces, 1, header.NumberOfSamples},
                                                 image ? 10 : 0, error);
  if (error) {
    call.Failed = true;
    return;
  }
  WeightSpectrum(grid, weighting);
  if (image) {
    if (WriteFKSpectrumSection(run, grid)) run.Finish();
    return;
  }
  int32_t dummy = 0;
  FKTransformInverse(dummy, grid.Nt, grid.Ns, call.Cancel);
  if (call.Cancel) {
    call.Failed = true;
    return;
  }
  if (!run.Open()) return;
  WriteCorrectedTraces(run);
  run.Finish();
}

}  // namespace processing
