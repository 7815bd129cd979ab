/*
 * Formats a number by letting std::to_chars round it in scientific notation, reducing that text to
 * bare digits and a decimal exponent, and laying these out again with the program's separator.
 */
#include "plot/GeneralNumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "shell/text/NumberFormat.h"

namespace plot {

std::string FloatToTextGeneral(double x, int precision) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0) return "0";
  const char separator = shell::DecimalSeparator();

  // The value rounded to `precision` significant digits: digits and decimal exponent.
  char buffer[64];
  // One digit stands before the point, hence precision - 1 after it. Rounding here also settles
  // the exponent: 9.996 at precision 3 becomes 1.00e+01, so the result is "10".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, precision - 1);
  const std::string scientific(buffer, result.ptr);
  const size_t ePos = scientific.find('e');
  std::string digits;
  for (size_t i = 0; i < ePos; ++i) {
    if (scientific[i] >= '0' && scientific[i] <= '9') digits += scientific[i];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(scientific.c_str() + ePos + 1);

  std::string text = x < 0 ? "-" : "";
  // At precision 3, 1234 has the digits 123 and exponent 3, giving "1.23E3".
  if (exponent >= precision || exponent < -5) {
    text += digits[0];
    if (digits.size() > 1) text += separator + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  // 0.00123 has exponent -3, so two zeros go between the separator and the digits.
  if (exponent < 0) return text + "0" + separator + std::string(-exponent - 1, '0') + digits;
  const size_t integerDigits = static_cast<size_t>(exponent) + 1;
  // Puts back integer zeros stripped above: 1200 at precision 4 is left with the digits 12 and
  // exponent 3, so two zeros are appended.
  if (digits.size() <= integerDigits) return text + digits + std::string(integerDigits - digits.size(), '0');
  return text + digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}

}  // namespace plot
