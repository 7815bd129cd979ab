/*
 * Drives the time steps in a fixed order of field update, source, snapshots, progress line and
 * receiver sampling, with the counter kept in the run state where the progress line reads it.
 */
#include "engines/gridpulse/EMTimeLoop.h"

#include "engines/gridpulse/FixedFields.h"
#include "engines/gridpulse/ReceiverSampling.h"
#include "engines/gridpulse/Snapshots.h"
#include "engines/gridpulse/SourceSignals.h"

namespace gridpulse {

void RunEMTimeLoop(FDRunState& s, const std::function<void()>& updateField) {
  for (s.TimeStep = 1; s.TimeStep <= s.NT; ++s.TimeStep) {
    updateField();
    // Comes before both output calls, so they see the field after this step's source call.
    AddSourceSignal(s);
    WriteSnapshots(s);
    PrintTimeStepProgress(s);
    if (s.OutputType == 1 || s.OutputType == 3) SampleReceiverLine(s);
  }
}

void PrintTimeStepProgress(FDRunState& s) {
  *s.Console << "+time step " << FormatInteger(s.TimeStep, 5) << " of " << FormatInteger(s.NT, 5) << " finished\n";
}

}  // namespace gridpulse
