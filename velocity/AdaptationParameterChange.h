#pragma once
// The step changes of the hyperbola panel's parameters by keys, wheel and track bar, the range
// the parameters are kept in, and the name an adaptation table is saved under. The 2D window
// and the fixed-array window share them.
#include <cstdint>
#include <string>

#include "velocity/VelocityState.h"

namespace velocity {

// The parameter marked for step changes (the aqua edit); None changes nothing.
enum class AdaptationParameter : int32_t { None, Velocity, Width, Radius, Angle };

// The parameter of the first marked edit (velocity, width, radius, angle), None without one.
AdaptationParameter MarkedAdaptationParameter(bool velocity, bool width, bool radius, bool angle);

// Velocity, width and radius at or above 0 (the velocity of a line adaptation may be
// negative), the angle within 0..90.
void ClampAdaptationParameters(HyperbolaParameterState& h, bool lineAdaptation);

// The marked parameter p becomes p + fraction x p (the width rounded to whole traces, halves to
// even), then the parameters are clamped.
void ChangeAdaptationParameter(HyperbolaParameterState& h, AdaptationParameter marked, float fraction,
                               bool lineAdaptation);

// The fraction a track-bar move from `last` to `position` changes by: one step of
// changePercent whatever the size of the move, 0 when it did not move.
float TrackBarChangeFraction(int32_t position, int32_t last, float changePercent);

// The name a table chosen as `chosen` in save filter 1 (".hyp" records) or 2 (ASCII columns)
// is written to: a name whose extension (upper-cased) is "HYP" stays, any other extension (or
// none) is replaced by "ASC" for filter 2 and "HYP" otherwise.
std::string AdaptationSaveName(const std::string& chosen, int32_t filterIndex);

}  // namespace velocity
