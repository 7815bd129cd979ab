/*
 * Converts single settings between their stored text and the program's variables, in the direction
 * fixed when the pass is created. Reads go through Value and writes through Write, both using the
 * section last set, so a Section call must come before the keys. Each routine returns early in the
 * writing direction and otherwise checks for an empty text before it converts. The colour and
 * short-text forms work on a local copy and hand it to the integer and text forms.
 */
#include "app/settingsfile/GlobalIniFileKeys.h"

#include <limits>

#include "platform/IniFile.h"
#include "plot/GeneralNumberFormat.h"
#include "shell/text/NumberFormat.h"

namespace shell {

platform::Color ColorFromStoredValue(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  // Only a top byte of exactly 0x80 marks a system colour. 0x80000005 gives white by its index 5,
  // while 0x010000FF just loses its top byte and becomes 0x0000FF.
  if ((bits & 0xFF000000u) != 0x80000000u) return bits & 0x00FFFFFFu;
  switch (bits & 0xFFu) {
    case 5:   // window background
    case 14:  // highlighted text
    case 20:  // button highlight
      return platform::clWhite;
    case 4:   // menu
    case 15:  // button face
    case 30:  // menu bar
      return platform::clBtnFace;
    default:
      return platform::clBlack;
  }
}

// The empty default makes a missing key look like an empty one, which the callers rely on.
std::string SettingsKeyPass::Value(const char* key) const { return file_.ReadString(section_, key, std::string()); }

void SettingsKeyPass::Write(const char* key, const std::string& value) { file_.WriteString(section_, key, value); }

bool SettingsKeyPass::ParseStoredInteger(const char* key, int32_t& value) const {
  // ReadInteger gives its default for a text that is not a number; asking with two different
  // defaults tells that case apart from a stored value equal to one of them.
  constexpr int32_t low = std::numeric_limits<int32_t>::min();
  constexpr int32_t high = std::numeric_limits<int32_t>::max();
  const int32_t first = file_.ReadInteger(section_, key, low);
  if (first != low) {
    value = first;
    return true;
  }
  // Reached for a text that is no number and for a stored -2147483648. The latter comes back
  // unchanged here and differs from `high`, so it still counts as a number.
  const int32_t second = file_.ReadInteger(section_, key, high);
  if (second != high) {
    value = second;
    return true;
  }
  return false;
}

bool SettingsKeyPass::Integer(const char* key, int32_t& target, int32_t notANumber) {
  if (Writing()) {
    Write(key, std::to_string(target));
    return true;
  }
  // Tested before parsing, so that a missing key does not receive `notANumber`.
  if (Value(key).empty()) return false;
  if (!ParseStoredInteger(key, target)) target = notANumber;
  return true;
}

bool SettingsKeyPass::StrictInteger(const char* key, int32_t& target) {
  if (Writing()) {
    Write(key, std::to_string(target));
    return true;
  }
  if (Value(key).empty()) return false;
  // The result is ignored on purpose: a failed parse leaves `target` untouched.
  ParseStoredInteger(key, target);
  return true;
}

bool SettingsKeyPass::Flag(const char* key, bool& target) {
  if (Writing()) {
    Write(key, target ? "1" : "0");
    return true;
  }
  const std::string value = Value(key);
  if (value == "1") target = true;
  else if (value == "0") target = false;
  // A text such as "2" also returns true, although the target was not changed.
  return !value.empty();
}

bool SettingsKeyPass::Real(const char* key, float& target) {
  if (Writing()) {
    Write(key, plot::FloatToTextGeneral(target, 7));
    return true;
  }
  const std::string value = Value(key);
  if (value.empty()) return false;
  TextToSingle(value, target);  // keeps the target when the text is not a number
  return true;
}

bool SettingsKeyPass::Text(const char* key, std::string& target) {
  if (Writing()) {
    Write(key, target);
    return true;
  }
  std::string value = Value(key);
  if (value.empty()) return false;
  target = std::move(value);
  return true;
}

bool SettingsKeyPass::RetiredText(const char* key, std::string& target) {
  if (Reading()) return Text(key, target);
  file_.DeleteKey(section_, key);
  return true;
}

bool SettingsKeyPass::Text(const char* key, ShortString& target) {
  std::string text = target.Str();
  const bool found = Text(key, text);
  if (Reading() && found) target = text;
  return found;
}

void SettingsKeyPass::TextAlways(const char* key, std::string& target, std::size_t capacity) {
  if (Writing()) {
    Write(key, target);
    return;
  }
  target = Value(key).substr(0, capacity);
}

void SettingsKeyPass::TextAlways(const char* key, ShortString& target) {
  if (Writing()) {
    Write(key, target.Str());
    return;
  }
  target = Value(key);
}

bool SettingsKeyPass::Colour(const char* key, platform::Color& target, int32_t notANumber) {
  auto stored = static_cast<int32_t>(target);
  const bool found = Integer(key, stored, notANumber);
  // `notANumber` passes through the conversion too, so 12 becomes the colour 0x00000C.
  if (Reading() && found) target = ColorFromStoredValue(stored);
  return found;
}

bool SettingsKeyPass::StrictColour(const char* key, platform::Color& target) {
  // Starts from the current colour, which a text that is not a number therefore leaves in
  // `stored`.
  auto stored = static_cast<int32_t>(target);
  const bool found = StrictInteger(key, stored);
  if (Reading() && found) target = ColorFromStoredValue(stored);
  return found;
}

}  // namespace shell
