#pragma once
// The preparation of one row of the three-component polarisation display's buffer
// (ThreeComponentBuffer in PlotState.h) for the colour mapping.
#include <cstdint>

#include "plot/PlotState.h"

namespace plot {

// Samples first..last of row `row` shifted by the reduction velocity (for a trace at distance
// x), written to row row + 2 from position 1 (sample numbers below 1 give 0) and thinned to
// every step-th sample. The colour mapping's normalisation divisor of the trace becomes 0.
// `slot` plays no part. Only row 1 has a result row (row 3); another row changes nothing.
void ExtractDisplaySamples(int32_t first, int32_t last, int32_t step, int32_t slot, float x, int32_t row);

}  // namespace plot
