#pragma once
// The end of a line run: each receiver's trace of every selected component, as own-format
// profile pairs (output type 3) or as coded ASCII seismograms in the deck layout of the
// layered-medium program (every other line output type).
#include <string>
#include <vector>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Receiver k (node index along the line) in model coordinates, and its line position p.
struct ReceiverGeometry {
  float RecX = 0, RecY = 0, LinePosition = 0, Slope = 0;
};
ReceiverGeometry ReceiverGeometryOf(const FDRunState& state, int32_t k);

// The ASCII deck header for LineTraceCount traces.
std::string AsciiDeckHeader(FDRunState& state);
// The coded trace of buffer row `row`: codes 1..99999 around 50000 scaled by the largest
// magnitude M over all time steps (1 when all are 0).
std::string CodedTrace(const FDRunState& state, const TraceBuffer& buffer, int32_t row, float linePosition);

// Writes the header of the output of component OutputSelector: the own-format line header for
// output type 3, the ASCII deck header otherwise.
void WriteLineFileHeader(FDRunState& state);

// The whole stage: "number of traces:", the headers, the traces in receiver order, and the
// closing of the files.
void WriteLineOutput(FDRunState& state);

}  // namespace gridpulse
