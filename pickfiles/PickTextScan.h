#pragma once
// Scanning the numbers of pick text files held whole in memory: reals with a point as decimal
// separator, separated by blanks and tabs, read the way the text readers need them.
#include <string_view>

namespace picks {

// A whole token as a real: an optional sign, digits with at most one point, an optional
// exponent. False, and value unchanged, for anything else.
bool ParseRealToken(std::string_view token, double& value);

class PickTextCursor {
 public:
  explicit PickTextCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ >= text_.size(); }
  // True when nothing but blanks and tabs is left before the end of the current line.
  bool RestOfLineEmpty() const;
  // The next real, skipping blanks, tabs and line ends before it. False at the end of the text
  // or when the token there is no number (the cursor then stands behind that token).
  bool ReadReal(double& value);
  // The next real of the current line: false at the line's end (the cursor stays there) or,
  // with `bad` set, when the token is no number.
  bool ReadRealOnLine(double& value, bool& bad);
  // Moves behind the end of the current line.
  void SkipLine();
  // The rest of the current line without its end, and moves behind it.
  std::string_view ReadLine();
  // Line ends from the cursor on, plus one for a last line without its end.
  size_t LinesLeft() const;

 private:
  // The token at the cursor as a real; the cursor moves behind the token.
  bool ReadTokenAsReal(double& value);
  std::string_view text_;
  size_t position_ = 0;
};

}  // namespace picks
