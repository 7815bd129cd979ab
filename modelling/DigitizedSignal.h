#pragma once
// The digitized source signal of a finite-difference run (signal type 3), taken from the first
// trace of a profile and written behind the 49 parameter lines of the .FDR file.
#include <string>

#include "modelling/FDParameters.h"

namespace modelling {

// Asks for a profile (filter "Sonvexw files(*.??t)|*.??T", starting in the project folder) and
// makes its first trace the signal: read with its header into the header globals (its time
// increment halved for the exploding reflector, SourceType 2), resampled to DeltaT into
// DigitizedSignal and normalised to a largest magnitude of 1. The header's NumberOfSamples and
// TimeIncrement describe the signal afterwards, InputHeader the trace it came from. Cancelled,
// or a profile whose header cannot be read, keeps the previous signal; one that would need more
// than 65500 samples is refused with a message and keeps it too.
void PrepareDigitizedSignal(const TFDParameterRecord& record);

// The signal lines of the .FDR file: the sample count without leading blanks, then samples
// 1..NumberOfSamples of DigitizedSignal one a line (F12.6), each line ending CR LF.
std::string DigitizedSignalText();

}  // namespace modelling
