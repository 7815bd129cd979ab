#pragma once
// The three-row trace buffer of the three-component polarisation display and the preparation
// of one of its rows for the colour mapping.
#include <array>
#include <cstdint>

#include "shell/profile/TraceFile.h"

namespace plot {

// Row 1: polarisation angle per sample, row 2: linearity, row 3: the samples of the shown
// range that the colour mapping reads in place of the display trace (index 0 of each unused).
struct ThreeComponentBufferState {
  std::array<shell::SampleArray, 4> Rows{};
};

// The one instance shared by the whole program.
inline ThreeComponentBufferState ThreeComponentBuffer;

// Samples first..last of row `row` shifted by the reduction velocity (for a trace at distance
// x), written to row row + 2 from position 1 (sample numbers below 1 give 0) and thinned to
// every step-th sample. The colour mapping's normalisation divisor of the trace becomes 0.
// `slot` plays no part. Only row 1 has a result row (row 3); another row changes nothing.
void ExtractDisplaySamples(int32_t first, int32_t last, int32_t step, int32_t slot, float x, int32_t row);

}  // namespace plot
