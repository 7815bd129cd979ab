#include "processing/steps/FKFilterLineParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/Progress.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "processing/FKTransforms.h"
#include "processing/ProcessingState.h"
#include "processing/StepParameters.h"
#include "processing/steps/FKBalancedOutput.h"
#include "processing/steps/FKPolygons.h"
#include "processing/steps/FKSpectrumFilters.h"
#include "processing/steps/StepFrame.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"

namespace processing {
namespace {

using P = FkFilterParams;

// The two fans' velocities of "velocity range" and "single velocity" in frequency units times
// distance units.
std::array<float, 4> FanVelocities(const shell::ProcessingStep& step) {
  std::array<float, 4> velocities{step.FloatParams[P::FirstNegativeVelocity],
                                  step.FloatParams[P::SecondNegativeVelocity],
                                  step.FloatParams[P::FirstPositiveVelocity],
                                  step.FloatParams[P::SecondPositiveVelocity]};
  if (step.IntParams[P::Input] == P::SingleVelocity) {
    const float single = std::abs(step.FloatParams[P::FanVelocity]);
    velocities = {-single, -1e20F, 1e20F, single};
  }
  float distanceFactor = 0;
  float timeFactor = 0;
  shell::ShortString velocityUnit;
  plot::GetVelocityUnitAndFactors(distanceFactor, timeFactor, velocityUnit, true);
  const shell::ShortString& frequency = plot::PlotGlobals.FrequencyDimension;
  const float factor = frequency == "MHZ" ? 1000.0F : frequency == "KHZ" ? 0.001F : 1.0F;
  for (float& v : velocities) v *= factor;
  return velocities;
}

// The polygon the input mode builds on the plane of the first line part (none for "manual
// input" and the noise suppression).
void BuildModePolygon(const shell::ProcessingStep& step, const FKPlane& plane) {
  switch (step.IntParams[P::Input]) {
    case P::NegativeKx: BuildHalfPlanePolygon(plane, true); break;
    case P::PositiveKx: BuildHalfPlanePolygon(plane, false); break;
    case P::VelocityRange:
    case P::SingleVelocity: BuildVelocityFanPolygons(plane, FanVelocities(step)); break;
    default: break;
  }
}

// The mask of `request` filled from the closed polygon cells of EditValues on a thread of its
// own (here and now when none can be started), while the caller reads and transforms the first
// part; Wait returns once it is done.
class MaskFilling {
 public:
  explicit MaskFilling(const FKMaskRequest& request) {
    try {
      thread_ = std::thread([request] { RasteriseFKMask(request, false); });
    } catch (const std::system_error&) {
      RasteriseFKMask(request, false);
    }
  }
  ~MaskFilling() { Wait(); }
  MaskFilling(const MaskFilling&) = delete;
  MaskFilling& operator=(const MaskFilling&) = delete;
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace

void ProcessFKFilterLineParts(StepRoutineCall& call) {
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.IntParams[P::FirstTrace] = std::max(step.IntParams[P::FirstTrace], 1);
  const int32_t n = std::max(std::min(step.IntParams[P::LinePartTraces], header.NumberOfTraces), 1);
  step.IntParams[P::LinePartTraces] = n;
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  const int32_t inputSamples = shell::InputHeader.InputNumberOfSamples;
  const int32_t parts = traces / n + (traces % n != 0 ? 1 : 0);
  const bool noiseSuppression = step.IntParams[P::Input] == P::NoiseSuppression;
  const float power = step.FloatParams[P::Power];
  const int32_t inputFormat = header.DataFormat;
  BalancedFKOutput balanced(noiseSuppression && power != 0);
  const int32_t outputFormat = balanced.Active() ? shell::DataFormatNewFloat : inputFormat;
  if (!balanced.Redirect(run) || !run.Open(outputFormat)) return;

  const int32_t samples = header.NumberOfSamples;
  const std::string total = std::to_string(int64_t{parts} * n);
  auto input = std::make_unique<FilterArray>();
  auto output = std::make_unique<FilterArray>();
  // The part's traces back from the transform, one after the other: the inverse transform's last
  // pass leaves each row's real parts here while the row is at hand.
  const auto length = static_cast<size_t>(samples);
  std::vector<float> gathered(static_cast<size_t>(n) * length);
  const FKVectorStage takeRow = [&](const float* values, int64_t vector) {
    if (vector >= samples) return;
    float* sample = gathered.data() + vector;
    for (int32_t b = 0; b < n; ++b) sample[static_cast<size_t>(b) * length] = values[2 * b];
  };
  // The parts share their size and increments: the polygon and the mask of the first serve them
  // all. The polygon's cells are taken here; the mask is filled while the first part is read.
  const FKTransformGrid sizes = FKGridOfWindow({1, n, 1, inputSamples}, 0);
  const FKMaskRequest mask{sizes.Ns, sizes.Nt, 0, sizes.FrequencyIncrement, step.IntParams[P::FilterRange],
                           step.IntParams[P::Taper], step.IntParams[P::TaperWidthF], step.IntParams[P::TaperWidthK]};
  std::optional<MaskFilling> filling;
  if (sizes.Nt > 0) {
    const float dk = sizes.WavenumberIncrement;
    BuildModePolygon(step, {sizes.Nt, dk, dk * static_cast<float>(sizes.Nt / 2),
                            sizes.FrequencyIncrement * static_cast<float>(sizes.Ns / 2)});
    SetPolygonColumnsFromWavenumbers(dk, sizes.Nt);
    if (!noiseSuppression) {
      TakePolygonCells(mask.Nt, mask.Ns / 2, mask.FirstValue, mask.ValueIncrement);
      filling.emplace(mask);
    }
  }
  // The mask joins the inverse transform's first pass.
  const FKVectorStage maskColumn = [&mask](float* values, int64_t vector) {
    MaskFKColumn(mask, static_cast<int32_t>(vector) + 1, values);
  };
  shell::TTraceHeader lastHeader{};
  int32_t written = 0;
  bool stopped = false;
  for (int32_t k = 1; k <= parts && !stopped; ++k) {
    header.DataFormat = inputFormat;
    bool error = false;
    const FKTransformGrid grid = TransformFileToFK({(k - 1) * n + 1, k * n, 1, inputSamples}, 0, error);
    if (error) {
      run.Fail();
      break;
    }
    if (call.Cancel) break;
    const int32_t nt = grid.Nt;
    const int32_t ns = grid.Ns;
    if (noiseSuppression) RaiseFKAmplitudes(nt, ns, power);
    if (filling) filling->Wait();
    int32_t unused = 0;
    FKTransformInverse(unused, nt, ns, call.Cancel, {noiseSuppression ? nullptr : &maskColumn, &takeRow});
    if (call.Cancel) break;

    for (int32_t j = 1; j <= n && !stopped; ++j) {
      ++written;
      // Traces past the input's end take the header of its last trace.
      if (written <= traces) {
        header.DataFormat = inputFormat;
        if (!run.Read(*input)) {
          stopped = true;
          break;
        }
        lastHeader = shell::Traces.TraceHeader;
      } else {
        std::fill_n(input->begin() + 1, inputSamples, 0.0F);
      }
      const float* trace = gathered.data() + static_cast<size_t>(j - 1) * length;
      std::copy(trace, trace + samples, output->begin() + 1);
      header.DataFormat = outputFormat;
      balanced.Add(*input, written <= traces ? inputSamples : 0, *output, samples);
      run.Write(*output, lastHeader, written);
      if (written % StepProgress::kTracesPerStep == 0 || run.Stopped()) {
        platform::CurrentProgress().SetText("processing trace no: " + std::to_string(written) + " of " + total +
                                            " traces - line part " + std::to_string(k) + " of " +
                                            std::to_string(parts));
        run.Progress().Previews(*input, *output);
        run.Progress().Step();
        stopped = run.Stopped();
      }
    }
  }

  filling.reset();
  header.DataFormat = outputFormat;
  // A stored "fk filter" keeps its name in the history.
  const bool sequence = step.StepName == "fk filter-sequence";
  if (sequence) step.StepName = "fk filter";
  run.Finish();
  if (sequence) step.StepName = "fk filter-sequence";
  balanced.Finish(call);
  shell::EditValues.Count = 0;
  FKMasks = {};
  Section.SectionMatrix = {};
}

}  // namespace processing
