#pragma once
// Number texts of fixed-width text files. They always use a point as decimal separator, whatever
// the program's number format or the process locale, because the files they go into are read by
// other programs.
#include <cstdint>
#include <string>

namespace shell {

// `value` with `decimals` decimals (rounded), right-aligned in a field of at least `width`
// characters: FixedField(1.5, 8, 3) is "   1.500". A zero is written without a sign.
std::string FixedField(double value, int width, int decimals);

// `value` right-aligned in a field of at least `width` characters.
std::string IntegerField(int64_t value, int width);

// Scientific text: a minus sign or a blank, one digit, the point, `digits` digits, "E", the
// exponent's sign and four exponent digits. With 14 digits it is the 23-character default real
// text (1.5 gives " 1.50000000000000E+0000"), with 1 digit a 10-character text (1234.5 gives
// " 1.2E+0003"). Infinities and NaN give "+Inf", "-Inf" and "Nan", right-aligned in that width.
std::string ScientificField(double value, int digits);

// Appending forms of the same texts, for writers that build long lines.
void AppendFixedField(std::string& text, double value, int width, int decimals);
void AppendScientificField(std::string& text, double value, int digits);

}  // namespace shell
