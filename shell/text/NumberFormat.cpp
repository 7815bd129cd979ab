/*
 * Turns typed text into numbers and numbers into text, both with one process-wide decimal
 * separator. Typed text is first checked and rewritten into the plain form that std::from_chars
 * reads, so the syntax rules lie in one place and the converters add only their range checks. In
 * the other direction, FormatFixed and FormatGeneral round to the significant digits, read the
 * decimal exponent from that result and choose the layout by it. The functions that go by
 * magnitude only pick digits and decimals and leave the writing to FormatFixed.
 */
#include "shell/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "shell/text/TextState.h"

namespace shell {
namespace {

// Compares the text as typed, before any trimming: a single blank is not half typed and fails
// later as a text without digits.
bool IsHalfTypedNumber(const std::string& text) {
  return text.empty() || text == "-" || text == "." || text == ",";
}

bool IsFormatBlank(char c) { return c == ' ' || c == '\t'; }
bool IsFormatDigit(char c) { return c >= '0' && c <= '9'; }

// The text without surrounding blanks and tabs.
std::string TrimFormatBlanks(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsFormatBlank(text[first])) ++first;
  while (last > first && IsFormatBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Checks the number syntax with the program's separator and returns the text in the form that
// std::from_chars reads ('.' as separator, no '+'); empty when the text is not a number.
std::string NormalizeNumberText(const std::string& text, bool allowFraction) {
  const std::string t = TrimFormatBlanks(text);
  std::string out;
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    // A plus sign is dropped because std::from_chars rejects it. With ',' as separator, " +1,5e+3
    // " becomes "1.5e3".
    if (t[i] == '-') out += '-';
    ++i;
  }
  int mantissaDigits = 0;
  while (i < t.size() && IsFormatDigit(t[i])) {
    out += t[i++];
    ++mantissaDigits;
  }
  // Only the current separator is taken: while it is ',', the text "1.5" stops at the point and is
  // rejected by the length check at the end.
  if (allowFraction && i < t.size() && t[i] == ProgramDecimalSeparator) {
    out += '.';
    ++i;
    while (i < t.size() && IsFormatDigit(t[i])) {
      out += t[i++];
      ++mantissaDigits;
    }
  }
  // Digits on both sides of the separator count together, so "5." and ".5" pass but a sign or
  // separator alone does not.
  if (mantissaDigits == 0) return {};
  if (allowFraction && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      if (t[i] == '-') out += '-';
      ++i;
    }
    int exponentDigits = 0;
    while (i < t.size() && IsFormatDigit(t[i])) {
      out += t[i++];
      ++exponentDigits;
    }
    if (exponentDigits == 0) return {};
  }
  if (i != t.size()) return {};
  return out;
}

std::optional<double> ConvertNumberText(const std::string& text) {
  const std::string normalized = NormalizeNumberText(text, true);
  if (normalized.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
  // The syntax is already known to be good here, so this mainly catches values beyond the range of
  // a double, such as "1e999".
  if (error != std::errc() || end != normalized.data() + normalized.size()) return std::nullopt;
  return value;
}

// Drops the minus sign of a text whose digits are all zero ("-0.00000" -> "0.00000").
void DropSignOfZero(std::string& text) {
  if (text.empty() || text[0] != '-') return;
  for (char c : text) {
    if (IsFormatDigit(c) && c != '0') return;
  }
  text.erase(0, 1);
}

}  // namespace

char DecimalSeparator() { return ProgramDecimalSeparator; }

// Takes effect at once for reading and writing alike; a text formatted before the change may no
// longer convert after it.
void SetDecimalSeparator(char separator) { ProgramDecimalSeparator = separator; }

std::optional<double> TextToFloat(const std::string& text) {
  // Here a half-typed text yields 0, whereas the functions with a target parameter keep the
  // target's old value.
  if (IsHalfTypedNumber(text)) return 0.0;
  return ConvertNumberText(text);
}

bool TextToSingle(const std::string& text, float& value) {
  if (IsHalfTypedNumber(text)) return true;
  const std::optional<double> converted = ConvertNumberText(text);
  // The range is tested on the double, before the cast, because converting a value outside float's
  // range is undefined.
  if (!converted || std::fabs(*converted) > std::numeric_limits<float>::max()) return false;
  value = static_cast<float>(*converted);
  return true;
}

bool TextToDouble(const std::string& text, double& value) {
  if (IsHalfTypedNumber(text)) return true;
  const std::optional<double> converted = ConvertNumberText(text);
  if (!converted) return false;
  value = *converted;
  return true;
}

bool TextToInteger(const std::string& text, int32_t& value) {
  if (IsHalfTypedNumber(text)) return true;
  // With fractions disallowed, "1.0" and "1e3" are left with unread characters and fail;
  // "2147483648" passes here and fails in std::from_chars.
  const std::string normalized = NormalizeNumberText(text, false);
  if (normalized.empty()) return false;
  int32_t converted = 0;
  const auto [end, error] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), converted);
  if (error != std::errc() || end != normalized.data() + normalized.size()) return false;
  value = converted;
  return true;
}

// Narrower than the half-typed test: "." and "," count as value texts here.
bool IsValueText(const std::string& text) { return !text.empty() && text != "-"; }

int32_t BooleanToInt(bool value) { return value ? 1 : 0; }

// Needs a precision of at least 1 and decimals of at least 0.
std::string FormatFixed(double x, int precision, int decimals) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  const char separator = ProgramDecimalSeparator;
  char buffer[128];

  // The value rounded to `precision` significant digits: digits and decimal exponent.
  const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, precision - 1);
  const std::string sci(buffer, scientific.ptr);
  const bool negative = sci[0] == '-';
  const size_t ePos = sci.find('e');
  std::string digits;
  for (size_t i = 0; i < ePos; ++i) {
    if (IsFormatDigit(sci[i])) digits += sci[i];
  }
  // The exponent is read after rounding, so a carry is included: 9999999.6 with 7 digits is
  // "1.000000e+07", has 8 integer digits and is written "1E7".
  const int exponent = std::stoi(sci.substr(ePos + 1));
  const int integerDigits = exponent + 1;
  std::string text = negative ? "-" : "";

  if (integerDigits > precision) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    text += digits[0];
    if (digits.size() > 1) text += separator + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  // Example with precision 7 and 2 decimals: 1234.5 has 4 integer digits, 4 + 2 < 7, so the
  // decimals decide and the text is "1234.50". x itself is converted again, not the digits above,
  // so it is rounded only once.
  if (integerDigits + decimals < precision) {
    // The decimals limit the digits more than the precision does: round at the last decimal.
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    text.assign(buffer, fixed.ptr);
    for (char& c : text) {
      if (c == '.') c = separator;
    }
  } else {
    // The precision limits the digits: write them and pad the decimals with zeros.
    std::string fraction;
    if (integerDigits > 0) {
      text += digits.substr(0, integerDigits);
      fraction = digits.substr(integerDigits);
    } else {
      text += '0';
      // Zeros between the separator and the first significant digit: 0.0012345678 with precision 3
      // and 6 decimals has digits "123" and integerDigits -2, giving "00123" and, once padded,
      // "0.001230".
      fraction = std::string(-integerDigits, '0') + digits;
    }
    // This only ever lengthens the fraction: in this branch the precision leaves no more than
    // `decimals` digits after the separator.
    fraction.resize(decimals, '0');
    if (decimals > 0) text += separator + fraction;
  }
  // Done after rounding, since a small negative value may become zero only then: -0.000001 with 5
  // decimals.
  DropSignOfZero(text);
  return text;
}

// The band is chosen from the unrounded value. NaN fails each comparison and reaches the last
// line, where FormatFixed writes "NAN".
std::string FloatToTextByMagnitude(float x) {
  const float magnitude = std::fabs(x);
  // Ten digits keep large values out of exponent form for longer: 12345678 gives "12345678.0" here
  // but "1.234568E7" from FloatToTextShort.
  if (magnitude > 100000) return FormatFixed(x, 10, 1);
  if (magnitude > 1000) return FormatFixed(x, 7, 1);
  if (magnitude > 100) return FormatFixed(x, 7, 2);
  if (magnitude > 10) return FormatFixed(x, 7, 3);
  return FormatFixed(x, 7, 5);
}

std::string FormatGeneral(double x, int precision) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  // Also catches negative zero, which would otherwise keep its sign.
  if (x == 0) return "0";
  char buffer[128];
  const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, precision - 1);
  const std::string sci(buffer, scientific.ptr);
  const size_t ePos = sci.find('e');
  const int exponent = std::stoi(sci.substr(ePos + 1));
  std::string text;
  // Example with precision 6: 1234.5678 rounds to "1.23457e+03", the exponent 3 leaves 6 - 1 - 3 =
  // 2 decimals, and the text is "1234.57".
  if (exponent >= -5 && exponent < precision) {
    // The value already rounded to `precision` digits, written with the decimals they leave.
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, std::stod(sci), std::chars_format::fixed,
                                     std::max(precision - 1 - exponent, 0));
    text.assign(buffer, fixed.ptr);
    // Zeros are stripped only after a point; without this test "100" would shrink to "1".
    if (text.find('.') != std::string::npos) {
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
  } else {
    std::string mantissa = sci.substr(0, ePos);
    if (mantissa.find('.') != std::string::npos) {
      while (mantissa.back() == '0') mantissa.pop_back();
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    text = mantissa + "E" + std::to_string(exponent);
  }
  // The separator is put in last because the stripping above looks for '.'.
  for (char& c : text) {
    if (c == '.') c = ProgramDecimalSeparator;
  }
  return text;
}

std::string FloatToTextShort(float x) {
  const float magnitude = std::fabs(x);
  if (magnitude > 1000) return FormatFixed(x, 7, 1);
  if (magnitude > 10) return FormatFixed(x, 7, 3);
  return FormatFixed(x, 7, 5);
}

}  // namespace shell
