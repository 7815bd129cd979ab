#pragma once
// The velocities of a velocity step made ready before it runs, from the filter window's Start
// or in a flow: the chosen 2D model or adaptation file read and the project's 2D velocity file
// written from it, or a chosen velocity profile taken as it is (resampled onto the input for
// "FD-migration").
#include <string>

#include "processing/control/StepRoutines.h"

namespace processing {

// The project's 2D velocity file: VELOC0001.DAT in its raw-data folder.
std::string ProjectVelocityFileName();

// For StepGlobals.CurrentStep over DataFileNames[1], whose header the header globals hold (they
// do so again afterwards) and with `modelFile` chosen for its velocity source s (IntParams[2];
// "3D-Kirchh. 2D-vel." takes 2 and 3 as 0 and 1):
// - s 2 or 3: `modelFile` is a velocity profile and becomes SecondProfileFile; "FD-migration"
//   resamples it onto the input as the project's velocity file; from the filter window any other
//   step shows it.
// - otherwise `modelFile` is read as a 2D model (s 0) or an adaptation file (s 1), and the
//   project's velocity file is written from it (interval velocities for "FD-migration", else
//   mean velocities) after the three log lines of its generation; the filter window shows it.
//   From the filter window "prestack migration" takes the model as it is.
// False, after the message, when the file cannot be read or the velocity file not written.
bool PrepareStepVelocities(const std::string& modelFile, VelocityFileCaller caller);

}  // namespace processing
