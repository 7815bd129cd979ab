/*
 * Drives an elastic run from set-up through the time loop to the line output. Each step fills the
 * new displacement levels and then copies them down, and output is taken only after that. The loop
 * counter is the shared TimeStep, which the source injection reads to pick its sample.
 */
#include "engines/gridpulse/ElasticRun.h"

#include <algorithm>

#include "engines/gridpulse/ElasticMargin.h"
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

// Holds the grids by address, which stays valid through the loop because the rotation copies
// values instead of swapping grids.
std::vector<RecordedField> Recorded(const FDRunState& s, const HaloGrid& w, const HaloGrid& u) {
  std::vector<RecordedField> fields;
  if (s.OutputComponent[1] == 1) fields.push_back({1, &w});
  if (s.OutputComponent[2] == 1) fields.push_back({2, &u});
  return fields;
}

}  // namespace

void StepElasticField(FDRunState& s) {
  UpdateElasticInterior(s);
  // Boundary types 1 and 3 read the new level one node inwards, so the interior update has to come
  // first.
  if (s.BoundaryType >= 1 && s.BoundaryType <= 3) {
    AbsorbElasticEdges(s);
    DampElasticMargin(s);
  }
  InjectElasticSource(s);
  RotateElasticLevels(s);
  StopUnboundedSeismicField(s, {&s.Elastic.DispXNow, &s.Elastic.DispZNow});
}

void RunElasticModelling(FDRunState& s) {
  SetUpElasticRun(s);
  ElasticState& e = s.Elastic;
  // The P-wave velocity squared: (lambda + 2 mu) / rho.
  WarnAboutUnstableSeismicTimeStep(s, 1.0, [&](int32_t x, int32_t z) {
    const double modulus = static_cast<double>(e.LameLambda(x, z)) + 2.0 * e.ShearModulus(x, z);
    // ElasticStepCoef is StepFactor / rho, so the division leaves modulus / rho: 8 and a density
    // of 2 give 4.
    return std::max(modulus * e.ElasticStepCoef(x, z) / s.Scalar.StepFactor,
                    StencilSquaredVelocity(s, ElasticStencilWeight(e, x, z)));
  });
  // Only the vertical (1) and horizontal (2) displacement are written.
  std::fill(s.OutputComponent.begin() + 3, s.OutputComponent.end(), 0);
  CreateTraceBuffers(s);
  // After the rotation Old holds step TimeStep - 1 and New still holds TimeStep, so snapshots lag
  // the receiver samples by one step.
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
