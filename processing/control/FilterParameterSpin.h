#pragma once
// What the spinners beside the four parameter edits of the filter window do to a parameter,
// by the current step.
#include <cstdint>
#include <string_view>

namespace processing {

// The new value of parameter `k` (1..4) of step `stepName` after a click on the up or down
// button of its spinner: ±1 for the count-like parameters, ×1.2 up and ×0.8 down for the
// physical ones, special rules for a few steps, and the value unchanged for steps or buttons
// without a rule. `workingRange` is the working range of "resampling" (1 doubles or
// halves the interval).
float SteppedFilterParameter(std::string_view stepName, int32_t k, bool up, float value, int32_t workingRange);

}  // namespace processing
