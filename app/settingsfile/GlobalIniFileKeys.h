#pragma once
// One pass over the keys of the settings file Sonvexw.Ini, reading or writing. The section
// routines name every key once with its value form; a reading pass converts the stored text
// into the target, a writing pass writes the target as text. So reading and writing always
// handle the same keys, in the same order.
//
// Value forms when reading (a missing key and an empty value are the same):
//   integer        decimal text; a text that is not a number gives the key's `notANumber`;
//                  missing keeps the target
//   strict integer as integer, but a text that is not a number keeps the target
//   flag           "1" sets, "0" clears, anything else keeps the target
//   real           a number in the program's number format (its decimal separator); not a
//                  number or missing keeps the target. Written with 7 significant digits.
//   text           an empty or missing value keeps the target
//   text always    copied even when empty or missing (then empty); fixed-width targets keep
//                  their first characters
//   colour         integer 0x00BBGGRR; see ColorFromStoredValue
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "shell/profile/ShortString.h"

namespace platform {
class IniFile;
}

namespace shell {

// A stored colour as a 24-bit colour. Windows system colours (0x80000000 + colour index, as
// font colours are often stored) become the usual colour of that element: white for window
// and highlight-text backgrounds, the button face colour for faces, menus and menu bars,
// black for everything else; any other value keeps its low 24 bits.
platform::Color ColorFromStoredValue(int32_t value);

class SettingsKeyPass {
 public:
  enum class Direction { Read, Write };

  SettingsKeyPass(platform::IniFile& file, Direction direction) : file_(file), direction_(direction) {}

  bool Reading() const { return direction_ == Direction::Read; }
  bool Writing() const { return direction_ == Direction::Write; }
  // Section of the keys that follow.
  void Section(std::string name) { section_ = std::move(name); }

  // Reading: true when the key held a value (missing and empty give false). Writing: true.
  bool Integer(const char* key, int32_t& target, int32_t notANumber);
  bool StrictInteger(const char* key, int32_t& target);
  bool Flag(const char* key, bool& target);
  bool Real(const char* key, float& target);
  bool Text(const char* key, std::string& target);
  bool Text(const char* key, ShortString& target);
  void TextAlways(const char* key, std::string& target, std::size_t capacity = std::string::npos);
  void TextAlways(const char* key, ShortString& target);
  // A text key that older files may hold and that is no longer written: reading takes it as
  // Text does, writing removes it from the file.
  bool RetiredText(const char* key, std::string& target);
  bool Colour(const char* key, platform::Color& target, int32_t notANumber);
  bool StrictColour(const char* key, platform::Color& target);

 private:
  std::string Value(const char* key) const;
  void Write(const char* key, const std::string& value);
  // The integer of a non-empty stored text, false when it is not a 32-bit integer.
  bool ParseStoredInteger(const char* key, int32_t& value) const;

  platform::IniFile& file_;
  Direction direction_;
  std::string section_;
};

}  // namespace shell
