#pragma once
// The program's number format and the tolerant text-to-number conversions of the edit boxes.
//
// Every conversion and every number written by the routines below uses the process-wide
// decimal separator (the "decimal separator" setting, '.' by default).
//
// Conversions never throw. The texts "", "-", "." and "," are what a user has half typed and are
// accepted silently. Any other text that is not a number leaves the target unchanged and is
// reported through the result (false / no value), so that the caller can show its message.
#include <cstdint>
#include <optional>
#include <string>

namespace shell {

// The decimal separator of the program's number format.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// 0 for "", "-", "." and ","; otherwise the converted text; no value when the text is not a
// number (surrounding blanks are allowed; digits, at most one decimal separator, an optional
// sign and an optional exponent "E"/"e" with sign).
std::optional<double> TextToFloat(const std::string& text);

// value := the converted text. The four half-typed texts leave the value unchanged and give
// true; a text that is not a number (or is out of the target's range) leaves the value
// unchanged and gives false.
bool TextToSingle(const std::string& text, float& value);
bool TextToDouble(const std::string& text, double& value);
// As above for whole numbers in the range of a 32-bit integer: no decimal separator or exponent.
bool TextToInteger(const std::string& text, int32_t& value);

// True when the text is neither empty nor "-".
bool IsValueText(const std::string& text);

// Check-box state to an integer parameter: 1 for true, 0 for false.
int32_t BooleanToInt(bool value);

// Fixed-point text chosen by magnitude (strict bounds, so 1000 falls into the lower band):
// |x| > 100000: 10 significant digits, 1 decimal; > 1000: 7, 1; > 100: 7, 2; > 10: 7, 3;
// otherwise 7, 5. Called by the modelling's linear regression window; the tests
// reach it directly.
std::string FloatToTextByMagnitude(float x);
// |x| > 1000: 7 significant digits, 1 decimal; > 10: 7, 3; otherwise 7, 5.
std::string FloatToTextShort(float x);

// Fixed-point text with at most `precision` significant digits and exactly `decimals`
// decimals (zero-padded). A value with more integer digits than the precision is written in
// exponent form instead ("1.234568E7": significant digits without trailing zeros, "E",
// the exponent).
std::string FormatFixed(double x, int precision, int decimals);

// General text with at most `precision` significant digits and no trailing zeros: fixed-point
// while the decimal exponent lies in -5..precision-1, else exponent form ("1.5E-6", "2E10").
std::string FormatGeneral(double x, int precision);

}  // namespace shell
