#include "engines/gridpulse/ElasticRun.h"

#include <algorithm>
#include <cmath>

#include "engines/gridpulse/ElasticSetup.h"
#include "engines/gridpulse/ElasticSources.h"
#include "engines/gridpulse/ElasticUpdate.h"
#include "engines/gridpulse/EMStep2DOrder4.h"
#include "engines/gridpulse/LineOutput.h"
#include "engines/gridpulse/OutputSetup.h"
#include "engines/gridpulse/ScalarWaveRecording.h"
#include "engines/gridpulse/StabilityCheck.h"

namespace gridpulse {
namespace {

// The largest P-wave velocity of the model (m/ms): sqrt((lambda + 2 mu) / rho).
double FastestPVelocity(const FDRunState& s) {
  const ElasticState& e = s.Elastic;
  double fastest = 0.0;
  for (int32_t z = 0; z <= s.NZ; ++z)
    for (int32_t x = 0; x <= s.NX; ++x) {
      const double modulus = static_cast<double>(e.LameLambda(x, z)) + 2.0 * e.ShearModulus(x, z);
      fastest = std::max(fastest, std::sqrt(std::max(modulus * e.ElasticStepCoef(x, z) / s.Scalar.StepFactor, 0.0)));
    }
  return fastest;
}

std::vector<RecordedField> Recorded(const FDRunState& s, const HaloGrid& w, const HaloGrid& u) {
  std::vector<RecordedField> fields;
  if (s.OutputComponent[1] == 1) fields.push_back({1, &w});
  if (s.OutputComponent[2] == 1) fields.push_back({2, &u});
  return fields;
}

bool Finite(const HaloGrid& grid) {
  float check = 0.0f;  // stays 0 unless a value is infinite or not a number
  for (float v : grid.Values()) check += v * 0.0f;
  return check == 0.0f;
}

void StepElasticField(FDRunState& s) {
  if (s.FreeSurface == 1 || s.BoundaryType == 4) MirrorElasticHalo(s);
  UpdateElasticInterior(s);
  if (s.BoundaryType >= 1 && s.BoundaryType <= 3) AbsorbElasticEdges(s);
  InjectElasticSource(s);
  RotateElasticLevels(s);
  if (!Finite(s.Elastic.DispXNow) || !Finite(s.Elastic.DispZNow)) StopNonFiniteRun(s);
}

}  // namespace

void RunElasticModelling(FDRunState& s) {
  SetUpElasticRun(s);
  const double fastest = FastestPVelocity(s);
  if (fastest > 0.0) WarnAboutUnstableTimeStep(s, ScalarWaveTimeStepLimit(s, fastest, 2));
  // Only the vertical (1) and horizontal (2) displacement are written.
  std::fill(s.OutputComponent.begin() + 3, s.OutputComponent.end(), 0);
  CreateTraceBuffers(s);
  ElasticState& e = s.Elastic;
  const std::vector<RecordedField> snapshots = Recorded(s, e.DispZOld, e.DispXOld);
  const std::vector<RecordedField> receivers = Recorded(s, e.DispZNew, e.DispXNew);
  const bool line = s.OutputType == 1 || s.OutputType == 3;
  for (s.TimeStep = 1; s.TimeStep <= s.NT; ++s.TimeStep) {
    PrintTimeStepProgress(s);
    StepElasticField(s);
    if (s.OutputType == 0 || s.OutputType == 2) WriteFieldSnapshots(s, snapshots);
    if (line) SampleFieldLine(s, receivers);
  }
  if (line) WriteLineOutput(s);
}

}  // namespace gridpulse
