/*
 * Small text helpers plus two point-in-rectangle tests, all without state of their own. Positions
 * handed to callers are 1-based or count the characters already passed, and scanning functions
 * update them so that the next call can go on from there. Character classes decide what separates
 * tokens and what the filters keep. ParseNumberList is the largest piece: it expands a typed list
 * of numbers and ranges into a bounded array.
 */
#include "shell/text/TextRoutines.h"

#include <algorithm>
#include <utility>

namespace shell {
namespace {

// The token reader of GetNextToken; isSeparator tells the separators.
template <typename IsSeparator>
std::string ReadSeparatedToken(const std::string& text, int& position, IsSeparator isSeparator) {
  const int length = static_cast<int>(text.size());
  // Nothing left to read: the position stays as it is.
  if (length == 0 || position > length) return {};
  int p = std::max(position, 1);
  while (p <= length && isSeparator(text[p - 1])) ++p;
  const int start = p;
  while (p <= length && !isSeparator(text[p - 1])) ++p;
  std::string token = text.substr(start - 1, p - start);
  while (p <= length && isSeparator(text[p - 1])) ++p;
  // The separators after the token are skipped too, so a loop that runs while position is within
  // the text gets no empty token for trailing separators. If blanks separate, "ab  cd" read from 1
  // gives "ab" and position 5.
  position = p;
  return token;
}

std::string KeepCharsOfClass(const std::string& text, const CharClass& members) {
  std::string kept;
  for (char c : text) {
    if (members.Contains(c)) kept += c;
  }
  return kept;
}

// Changes ASCII letters only, whatever the locale; other bytes pass through unchanged.
char TextRoutineUpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The value of a run of digits modulo 65536 (an unsigned 16-bit number), without overflow for
// runs of any length.
int32_t DigitRunModulo65536(const std::string& digits) {
  uint32_t value = 0;
  // Reducing at each digit keeps value * 10 + 9 well within 32 bits and gives the same remainder:
  // 70000 becomes 4464. An empty run gives 0.
  for (char c : digits) value = (value * 10 + static_cast<uint32_t>(c - '0')) % 65536;
  return static_cast<int32_t>(value);
}

void AppendListValue(int32_t value, int32_t& count, NumberListValues& values) {
  // count is also the index of the last value, so values start at index 1 and element 0 keeps its
  // 0. Values beyond the limit are dropped silently.
  if (count < MaxNumberListValues) values[++count] = value;
}

}  // namespace

std::string GetNextToken(const std::string& text, int& position) {
  return ReadSeparatedToken(text, position, [](char c) { return TokenSeparatorChars.Contains(c); });
}


std::string UpperCaseText(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = TextRoutineUpperChar(c);
  return upper;
}

bool SameTextIgnoreCase(const std::string& text1, const std::string& text2) {
  // Two empty texts do not count as the same.
  if (text1.empty() || text1.size() != text2.size()) return false;
  return UpperCaseText(text1) == UpperCaseText(text2);
}

bool StartsWithText(const std::string& text, const std::string& prefix) {
  return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool FindText(const std::string& text, const std::string& pattern, int& endPosition) {
  endPosition = 0;
  if (pattern.empty() || pattern.size() > text.size()) return false;
  const size_t found = text.find(pattern);
  if (found == std::string::npos) return false;
  // The 0-based index after the match, which is also the 1-based position of its last character.
  endPosition = static_cast<int>(found + pattern.size());
  return true;
}

bool FindTextFrom(const std::string& text, const std::string& pattern, int& position) {
  if (pattern.empty() || pattern.size() > text.size()) return false;
  const size_t from = static_cast<size_t>(std::max(position, 0));
  if (from >= text.size()) return false;
  const size_t found = text.find(pattern, from);
  if (found == std::string::npos) return false;
  // Set only on success, so repeated calls walk through the matches: "bc" in "abcabc" moves
  // position from 0 to 3, then 6, and the next call fails.
  position = static_cast<int>(found + pattern.size());
  return true;
}

std::string TextBetweenChars(const std::string& text, char c) {
  const size_t first = text.find(c);
  const size_t last = text.rfind(c);
  // Spans from the first to the last occurrence, so further ones in between stay in the result; a
  // single occurrence gives an empty text.
  if (first == std::string::npos || first == last) return {};
  return text.substr(first + 1, last - first - 1);
}


std::string KeepFloatNumberChars(const std::string& text) { return KeepCharsOfClass(text, FloatNumberChars); }
// Separate runs are joined: "a1b2" gives "12".
std::string KeepDigits(const std::string& text) { return KeepCharsOfClass(text, DigitChars); }


void RemoveChar(std::string& text, char c) { std::erase(text, c); }

void RemoveBlanksAndTabs(std::string& text) {
  // Zero characters are removed as well.
  std::erase_if(text, [](char c) { return c == '\0' || c == '\t' || c == ' '; });
}

void ReplaceChar(std::string& text, char oldChar, char newChar) { std::replace(text.begin(), text.end(), oldChar, newChar); }

void CommaToPoint(std::string& text) { ReplaceChar(text, ',', '.'); }

void ReplaceSeparatorsWithUnderscore(std::string& text) {
  for (char& c : text) {
    if (c == ',' || c == '.' || c == '/' || c == ':') c = '_';
  }
}

void TrimTrailingUnderscores(std::string& text) {
  while (!text.empty() && text.back() == '_') text.pop_back();
}


void PadLineAndAppendCrLf(std::string& line, int width, bool& tooLong) {
  // The flag is only ever set, so one flag can gather the result of many lines; the caller must
  // clear it first. An overlong line is not cut.
  if (static_cast<int>(line.size()) > width) tooLong = true;
  if (static_cast<int>(line.size()) < width) line.resize(static_cast<size_t>(width), ' ');
  line += "\r\n";
}

std::vector<std::string> SplitTextLines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // A line break at the very end adds no empty line, but empty lines in between are kept:
    // "a\r\n\r\nb\n" gives "a", "" and "b".
    start = end + 1;
  }
  return lines;
}


void RemoveBlanksShortString(std::string& text) {
  RemoveChar(text, ' ');
  // Cut after the blanks are gone, so they do not use up any of the 20 characters.
  if (text.size() > 20) text.resize(20);
}

bool PointInRect(const platform::Rect& rect, int32_t x, int32_t y) {
  return PointInCorners(rect.left, rect.top, rect.right, rect.bottom, x, y);
}

bool PointInCorners(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y) {
  // The corners may come in any order, and points on all four edges count as inside.
  return std::min(x1, x2) <= x && x <= std::max(x1, x2) && std::min(y1, y2) <= y && y <= std::max(y1, y2);
}

void ParseNumberList(const std::string& text, int32_t& count, NumberListValues& values, int32_t step) {
  // A step of 0 would repeat the lower number until the list is full.
  if (step < 1) step = 1;
  count = 0;
  values.fill(0);
  const size_t length = text.size();
  size_t p = 0;
  while (p < length) {
    if (!DigitChars.Contains(text[p])) {
      ++p;
      continue;
    }
    const size_t start = p;
    while (p < length && DigitChars.Contains(text[p])) ++p;
    const int32_t number = DigitRunModulo65536(text.substr(start, p - start));
    // The length test must come first, as it keeps text[p] within the text. In "5 7" the 5 is
    // dropped, being followed by a blank with more text after it, and the 7 counts.
    if (p + 1 >= length || text[p] == ',') {
      // At the end, before the last character or before a comma: the number counts.
      AppendListValue(number, count, values);
      if (p < length) ++p;
    } else if (text[p] == '-') {
      const size_t upperStart = ++p;
      while (p < length && DigitChars.Contains(text[p])) ++p;
      const int32_t upper = DigitRunModulo65536(text.substr(upperStart, p - upperStart));
      // "3-10" with step 3 adds 3, 6 and 9. A range adds nothing unless its upper number is the
      // greater one. The 64-bit counter cannot overflow, even with a huge step.
      for (int64_t v = number; upper > number && v <= upper && count < MaxNumberListValues; v += step) {
        AppendListValue(static_cast<int32_t>(v), count, values);
      }
    }
    // Any other character after the number drops it; the walk goes on at that character.
  }
}

}  // namespace shell
