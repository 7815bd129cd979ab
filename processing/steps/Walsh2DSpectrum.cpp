#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "processing/control/StepParameters.h"
#include "processing/steps/FKSpectrum.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/Walsh2DSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"
#include "signal/Walsh2D.h"

namespace processing {
namespace {

using P = FkSpectrumParams;

// The header globals of the coefficient section of `grid`: one trace per x sequency, one sample
// per y sequency, both counted from 0 in steps of 1; no distance unit, and the input's time unit,
// so that the section is shown as any profile is.
void DescribeWalshSection(const WalshTransformGrid& grid) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.NumberOfTraces = grid.Nt;
  header.NumberOfSamples = static_cast<uint16_t>(grid.Ns);
  header.TimeIncrement = 1;
  header.TraceIncrement = 1;
  header.StartTime = 0;
  shell::SetProfileStartEndAndDistances(0, static_cast<float>(grid.Nt - 1));
  header.DistanceDimension = " ";
  header.XAxisText = "X_Coeff.";
  header.YAxisText = "Y_Coeff.";
}

// The window of FloatParams 1..4: the nearest integers, the traces kept within the profile.
TraceSampleWindow SpectrumWindow(const shell::ProcessingStep& step) {
  const auto nearest = [&step](size_t k) { return shell::RoundHalfEven(std::clamp(step.FloatParams[k], -1e9F, 1e9F)); };
  TraceSampleWindow window;
  window.FirstTrace = std::max(nearest(P::FirstTrace), 1);
  window.LastTrace = std::min(nearest(P::LastTrace), shell::FileHeader.NumberOfTraces);
  window.FirstSample = nearest(P::FirstSample);
  window.LastSample = nearest(P::LastSample);
  return window;
}

}  // namespace

void Process2DWalshSpectrum(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const TraceSampleWindow window = SpectrumWindow(step);
  bool error = false;
  const WalshTransformGrid grid = TransformFileToWalsh(window, true, error);
  if (error) {
    call.Failed = true;
    return;
  }
  // A sample window reaching beyond 32768 samples pads to more than a trace holds.
  if (grid.Ns > shell::MaxNumberOfSamples) {
    run.Refuse("max. number of " + std::to_string(shell::MaxNumberOfSamples) + " samples exceeded");
    return;
  }
  DescribeWalshSection(grid);
  // The input is opened with its own trace count; the output has NT traces.
  header.NumberOfTraces = shell::InputHeader.InputNumberOfTraces;
  if (!run.Open()) return;
  header.NumberOfTraces = grid.Nt;

  const SingleMatrix& walsh = Section.SectionMatrix;
  auto cleared = std::make_unique<FilterArray>();
  auto coefficients = std::make_unique<FilterArray>();
  for (int32_t i = 1; i <= grid.Nt; ++i) {
    std::copy_n(walsh[i - 1], grid.Ns, coefficients->begin() + 1);
    run.Write(*coefficients, SpectrumTraceHeader(i, 0, 1), i);
    if (!run.AfterTrace(i, *cleared, *coefficients)) break;
  }

  // The history records the window in the integer slots; the step keeps its own values.
  const std::array<int32_t, 9> kept = step.IntParams;
  step.IntParams[1] = window.FirstTrace;
  step.IntParams[2] = window.LastTrace;
  step.IntParams[3] = window.FirstSample;
  step.IntParams[4] = window.LastSample;
  run.Finish();
  step.IntParams = kept;
  if (!call.Failed) Section.SpectrumFileName = shell::Globals.OutputFileName;
}

}  // namespace processing
