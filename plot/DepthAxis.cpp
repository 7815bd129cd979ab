#include "plot/DepthAxis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Prompter.h"
#include "plot/Axis.h"
#include "plot/AxisLabelScale.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/project/ProjectTree.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityTraces.h"

namespace plot {
namespace {

// Largest increment and label value the integer label arithmetic is kept below.
constexpr double MaxLabelValue = 1e15;
// Labels drawn at most, as on the linear axes.
constexpr int MaxDepthLabels = 10001;

// The velocity model of the depth axis: asked for once, then kept for every later depth axis.
// False when the user cancels the dialog.
bool ChooseDepthAxisModelFile() {
  if (!PlotGlobals.DepthAxisModelFile.empty()) return true;
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/";
  request.filter = "1D-models(*.vel)|*.vel";
  const std::vector<std::string> names = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (names.empty()) return false;
  PlotGlobals.DepthAxisModelFile = names.front();
  return true;
}

// Depth below the surface at each sample of the current profile, from the running average
// velocity of the depth axis model down to the sample.
class SampleDepths {
 public:
  // The model of DepthAxisModelFile over samples 1..sampleCount (at least 1).
  explicit SampleDepths(int sampleCount) : samples_(sampleCount) {
    velocity::VelocityModel1D model;
    velocity::Read1DVelocityFile(PlotGlobals.DepthAxisModelFile, false, GetDistanceUnitPerMeter(), model);
    float f1 = 1;
    float f2 = 1;
    shell::ShortString unit;
    GetVelocityUnitAndFactors(f1, f2, unit, true);
    meanVelocity_.assign(samples_ + 1, 0.0F);
    velocity::CalcMeanVelocityTraceFrom1DModel(model.Velocities, model.Depths, model.Count,
                                               {.LastSample = samples_,
                                                .Start = shell::FileHeader.StartTime,
                                                .Increment = shell::FileHeader.TimeIncrement,
                                                .UnitFactor = f1},
                                               meanVelocity_);
    // deepest_[s]: the greatest depth of samples 1..s, so that the first sample reaching a
    // depth is found by bisection.
    deepest_.assign(samples_ + 1, -std::numeric_limits<double>::infinity());
    for (int s = 1; s <= samples_; ++s) {
      meanVelocity_[s] *= f1;
      const double depth = DepthAt(s, TimeOf(s));
      deepest_[s] = depth > deepest_[s - 1] ? depth : deepest_[s - 1];
    }
  }

  static double TimeOf(int sample) {
    return shell::FileHeader.StartTime + (sample - 1) * static_cast<double>(shell::FileHeader.TimeIncrement);
  }
  // The sample nearest to time t, within 1..samples.
  int SampleOf(double t) const {
    const double index = (t - shell::FileHeader.StartTime) / shell::FileHeader.TimeIncrement;
    if (!(index > 0)) return 1;
    if (index >= samples_) return samples_;
    return std::clamp(static_cast<int>(std::nearbyint(index)) + 1, 1, samples_);
  }
  // Depth at time t with the mean velocity of sample s.
  double DepthAt(int s, double t) const { return meanVelocity_[s] * 0.5 * t; }
  // Time of the first sample whose depth is not above `depth`; the last sample's time when
  // none reaches it.
  double TimeReaching(double depth) const {
    const auto first = std::lower_bound(deepest_.begin() + 1, deepest_.end(), depth);
    if (first == deepest_.end()) return TimeOf(samples_);
    return TimeOf(static_cast<int>(first - deepest_.begin()));
  }

 private:
  int samples_;
  std::vector<float> meanVelocity_;
  std::vector<double> deepest_;
};

}  // namespace

void DrawDepthAxis(platform::Canvas& canvas, const AxisRequest& axis, float& increment) {
  if (axis.GridOnly && !axis.Grid) return;
  if (!ChooseDepthAxisModelFile()) return;
  const int sampleCount = std::min<int>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  if (sampleCount < 1) return;  // no sample to place a depth at
  const SampleDepths depths(sampleCount);
  float zMin = static_cast<float>(depths.DepthAt(depths.SampleOf(axis.MinValue), axis.MinValue));
  float zMax = static_cast<float>(depths.DepthAt(depths.SampleOf(axis.MaxValue), axis.MaxValue));

  const bool isHorizontal = axis.Horizontal;
  StartAxis(canvas, platform::clBlack, axis.X0, axis.Y0, axis.Width, axis.Height, isHorizontal, axis.GridOnly);
  if (std::fabs(increment) > 1e10F) increment = 0;

  const AxisLabelScale scale =
      ChooseAxisLabelScale(DepthAxisScaleRules, zMin, zMax, increment, static_cast<float>(axis.Height));
  const float factor = scale.factor;
  const std::string shownTitle = TitleWithPower(axis.Title, scale.titlePower);
  zMin *= factor;
  zMax *= factor;
  increment *= factor;
  // Every way out from here hands the increment back in depth units.
  auto finish = [&] {
    increment /= factor;
    canvas.brush.style = platform::BrushStyle::Solid;
  };
  if (axis.ShowLabels && !axis.GridOnly) {
    DrawAxisTitle(canvas, shownTitle, axis.X0, axis.Y0, axis.Width, axis.Height, axis.Side, isHorizontal, axis.MarginX,
                  axis.MarginY);
  }

  int64_t v = 0;
  if (IsChecked(PlotOptionControls.ManualAxisIncrements)) {
    if (std::fabs(increment) > 32000) return finish();
    v = static_cast<int64_t>(std::nearbyint(increment));
  } else {
    // The largest power of ten not above half the range; 0 for a range below 2.
    const float step = shell::DecadeStepOfRange(zMin, zMax);
    if (!(step < MaxLabelValue)) return finish();
    v = static_cast<int64_t>(std::trunc(step));
    increment = static_cast<float>(v);
  }
  if (v <= 0) return finish();

  const float firstIndex = std::trunc(zMin / static_cast<float>(v));
  if (!(std::fabs(firstIndex) < MaxLabelValue / static_cast<double>(v))) return finish();
  int64_t k = static_cast<int64_t>(firstIndex);
  if (zMin > 0 && zMin > static_cast<float>(k * v)) ++k;
  if (axis.MaxValue == axis.MinValue) return finish();
  const int length = isHorizontal ? axis.Width : axis.Height;
  const double pixelsPerTime = length / (static_cast<double>(axis.MaxValue) - axis.MinValue);

  canvas.font = shell::Globals.NumberFont;
  const int h = std::clamp(canvas.TextHeight("T") / 5, 2, 4);
  // Pixel of the first sample that reaches `depth` (unscaled).
  auto pixelOfDepth = [&](double depth) {
    const double p =
        std::clamp(std::nearbyint((depths.TimeReaching(depth) - axis.MinValue) * pixelsPerTime), -1e9, 1e9);
    const int pixel = axis.Direction == -1 ? length - static_cast<int>(p) : static_cast<int>(p);
    return (isHorizontal ? axis.X0 : axis.Y0) + pixel;
  };
  auto tick = [&](int p, int halfLength) {
    if (isHorizontal) {
      canvas.MoveTo(p, axis.Y0 - halfLength);
      canvas.LineTo(p, axis.Y0 + halfLength);
    } else {
      canvas.MoveTo(axis.X0 - axis.Side * halfLength, p);
      canvas.LineTo(axis.X0 + axis.Side * halfLength, p);
    }
  };

  const int tickNumber = PlotGlobals.TickNumber;
  int64_t z = k * v;
  for (int labels = 0; zMax > static_cast<double>(z) && labels < MaxDepthLabels; ++labels, z += v) {
    const int p = pixelOfDepth(static_cast<double>(z) / factor);
    tick(p, h);
    if (axis.ShowLabels) {
      const std::string label = AxisTickLabel(z, factor);
      const int tw = canvas.TextWidth(label);
      const int th = canvas.TextHeight(label);
      if (isHorizontal) {
        canvas.TextOut(p - tw / 2, axis.Y0 + (axis.MarginY / 4) * axis.Side - th / 2, label);
      } else {
        canvas.TextOut(axis.Side < 0 ? axis.X0 + axis.MarginX / 8 : axis.X0 - tw - axis.MarginX / 8, p - th / 2, label);
      }
    }
    if (axis.Grid) {
      if (isHorizontal) {
        DrawAxisGridLine(canvas, p, axis.Y0 - 5 * axis.Side, p, axis.Y0 - (axis.Height + 5) * axis.Side);
      } else {
        DrawAxisGridLine(canvas, axis.X0 + 5 * axis.Side, p, axis.X0 + (axis.Width + 5) * axis.Side, p);
      }
    }
    for (int m = 1; m <= tickNumber - 1; ++m) {
      const double minorDepth = static_cast<double>(z) + static_cast<double>(m) * v / tickNumber;
      tick(pixelOfDepth(minorDepth / factor), h / 2);
    }
  }
  finish();
}

}  // namespace plot
