#pragma once
// How axis labels are kept short: large values are labelled in tens, hundreds or thousands and
// the title names the power of ten ("*10", "*10E+2", "*10E+3"); small values are labelled in
// ten-thousandths or thousandths ("*10E-4", "*10E-3") or with one or two decimals. The linear
// axes and the depth axis share these rules and differ only as AxisScaleRules says.
#include <string>

namespace plot {

// Where an axis departs from the rules of the linear axes.
struct AxisScaleRules {
  // Labels in thousands need a value at least this far from 0.
  float thousandsFrom = 10000;
  // Small ranges may be labelled in thousandths.
  bool thousandths = true;
  // A manual increment asks for finer labels only when it is above 0.
  bool fineStepsNeedIncrement = true;
};

inline constexpr AxisScaleRules LinearAxisScaleRules{};
inline constexpr AxisScaleRules DepthAxisScaleRules{100000, false, false};

struct AxisLabelScale {
  float factor = 1;    // the labels are the values times this
  int titlePower = 0;  // power of ten the title names: 3, 2, 1, -3, -4; 0 for none
};

// The label scale of an axis from minValue to maxValue, `height` pixels high (the tens need
// less than 400), with the manual label increment `increment` in axis units. Follows the plot
// options AxisWithExponent, ManualAxisIncrements and ManualScaling.
AxisLabelScale ChooseAxisLabelScale(const AxisScaleRules& rules, float minValue, float maxValue, float increment,
                                    float height);

// `title` followed by the power of ten of the labels: "*10" for 1, "*10E+2", "*10E-4", ...;
// unchanged for 0.
std::string TitleWithPower(const std::string& title, int power);

}  // namespace plot
