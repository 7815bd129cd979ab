#pragma once
// Frequency-domain filters of one trace held in a sample array used from index 1: the band-pass
// and notch filter, integration and differentiation, and linear and spectral resampling.
//
// Transform lengths are powers of two from 2 to 65536; the routines leave their output untouched
// for any other length. Elements above 65500 never belong to a trace and are read as 0.
#include <cstdint>

#include "signal/TraceFilters.h"

namespace processing {

// The filter types of the filter window's "type" group.
enum FrequencyFilterType : int32_t {
  CosTaperFilter = 0,        // "cos-taper"
  CosSquaredTaperFilter = 1, // "cos**2-taper"
  ButterworthFilter = 2,     // "butterworth"
  HighLowButterFilter = 3,   // "high/low butter."
};

// True for the transform lengths the frequency-domain routines accept.
bool IsTransformLength(int32_t n);

// destination[1..n] := the spectrum of source[1..n] with pair 1 (the zero frequency and the
// Nyquist term) cleared; source elements above 65500 are set to 0 first. False, nothing
// changed, for a length IsTransformLength refuses.
bool ForwardSpectrumWithoutPairOne(FilterArray& source, FilterArray& destination, int32_t n);

// The band of a frequency filter: the corners F1 <= F2 <= F3 <= F4 (profile frequency unit)
// of a band-pass, or with Notch of a band-stop between F2 and F3.
struct FrequencyBand {
  float F1 = 0;
  float F2 = 0;
  float F3 = 0;
  float F4 = 0;
  bool Notch = false;
  int32_t FilterType = CosTaperFilter;  // a FrequencyFilterType
  int32_t Order = 1;                    // of the Butterworth filters
};

// Filters source[1..n] into destination[1..n] with `band`. interval is the sample interval
// times 1000. Every frequency of the spectrum is weighted at its own value, so the tapers start
// and end exactly at the corners, wherever these fall between the frequencies of the transform.
// Source elements above 65500 are set to 0.
void FrequencyFilterTrace(FilterArray& source, FilterArray& destination, int32_t n, float interval,
                          const FrequencyBand& band);
// The filtering of FrequencyFilterTrace on a spectrum that ForwardSpectrumWithoutPairOne made:
// spectrum[1..n] is weighted and turned back into the n filtered samples, in place.
void FilterSpectrumToTrace(FilterArray& spectrum, int32_t n, float interval, const FrequencyBand& band);

// Integrates (mode 1), differentiates (mode 2) or takes the second derivative (mode 3) of
// trace[1..n] in place. scaling 1 uses the angular frequency (TimeIncrement of the current
// header), any other value the frequency index with a fixed normalisation.
void SpectralIntegrateDifferentiate(FilterArray& trace, int32_t n, int32_t mode, int32_t scaling);

// Linear resampling of source (sample interval oldInterval, first sample at the header's
// StartTime) to count samples of newInterval. Output samples whose neighbours would lie outside
// the array are 0; a non-positive old interval leaves the output at 0.
void ResampleTrace(const FilterArray& source, FilterArray& destination, float oldInterval, float newInterval,
                   int32_t count);

// Spectral resampling of source[1..oldLength] to newLength samples by padding the spectrum with
// zeros. Both lengths must be transform lengths; nothing happens otherwise. Source elements
// above 65500 are cleared.
void FFTResampleTrace(FilterArray& source, FilterArray& destination, int32_t oldLength, int32_t newLength);

}  // namespace processing
