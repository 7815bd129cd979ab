/*
 * Copies the header values of the input profile into one shared backup set and back, so that a
 * routine can rewrite the header globals for its output and then undo that. There is a single set
 * and no stack: a second save before the restore replaces the first, and a restore without a save
 * writes back whatever the set holds.
 */
#include "shell/profile/HeaderBackup.h"

#include "shell/profile/ProfileState.h"

namespace shell {

void SaveFileHeaderGlobals() {
  InputHeader.InputTraceIncrement = FileHeader.TraceIncrement;
  InputHeader.InputTimeIncrement = FileHeader.TimeIncrement;
  InputHeader.InputNumberOfSamples = FileHeader.NumberOfSamples;
  InputHeader.InputNumberOfTraces = FileHeader.NumberOfTraces;
  InputHeader.InputStartTime = FileHeader.StartTime;
  InputHeader.InputDataFormat = static_cast<uint32_t>(FileHeader.DataFormat);
  InputHeader.InputProfileDirection = FileHeader.ProfileDirection.View();
  InputHeader.InputProfileConstant = FileHeader.ProfileConstant.View();
}

void RestoreFileHeaderGlobals() {
  FileHeader.TraceIncrement = InputHeader.InputTraceIncrement;
  FileHeader.TimeIncrement = InputHeader.InputTimeIncrement;
  // The backup field is wider than the header's 16-bit count; a value that came from a save fits
  // and returns unchanged.
  FileHeader.NumberOfSamples = static_cast<uint16_t>(InputHeader.InputNumberOfSamples & 0xFFFF);
  FileHeader.NumberOfTraces = InputHeader.InputNumberOfTraces;
  FileHeader.StartTime = InputHeader.InputStartTime;
  FileHeader.DataFormat = static_cast<int32_t>(InputHeader.InputDataFormat);
  FileHeader.ProfileDirection = InputHeader.InputProfileDirection.View();
  FileHeader.ProfileConstant = InputHeader.InputProfileConstant.View();
}

}  // namespace shell
