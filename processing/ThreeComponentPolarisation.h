#pragma once
// Polarisation of three-component data: for the component triple that holds a trace, the
// angle and the linearity of the particle motion in the plane of the first two components,
// sample by sample over a sliding time window.
#include <cstdint>
#include <span>
#include <string>

#include "platform/RecordFile.h"

namespace processing {

// Fills angles[1..n] (degrees, 0 <= angle < 360) and linearities[1..n] (percent) for the
// samples 1..n (n = NumberOfSamples) of the triple of trace `traceNumber`, whose component
// (1..3) is `component`; both arrays are cleared first. The window is windowLength time units
// long (d = Round(windowLength / TimeIncrement) samples), centred on each sample and shortened
// at the start of the trace; nothing is computed for an empty name or d <= 0. The trace of the
// component outside the plane keeps zeros unless useOutsidePlane. With fileIsOpen, `dataFile`
// is the open profile and its position and the current trace header are put back afterwards;
// otherwise the file is opened and closed here. Read errors are discarded; no message.
void Calc3CompAngleAndLinearity(const std::string& dataFileName, platform::RecordFile& dataFile, bool fileIsOpen,
                                float& windowLength, int32_t traceNumber, int32_t component, std::span<float> angles,
                                std::span<float> linearities, bool useOutsidePlane);

}  // namespace processing
