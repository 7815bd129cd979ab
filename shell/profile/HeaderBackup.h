#pragma once
// Saving and restoring the header globals that describe the input profile in their backup set
// InputHeader (ProfileState.h).
#include "shell/profile/ProfileState.h"

namespace shell {

// Copies TraceIncrement, TimeIncrement, NumberOfSamples, NumberOfTraces, StartTime, DataFormat,
// ProfileDirection and ProfileConstant of FileHeader into the backup set.
void SaveFileHeaderGlobals();
// Copies the backup set back; NumberOfSamples takes the low 16 bits of InputNumberOfSamples.
void RestoreFileHeaderGlobals();

}  // namespace shell
