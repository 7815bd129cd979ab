#include "processing/steps/VSPCorridorStack.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "headers/imports/FileHeaderCoordinates.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRunSupport.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/SubSequence.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "signal/ProcessingState.h"
#include "velocity/VelocityModelFiles.h"

namespace processing {
namespace {

using P = VSPCorridorStackParams;

struct Layer {
  float Velocity = 0;
  float Bottom = 0;
};

// The model's points (from 1) in pairs, each pair a layer of their mean velocity (distance per time
// unit) down to the depth of its second point.
std::vector<Layer> LayersOf(const velocity::VelocityModel1D& model) {
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit = shell::FileHeader.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  const float distance = plot::GetDistanceUnitPerBaseUnit();
  const int32_t points = model.Count + 1;
  std::vector<Layer> layers;
  for (int32_t i = 0; i < (points + 1) / 2; ++i) {
    const auto first = static_cast<size_t>(2 * i + 1);
    layers.push_back({(model.Velocities[first] + model.Velocities[first + 1]) / 2 / f2,
                      model.Depths[first + 1] / distance});
  }
  return layers;
}

// The path travelled sample by sample through the layers.
class LayerWalk {
 public:
  explicit LayerWalk(const std::vector<Layer>& layers) : layers_(layers) {}
  // One sample further; false at a layer velocity of 0 or less.
  bool Step(float dt) {
    const Layer& layer = layers_[layer_];
    if (!(layer.Velocity > 0)) return false;
    path_ += static_cast<double>(dt) * layer.Velocity;
    if (path_ >= layer.Bottom && layer_ + 1 < layers_.size()) ++layer_;
    return true;
  }
  double Path() const { return path_; }

 private:
  const std::vector<Layer>& layers_;
  size_t layer_ = 0;
  double path_ = 0;
};

enum class Walk { Reached, Beyond, NoVelocity };

// The first sample whose path reaches `distance`, and then the walk on through the trace's
// samples as the shift of the corrected trace takes them.
Walk FirstBreak(const std::vector<Layer>& layers, double distance, int32_t n, float dt, int32_t& sample) {
  LayerWalk walk(layers);
  sample = 0;
  for (int32_t j = 1; j <= n && sample == 0; ++j) {
    if (!walk.Step(dt)) return Walk::NoVelocity;
    if (walk.Path() >= distance) sample = j;
  }
  if (sample == 0) return Walk::Beyond;
  for (int32_t j = 1; j <= n; ++j) {
    if (!walk.Step(dt)) return Walk::NoVelocity;
  }
  return Walk::Reached;
}

// Mutes before the first break (unless `noMuting`) with a rising cosine taper of `taper`
// samples after it, and cuts everything from firstBreak + width on.
void CutCorridor(FilterArray& trace, int32_t n, int32_t firstBreak, int32_t width, int32_t taper, bool noMuting) {
  for (int32_t j = 1; j <= n; ++j) {
    float& sample = trace[static_cast<size_t>(j)];
    if (!noMuting) {
      if (j <= firstBreak) {
        sample = 0;
      } else if (j <= firstBreak + taper) {
        sample *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (j - firstBreak) / taper));
      }
    }
    if (j >= firstBreak + width) sample = 0;
  }
}

// The up-going waves of the input ("fk filter-lineparts", negative wavenumbers, one line part
// over the whole profile) into `result`.
bool SeparateUpgoingWaves(SubSequenceCaller& caller, const StepScratchProfile& result) {
  SubSequenceEntry entry{"fk filter-lineparts", shell::TraceProcessingMenuCode};
  entry.IntParams[FkFilterParams::FirstTrace] = 1;
  entry.IntParams[FkFilterParams::LinePartTraces] = static_cast<int16_t>(shell::FileHeader.NumberOfTraces);
  entry.IntParams[FkFilterParams::Input] = FkFilterParams::NegativeKx;
  const SubSequenceEntry entries[] = {entry};
  SubSequenceCaller::Plan(entries);
  return caller.Run(caller.Input(), result);
}

}  // namespace

void ProcessVSPCorridorStack(StepRoutineCall& call) {
  SubSequenceCaller caller(call);
  const shell::ProcessingStep& step = caller.Step();
  shell::FileHeaderGlobals& header = shell::FileHeader;
  call.Cancel = false;
  if (RefuseInputAsOutput(call.Cancel)) return;
  // A section shown without receiver coordinates takes them from its file header first.
  if (plot::SectionPlot.TraceHeaderCoordinatesMissing) {
    bool failed = false;
    headerimport::UpdateTraceHeaders(header.DataFileNames[1], "fileheader", failed);
    if (failed) {
      call.Cancel = true;
      return;
    }
  }
  velocity::VelocityModel1D model;
  if (!velocity::Read1DVelocityFile(VelocityModelFileName, false, 1, model)) {
    call.Cancel = true;
    return;
  }
  const std::vector<Layer> layers = LayersOf(model);
  if (layers.empty()) {
    platform::ShowError("velocity <= 0");
    call.Failed = true;
    return;
  }

  std::unique_ptr<StepScratchProfile> upgoing;
  if (step.IntParams[P::UpgoingOnly] == 1) {
    upgoing = caller.NewScratch();
    if (!upgoing || !SeparateUpgoingWaves(caller, *upgoing)) return;
    // The up-going waves are the input from here on, read in their own data format.
    shell::ReadDataFileHeader(upgoing->DataPath());
    const int32_t format = header.DataFormat;
    caller.RestoreInputAndOutput();
    shell::StepGlobals.CurrentStep = step;
    header.DataFileNames[1] = upgoing->DataPath();
    header.DataFormat = format;
  }

  const float dt = header.TimeIncrement;
  const int32_t n = shell::InputHeader.InputNumberOfSamples;
  const auto samplesOf = [dt](float time) {
    return dt > 0 ? shell::RoundHalfEven(std::clamp(time / dt, -1e9F, 1e9F)) : 0;
  };
  const int32_t width = samplesOf(step.FloatParams[P::CorridorWidth]);
  const int32_t taper = samplesOf(step.FloatParams[P::TaperWindow]);
  const bool onlyCorrection = step.IntParams[P::OnlyCorrection] == 1;
  header.NumberOfSamples = static_cast<uint16_t>(n);
  StepRun run(call);
  if (!run.Open()) return;
  auto trace = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  std::fill(out->begin(), out->end(), 0.0F);
  int32_t stacked = 0;
  shell::TTraceHeader lastHeader{};
  const int32_t traces = header.NumberOfTraces;
  for (int32_t t = 1; t <= traces; ++t) {
    if (!run.Read(*trace)) break;
    lastHeader = shell::Traces.TraceHeader;
    const double distance = std::hypot(lastHeader.ShotX - lastHeader.RecX, lastHeader.ShotY - lastHeader.RecY,
                                       lastHeader.ShotZ - lastHeader.RecZ);
    int32_t firstBreak = 0;
    const Walk walk = FirstBreak(layers, distance, n, dt, firstBreak);
    if (walk == Walk::NoVelocity) {
      platform::ShowError("velocity <= 0");
      run.Fail();
      break;
    }
    if (onlyCorrection) std::fill(out->begin(), out->begin() + n + 1, 0.0F);
    if (walk == Walk::Reached) {
      CutCorridor(*trace, n, firstBreak, width, taper, step.IntParams[P::NoMuting] == 1);
      for (int32_t j = firstBreak + 1; j <= n; ++j) (*out)[static_cast<size_t>(j)] += (*trace)[static_cast<size_t>(j - firstBreak)];
      ++stacked;
    }
    if (onlyCorrection) run.Write(*out, lastHeader, t);
  }
  if (!onlyCorrection && !run.Stopped()) {
    const int32_t copies = step.IntParams[P::Copies];
    if (stacked > 0) {
      for (int32_t j = 1; j <= n; ++j) (*out)[static_cast<size_t>(j)] /= static_cast<float>(stacked);
    }
    header.TraceIncrement = 1;
    for (int32_t c = 1; c <= copies; ++c) run.Write(*out, lastHeader, c);
  }
  header.DataType = 0;
  run.Finish();
}

}  // namespace processing
