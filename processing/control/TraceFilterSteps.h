#pragma once
// The per-trace steps of the dispatcher, one routine each, and what every call hands them.
// Only TraceFilterDispatch.cpp calls them, after the common prelude.
#include <cstddef>
#include <cstdint>

#include "processing/control/TraceFilterDispatch.h"
#include "shell/profile/ProcessingStepRecord.h"

namespace processing::tracefilter {

// One call of the dispatcher as the steps see it.
struct StepCall {
  FilterArray& In;
  FilterArray& Out;
  FilterArray& Aux;
  TraceFilterRun& Run;
  shell::ProcessingStep& Step;
  int32_t N = 0;      // valid input samples (InputNumberOfSamples, 0..65500)
  float Dt = 0;       // TimeIncrement, positive
  double T0 = 0;      // StartTime
  int32_t First = 0;  // window offsets of the window steps
  int32_t Last = 0;
  int32_t TraceNo = 0;
  float P(std::size_t k) const { return Step.FloatParams[k]; }
  int32_t I(std::size_t k) const { return Step.IntParams[k]; }
};

// Output sample count of the step so far (NumberOfSamples, at most the longest trace).
int32_t OutputSamples();

// Window filters, band filters, spectra and the time axis (TraceFilterWindowSteps.cpp).
void MeanFilter(StepCall& c);
void MedianFilter(StepCall& c);
void SubtractMeanDewow(StepCall& c);
void SubtractDcShift(StepCall& c);
void BandpassFrequency(StepCall& c);
void NotchFilter(StepCall& c);
void BandpassButterworth(StepCall& c);
void FilterTimeDependent(StepCall& c);
void WalshBandpass(StepCall& c);
void SpectralWhitening(StepCall& c);
void Integration(StepCall& c);
void Differentiation(StepCall& c);
void TraceSpectrum(StepCall& c);
void TracePhaseSpectrum(StepCall& c);
void Resampling(StepCall& c);
void MoveStartTime(StepCall& c);
void RemoveJitter(StepCall& c);
void YFlipProfile(StepCall& c);

// Gains, attributes, corrections, deconvolutions and correlations (TraceFilterAmplitudeSteps.cpp).
void AgcGain(StepCall& c);
void CorrectMaxPhase(StepCall& c);
void CorrectMaxPhaseWrap(StepCall& c);
void DynamicCorrection(StepCall& c);
void TimeCut(StepCall& c);
void TimeDependentDeconStep(StepCall& c);
void MultiplyByAuxTrace(StepCall& c);
void RemoveHeaderGain(StepCall& c);
void ScaledWindowGain(StepCall& c);
void GainFunction(StepCall& c);
void DivergenceCompensation(StepCall& c);
void XDistanceDecay(StepCall& c);
void HilbertAttribute(StepCall& c);
void InstantFrequency(StepCall& c);
void Deconvolution(StepCall& c);
void Autocorrelation(StepCall& c);
void Crosscorrelation(StepCall& c);
void Shaping(StepCall& c);
void AddNoise(StepCall& c);
void BackgroundRemoval(StepCall& c);

// Sample-by-sample operations (TraceFilterPointSteps.cpp).
void Addition(StepCall& c);
void Multiplication(StepCall& c);
void Square(StepCall& c);
void VelocityToEpsilon(StepCall& c);
void Root(StepCall& c);
void NaturalLog(StepCall& c);
void Absolute(StepCall& c);
void ExpX(StepCall& c);
void Reciprocal(StepCall& c);
void SetAmplitudeRangeToZero(StepCall& c);
void Declipping(StepCall& c);
void Unwrapping(StepCall& c);

}  // namespace processing::tracefilter
