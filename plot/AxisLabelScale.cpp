#include "plot/AxisLabelScale.h"

#include <cstdlib>

#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"

namespace plot {

AxisLabelScale ChooseAxisLabelScale(const AxisScaleRules& rules, float minValue, float maxValue, float increment,
                                    float height) {
  const float range = maxValue - minValue;
  const bool exponent = IsChecked(PlotOptionControls.AxisWithExponent);
  const bool manual = IsChecked(PlotOptionControls.ManualAxisIncrements);
  const bool scaled = PlotGlobals.ManualScaling;
  // A value at least `from` away from 0, with an increment and a range that stay whole
  // numbers once scaled.
  auto large = [&](float from, float leastIncrement, float leastRange) {
    return exponent && (maxValue >= from || minValue <= -from) && (!manual || increment >= leastIncrement) &&
           (scaled || range >= leastRange);
  };
  if (large(rules.thousandsFrom, 1000, 2000)) return {0.001F, 3};
  if (large(10000, 100, 200)) return {0.01F, 2};
  if (large(1000, 10, 20) && height < 400) return {0.1F, 1};

  const bool fineManual = manual && (increment > 0 || !rules.fineStepsNeedIncrement);
  // Values all within `within` of 0, a range below `rangeBelow` or a manual increment below
  // `incrementBelow`.
  auto small = [&](float within, float rangeBelow, float incrementBelow) {
    return (maxValue < within && minValue > -within) || range < rangeBelow ||
           (fineManual && increment < incrementBelow);
  };
  if (small(0.01F, 0.01F, 0.01F)) return {10000, -4};
  if (rules.thousandths && small(0.05F, 0.051F, 0.1F)) return {1000, -3};
  if (small(0.3F, 0.3F, 0.1F)) return {100, 0};
  if (small(3, 3, 1)) return {10, 0};
  return {1, 0};
}

std::string TitleWithPower(const std::string& title, int power) {
  if (power == 0) return title;
  if (power == 1) return title + "*10";
  return title + "*10E" + (power > 0 ? "+" : "-") + std::to_string(std::abs(power));
}

}  // namespace plot
