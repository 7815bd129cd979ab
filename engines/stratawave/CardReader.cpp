/*
 * Reads fixed-column cards one line at a time and turns their columns into numbers or text. Next
 * loads a line, and Int, Real and Text then cut fields from it, so Next has to succeed before the
 * first field is read. The two parsers report a bad field by an empty result, which the reader
 * turns into an InputError giving the file, line and columns.
 */
#include "engines/stratawave/CardReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engines/stratawave/InputError.h"

namespace stratawave {

namespace {

// Only the space character is dropped; a tab stays and makes the numeric field malformed.
std::string WithoutBlanks(std::string_view field) {
  std::string packed;
  for (char c : field) {
    if (c != ' ') packed += c;
  }
  return packed;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<int32_t> ParseIntegerField(std::string_view field) {
  const std::string text = WithoutBlanks(field);
  size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // An empty field is 0, but a sign with no digits is an error.
  if (at == text.size()) return text.empty() ? std::optional<int32_t>(0) : std::nullopt;
  int64_t value = 0;
  for (; at < text.size(); ++at) {
    if (!IsDigit(text[at])) return std::nullopt;
    value = value * 10 + (text[at] - '0');
    // The bound is one above the largest int32_t so that -2147483648 can still be read; the test
    // after the sign is applied turns away +2147483648. Stopping here also keeps long digit
    // strings from overflowing the 64-bit value.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<float> ParseRealField(std::string_view field, int decimals) {
  const std::string text = WithoutBlanks(field);
  if (text.empty()) return 0.0f;
  size_t at = 0;
  std::string mantissa;
  if (text[at] == '+' || text[at] == '-') mantissa += text[at++];
  bool point = false;
  int digits = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (IsDigit(c)) {
      mantissa += c;
      ++digits;
    } else if (c == '.' && !point) {
      mantissa += c;
      point = true;
    } else {
      break;
    }
  }
  // Catches fields such as "." or "E5", which have no mantissa digits.
  if (digits == 0) return std::nullopt;
  // Exponent: E, D (either case) with an optional sign, or a bare sign.
  long exponent = 0;
  if (at < text.size()) {
    const char c = text[at];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++at;
    else if (c != '+' && c != '-') return std::nullopt;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negativeExponent = text[at++] == '-';
    if (at == text.size()) return std::nullopt;
    for (; at < text.size(); ++at) {
      // Testing the exponent before it grows bounds it at 1000009, far inside the range of long.
      if (!IsDigit(text[at]) || exponent > 100000) return std::nullopt;
      exponent = exponent * 10 + (text[at] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  // Implied decimals apply only without a written point, and also when an exponent is given: with
  // two decimals "1234" is 12.34 and "1234E1" is 123.4, while "12.5" stays 12.5.
  if (!point) exponent -= decimals;
  const std::string number = mantissa + "e" + std::to_string(exponent);
  errno = 0;
  const float value = std::strtof(number.c_str(), nullptr);
  // A number too large for float, such as 1E39, comes back infinite and is refused; one too small
  // is accepted as zero or a tiny value.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Binary mode leaves CR LF untouched on every platform, so Next strips the CR itself.
CardReader::CardReader(const std::string& path) : path_(path), in_(path, std::ios::binary) {
  if (!in_) throw InputError(path + ": cannot open the file");
}

void CardReader::Next() {
  if (!std::getline(in_, line_)) {
    // The count goes up only after a successful read, so the missing card is one past it.
    throw InputError(path_ + ": line " + std::to_string(lineNumber_ + 1) + ": the file ends before this card");
  }
  ++lineNumber_;
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
}

// The view points into line_ and is valid only until the next call of Next. A field running past
// the end is cut short: column 78 with width 5 on an 80-character line gives three characters.
std::string_view CardReader::Field(int column, int width) const {
  const size_t first = static_cast<size_t>(column - 1);
  if (first >= line_.size()) return {};
  return std::string_view(line_).substr(first, static_cast<size_t>(width));
}

void CardReader::FieldError(int column, int width, const char* what) const {
  throw InputError(path_ + ": line " + std::to_string(lineNumber_) + ", columns " + std::to_string(column) + "-" +
                   std::to_string(column + width - 1) + ": " + what + " \"" + std::string(Field(column, width)) + "\"");
}

int32_t CardReader::Int(int column, int width) const {
  const auto value = ParseIntegerField(Field(column, width));
  // FieldError does not return, so the value below is read only when there is one.
  if (!value) FieldError(column, width, "not an integer:");
  return *value;
}

float CardReader::Real(int column, int width, int decimals) const {
  const auto value = ParseRealField(Field(column, width), decimals);
  if (!value) FieldError(column, width, "not a real number:");
  return *value;
}

std::string CardReader::Text(int column, int width) const {
  std::string text(Field(column, width));
  // Field gives at most `width` characters, so this only pads and cuts nothing off.
  text.resize(static_cast<size_t>(width), ' ');
  return text;
}

}  // namespace stratawave
