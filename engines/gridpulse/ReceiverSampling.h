#pragma once
// Records, after every time step of a line run, each selected component at the receivers of
// the straight receiver line: one receiver per node along the line's main axis (x, or z when
// the line runs more along z), the other coordinate following the line, lowered to the ground
// of its column when it lies in the air.
#include <functional>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// True when the receiver line runs along z (more z nodes than x nodes between its ends).
bool LineRunsAlongZ(const FDRunState& state);

// The ground node of grid column i; columns in the margins have no surface and give 0.
int32_t GroundIndexOfColumn(const FDRunState& state, int32_t i);

// Slope of a line with receivers first..last along its main axis whose ends differ by
// `crossDelta` nodes across it: the divisor is the number of receivers.
float ReceiverLineSlope(int32_t first, int32_t last, int32_t crossDelta);

// Shortens the line ends to the grid, sets LineFirstIndex, LineLastIndex and LineSlope and
// calls sample(row, ix, iz) for each receiver on the grid: row its index along the line, (ix,
// iz) the node it records.
void WalkReceiverLine(FDRunState& state, const std::function<void(int32_t row, int32_t ix, int32_t iz)>& sample);

// Shortens the line ends to the grid and writes column TimeStep of the receiver traces;
// sets LineFirstIndex, LineLastIndex and LineSlope.
void SampleReceiverLine(FDRunState& state);

}  // namespace gridpulse
