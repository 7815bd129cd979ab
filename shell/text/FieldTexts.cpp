#include "shell/text/FieldTexts.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace shell {
namespace {

constexpr int kMostFieldDecimals = 60;

void AppendRightAligned(std::string& text, const char* first, const char* last, int width) {
  const auto length = static_cast<int>(last - first);
  if (width > length) text.append(static_cast<std::size_t>(width - length), ' ');
  text.append(first, last);
}

// Fixed notation from the value's exact binary number: |value| = m x 2^e with an integer m below
// 2^53, so |value| x 10^decimals = m x 10^decimals / 2^-e is split exactly into its integer part
// and remainder in 128 bits and rounded to nearest, halves to even: the same text as the general
// conversion, without its cost. Writes the text to end just before `end` (at most 32 characters)
// and returns its start; nullptr for decimals above 18, for |value| of 2^52 and more, infinities
// and NaN.
char* WritePlainFixed(char* end, double value, int decimals) {
  static constexpr uint64_t kPowers[] = {1,
                                         10,
                                         100,
                                         1000,
                                         10000,
                                         100000,
                                         1000000,
                                         10000000,
                                         100000000,
                                         1000000000,
                                         10000000000,
                                         100000000000,
                                         1000000000000,
                                         10000000000000,
                                         100000000000000,
                                         1000000000000000,
                                         10000000000000000,
                                         100000000000000000,
                                         1000000000000000000};
  if (decimals > 18) return nullptr;
  const auto bits = std::bit_cast<uint64_t>(value);
  const auto biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (biasedExponent == 0x7FF) return nullptr;  // infinity or NaN
  const uint64_t mantissa = biasedExponent == 0 ? fraction : fraction | uint64_t{1} << 52;
  const int shift = biasedExponent == 0 ? 1074 : 1075 - biasedExponent;
  if (shift <= 0) return nullptr;
  // m x 10^decimals < 2^113: beyond a shift of 127 the value is below a half of the last place.
  uint64_t rounded = 0;
  if (shift < 128) {
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * kPowers[decimals];
    const unsigned __int128 whole = scaled >> shift;
    const unsigned __int128 remainder = scaled - (whole << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (whole >> 64 != 0) return nullptr;
    rounded = static_cast<uint64_t>(whole);
    if (remainder > half || (remainder == half && (rounded & 1) != 0)) ++rounded;
  }
  // The digits from the last, two at a time, so that no division by the power is needed.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* position = end;
  uint64_t rest = rounded;
  int fractionDigits = decimals;
  for (; fractionDigits >= 2; fractionDigits -= 2) {
    position -= 2;
    std::memcpy(position, kPairs + 2 * (rest % 100), 2);
    rest /= 100;
  }
  if (fractionDigits == 1) {
    *--position = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  if (decimals > 0) *--position = '.';
  while (rest >= 100) {
    position -= 2;
    std::memcpy(position, kPairs + 2 * (rest % 100), 2);
    rest /= 100;
  }
  if (rest >= 10) {
    position -= 2;
    std::memcpy(position, kPairs + 2 * rest, 2);
  } else {
    *--position = static_cast<char>('0' + rest);
  }
  if (value < 0) *--position = '-';
  return position;
}

}  // namespace

void AppendFixedField(std::string& text, double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMostFieldDecimals);
  if (value == 0) value = 0;  // no "-0.000"
  // The blanks of a field up to kPadRoom wide go before the digits in the same buffer, so that
  // the whole field is appended at once; the general conversion has room for the longest double
  // in fixed notation with the most decimals.
  constexpr int kPadRoom = 64;
  constexpr int kPlainRoom = 32;
  char buffer[kPadRoom + 400];
  std::memset(buffer, ' ', kPadRoom + kPlainRoom);
  const char* last = buffer + kPadRoom + kPlainRoom;
  const char* first = WritePlainFixed(buffer + kPadRoom + kPlainRoom, value, decimals);
  if (first == nullptr) {
    first = buffer + kPadRoom;
    last = std::to_chars(buffer + kPadRoom, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
  }
  const auto pad = width - static_cast<int>(last - first);
  if (pad > first - buffer) {
    AppendRightAligned(text, first, last, width);
    return;
  }
  text.append(pad > 0 ? first - pad : first, last);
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
