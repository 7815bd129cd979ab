#pragma once
// Reading whitespace-separated numbers from the geometry-like text files of the trace-header
// imports (geometry lists, borehole acquisition lists and surveys, edit-point lists), number by
// number as a line-oriented text reader does:
// - a number is the run of characters up to the next character with a code of 32 or less,
//   written with '.' as decimal point; a token with other trailing characters gives its leading
//   numeric part ("1,5" reads as 1) and one without a leading number gives 0;
// - reading a number first passes over blanks, tabs and line ends, so a line that ends early
//   lets the next number come from the following line;
// - a line has ended when the character after the last number read is a line end (CR or LF) or
//   the end of the file; blanks after the last number leave the line open.
#include <cstdint>
#include <string>

namespace headerimport {

class ImportNumberReader {
 public:
  // Reads the whole file `path` (a name in another case is found when the exact name does not
  // exist). False when it cannot be read.
  bool Open(const std::string& path);
  // Back to the start of the file.
  void Rewind() { position_ = 0; }
  // True when nothing but blanks, tabs and line ends is left.
  bool AtEnd() const;
  // True when the next character is a line end or the file has ended.
  bool AtLineEnd() const;
  // The next number (0 at the end of the file).
  double ReadNumber();
  // The next token as a whole integer; false (the token read) when it is none, which the
  // readers of integer columns treat as a conversion error.
  bool ReadInteger(int32_t& value);
  // Moves past the next line end (to the end of the file when there is none).
  void SkipLine();

 private:
  std::string NextToken();

  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace headerimport
