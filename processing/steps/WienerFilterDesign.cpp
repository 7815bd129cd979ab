/*
 * Designs a Wiener filter from the autocorrelation of a trace window and applies it to the whole
 * trace. CheckDeconParameters must accept the sizes first, because they fix every buffer and loop
 * bound. The autocorrelation is then set, from one trace or from a summed power spectrum, followed
 * by the desired output where the kind needs one, then DesignFilter and ApplyFilter. The steps
 * pass their results on through member buffers, most of them counted from 1, so the order of calls
 * matters.
 */
#include "processing/steps/WienerFilterDesign.h"

#include <algorithm>
#include <cmath>

#include "shell/numeric/Fft.h"
#include "shell/numeric/NumericRoutines.h"
#include "signal/Levinson.h"
#include "signal/TimeDependentDeconvolution.h"

namespace processing {
namespace {

// White noise added to the normalised zero lag.
constexpr double kWhiteNoise = 0.01;
// System values smaller than this in magnitude are raised to it, keeping their sign.
constexpr double kSmallestSystemValue = 1e-8;

// A negative count becomes 0 instead of wrapping to a huge unsigned size.
size_t Size(int32_t n) { return static_cast<size_t>(std::max(n, 0)); }

}  // namespace

std::string CheckDeconParameters(DeconDesignSizes& sizes) {
  const int32_t order = sizes.FilterLength - 1;
  const int32_t correlation = sizes.Last - sizes.First;
  if (sizes.First <= 0 || sizes.Samples < sizes.Last || order <= 0 || correlation <= 0 || sizes.Lag < 0) {
    return "correlationlength or filterlength too small";
  }
  if (correlation < order) return "filterlength must be smaller than correlationlength";
  // With the lag below the order, a predictive filter keeps an Order of at least 1.
  if (sizes.Lag >= order) return "lag must be smaller than filterlength";
  sizes.Correlation = correlation;
  // For First 101, Last 301, FilterLength 51 and Samples 1000, order is 50, Correlation 200,
  // DesignLength 250 and Transform 1024; a predictive lag of 10 gives Order 40. The cap at Samples
  // - 1 keeps every lag up to DesignLength inside the autocorrelation.
  sizes.DesignLength = std::min(order + correlation, sizes.Samples - 1);
  sizes.Transform = shell::NextPowerOfTwo(sizes.Samples);
  sizes.Order = sizes.Kind == DeconKind::Predictive ? order - sizes.Lag : order;
  return {};
}

WienerFilterDesign::WienerFilterDesign(const DeconDesignSizes& sizes)
    : sizes_(sizes),
      transform_(Size(sizes.Transform) + 1),
      power_(Size(sizes.Transform / 2) + 1),
      r_(Size(sizes.Transform)),
      window_(Size(sizes.Correlation) + 2),
      desired_(Size(sizes.DesignLength) + 2),
      cross_(Size(sizes.DesignLength) + 2),
      toeplitz_(Size(sizes.Order) + 2),
      filter_(Size(sizes.Order) + 2),
      operator_(Size(sizes.Order) + 2),
      trace_(Size(sizes.Samples) + 1),
      convolved_(Size(sizes.Order + sizes.Samples) + 1) {}

void WienerFilterDesign::TakeWindow(std::span<const float> trace) {
  // Both ends of the window are included, hence Correlation + 1 samples.
  for (int32_t k = 0; k <= sizes_.Correlation; ++k) window_[Size(k + 1)] = trace[Size(sizes_.First - 1 + k)];
}

void WienerFilterDesign::AddWindowPower(std::span<const float> trace, double weight, PowerSpectrum& power) {
  const int32_t n = sizes_.Transform;
  std::fill(transform_.begin(), transform_.end(), 0.0F);
  for (int32_t k = 0; k <= sizes_.Correlation; ++k) transform_[Size(k + 1)] = trace[Size(sizes_.First - 1 + k)];
  shell::RealFFT(transform_, n, 1);
  // Frequency f has its real part at 2f + 1 and its imaginary part at 2f + 2. Frequency 0 and
  // Nyquist are left out. The sum is added to what power holds, so the caller clears it before the
  // first trace.
  for (int32_t f = 1; f < n / 2; ++f) {
    const double re = transform_[Size(2 * f + 1)];
    const double im = transform_[Size(2 * f + 2)];
    power[Size(f)] += weight * (re * re + im * im);
  }
}

void WienerFilterDesign::UseAutocorrelationOf(const PowerSpectrum& power) {
  const int32_t n = sizes_.Transform;
  // TraceAutocorrelation passes power_ itself, which needs no copy. The spectrum is kept because
  // the wavelet builders read it later.
  if (&power != &power_) power_ = power;
  power_[0] = 0;
  power_[Size(n / 2)] = 0;
  std::fill(transform_.begin(), transform_.end(), 0.0F);
  // Power goes into the real parts only; zero phase makes the result symmetric in lag.
  for (int32_t f = 1; f < n / 2; ++f) transform_[Size(2 * f + 1)] = static_cast<float>(power_[Size(f)]);
  shell::RealFFT(transform_, n, -1);
  for (int32_t j = 0; j < n; ++j) r_[Size(j)] = transform_[Size(j + 1)] * 2.0 / n;
}

void WienerFilterDesign::TraceAutocorrelation(std::span<const float> trace) {
  std::fill(power_.begin(), power_.end(), 0.0);
  AddWindowPower(trace, 1, power_);
  UseAutocorrelationOf(power_);
}

void WienerFilterDesign::BuildDesiredOutput(std::span<const double> desired, int32_t length) {
  std::fill(desired_.begin(), desired_.end(), 0.0);
  switch (sizes_.Kind) {
    case DeconKind::AnySignal: {
      // desired[i] is the output at delay i; delay 0 stays 0.
      const int32_t last = std::min({length, sizes_.DesignLength, static_cast<int32_t>(desired.size()) - 1});
      for (int32_t i = 1; i <= last; ++i) desired_[Size(i + 1)] = desired[Size(i)];
      break;
    }
    case DeconKind::ZeroPhase: ZeroPhaseWaveletFromAutocorrelation(); break;
    case DeconKind::MinPhase: MinPhaseWaveletFromAutocorrelation(); break;
    default: break;
  }
}

void WienerFilterDesign::ZeroPhaseWaveletFromAutocorrelation() {
  const int32_t n = sizes_.Transform;
  std::fill(transform_.begin(), transform_.end(), 0.0F);
  for (int32_t f = 1; f < n / 2; ++f) transform_[Size(2 * f + 1)] = static_cast<float>(std::sqrt(power_[Size(f)]));
  shell::RealFFT(transform_, n, -1);
  std::fill(desired_.begin(), desired_.end(), 0.0);
  // The wavelet starts at delay Lag and is cut at DesignLength; with Lag 10, its first sample goes
  // to desired_[11].
  for (int32_t k = 0; k < n && sizes_.Lag + k <= sizes_.DesignLength; ++k) {
    desired_[Size(sizes_.Lag + k + 1)] = transform_[Size(k + 1)];
  }
}

void WienerFilterDesign::MinPhaseWaveletFromAutocorrelation() {
  const int32_t n = sizes_.Transform;
  const int32_t highest = n / 2 - 1;
  std::fill(desired_.begin(), desired_.end(), 0.0);
  double largest = 0;
  for (int32_t f = 1; f <= highest; ++f) largest = std::max(largest, std::sqrt(power_[Size(f)]));
  // A window without power leaves the desired output at zero and avoids a division by zero below.
  if (largest <= 0) return;
  // Amplitudes relative to the largest: the phase does not depend on their scale.
  std::vector<float> spectrum(2 * Size(n) + 1, 0.0F);
  for (int32_t f = 1; f <= highest; ++f) {
    spectrum[Size(2 * f + 1)] = static_cast<float>(std::sqrt(power_[Size(f)]) / largest);
  }
  MinimumPhaseFromAmplitude(spectrum, highest, n);
  ApplyOperatorPhase(spectrum, highest, n);
  shell::ComplexFFT(spectrum, n, -1);
  for (int32_t k = 0; k < n && sizes_.Lag + k <= sizes_.DesignLength; ++k) {
    desired_[Size(sizes_.Lag + k + 1)] = spectrum[Size(2 * k + 1)];
  }
}

void WienerFilterDesign::BuildCrossCorrelation(std::span<const float> trace) {
  const int32_t order = sizes_.Order;
  const int32_t lag = sizes_.Lag;
  std::fill(cross_.begin(), cross_.end(), 0.0);
  switch (sizes_.Kind) {
    case DeconKind::ZeroLagSpike: cross_[1] = 1; break;
    case DeconKind::Spiking:
      TakeWindow(trace);
      // The wanted output is a spike at delay lag, so its cross-correlation is the start of the
      // window reversed: lag 2 puts window samples 3, 2, 1 into cross_[1..3], and later entries
      // stay 0.
      for (int32_t i = 0; i <= lag; ++i) {
        if (lag - i <= sizes_.Correlation) cross_[Size(i + 1)] = window_[Size(lag - i + 1)];
      }
      break;
    case DeconKind::Predictive:
      // The wanted output is the trace lag samples ahead. Order is already reduced by the lag, so
      // Order 40 and lag 10 read r_[10] to r_[50].
      for (int32_t i = 0; i <= order; ++i) cross_[Size(i + 1)] = r_[Size(i + lag)];
      break;
    default:
      TakeWindow(trace);
      CrossCorrelateDoubles(desired_, window_, cross_, sizes_.DesignLength + 1, sizes_.Correlation + 1, order + 1);
      break;
  }
}

void WienerFilterDesign::NormalizeCorrelations() {
  const int32_t m = sizes_.DesignLength;
  double rmax = 0;
  double gmax = 0;
  for (int32_t j = 0; j <= m; ++j) {
    rmax = std::max(rmax, std::abs(r_[Size(j)]));
    gmax = std::max(gmax, std::abs(cross_[Size(j + 1)]));
  }
  // An all-zero side is divided by 1 instead of 0.
  rmax_ = rmax > 0 ? rmax : 1;
  // Predictive scales both sides alike, so its solution needs no rescaling.
  gmax_ = sizes_.Kind == DeconKind::Predictive ? rmax_ : (gmax > 0 ? gmax : 1);
  for (int32_t j = 0; j <= m; ++j) cross_[Size(j + 1)] /= gmax_;
}

void WienerFilterDesign::SetUpToeplitzSystem() {
  const int32_t order = sizes_.Order;
  // For a window with power the zero lag is the largest, so this entry becomes 1.01, which keeps
  // the system well conditioned.
  toeplitz_[1] = r_[0] / rmax_ + kWhiteNoise;
  for (int32_t i = 1; i <= order; ++i) toeplitz_[Size(i + 1)] = r_[Size(i)] / rmax_;
  for (double& value : toeplitz_) {
    if (std::abs(value) < kSmallestSystemValue) value = value < 0 ? -kSmallestSystemValue : kSmallestSystemValue;
  }
  std::fill(filter_.begin(), filter_.end(), 0.0);
}

void WienerFilterDesign::SolveToeplitz() {
  LevinsonSolve(sizes_.Order + 1, toeplitz_, cross_, filter_, operator_);
}

void WienerFilterDesign::RescaleFilter() {
  // The solved system was r / rmax_ against g / gmax_, so this factor restores the true scale:
  // gmax_ 6 and rmax_ 3 double each coefficient.
  for (double& coefficient : filter_) coefficient *= gmax_ / rmax_;
}

void WienerFilterDesign::DesignFilter(std::span<const float> trace) {
  // Each step needs the one before: the maxima come from the finished cross-correlation, and the
  // Toeplitz row is divided by rmax_.
  BuildCrossCorrelation(trace);
  NormalizeCorrelations();
  SetUpToeplitzSystem();
  SolveToeplitz();
  if (sizes_.Kind != DeconKind::Predictive) RescaleFilter();
}

void WienerFilterDesign::ApplyFilter(std::span<const float> trace, std::span<float> output) {
  const int32_t samples = sizes_.Samples;
  const int32_t lag = sizes_.Lag;
  for (int32_t i = 0; i < samples; ++i) trace_[Size(i + 1)] = trace[Size(i)];
  // The full convolution has Order + Samples values; the tail beyond the trace's end is not used.
  ConvolveDoubles(filter_, trace_, convolved_, sizes_.Order + 1, samples);
  if (sizes_.Kind != DeconKind::Predictive) {
    for (int32_t i = 0; i < samples; ++i) output[Size(i)] = static_cast<float>(convolved_[Size(i + 1)]);
    return;
  }
  for (int32_t i = 0; i < samples; ++i) {
    // The prediction for sample i comes from samples up to i - lag: with lag 10, sample 25 is
    // trace_[26] less convolved_[16].
    output[Size(i)] =
        i < lag ? trace[Size(i)] : static_cast<float>(trace_[Size(i + 1)] - convolved_[Size(i - lag + 1)]);
  }
}

}  // namespace processing
