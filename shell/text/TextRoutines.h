#pragma once
// Small routines on 8-bit text used all over the program: token readers for imported ASCII
// files, ASCII-only case handling, search, character filters, in-place edits, the parser of
// number lists such as "1,4,7-12" and two rectangle tests for the mouse handlers.
//
// Character positions are 1-based, as everywhere in the program's text handling. Case folding
// maps only 'a'..'z' and 'A'..'Z'; characters from 128 upwards are never changed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace shell {

// A fixed set of the 256 character codes.
class CharClass {
 public:
  constexpr explicit CharClass(const char* members) {
    for (const char* c = members; *c != '\0'; ++c) {
      const auto code = static_cast<unsigned char>(*c);
      bits_[code / 64] |= uint64_t{1} << (code % 64);
    }
  }
  constexpr bool Contains(char c) const {
    const auto code = static_cast<unsigned char>(c);
    return (bits_[code / 64] >> (code % 64)) & 1U;
  }

 private:
  std::array<uint64_t, 4> bits_{};
};

inline constexpr CharClass TokenSeparatorChars{"\t ,;"};
inline constexpr CharClass DigitChars{"0123456789"};
inline constexpr CharClass SignedNumberChars{"-.0123456789"};
inline constexpr CharClass FloatNumberChars{"+-.0123456789Ee"};

// --- Tokens -------------------------------------------------------------------------------

// The next token separated by tab, blank, ',' or ';'. Skips the separators before and after
// the token, so that the position ends on the first character of the next token or at
// length + 1. Empty text or a position past the end: empty result, position unchanged.
std::string GetNextToken(const std::string& text, int& position);


// --- Case, comparison and search ----------------------------------------------------------

std::string UpperCaseText(const std::string& text);
// Same non-zero length and equal characters after ASCII case folding; two empty texts differ.
bool SameTextIgnoreCase(const std::string& text1, const std::string& text2);
// Case-sensitive; an empty prefix gives true, a text shorter than the prefix false.
bool StartsWithText(const std::string& text, const std::string& prefix);
// Case-sensitive search of the first occurrence. endPosition := 1-based position of the last
// character of the occurrence, 0 when there is none (empty pattern or pattern longer than text).
bool FindText(const std::string& text, const std::string& pattern, int& endPosition);
// As FindText, searching from position + 1; on success position := end of the occurrence,
// otherwise it stays unchanged.
bool FindTextFrom(const std::string& text, const std::string& pattern, int& position);
// The characters strictly between the first and the last occurrence of c; empty when c occurs
// fewer than two times.
std::string TextBetweenChars(const std::string& text, char c);

// --- Character filters: the characters of one class, in order ------------------------------

std::string KeepFloatNumberChars(const std::string& text);
std::string KeepDigits(const std::string& text);

// --- In-place edits -----------------------------------------------------------------------

void RemoveChar(std::string& text, char c);
// Removes every #0, tab and blank.
void RemoveBlanksAndTabs(std::string& text);
void ReplaceChar(std::string& text, char oldChar, char newChar);
void CommaToPoint(std::string& text);
// ',', '.', '/' and ':' become '_' (file names built from texts). Called by the 3D window's
// exports (not built yet); the tests reach it directly.
void ReplaceSeparatorsWithUnderscore(std::string& text);
// Removes the run of '_' at the end; inner '_' stay.
void TrimTrailingUnderscores(std::string& text);

// Pads the line with blanks to at least `width` characters, then appends CR LF. Sets tooLong
// (never clears it) when the line was already longer than the width.
void PadLineAndAppendCrLf(std::string& line, int width, bool& tooLong);

// Removes all blanks of a text field of the file header; keeps at most 20 characters.
void RemoveBlanksShortString(std::string& text);
// The lines of a text with LF or CR LF line ends, without their ends; a last line without an
// end counts, an end at the very end starts no further line.
std::vector<std::string> SplitTextLines(const std::string& content);

// --- Rectangle tests (integer coordinates) -----------------------------------------------

// Unlike the drawing rules of the canvas, both borders count as inside (right and bottom too);
// the corners may come in any order. Called by the 3D window's mouse read-out and cube (not built
// yet); the tests reach them directly.
bool PointInRect(const platform::Rect& rect, int32_t x, int32_t y);
bool PointInCorners(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y);

// The values of a number list, indices 1..5000 (index 0 unused).
inline constexpr int MaxNumberListValues = 5000;
using NumberListValues = std::array<int32_t, MaxNumberListValues + 1>;

// Turns a typed list of unsigned integers and ranges ("1,4,7-12"; "2-10" with step 3 gives
// 2, 5, 8) into values. Only ',' and '-' join numbers; a number followed by any other
// character that is not the last one is dropped. Values and range bounds are taken modulo 65536;
// a range whose upper bound is not above its lower bound adds nothing. Values beyond 5000 are
// dropped. Step < 1 counts as 1. Never fails.
void ParseNumberList(const std::string& text, int32_t& count, NumberListValues& values, int32_t step);

}  // namespace shell
