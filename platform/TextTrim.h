#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text without the given blank characters at either end.
inline std::string TrimmedOf(std::string_view text, std::string_view blanks = " \t") {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

}  // namespace platform
