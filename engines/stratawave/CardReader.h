#pragma once
// The one reader of fixed-column cards: integer fields (Iw), real fields with implied decimals
// (Fw.d) and character fields (Aw), columns counted from 1. Blanks inside a numeric field are
// ignored, so a blank field or a line shorter than the field reads as 0.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace stratawave {

// The value of an integer field, or nothing when the field is not an integer.
std::optional<int32_t> ParseIntegerField(std::string_view field);
// The value of a real field read with `decimals` implied decimals when it holds no decimal
// point, or nothing when the field is not a number or does not fit a single-precision real.
std::optional<float> ParseRealField(std::string_view field, int decimals);

class CardReader {
 public:
  // Opens `path` for reading; throws InputError naming the file when it cannot be opened.
  explicit CardReader(const std::string& path);

  // Reads the next line as the current card; throws InputError naming the file and the line
  // when the file ends before it.
  void Next();

  // Fields of the current card, `column` 1-based; a malformed field throws InputError naming
  // the file, the line and the columns.
  int32_t Int(int column, int width) const;
  float Real(int column, int width, int decimals) const;
  // The characters of the field, blank-padded to `width`.
  std::string Text(int column, int width) const;

  // The column of the last non-blank character of the current card, 0 for a blank card.
  int LastColumn() const { return static_cast<int>(line_.find_last_not_of(' ') + 1); }
  int LineNumber() const { return lineNumber_; }
  const std::string& Path() const { return path_; }

 private:
  std::string_view Field(int column, int width) const;
  [[noreturn]] void FieldError(int column, int width, const char* what) const;

  std::string path_;
  std::ifstream in_;
  std::string line_;
  int lineNumber_ = 0;
};

}  // namespace stratawave
