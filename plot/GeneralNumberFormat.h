#pragma once
// Numbers in the general format of the program's number format: the shortest text with at
// most `precision` significant digits, in fixed notation while the value has at most
// `precision` integer digits and is not below 0.00001 in magnitude, in exponent notation
// otherwise ("1.5E-7", "2E20"). Uses the program's decimal separator.
#include <string>

namespace plot {

std::string FloatToTextGeneral(double x, int precision);

}  // namespace plot
