#pragma once
// The wavelets in the shaping-wavelet buffers (Wavelets): reading a wavelet file into a slot,
// and what the filter steps make of them - the shaping filter of "shaping" and the external
// reference trace of "background removal".
#include <cstdint>
#include <string>

#include "signal/Deconvolution.h"
#include "signal/TraceFilters.h"

namespace processing {

// The messages of a step whose loaded traces are missing.
inline constexpr const char* NoShapingWaveletsMessage = "no wavelets for the shaping filter loaded";
inline constexpr const char* NoExternalTraceMessage = "no external reference trace loaded";

// The first trace of the profile `fileName` (its header beside it) into slot `slot` (1..6) with
// its sample count and interval; the samples behind it become 0. The header globals then
// describe that profile. On a file that cannot be read: the message "error during reading
// file " + fileName and false, the slot unchanged.
bool ReadWaveletIntoSlot(const std::string& fileName, int32_t slot);

// True when slot 1 (the desired wavelet or the external trace) holds a trace; `bothSlots` also
// asks for slot 2 (the input wavelet).
bool WaveletsLoaded(bool bothSlots);

// "shaping": the filter that shapes the input wavelet (slot 2) into the desired one (slot 1),
// `filterTime` long (the length in samples, trunc(filterTime / timeIncrement) + 1, goes to
// ShapingWaveletLengths[3]). Needs both slots loaded.
void DesignShapingFilterFromWavelets(float filterTime, float timeIncrement, ShapingFilterState& state);

// "background removal" with the external trace: samples 1..samples of slot 1.
void TakeExternalReferenceTrace(FilterArray& reference, int32_t samples);

}  // namespace processing
