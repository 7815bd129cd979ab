#pragma once
// Read-only scans over a whole profile: amplitude figures and the automatic plot scale, the
// dominant frequency from zero crossings, ensemble runs and traces with sudden jumps, and small
// tests on sample arrays. The scans that take a data file name read its header first (slot 1,
// keeping the display settings), so the header globals describe that file afterwards; each
// reads the traces once, in order, with ReadTrace (the frequency estimate reads them side by
// side on the kept worker threads, out of the file's mapping, and adds them up in order). A
// header that cannot be read ends the scan there (the header read reports it); open and read
// errors end a scan quietly with what it gathered.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace shell {

// The plot options' check boxes "AutoScale" and "AutoScaleSymmetry".
struct AutoScaleOptions {
  bool AutoScale = false;
  bool Symmetry = false;
};

// meanAmplitude := mean |sample| over all traces (times 10 with times10). With AutoScale the
// sample range (made symmetric about 0 with Symmetry) sets AmplitudeZeroLevel to its middle
// and PlotScale to 2048 / (AmplitudeZeroLevel - min).
void CalcMeanAmplitudeAndAutoScale(const std::string& dataFile, float& meanAmplitude, bool times10,
                                   const AutoScaleOptions& options);

// Dominant frequency from the zero crossings of the traces after removing each trace's mean:
// period = NumberOfTraces * TimeRange * 2 / crossings, frequency = 1000 / period (left as it
// was without a crossing), periodSamples = round(period / TimeIncrement) (0 without a
// crossing). maxAmplitude is the largest |sample - mean| (the deviation as a float),
// meanAmplitude the sum of |sample - mean| divided by NumberOfTraces and NumberOfSamples.
void EstimateFrequencyFromZeroCrossings(const std::string& dataFile, float& frequency, float& maxAmplitude,
                                        float& meanAmplitude, int32_t& periodSamples);
// The same, calling eachTrace(t) in trace order while Traces.TraceHeader holds the header of
// trace t (its samples go elsewhere), so that a caller gathers what it needs of the trace headers
// in the same pass (the quick-2D geometry dialog takes the receiver range of a SEG-Y line so).
void EstimateFrequencyFromZeroCrossings(const std::string& dataFile, float& frequency, float& maxAmplitude,
                                        float& meanAmplitude, int32_t& periodSamples,
                                        const std::function<void(int32_t)>& eachTrace);
// The same over samples first..last of each trace (clipped to the trace; last below first
// gives one sample); the period still uses the whole TimeRange. Called by the project statistics
// window (not built yet); the tests reach it directly.
void EstimateFrequencyFromZeroCrossingsInWindow(const std::string& dataFile, int32_t first, int32_t last,
                                                float& frequency, float& maxAmplitude, float& meanAmplitude,
                                                int32_t& periodSamples);

// runs := number of runs of consecutive traces with equal EnsembleNumber (at least 1),
// maxRun := traces in the longest run. Called by the 3D scan window's run (not built yet); the
// tests reach it directly.
void CountEnsembles(const std::string& dataFile, int32_t& runs, int32_t& maxRun);

// True when every trace of `dataFile` has receiver x and y 0 (a profile whose trace headers were
// never given positions); false when a trace has a position or the file cannot be read.
bool ReceiverCoordinatesAllZero(const std::string& dataFile);

// Lists in EditValues.TraceNumbers the traces (from 2 on) whose mean absolute difference to
// the previous trace, after shifting the samples by 5, exceeds factor times the median
// difference. Uses the current header globals. failed is set when the profile has no samples,
// fewer than two traces, or cannot be read. Called by the 3D scan window's "original 3D"
// analysis of an imported scan file.
void DetectTraceJumps(const std::string& dataFile, double factor, bool& failed);

// Samples 1..count: noisy when more than count div 5 non-zero samples change sign against
// their predecessor or more than count div 2 equal their predecessor.
bool DetectNoisyTrace(std::span<const float> samples, int32_t count);

// Largest |values[i]|, i = 1..count (0 when count <= 0).
float MaxAbsValue(std::span<const float> values, int32_t count);

// List indices 1..65500 (or to the end of the span): removes the zero entries that precede a
// non-zero entry, then every non-zero entry equal to its predecessor; later entries move down
// and the freed entries at the end become 0.
void RemoveZeroAndRepeatedValues(std::span<float> list);

}  // namespace shell
