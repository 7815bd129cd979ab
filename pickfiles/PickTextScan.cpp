#include "pickfiles/PickTextScan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace picks {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsLineEnd(char c) { return c == '\n'; }
bool EndsToken(char c) { return IsBlank(c) || IsLineEnd(c); }


// Decimals without an exponent and with at most 15 significant digits: the digits as an exact
// integer divided by an exact power of ten, which the division rounds correctly. False, with
// nothing read, for anything else.
bool ParsePlainDecimal(const char* first, const char* last, double& value, const char*& end) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  uint64_t mantissa = 0;
  int digits = 0, decimals = 0;
  bool point = false, any = false;
  for (; p < last; ++p) {
    if (*p >= '0' && *p <= '9') {
      any = true;
      if (mantissa != 0 || *p != '0') ++digits;
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
      if (point) ++decimals;
      if (digits > 15 || decimals > 22) return false;
    } else if (*p == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any || (p < last && !EndsToken(*p))) return false;
  const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[decimals];
  value = negative ? -magnitude : magnitude;
  end = p;
  return true;
}

// Parses the real at the start of [first, last): true when it fills the token, which ends at
// `last` or at a blank or line end. tokenEnd := the end of the token either way.
bool ParseRealAt(const char* first, const char* last, double& value, const char*& tokenEnd) {
  const char* start = first;
  if (start < last && *start == '+') ++start;
  if (ParsePlainDecimal(start, last, value, tokenEnd)) return true;
  const char lead = start < last && *start == '-' && start + 1 < last ? start[1] : (start < last ? *start : ' ');
  double parsed = 0;
  // No "inf" or "nan": a number starts with a digit or a point.
  const bool number = lead == '.' || (lead >= '0' && lead <= '9');
  const auto result = number ? std::from_chars(start, last, parsed) : std::from_chars_result{start, std::errc()};
  const bool whole = number && result.ec == std::errc() && (result.ptr == last || EndsToken(*result.ptr));
  tokenEnd = result.ptr;
  while (tokenEnd < last && !EndsToken(*tokenEnd)) ++tokenEnd;
  if (whole) value = parsed;
  return whole;
}

}  // namespace

bool ParseRealToken(std::string_view token, double& value) {
  const char* end = nullptr;
  double parsed = 0;
  if (token.empty() || !ParseRealAt(token.data(), token.data() + token.size(), parsed, end) ||
      end != token.data() + token.size()) {
    return false;
  }
  value = parsed;
  return true;
}

bool PickTextCursor::RestOfLineEmpty() const {
  for (size_t i = position_; i < text_.size() && !IsLineEnd(text_[i]); ++i) {
    if (!IsBlank(text_[i])) return false;
  }
  return true;
}

bool PickTextCursor::ReadReal(double& value) {
  while (position_ < text_.size() && EndsToken(text_[position_])) ++position_;
  if (AtEnd()) return false;
  return ReadTokenAsReal(value);
}

bool PickTextCursor::ReadRealOnLine(double& value, bool& bad) {
  while (position_ < text_.size() && IsBlank(text_[position_])) ++position_;
  if (AtEnd() || IsLineEnd(text_[position_])) return false;
  bad = !ReadTokenAsReal(value);
  return !bad;
}

bool PickTextCursor::ReadTokenAsReal(double& value) {
  const char* end = nullptr;
  const bool whole = ParseRealAt(text_.data() + position_, text_.data() + text_.size(), value, end);
  position_ = static_cast<size_t>(end - text_.data());
  return whole;
}

void PickTextCursor::SkipLine() { ReadLine(); }

std::string_view PickTextCursor::ReadLine() {
  const size_t start = position_;
  while (position_ < text_.size() && !IsLineEnd(text_[position_])) ++position_;
  std::string_view line = text_.substr(start, position_ - start);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (position_ < text_.size()) ++position_;
  return line;
}

size_t PickTextCursor::LinesLeft() const {
  const std::string_view rest = text_.substr(std::min(position_, text_.size()));
  const auto ends = static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n'));
  return ends + (!rest.empty() && rest.back() != '\n' ? 1 : 0);
}

}  // namespace picks
