#pragma once
// The frequency unit of a spectrum section, from the profile's time unit by its first two
// characters: "MS" or "ms" give "HZ", "\xB5s" (microseconds) "KHZ", "ps" "GHZ", any other "MHZ".
#include <string_view>

namespace processing {

inline std::string_view FrequencyUnitOfTime(std::string_view time) {
  const std::string_view head = time.substr(0, 2);
  if (head == "MS" || head == "ms") return "HZ";
  if (head == "\xB5s") return "KHZ";
  if (head == "ps") return "GHZ";
  return "MHZ";
}

}  // namespace processing
