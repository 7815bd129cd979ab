/*
 * Takes numbers and lines out of a text in memory, one after the other. The reading methods share
 * one position and move it forward, while RestOfLineEmpty only looks ahead. Tokens and lines are
 * returned as views into the text, which must outlive them.
 */
#include "picks/PickTextScan.h"

#include <charconv>

namespace picks {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsLineEnd(char c) { return c == '\n'; }
bool EndsToken(char c) { return IsBlank(c) || IsLineEnd(c); }

}  // namespace

bool ParseRealToken(std::string_view token, double& value) {
  // std::from_chars does not accept a leading plus sign.
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty()) return false;
  const char first = token.front() == '-' && token.size() > 1 ? token[1] : token.front();
  if (!(first == '.' || (first >= '0' && first <= '9'))) return false;  // no "inf" or "nan"
  double parsed = 0;
  const auto result = std::from_chars(token.data(), token.data() + token.size(), parsed);
  // The number must fill the whole token: "12a" fails, and value keeps what it held.
  if (result.ec != std::errc() || result.ptr != token.data() + token.size()) return false;
  value = parsed;
  return true;
}

bool PickTextCursor::RestOfLineEmpty() const {
  for (size_t i = position_; i < text_.size() && !IsLineEnd(text_[i]); ++i) {
    if (!IsBlank(text_[i])) return false;
  }
  return true;
}

std::string_view PickTextCursor::NextToken() {
  const size_t start = position_;
  while (position_ < text_.size() && !EndsToken(text_[position_])) ++position_;
  return text_.substr(start, position_ - start);
}

// Line ends are skipped like blanks, so the number may stand on a later line. A token that is no
// number is consumed all the same.
bool PickTextCursor::ReadReal(double& value) {
  while (position_ < text_.size() && EndsToken(text_[position_])) ++position_;
  if (AtEnd()) return false;
  return ParseRealToken(NextToken(), value);
}

bool PickTextCursor::ReadRealOnLine(double& value, bool& bad) {
  while (position_ < text_.size() && IsBlank(text_[position_])) ++position_;
  // bad is left untouched here, so the caller must clear it first to tell an ended line from a
  // wrong token.
  if (AtEnd() || IsLineEnd(text_[position_])) return false;
  bad = !ParseRealToken(NextToken(), value);
  return !bad;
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

}  // namespace picks
