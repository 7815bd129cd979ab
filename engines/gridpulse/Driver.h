#pragma once
// One run of the engine from the banner to "END OF PROGRAM": the file list FDEM.DAT of the
// working directory, the run parameters, the output files, the electromagnetic set-up, the
// time loop and the line output. Failures end the run with a RunError.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// The exit status: 0 after "END OF PROGRAM"; 1 after the time-step limit of coded ASCII line
// output, which writes no output file.
int FDModellingMain(FDRunState& state);

}  // namespace gridpulse
