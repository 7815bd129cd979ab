#include "shell/text/FieldTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace shell {
namespace {

constexpr int kMostFieldDecimals = 60;

void AppendRightAligned(std::string& text, const char* first, const char* last, int width) {
  const auto length = static_cast<int>(last - first);
  if (width > length) text.append(static_cast<std::size_t>(width - length), ' ');
  text.append(first, last);
}

// Fixed notation of a value whose rounding to `decimals` can be read off the scaled value:
// |value| x 10^decimals below 2^40 (its product is then exact to 1/4096) and its fraction not
// within 1/1000 of a half. The same text as the exact conversion, without its cost; false for
// any other value.
bool AppendPlainFixedField(std::string& text, double value, int width, int decimals) {
  static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  if (decimals > 8 || !std::isfinite(value)) return false;
  const double scaled = std::fabs(value) * kPowers[decimals];
  if (!(scaled < 1099511627776.0)) return false;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < 1e-3) return false;
  const auto rounded = static_cast<uint64_t>(fraction > 0.5 ? whole + 1 : whole);
  const auto power = static_cast<uint64_t>(kPowers[decimals]);
  char digits[40];
  char* end = digits;
  if (value < 0) *end++ = '-';
  end = std::to_chars(end, digits + sizeof digits, rounded / power).ptr;
  if (decimals > 0) {
    *end++ = '.';
    uint64_t part = rounded % power;
    for (int i = decimals - 1; i >= 0; --i) {
      end[i] = static_cast<char>('0' + part % 10);
      part /= 10;
    }
    end += decimals;
  }
  AppendRightAligned(text, digits, end, width);
  return true;
}

}  // namespace

void AppendFixedField(std::string& text, double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMostFieldDecimals);
  if (value == 0) value = 0;  // no "-0.000"
  if (AppendPlainFixedField(text, value, width, decimals)) return;
  // Large enough for the longest double in fixed notation with the most decimals.
  char digits[400];
  const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  AppendRightAligned(text, digits, result.ptr, width);
}

std::string FixedField(double value, int width, int decimals) {
  std::string text;
  AppendFixedField(text, value, width, decimals);
  return text;
}

std::string IntegerField(int64_t value, int width) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  std::string text;
  AppendRightAligned(text, digits, result.ptr, width);
  return text;
}

void AppendScientificField(std::string& text, double value, int digits) {
  digits = std::clamp(digits, 0, kMostFieldDecimals);
  const int width = digits + 9;
  if (!std::isfinite(value)) {
    const char* special = std::isnan(value) ? "Nan" : (value < 0 ? "-Inf" : "+Inf");
    const std::string_view view(special);
    AppendRightAligned(text, view.data(), view.data() + view.size(), width);
    return;
  }
  if (value == 0) value = 0;
  char mantissa[96];
  const auto result =
      std::to_chars(mantissa, mantissa + sizeof mantissa, std::fabs(value), std::chars_format::scientific, digits);
  // to_chars writes "d.ddde+XX": the mantissa up to 'e', then the exponent with its sign.
  // The buffer is not terminated: the exponent is parsed within what to_chars wrote.
  const char* e = std::find(mantissa, result.ptr, 'e');
  const char* exponentStart = e + 1 < result.ptr && e[1] == '+' ? e + 2 : e + 1;
  int exponent = 0;
  std::from_chars(exponentStart, result.ptr, exponent);
  text += value < 0 ? '-' : ' ';
  text.append(mantissa, static_cast<std::size_t>(e - mantissa));
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  char exponentDigits[8];
  const auto written = std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, std::abs(exponent));
  const auto count = static_cast<int>(written.ptr - exponentDigits);
  if (count < 4) text.append(static_cast<std::size_t>(4 - count), '0');
  text.append(exponentDigits, written.ptr);
}

std::string ScientificField(double value, int digits) {
  std::string text;
  AppendScientificField(text, value, digits);
  return text;
}

}  // namespace shell
