#pragma once
// The run parameters of the .FDR file and the values the driver derives from them.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Largest digitized source signal.
inline constexpr int32_t MaxDigitizedSamples = 32000;
// Largest number of time steps of a coded ASCII line run.
inline constexpr int32_t MaxAsciiLineSteps = 4096;

// Reads the 49 values of FDRPath (and the digitized signal of signal type 3). A missing file,
// a file that ends early, a field that is not a number and values the engine cannot run with
// (grid spacing or time step not positive, source or signal type unknown, a Klauder sweep
// without bandwidth, more than 32000 signal values) end the run naming the file and line.
void ReadRunParameters(FDRunState& state);

// Halving for the exploding reflector, unit conversion, AngularFrequency, the scheme and NT.
void DeriveTimeValues(FDRunState& state);
// SignalSteps, SignalHalfSteps, TimeFactor, AbsorbWidth, AbsorbWidthY, NXOut, NZOut, NTOut.
void DeriveStepValues(FDRunState& state);
// The node indexes of the receiver line ends (DX > 0).
void DeriveReceiverIndexes(FDRunState& state);
// SourceZIndex.
void DeriveSourceZIndex(FDRunState& state);

// Nearest integer, halves away from zero, of a single-precision value.
int32_t NearestInt(float v);

}  // namespace gridpulse
