#pragma once
// Alignment of a chosen phase to a target time: the largest amplitude of one polarity
// (polarity 1 or -1) or the first onset above a threshold (polarity 0; T1 the threshold and T2
// the nominal frequency of the dewow used for the zero crossing) within the times T1..T2. The
// trace is aligned on an 8-fold interpolated copy (no interpolation when 8 times the sample
// count exceeds 65500), so a phase is placed to an eighth of a sample. With zeroCross 1 the
// phase is moved back from the largest amplitude to the zero crossing before it.
//
// While an alignment runs Traces.TraceBuffer holds the interpolated trace and NumberOfSamples
// and TimeIncrement describe it; both are set back on return. InputHeader.InputNumberOfSamples
// and InputTimeIncrement hold the input's count and interval.
#include <cstdint>
#include <string>

#include "platform/RecordFile.h"
#include "signal/TraceFilters.h"

namespace processing {

// Interpolates samples 1..InputNumberOfSamples of Traces.TraceBuffer linearly k-fold (k < 1
// counts as 1; at most 65500 samples): NumberOfSamples := count * k, TimeIncrement :=
// InputTimeIncrement / k.
void InterpolateTraceBuffer(int32_t k);

// Takes every k-th sample of values[1..NumberOfSamples], starting at sample `phase`, back into
// values[1..InputNumberOfSamples], and restores NumberOfSamples and TimeIncrement.
void DecimateTraceBuffer(int32_t k, int32_t phase, FilterArray& values);

// Mean time of the phase over the traces of `dataFileName` (every hundredth part of the traces
// with everyHundredth) that have one, quartered with `quarter`; 0 when none has.
void GetMeanMaxPhaseTime(const std::string& dataFileName, float t1, float t2, int32_t polarity, int32_t zeroCross,
                         float& meanTime, bool everyHundredth, bool quarter);

// Aligns the trace in Traces.TraceBuffer (NumberOfSamples samples) so that its phase lies at
// targetTime (useMean 1: no shift) into destination; the samples shifted out are lost, or with
// `wrap` appended at the other end. polarityUsed: the polarity searched (the onset's sign for
// polarity 0).
void CorrectMaxPhaseOfTrace(FilterArray& destination, float t1, float t2, int32_t polarity, int32_t useMean,
                            int32_t zeroCross, float targetTime, int32_t& polarityUsed, bool wrap);

// The phase a group alignment searches on its traces and where it puts the centre trace's.
struct PhaseGroupAlignment {
  float T1 = 0;  // the search window
  float T2 = 0;
  int32_t Polarity = 0;
  int32_t ZeroCross = 0;
  float TargetTime = 0;
  int32_t CentreTrace = 1;
  int32_t FirstGroupTrace = 1;  // the group
  int32_t LastGroupTrace = 1;
};

// Group alignment on an open file: the phase sample of every trace of the group (limited to
// the file and to 1024 traces around the centre), and the centre trace shifted by the median of
// them to the target time into destination. Returns the mean phase time - target time. The file
// is left after the centre trace.
float CorrectMaxPhaseOverTraces(platform::RecordFile& file, FilterArray& destination,
                                const PhaseGroupAlignment& alignment);

}  // namespace processing
