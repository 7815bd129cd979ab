#pragma once
// Running the system's console programs (the wave-modelling engines, the network ray tracer,
// the topography rasterer) and waiting for their end. The caller writes their input files
// before and reads their result files after the run.
#include <string>
#include <vector>

namespace shell {

// Starts `program` (a path; callers pass Globals.ExecutableDir + "/" + the executable's name)
// with `arguments`, each passed to it as it stands: no shell, no splitting, no quoting. The
// program runs in `workingFolder`, where it finds its option and data files, or in the program
// folder when that is empty, with the caller's environment. Waits without time limit for its
// end; the user-interface thread blocks meanwhile.
// An exit code other than 0, or an end by a signal, sets platform::CancelProcessing (the
// caller treats the run as failed or cancelled); an exit code of 0 leaves the flag as it was.
// A program that cannot be started shows "ERROR exceuting " + the command line and leaves the
// flag as it was. True when the program ran and ended with exit code 0. Called by the
// modelling window's finite-difference run (not built yet) and the velocity analysis window's
// synthetic seismograms.
bool RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments = {},
                       const std::string& workingFolder = {});

// The command line as messages show it: the program and its arguments separated by blanks.
std::string CommandLineText(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace shell
