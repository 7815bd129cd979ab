#pragma once
// Fixed-width text fields, the one reader and the one writer of every text file of the engine.
//
// Reading takes a field by its position and width: blanks inside it are ignored, an all-blank
// field (also one beyond the end of the line) reads as 0, and a real without a decimal point
// takes the layout's decimals as implied ("25000" in an F10.4 field is 2.5). An exponent may
// follow a real (E or D, or a bare sign). Anything else is not a number.
//
// Writing: Iw an integer right-aligned in w characters; Fw.d a fixed-point number with d
// decimals; Ew.d the exponent form " 0.dddE+ee" (sign position, 0, point, d digits, E, the
// exponent's sign and two digits). A value that does not fit its width is written as w
// asterisks, so that the fields after it keep their columns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gridpulse {

// The field of `width` characters that starts at column `start` (0-based) of `line`.
std::string_view FieldAt(std::string_view line, std::size_t start, std::size_t width);

std::optional<int32_t> ParseIntegerField(std::string_view field);
std::optional<float> ParseRealField(std::string_view field, int impliedDecimals);

std::string FormatInteger(int64_t value, int width);
std::string FormatFixed(float value, int width, int decimals);
std::string FormatExponent(float value, int width, int decimals);

}  // namespace gridpulse
