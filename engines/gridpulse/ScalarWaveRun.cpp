/*
 * Runs the time loop of a single-component seismic model. Each step advances the levels in the
 * Scalar state and then records from them, so the rotation has to be finished before
 * WriteFieldSnapshots or SampleFieldLine looks at a level. Line traces gather in memory and are
 * written after the last step, while snapshots go out during the loop.
 */
#include "engines/gridpulse/ScalarWaveRun.h"

#include <algorithm>

#include "engines/gridpulse/ConservativeFourthOrder.h"
#include "engines/gridpulse/EMStep2DOrder4.h"
#include "engines/gridpulse/LineOutput.h"
#include "engines/gridpulse/OutputSetup.h"
#include "engines/gridpulse/ScalarWaveRecording.h"
#include "engines/gridpulse/ScalarWaveSetup.h"
#include "engines/gridpulse/ScalarWaveSources.h"
#include "engines/gridpulse/ScalarWaveUpdate.h"
#include "engines/gridpulse/StabilityCheck.h"

namespace gridpulse {

void StepScalarField(FDRunState& s) {
  // The mirrors come before the interior update, whose stencil reaches into the halo at the edges.
  if (s.FreeSurface == 1 || s.BoundaryType == 4) MirrorScalarHalo(s);
  UpdateScalarInterior(s);
  if (s.BoundaryType != 0 && s.BoundaryType != 4) AbsorbScalarEdges(s);
  InjectScalarSource(s);
  RotateScalarLevels(s);
  StopUnboundedSeismicField(s, {&s.Scalar.WaveNow});
}

void RunAcousticSHModelling(FDRunState& s) {
  SetUpScalarWaveRun(s);
  const ScalarWaveState& w = s.Scalar;
  // A C B / C = v^2 for both model types.
  WarnAboutUnstableSeismicTimeStep(s, ScalarStencilFactor(s), [&](int32_t x, int32_t z) {
    // The largest of three squared-velocity estimates is used, so the warning rests on the
    // strictest one.
    return std::max({static_cast<double>(w.StepCoef(x, z)) * w.FluxCoef(x, z) / w.StepFactor,
                     StencilSquaredVelocity(s, ScalarStencilWeight(w, x, z)), ConservativeSquaredVelocity(s, x, z)});
  });
  // The run has one component, written to the first output file.
  s.OutputComponent = {0, 1, 0, 0, 0, 0, 0};
  // The buffers depend on OutputComponent, so the selection above must come first.
  CreateTraceBuffers(s);
  const bool line = s.OutputType == 1 || s.OutputType == 3;
  // The counter lives in the run state because the recording functions read the step from there.
  for (s.TimeStep = 1; s.TimeStep <= s.NT; ++s.TimeStep) {
    PrintTimeStepProgress(s);
    StepScalarField(s);
    if (s.OutputType == 0 || s.OutputType == 2) WriteFieldSnapshots(s, {{1, &s.Scalar.WaveOld}});
    if (line) SampleFieldLine(s, {{1, &s.Scalar.WaveNew}});
  }
  if (line) WriteLineOutput(s);
}

}  // namespace gridpulse
