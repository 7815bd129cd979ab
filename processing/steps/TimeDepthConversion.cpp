#include "processing/steps/TimeDepthConversion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plot/PlotState.h"
#include "plot/Units.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/VelocityRaster.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "velocity/AdaptationVelocities.h"
#include "velocity/VelocityModelBracket.h"
#include "velocity/VelocityState.h"

namespace processing {
namespace {

using P = TimeDepthParams;

// The first factor of the velocity unit for the input's units: velocity unit into distance
// units per time unit.
float VelocityFactor() {
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  return f1;
}

// The velocity raster of sources 2 and 3 with the checks against the input; false after a
// refusal.
bool PrepareRaster(StepRun& run, VelocityRaster& raster) {
  if (!ReadRasterCoveringInput(run, raster)) return false;
  if (!(raster.TimeDimension == shell::FileHeader.TimeDimension) && !raster.DepthAxis()) {
    run.Refuse(
        "timedimension of the velocity rasterfile wrong - must be equal to the timedimension of the original "
        "profile or equal meter or foot");
    return false;
  }
  return true;
}

// What every trace of a run works with.
struct Conversion {
  int32_t Source = 0;
  int32_t Samples = 0;
  double MinDepth = 0;
  double DepthIncrement = 0;
  float F1 = 1;
  double InputStartTime = 0;
  double InputTimeIncrement = 0;
};

// By depth: output sample i takes the input sample at the two-way time of its depth under the
// mean velocity v[i]. The sample numbers are found first, in a loop the compiler may run on
// several samples at once: input sample trunc(q) + 1 of q = (z / h - start) / increment lies in
// 1..Samples exactly when -1 < q < Samples, so q is held within [-1, Samples] before it is
// truncated (which then cannot overflow), and a velocity of 0 or below gives q = -1.
void ConvertByDepth(const Conversion& c, const std::vector<float>& v, const FilterArray& in, FilterArray& out,
                    std::vector<int32_t>& inputSample) {
  const int32_t samples = c.Samples;
  const double minDepth = c.MinDepth;
  const double depthIncrement = c.DepthIncrement;
  const double halfF1 = 0.5 * c.F1;
  const double startTime = c.InputStartTime;
  const double timeIncrement = c.InputTimeIncrement;
  const double last = samples;
  inputSample.resize(static_cast<size_t>(samples) + 1);
  int32_t* sampleOf = inputSample.data();
  const float* velocity = v.data();
  for (int32_t i = 1; i <= samples; ++i) {
    const double z = minDepth + (i - 1) * depthIncrement;
    const double h = velocity[i] * halfF1;
    const double divisor = h > 0 ? h : 1.0;
    const double q = h > 0 ? (z / divisor - startTime) / timeIncrement : -1.0;
    sampleOf[i] = static_cast<int32_t>(std::min(std::max(q, -1.0), last)) + 1;
  }
  for (int32_t i = 1; i <= samples; ++i) {
    const int32_t k = sampleOf[i];
    out[i] = k >= 1 && k <= samples ? in[static_cast<size_t>(k)] : 0.0F;
  }
}

// By time: input sample i is placed at its depth under velocity(t); the depths between placed
// samples repeat the shallower one, those below the last placed one stay 0.
template <class Velocity>
void ConvertByTime(const Conversion& c, Velocity&& velocity, const FilterArray& in, FilterArray& out,
                   std::vector<bool>& marked) {
  marked.assign(static_cast<size_t>(c.Samples) + 1, false);
  int32_t last = c.Samples;
  for (int32_t i = 1; i <= c.Samples; ++i) {
    const double t = c.InputStartTime + (i - 1) * c.InputTimeIncrement;
    const double z = t * velocity(t) * 0.5 * c.F1;
    const double j = c.DepthIncrement > 0 ? std::nearbyint((z - c.MinDepth) / c.DepthIncrement) : 0;
    if (j >= 1 && j <= c.Samples) {
      last = static_cast<int32_t>(j);
      out[static_cast<size_t>(last)] = in[i];
      marked[static_cast<size_t>(last)] = true;
    } else {
      last = c.Samples;
    }
  }
  for (int32_t m = 2; m <= last; ++m) {
    if (!marked[m]) out[m] = out[m - 1];
  }
  for (int32_t m = last + 1; m <= c.Samples; ++m) out[m] = 0;
}

// The mean velocities of a 2D model's bracket on the output's depth axis. There each model's
// running mean depends on its own model alone, so the two are computed once for the models of a
// bracket and every trace between them only weights them.
class BracketMeanVelocities {
 public:
  explicit BracketMeanVelocities(const velocity::VelocityTraceSamples& depths) : depths_(depths) {}

  void Weighted(const velocity::ModelBracket& bracket, std::vector<float>& v) {
    if (bracket.LeftIndex <= 0 && bracket.RightIndex <= 0) {
      std::fill(v.begin(), v.end(), 0.0F);
      return;
    }
    if (bracket.LeftIndex != leftIndex_ || bracket.RightIndex != rightIndex_) {
      ModelMeans(bracket.Left, left_);
      ModelMeans(bracket.Right, right_);
      leftIndex_ = bracket.LeftIndex;
      rightIndex_ = bracket.RightIndex;
    }
    const float wLeft = bracket.WLeft;
    const float wRight = bracket.WRight;
    for (size_t i = 1; i < v.size(); ++i) v[i] = wLeft * left_[i] + wRight * right_[i];
  }

 private:
  void ModelMeans(const velocity::VelocityModel1D& model, std::vector<float>& means) const {
    means.assign(static_cast<size_t>(depths_.LastSample) + 1, 0.0F);
    velocity::CalcMeanVelocityTrace(velocity::SingleModelBracket(model), model.Velocities[1], depths_, means);
  }

  velocity::VelocityTraceSamples depths_;
  int32_t leftIndex_ = -1;
  int32_t rightIndex_ = -1;
  std::vector<float> left_;
  std::vector<float> right_;
};

}  // namespace

void ProcessTimeDepthConversion(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  const int32_t samples = header.NumberOfSamples;
  const float f1 = VelocityFactor();
  if (step.IntParams[P::Kind] == P::ConstantVelocity) {
    step.IntParams[P::Source] = static_cast<int16_t>(P::ConstantSource);
    step.FloatParams[P::MinDepth] = 0.0F;
    step.FloatParams[P::MaxDepth] = static_cast<float>((samples - 1) * static_cast<double>(header.TimeIncrement) *
                                                       0.5 * step.FloatParams[P::Velocity] * f1);
  }
  const int32_t source = step.IntParams[P::Source];
  VelocityRaster raster;
  const bool rasterSource = source == RasterMeanSource || source == RasterLayerSource;
  if (rasterSource && !PrepareRaster(run, raster)) return;

  Conversion c{.Source = source,
               .Samples = samples,
               .MinDepth = step.FloatParams[P::MinDepth],
               .DepthIncrement = header.TimeIncrement,
               .F1 = f1,
               .InputStartTime = shell::InputHeader.InputStartTime,
               .InputTimeIncrement = shell::InputHeader.InputTimeIncrement};
  if (samples > 1) c.DepthIncrement = (step.FloatParams[P::MaxDepth] - c.MinDepth) / (samples - 1);
  header.StartTime = c.MinDepth;
  header.TimeIncrement = static_cast<float>(c.DepthIncrement);
  if (!run.Open()) return;

  const RasterConversion rasterConversion{
      .Source = source,
      .VelocityFactor = f1,
      .PermittivityUnits = header.TimeDimension == "ns" || header.TimeDimension == "ps",
      .InputStartTime = c.InputStartTime,
      .InputTimeIncrement = c.InputTimeIncrement};
  const velocity::ModelFileUnits modelUnits{.Convert = false, .DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter()};
  const velocity::VelocityTraceSamples depthSamples{.FirstSample = 1,
                                                    .LastSample = samples,
                                                    .Start = c.MinDepth,
                                                    .Increment = c.DepthIncrement,
                                                    .TimeAxis = false,
                                                    .UnitFactor = f1,
                                                    .AverageMode = velocity::AverageVelocityMode};
  velocity::ModelBracket bracket;
  BracketMeanVelocities bracketMeans(depthSamples);
  std::vector<float> v(static_cast<size_t>(samples) + 1, 0.0F);
  std::vector<float> rasterTrace(static_cast<size_t>(std::max(raster.Samples, 0)) + 1, 0.0F);
  std::vector<bool> marked;
  std::vector<int32_t> inputSample;
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  for (int32_t n = 1; n <= header.NumberOfTraces; ++n) {
    std::fill(out->begin(), out->begin() + samples + 1, 0.0F);
    if (!run.Read(*in)) break;
    const double x = shell::TracePosition(n);
    if (source == P::ModelSource) {
      velocity::Load1DModelsAroundPosition(velocity::TwoDModelNames, modelUnits, x, bracket);
      bracketMeans.Weighted(bracket, v);
      ConvertByDepth(c, v, *in, *out, inputSample);
    } else if (source == P::ConstantSource) {
      std::fill(v.begin(), v.end(), step.FloatParams[P::Velocity]);
      ConvertByDepth(c, v, *in, *out, inputSample);
    } else if (source == P::AdaptationSource) {
      const auto adaptations = [&](double t) {
        return velocity::GetVelocityFromAdaptations(static_cast<float>(c.InputTimeIncrement), header.TraceIncrement,
                                                    static_cast<float>(x), static_cast<float>(t), "ALLE");
      };
      ConvertByTime(c, adaptations, *in, *out, marked);
    } else if (rasterSource) {
      ReadVelocityRasterTrace(raster, x, rasterTrace);
      if (!ConvertVelocityRasterTrace(raster, rasterConversion, rasterTrace, v)) {
        run.Fail();
        break;
      }
      const auto rasterVelocity = [&](double t) {
        return v[static_cast<size_t>(VelocityRasterSampleOfTime(raster, c.InputTimeIncrement, t))];
      };
      ConvertByTime(c, rasterVelocity, *in, *out, marked);
    }
    run.Write(*out, shell::Traces.TraceHeader, n);
    if (!run.AfterTrace(n, *in, *out)) break;
  }
  header.TimeDimension = header.DistanceDimension;
  const int32_t language = plot::PlotGlobals.AxisLanguage;
  if (language == 0) header.YAxisText = "DEPTH[" + std::string(header.DistanceDimension.View()) + "]";
  if (language == 1) header.YAxisText = "TIEFE[" + std::string(header.DistanceDimension.View()) + "]";
  run.Finish();
}

}  // namespace processing
