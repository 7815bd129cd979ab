#pragma once
// The Wiener filter design of "deconvolution/shap.": the checks of its sample numbers, the
// autocorrelation of a design window (of one trace, or the mean of all traces), the desired
// output of each kind, the normal equations with one per cent white noise on the normalised
// zero lag, their Levinson solution and the filter's application to a whole trace.
//
// One design object serves one thread; everything of a trace's design is set anew for it, so
// a trace's filter does not depend on which object designed it. Traces are sample arrays from
// index 0.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace processing {

// The kinds of the step, numbered as its radio group plus 1.
enum class DeconKind : int32_t { ZeroLagSpike = 1, Spiking, AnySignal, ZeroPhase, MinPhase, Predictive };

// The sizes of a design, all in samples.
struct DeconDesignSizes {
  DeconKind Kind = DeconKind::ZeroLagSpike;
  int32_t First = 1;  // first and last sample (from 1) of the design window
  int32_t Last = 1;
  int32_t FilterLength = 1;
  int32_t Lag = 0;
  int32_t Samples = 0;  // of a trace
  // Set by CheckDeconParameters:
  int32_t Order = 0;         // L: filter length - 1, for "predictive" less the lag
  int32_t Correlation = 0;   // C: Last - First
  int32_t DesignLength = 0;  // M: L + C (L before the lag is taken off), at most Samples - 1
  int32_t Transform = 0;     // N2: the power of two from Samples up
};

// Derives the sizes; empty when they make a design, else the reason ("correlationlength or
// filterlength too small", "lag must be smaller than filterlength", "filterlength must be
// smaller than correlationlength").
std::string CheckDeconParameters(DeconDesignSizes& sizes);

// Power spectrum of a design window: power[e] at frequency e = 0 .. N2 / 2 (0 at frequency 0
// and Nyquist, which makes the autocorrelation's mean 0).
using PowerSpectrum = std::vector<double>;

class WienerFilterDesign {
 public:
  explicit WienerFilterDesign(const DeconDesignSizes& sizes);

  // Adds the power spectrum of the design window of `trace` times `weight` to `power`.
  void AddWindowPower(std::span<const float> trace, double weight, PowerSpectrum& power);
  // The autocorrelation (and the spectrum the wavelets are built from) := that of `power`.
  void UseAutocorrelationOf(const PowerSpectrum& power);
  // The autocorrelation of the design window of `trace`.
  void TraceAutocorrelation(std::span<const float> trace);

  // The desired output of "any signal" (`desired`[1 .. length], desired[0] unused), "zero phase"
  // and "min. phase"; the other kinds need none.
  void BuildDesiredOutput(std::span<const double> desired, int32_t length);
  void ZeroPhaseWaveletFromAutocorrelation();
  void MinPhaseWaveletFromAutocorrelation();

  // The right-hand side from the design window of `trace`, the normalisation of both sides (the
  // autocorrelation itself is kept as it is), the Toeplitz system and its solution.
  void BuildCrossCorrelation(std::span<const float> trace);
  void NormalizeCorrelations();
  void SetUpToeplitzSystem();
  void SolveToeplitz();
  void RescaleFilter();
  // All of the above after the autocorrelation and desired output are set.
  void DesignFilter(std::span<const float> trace);

  // output[0 .. Samples - 1] := `trace` through the filter: the causal convolution, or for
  // "predictive" the prediction error beyond the first lag samples (which stay as they are).
  void ApplyFilter(std::span<const float> trace, std::span<float> output);

  const DeconDesignSizes& Sizes() const { return sizes_; }
  // r[j], lag j = 0 .. N2 - 1 (circular).
  std::span<const double> Autocorrelation() const { return r_; }
  // D[0 .. M] and g[0 .. M].
  std::span<const double> DesiredOutput() const { return {desired_.data() + 1, desired_.size() - 1}; }
  std::span<const double> CrossCorrelation() const { return {cross_.data() + 1, cross_.size() - 1}; }
  // The system's first row from the zero lag: toeplitz[1 .. L + 1] (toeplitz[0] unused).
  std::span<const double> ToeplitzRow() const { return toeplitz_; }
  // F[k], the coefficient of delay k = 0 .. L.
  std::span<const double> Filter() const { return {filter_.data() + 1, filter_.size() - 1}; }

 private:
  // The design window of `trace` into window_[1 .. C + 1].
  void TakeWindow(std::span<const float> trace);

  DeconDesignSizes sizes_;
  std::vector<float> transform_;  // real transform buffer [1 .. N2], [0] unused
  PowerSpectrum power_;
  std::vector<double> r_;
  std::vector<double> window_;   // [1 .. C + 1]
  std::vector<double> desired_;  // [1 .. M + 1]
  std::vector<double> cross_;    // [1 .. M + 1]
  std::vector<double> toeplitz_;
  std::vector<double> filter_;     // [1 .. L + 1]
  std::vector<double> operator_;   // Levinson's prediction-error operator
  std::vector<double> trace_;      // the whole trace [1 .. Samples]
  std::vector<double> convolved_;  // [1 .. L + Samples]
  double rmax_ = 1;
  double gmax_ = 1;
};

}  // namespace processing
