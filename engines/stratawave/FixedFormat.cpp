/*
 * Formats numbers into fields of exact width and joins them into lines. The three Format functions
 * build the digits and pass them to Fit, which pads or rejects them; FormattedLine strings such
 * fields together and holds blanks back until another field needs them. RepeatedLines uses one
 * FormattedLine per output line to wrap a list.
 */
#include "engines/stratawave/FixedFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace stratawave {

namespace {

// Text longer than the field becomes asterisks rather than being cut, so a wrong number is never
// shown. The width must not be negative.
std::string Fit(std::string text, int width) {
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<size_t>(width), '*');
  return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

}  // namespace

std::string FormatInteger(int64_t value, int width) { return Fit(std::to_string(value), width); }

std::string FormatFixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(static_cast<size_t>(width), '*');
  // The largest double has 309 digits before the point, so the buffer leaves room for a sign and
  // dozens of decimals.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // The leading zero of a value below one is optional and goes first when the field is full.
  if (static_cast<int>(text.size()) > width) {
    const size_t zero = (text[0] == '-') ? 1 : 0;
    // For example -0.50 in a field of width 4 becomes -.50, while -1.50 has no zero to give up and
    // ends as asterisks.
    if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
  }
  return Fit(text, width);
}

std::string FormatExponential(double value, int width, int decimals) {
  if (!std::isfinite(value) || decimals < 1) return std::string(static_cast<size_t>(width), '*');
  std::string digits(static_cast<size_t>(decimals), '0');
  int exponent = 0;
  if (value != 0.0) {
    char buffer[64];
    // The C format puts one digit before the point, this one none, so one decimal fewer is
    // requested and the exponent raised by 1. 1234.5 with three decimals prints as 1.23E+03,
    // giving digits 123 and exponent 4: 0.123E+04. Zero skips this and keeps exponent 0.
    std::snprintf(buffer, sizeof buffer, "%.*E", decimals - 1, std::fabs(value));
    const std::string scientific = buffer;  // d.dddE+xx
    const size_t e = scientific.find('E');
    // With one decimal the text has no point, as in 1E+03, and there is nothing after it to copy.
    digits = scientific.substr(0, 1) + (e > 2 ? scientific.substr(2, e - 2) : "");
    exponent = std::atoi(scientific.c_str() + e + 1) + 1;
  }
  const int magnitude = std::abs(exponent);
  char exponentText[16];
  // A three-digit exponent drops the letter E, so the exponent part takes four characters either
  // way.
  if (magnitude <= 99) {
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', magnitude);
  } else {
    std::snprintf(exponentText, sizeof exponentText, "%c%03d", exponent < 0 ? '-' : '+', magnitude);
  }
  const std::string sign = value < 0 ? "-" : "";
  const std::string withZero = sign + "0." + digits + exponentText;
  if (static_cast<int>(withZero.size()) <= width) return Fit(withZero, width);
  return Fit(sign + "." + digits + exponentText, width);
}

void FormattedLine::Append(std::string_view field) {
  // Blanks are written only now, in front of a real field; Slash() discards them instead.
  text_.append(static_cast<size_t>(pendingBlanks_), ' ');
  pendingBlanks_ = 0;
  text_ += field;
}

FormattedLine& FormattedLine::I(int64_t value, int width) {
  Append(FormatInteger(value, width));
  return *this;
}

FormattedLine& FormattedLine::F(double value, int width, int decimals) {
  Append(FormatFixed(value, width, decimals));
  return *this;
}

FormattedLine& FormattedLine::E(double value, int width, int decimals) {
  Append(FormatExponential(value, width, decimals));
  return *this;
}

FormattedLine& FormattedLine::X(int count) {
  pendingBlanks_ += count;
  return *this;
}

FormattedLine& FormattedLine::A(std::string_view text) {
  Append(text);
  return *this;
}

FormattedLine& FormattedLine::Slash() {
  pendingBlanks_ = 0;
  text_ += '\n';
  return *this;
}

std::string RepeatedLines(int count, int perLine, const std::function<void(FormattedLine&, int)>& item, int lead) {
  std::string text;
  int k = 0;
  // The body runs at least once, which gives the empty line for an empty list. The index k carries
  // on across lines: 9 items at 7 per line make lines of 7 and 2.
  do {
    FormattedLine line;
    line.X(lead);
    for (int column = 0; column < perLine && k < count; ++column, ++k) item(line, k);
    text += line.Text();
  } while (k < count);
  return text;
}

}  // namespace stratawave
