#pragma once
// Puts the file routines of the processing steps library in the step runners' rows.
namespace processing {

// Installs every routine under its step names; the program does it once at its start.
void InstallStepRoutines();

}  // namespace processing
