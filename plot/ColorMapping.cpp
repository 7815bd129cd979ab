#include "plot/ColorMapping.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plot/PlotHostState.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionState.h"
#include "shell/FileHeaderGlobals.h"
#include "shell/FileHeaderServices.h"

namespace plot {
namespace {

constexpr int32_t kZeroLevelIndex = ColorIndexOffset + 64;
constexpr int32_t kLastColorIndex = ColorIndexOffset + 127;
// Scaled amplitudes beyond this cannot change the clamped index; the limit keeps every value
// within the range of an integer (a value that is not a number counts as 0).
constexpr double kScaledLimit = 10000;

float LimitScaled(double t) {
  if (std::isnan(t)) return 0.0F;
  return static_cast<float>(std::clamp(t, -kScaledLimit, kScaledLimit));
}

int32_t RoundScaled(float t) { return static_cast<int32_t>(std::nearbyint(t)); }

// The colour index of v before clamping: over min..max, normalised, or raw through PlotScale
// with 32 rounded units per colour (a division rounding toward minus infinity).
int32_t UnclampedColorIndex(float v, float zero, float min, float max, bool useMinMax, bool normalized) {
  if (useMinMax && max > min) {
    return RoundScaled(LimitScaled((static_cast<double>(v) - min) / (static_cast<double>(max) - min) * 128.0));
  }
  if (normalized) {
    const double t = (static_cast<double>(v) - zero) * PlotGlobals.PlotScaleNormalized * 64.0;
    return RoundScaled(LimitScaled(t)) + kZeroLevelIndex;
  }
  const double t = (static_cast<double>(v) - zero) * shell::FileHeader.PlotScale;
  const int32_t rounded = RoundScaled(LimitScaled(t));
  return static_cast<int32_t>(std::floor(rounded / 32.0)) + kZeroLevelIndex;
}

int32_t ClampColorIndex(int32_t index) { return std::clamp<int32_t>(index, ColorIndexOffset, kLastColorIndex); }

// The main forms whose section plots colour the display trace even in three-component mode.
bool MainFormColorsDisplayTrace() {
  const std::string& name = PlotHost.MainFormName;
  return name == "DataShow" || name == "ModellingForm" || name == "Snv3DAnalysis" || name == "Snv3DScanForm";
}

float MappedSampleAt(std::span<const float> samples, int32_t position) {
  return position >= 0 && static_cast<size_t>(position) < samples.size() ? samples[position] : 0.0F;
}

}  // namespace

int32_t SampleToColorIndex(const ColorMappingTrace& trace, int32_t i, int32_t k, float min, float max,
                           bool useMinMax) {
  const bool threeCompColors = PlotHost.ThreeCompColors();
  float zero = shell::FileHeader.AmplitudeZeroLevel;
  if (PlotGlobals.TraceNormalize && trace.TraceNormalizationMax > 0 && !threeCompColors) {
    zero /= trace.TraceNormalizationMax;
  }
  const bool thirdComponent = threeCompColors && !MainFormColorsDisplayTrace();
  const float v = MappedSampleAt(thirdComponent ? trace.ThirdComponent : trace.DisplayTrace, i + k - 1);

  int32_t index = ClampColorIndex(
      UnclampedColorIndex(v, zero, min, max, useMinMax, PlotGlobals.TraceNormalize && !threeCompColors));

  const bool backgroundFor0 = IsChecked(PlotOptionControls.UseBackgroundColorFor0Value);
  if (backgroundFor0 || PlotHost.WhiteBackgroundForFreeDatarange) {
    // Index 0 is kept for the background.
    if (index == ColorIndexOffset) index = ColorIndexOffset + 1;
    if (v == 0.0F && backgroundFor0) index = ColorIndexOffset;
  }
  return index;
}

int32_t ValueToColorIndex(float value, float min, float max, bool useMinMax, float traceNormalizationMax) {
  float zero = shell::FileHeader.AmplitudeZeroLevel;
  if (PlotGlobals.TraceNormalize && traceNormalizationMax > 0) zero /= traceNormalizationMax;
  return ClampColorIndex(UnclampedColorIndex(value, zero, min, max, useMinMax, PlotGlobals.TraceNormalize));
}

void SetPointScaleForFormat() {
  shell::FileHeader.PlotScale = 1.0F;
  shell::FileHeader.AmplitudeZeroLevel = 0.0F;
  const std::string format = shell::CurrentFileHeaderServices().InputFormatName();
  for (const char* scaled : {"RAMAC", "PULSEEKKO", "DECOD", "NWF", "ASCII-PULSEEKKO", "SEGY", "PS3-Sonne"}) {
    if (format == scaled) shell::FileHeader.PlotScale = 0.0625F;
  }
}

}  // namespace plot
