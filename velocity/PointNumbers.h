#pragma once
// Numbers of the text files the velocity tools read: always with a decimal point, whatever the
// program's number format.
#include <optional>
#include <string>

namespace velocity {

// The token as a number of Single range; no value when it is not one (an optional sign, then a
// digit or the point must start it: no "inf" or "nan").
std::optional<float> PointDecimalNumber(const std::string& token);

}  // namespace velocity
