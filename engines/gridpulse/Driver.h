#pragma once
// One run of the engine from the banner to "END OF PROGRAM": the file list FDEM.DAT of the
// working directory, the run parameters, the output files, the electromagnetic set-up, the
// time loop and the line output. Failures end the run with a RunError.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// The steps after FDEM.DAT: the run parameters and derived values, the output files and the
// receiver line. False when the time-step limit of coded ASCII line output stops the run.
bool ReadAndPrepareRun(FDRunState& state);
// Materials, margins, coefficient fields, update coefficients and trace buffers.
void SetUpElectromagneticRun(FDRunState& state);
// The scheme line and the time loop of the scheme (FastEMStepping.h).
void RunElectromagneticTimeLoop(FDRunState& state);
// The line output of output types other than 0 and 2, and the closing of all output files.
void FinishElectromagneticRun(FDRunState& state);
// Closes every output file and own-format parameter file and gives them their final names.
void CloseOutputFiles(FDRunState& state);

// The exit status: 0 after "END OF PROGRAM"; 1 after the time-step limit of coded ASCII line
// output, which writes no output file.
int FDModellingMain(FDRunState& state);

}  // namespace gridpulse
