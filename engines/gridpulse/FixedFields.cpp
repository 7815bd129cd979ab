/*
 * Converts between fixed-width text columns and numbers. Reading cuts a column out of a line,
 * drops its blanks and parses the rest, with nullopt for malformed or out-of-range text. Writing
 * builds the digits first and right-aligns them last, so a result that does not fit becomes a
 * column of asterisks.
 */
#include "engines/gridpulse/FixedFields.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace gridpulse {
namespace {

std::string WithoutBlanks(std::string_view field) {
  std::string packed;
  for (char c : field) {
    if (c != ' ' && c != '\t') packed += c;
  }
  return packed;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string RightAligned(const std::string& text, int width) {
  if (static_cast<int>(text.size()) > width) return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

// A line that ends early gives a shortened or empty field, and both parsers read an empty one as
// zero.
std::string_view FieldAt(std::string_view line, std::size_t start, std::size_t width) {
  if (start >= line.size()) return {};
  return line.substr(start, width);
}

std::optional<int32_t> ParseIntegerField(std::string_view field) {
  const std::string text = WithoutBlanks(field);
  if (text.empty()) return 0;
  std::size_t pos = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (pos == text.size()) return std::nullopt;
  for (std::size_t i = pos; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
  }
  int64_t value = 0;
  for (std::size_t i = pos; i < text.size(); ++i) {
    value = value * 10 + (text[i] - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the field is.
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  return static_cast<int32_t>(text[0] == '-' ? -value : value);
}

std::optional<float> ParseRealField(std::string_view field, int impliedDecimals) {
  const std::string text = WithoutBlanks(field);
  if (text.empty()) return 0.0f;
  std::size_t pos = 0;
  std::string number;
  if (text[pos] == '+' || text[pos] == '-') number += text[pos++];
  bool digits = false;
  bool point = false;
  while (pos < text.size() && (IsDigit(text[pos]) || (text[pos] == '.' && !point))) {
    if (text[pos] == '.') point = true;
    else digits = true;
    number += text[pos++];
  }
  if (!digits) return std::nullopt;
  // Without a point the last impliedDecimals digits are decimals: "1234" with 2 starts at exponent
  // -2 and reads as 12.34. A written point overrides this.
  long exponent = point ? 0 : -impliedDecimals;
  if (pos < text.size()) {
    const char marker = text[pos];
    // The letter is optional, so "1.5-3" reads as 1.5e-3; from_chars needs the "e" added below.
    if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') ++pos;
    const std::size_t start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    // At most six exponent digits keep stol within range.
    if (pos == text.size() || text.size() - pos > 6) return std::nullopt;
    for (std::size_t i = pos; i < text.size(); ++i) {
      if (!IsDigit(text[i])) return std::nullopt;
    }
    exponent += std::stol(text.substr(start));
  }
  number += "e" + std::to_string(exponent);
  float value = 0.0f;
  const char* first = number.data();
  // from_chars accepts a leading minus but no plus.
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

std::string FormatInteger(int64_t value, int width) { return RightAligned(std::to_string(value), width); }

std::string FormatFixed(float value, int width, int decimals) {
  if (!std::isfinite(value)) return RightAligned(std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf"), width);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  std::string text = buffer;
  // A small negative value that rounds to zero loses its sign: -0.001 with 2 decimals gives
  // "0.00".
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  if (static_cast<int>(text.size()) > width) {
    // Without room for it, the zero before the point is left out.
    const std::size_t zero = text[0] == '-' ? 1 : 0;
    if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
  }
  return RightAligned(text, width);
}

// The mantissa lies below one: 123.4 with 4 decimals prints as 1.234e+02, giving digits 1234 and
// exponent 3, hence "0.1234E+03". The sign place is filled even when blank, so the text needs
// decimals + 7 columns.
std::string FormatExponent(float value, int width, int decimals) {
  if (!std::isfinite(value)) return RightAligned(std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf"), width);
  std::string digits(decimals, '0');
  int exponent = 0;
  if (value != 0.0f) {
    // d significant digits d.ddd e x  ->  0.dddd E x+1
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", decimals - 1, std::fabs(static_cast<double>(value)));
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    digits.clear();
    for (std::size_t i = 0; i < e; ++i) {
      if (IsDigit(text[i])) digits += text[i];
    }
    // Taken from the rounded text, so a carry is included: 9.9996 with 4 decimals becomes
    // 1.000e+01, then 0.1000E+02.
    exponent = std::stoi(text.substr(e + 1)) + 1;
  }
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  const std::string text = std::string(value < 0.0f ? "-" : " ") + "0." + digits + exponentText;
  return RightAligned(text, width);
}

}  // namespace gridpulse
