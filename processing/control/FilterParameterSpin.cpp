/*
 * Works out a parameter's value after a spinner click from a constant table: the row that lists
 * the step gives one rule per button, and the rule does the arithmetic. Nothing is stored or
 * limited here, so the caller has to keep the result, which can reach zero or below.
 */
#include "processing/control/FilterParameterSpin.h"

#include <algorithm>
#include <array>

namespace processing {
namespace {

enum class SpinRule { None, Unit, Relative, Double };

struct SpinRow {
  // Places after a row's last name are empty views. The second row fills all 35, so one more name
  // there needs a larger array.
  std::array<std::string_view, 35> Steps;
  std::array<SpinRule, 5> Rules;  // buttons 1..4, index 0 unused
};

constexpr SpinRule U = SpinRule::Unit;
constexpr SpinRule R = SpinRule::Relative;
constexpr SpinRule N = SpinRule::None;

// The first row that names the step applies.
constexpr std::array<SpinRow, 6> FilterSpinRows{{
    {{"meanfilter", "medianfilter", "instant.frequency", "compress", "compress 3D-file", "expand", "stack traces",
      "subtract traces", "walsh bandpass", "texture attribute"},
     {N, U, U, U, U}},
    {{"bandpassfrequency", "bandpassbutterworth", "notchfilter/frequ.", "filter/timedependent",
      "declipping/max.value", "declipping/plateau", "declipping/threshold", "unwrapping", "addition",
      "multiplication", "exp x", "background removal", "fk migration (Stolt)", "3D-fk migration",
      "Kirchhoff migration", "diffraction stack", "3D-diffraction stack", "3D-Kirchh. migration",
      "3D-Kirchh. 2D-vel.", "subtract-mean(dewow)", "subtract-DC-shift", "trace-spectrum", "trace phase-spectrum",
      "spectral whitening", "set ampl.range to 0", "semblance", "3D-semblance", "resampling", "deconvolution",
      "deconvolution/shap.", "autocorrelation", "add random noise", "topography migration", "shaping",
      "extract wavelet"},
     {N, R, R, R, R}},
    {{"crosscorrelation"}, {N, R, R, U, N}},
    {{"mov.window spectrum"}, {N, U, SpinRule::Double, U, U}},
    {{"running average", "subtracting average"}, {N, U, R, R, N}},
    {{"median xy-filter", "average xy-filter", "dilation xy-filter", "erosion xy-filter", "constrain borders",
      "spectrum spikes"},
     {N, U, U, R, R}},
}};

}  // namespace

float SteppedFilterParameter(std::string_view stepName, int32_t k, bool up, float value, int32_t workingRange) {
  // An empty name has to leave here, because it would match the empty places of the first row and
  // step by 1.
  if (k < 1 || k > 4 || stepName.empty()) return value;
  // With another working range "resampling" falls through to the relative rule of the table.
  if (stepName == "resampling" && workingRange == 1 && k == 1) return up ? value * 2 : value / 2;
  for (const SpinRow& row : FilterSpinRows) {
    if (std::find(row.Steps.begin(), row.Steps.end(), stepName) == row.Steps.end()) continue;
    switch (row.Rules[static_cast<size_t>(k)]) {
      case SpinRule::Unit: return up ? value + 1 : value - 1;
      // Up and down do not cancel out: 100 goes up to 120 and then down to 96. A value of 0 stays
      // 0.
      case SpinRule::Relative: return up ? value * 1.2F : value * 0.8F;
      // 4 goes up to 8, but down gives 0 whatever the value was.
      case SpinRule::Double: return up ? value * 2 : 0.0F;
      case SpinRule::None: return value;
    }
  }
  return value;
}

}  // namespace processing
