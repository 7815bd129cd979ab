/*
 * Holds one current line, which NextLine overwrites and the field readers cut by position, so a
 * line must be read before its fields and the returned reference changes with the next call.
 */
#include "engines/gridpulse/TextInput.h"

#include "engines/gridpulse/FixedFields.h"
#include "engines/gridpulse/RunError.h"

namespace gridpulse {

TextInput::TextInput(const std::string& path) : path_(path), in_(path, std::ios::binary) {
  if (!in_) throw RunError("cannot open input file " + path);
}

const std::string& TextInput::NextLine() {
  if (!std::getline(in_, line_)) {
    ++lineNumber_;
    Fail("the file ends before this line");
  }
  ++lineNumber_;
  // The file is opened in binary and getline drops only the LF, so a CR may remain.
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  return line_;
}

int32_t TextInput::IntegerAt(std::size_t start, std::size_t width, const char* what) const {
  const auto value = ParseIntegerField(FieldAt(line_, start, width));
  if (!value) Fail(std::string(what) + " is not an integer");
  return *value;
}

float TextInput::RealAt(std::size_t start, std::size_t width, int impliedDecimals, const char* what) const {
  const auto value = ParseRealField(FieldAt(line_, start, width), impliedDecimals);
  if (!value) Fail(std::string(what) + " is not a number");
  return *value;
}

void TextInput::Fail(const std::string& message) const {
  throw RunError(path_ + ", line " + std::to_string(lineNumber_) + ": " + message);
}

}  // namespace gridpulse
