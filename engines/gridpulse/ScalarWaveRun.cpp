#include "engines/gridpulse/ScalarWaveRun.h"

#include <algorithm>
#include <cmath>

#include "engines/gridpulse/EMStep2DOrder4.h"
#include "engines/gridpulse/LineOutput.h"
#include "engines/gridpulse/OutputSetup.h"
#include "engines/gridpulse/ScalarWaveRecording.h"
#include "engines/gridpulse/ScalarWaveSetup.h"
#include "engines/gridpulse/ScalarWaveSources.h"
#include "engines/gridpulse/ScalarWaveUpdate.h"
#include "engines/gridpulse/StabilityCheck.h"

namespace gridpulse {
namespace {

bool AllFinite(const std::vector<float>& values) {
  float check = 0.0f;  // stays 0 unless a value is infinite or not a number
  for (float v : values) check += v * 0.0f;
  return check == 0.0f;
}

// The largest velocity of the model (m/ms), from the edge velocities and the coefficients.
double FastestScalarVelocity(const FDRunState& s) {
  const ScalarWaveState& w = s.Scalar;
  double fastest = 0.0;
  for (int32_t z = 0; z <= s.NZ; ++z)
    for (int32_t x = 0; x <= s.NX; ++x) {
      // A^C B / C = v^2 for both model types.
      const double squared = static_cast<double>(w.StepCoef(x, z)) * w.FluxCoef(x, z) / w.StepFactor;
      fastest = std::max(fastest, std::sqrt(std::max(squared, 0.0)));
    }
  return fastest;
}

void StepScalarField(FDRunState& s) {
  if (s.FreeSurface == 1 || s.BoundaryType == 4) MirrorScalarHalo(s);
  UpdateScalarInterior(s);
  if (s.BoundaryType != 0 && s.BoundaryType != 4) AbsorbScalarEdges(s);
  InjectScalarSource(s);
  RotateScalarLevels(s);
  if (!AllFinite(s.Scalar.WaveNow.Values())) StopNonFiniteRun(s);
}

}  // namespace

void RunAcousticSHModelling(FDRunState& s) {
  SetUpScalarWaveRun(s);
  const double fastest = FastestScalarVelocity(s);
  if (fastest > 0.0) WarnAboutUnstableTimeStep(s, ScalarWaveTimeStepLimit(s, fastest, s.SchemeOrder));
  // The run has one component, written to the first output file.
  s.OutputComponent = {0, 1, 0, 0, 0, 0, 0};
  CreateTraceBuffers(s);
  const bool line = s.OutputType == 1 || s.OutputType == 3;
  for (s.TimeStep = 1; s.TimeStep <= s.NT; ++s.TimeStep) {
    PrintTimeStepProgress(s);
    StepScalarField(s);
    if (s.OutputType == 0 || s.OutputType == 2) WriteFieldSnapshots(s, {{1, &s.Scalar.WaveOld}});
    if (line) SampleFieldLine(s, {{1, &s.Scalar.WaveNew}});
  }
  if (line) WriteLineOutput(s);
}

}  // namespace gridpulse
