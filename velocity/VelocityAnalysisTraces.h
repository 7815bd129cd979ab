#pragma once
// The traces of the velocity analyses of a CMP gather, one trial velocity at a time: the
// semblance and the unnormalized cross-correlation summed over a time window along the
// hyperbolic moveout, and the moveout-corrected traces of the constant-velocity panels and
// stacks. Sample arrays are 1-based (entry 0 unused); moveout times go to the nearest sample.
#include <cstdint>
#include <span>
#include <vector>

namespace velocity {

// What the moveout of one gather needs: its time axis and where its traces lie.
struct AnalysisGeometry {
  int32_t Samples = 0;
  double StartTime = 0;
  double SampleInterval = 0;
  double ProfileStart = 0;
  double TraceIncrement = 0;
  double SourceReceiverDistance = 0;
  double ShotPosition = 0;
  double DistancePerBaseUnit = 1;  // distance units per base unit
};

// The offset of trace k (1-based), base distance units: its distance from the shot, lengthened
// by the source-receiver distance (a zero-offset trace has that distance, sign +).
double AnalysisTraceOffset(const AnalysisGeometry& geometry, double profileStart, int32_t k);

// Trace numbers first..last that are multiples of step.
std::vector<int32_t> SelectedAnalysisTraces(int32_t first, int32_t last, int32_t step);

// The traces the window sums over: samples 1..Samples at Samples[k][0..Samples-1] and the
// offset of each.
struct AnalysisTraceSet {
  std::vector<const float*> Samples;
  std::vector<double> Offsets;
};

// The sample index of time t on the moveout of offset x at velocity v (internal unit), with
// the heterogeneity factor h of the long offset approximation (0: off); 0 when far outside.
int32_t MoveoutSampleIndex(const AnalysisGeometry& geometry, double t, double x, double v, double h);

enum class WindowSum { Semblance, Correlation };

// Samples 1..Samples of the semblance (normalised by the number of traces) or of the raw
// correlation (negative values 0) at trial velocity v over a window of `window` samples.
// `heterogeneity` (1-based, empty: off) gives per output sample the long offset factor.
std::vector<float> AnalysisWindowTrace(const AnalysisGeometry& geometry, const AnalysisTraceSet& traces, int32_t window,
                                       double v, WindowSum kind, std::span<const float> heterogeneity);
// The same summed sample by sample and window sample by window sample, as the long offset
// approximation needs it (its velocity changes with the output sample); AnalysisWindowTrace
// takes it when a heterogeneity trace is given.
std::vector<float> AnalysisWindowTraceDirect(const AnalysisGeometry& geometry, const AnalysisTraceSet& traces,
                                             int32_t window, double v, WindowSum kind,
                                             std::span<const float> heterogeneity);

// One trace of samples 1..Samples moved out to velocity v at offset x: output sample i takes
// the sample at the moveout of t0 + i dt, 0 outside the trace.
std::vector<float> ConstantVelocityTrace(const AnalysisGeometry& geometry, const float* samples, double x, double v);

}  // namespace velocity
