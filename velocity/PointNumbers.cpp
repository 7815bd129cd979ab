/*
 * Parses the whole token with std::from_chars, whose decimal sign is the point in every locale.
 */
#include "velocity/PointNumbers.h"

#include <charconv>

namespace velocity {

std::optional<float> PointDecimalNumber(const std::string& token) {
  const char* first = token.data();
  const char* last = first + token.size();
  if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || !(*digits == '.' || (*digits >= '0' && *digits <= '9'))) return std::nullopt;
  float value = 0;
  const auto [end, status] = std::from_chars(first, last, value);
  // Leftover text refuses the token, so "1,5" and "12m" give no value; so does a number beyond
  // float's range.
  if (status != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace velocity
