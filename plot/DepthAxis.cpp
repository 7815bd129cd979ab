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
    std::string title;
    velocity::VelocityPointArray velocities{};
    velocity::VelocityPointArray depths{};
    shell::ShortString dimension;
    int32_t count = 0;
    float position = 0;
    float position2 = 0;
    bool error = false;
    velocity::Read1DVelocityFile(PlotGlobals.DepthAxisModelFile, title, velocities, depths, dimension, count,
                                 position, position2, error, false, GetDistanceUnitPerMeter());
    float f1 = 1;
    float f2 = 1;
    shell::ShortString unit;
    GetVelocityUnitAndFactors(f1, f2, unit, true);
    meanVelocity_.assign(samples_ + 1, 0.0F);
    velocity::CalcMeanVelocityTraceFrom1DModel(velocities, depths, count, 1, samples_, shell::FileHeader.StartTime,
                                               shell::FileHeader.TimeIncrement, true, f1, meanVelocity_,
                                               velocity::AverageVelocityMode);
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

void DrawDepthAxis(int x0, int y0, int width, int height, float minTime, float maxTime, float timePerPixel,
                   float depthFactor, float& increment, int side, int horizontal, int direction, bool showLabels,
                   bool grid, const std::string& title, platform::Canvas& canvas, int& marginX, int& marginY,
                   bool gridOnly) {
  if (gridOnly && !grid) return;
  if (!ChooseDepthAxisModelFile()) return;
  const int sampleCount = std::min<int>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  if (sampleCount < 1) return;  // no sample to place a depth at
  const SampleDepths depths(sampleCount);
  float zMin = static_cast<float>(depths.DepthAt(depths.SampleOf(minTime), minTime));
  float zMax = static_cast<float>(depths.DepthAt(depths.SampleOf(maxTime), maxTime));

  const bool isHorizontal = horizontal != 0;
  StartAxis(canvas, platform::clBlack, x0, y0, width, height, isHorizontal, gridOnly);
  if (std::fabs(increment) > 1e10F) increment = 0;

  const AxisLabelScale scale =
      ChooseAxisLabelScale(DepthAxisScaleRules, zMin, zMax, increment, static_cast<float>(height));
  const float factor = scale.factor;
  const std::string shownTitle = TitleWithPower(title, scale.titlePower);
  zMin *= factor;
  zMax *= factor;
  increment *= factor;
  // Every way out from here hands the increment back in depth units.
  auto finish = [&] {
    increment /= factor;
    canvas.brush.style = platform::BrushStyle::Solid;
  };
  if (showLabels && !gridOnly) {
    DrawAxisTitle(canvas, shownTitle, x0, y0, width, height, side, isHorizontal, marginX, marginY);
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
  if (maxTime == minTime) return finish();
  const int length = isHorizontal ? width : height;
  const double pixelsPerTime = length / (static_cast<double>(maxTime) - minTime);

  canvas.font = shell::Globals.NumberFont;
  const int h = std::clamp(canvas.TextHeight("T") / 5, 2, 4);
  // Pixel of the first sample that reaches `depth` (unscaled).
  auto pixelOfDepth = [&](double depth) {
    const double p = std::clamp(std::nearbyint((depths.TimeReaching(depth) - minTime) * pixelsPerTime), -1e9, 1e9);
    const int pixel = direction == -1 ? length - static_cast<int>(p) : static_cast<int>(p);
    return (isHorizontal ? x0 : y0) + pixel;
  };
  auto tick = [&](int p, int halfLength) {
    if (isHorizontal) {
      canvas.MoveTo(p, y0 - halfLength);
      canvas.LineTo(p, y0 + halfLength);
    } else {
      canvas.MoveTo(x0 - side * halfLength, p);
      canvas.LineTo(x0 + side * halfLength, p);
    }
  };

  const int tickNumber = PlotGlobals.TickNumber;
  int64_t z = k * v;
  for (int labels = 0; zMax > static_cast<double>(z) && labels < MaxDepthLabels; ++labels, z += v) {
    const int p = pixelOfDepth(static_cast<double>(z) / factor);
    tick(p, h);
    if (showLabels) {
      const std::string label = AxisTickLabel(z, factor);
      const int tw = canvas.TextWidth(label);
      const int th = canvas.TextHeight(label);
      if (isHorizontal) {
        canvas.TextOut(p - tw / 2, y0 + (marginY / 4) * side - th / 2, label);
      } else {
        canvas.TextOut(side < 0 ? x0 + marginX / 8 : x0 - tw - marginX / 8, p - th / 2, label);
      }
    }
    if (grid) {
      if (isHorizontal) {
        DrawAxisGridLine(canvas, p, y0 - 5 * side, p, y0 - (height + 5) * side);
      } else {
        DrawAxisGridLine(canvas, x0 + 5 * side, p, x0 + (width + 5) * side, p);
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
