/*
 * Finds numbers written straight after a key in a text line and unpacks a binary date and time.
 * The key search cuts out the run of number characters behind the key and leaves it to
 * ConvertPlainNumber to decide whether the run is a number.
 */
#include "headers/HeaderValueScan.h"

#include <charconv>
#include <cstdio>

#include "shell/profile/ProfileState.h"
#include "shell/text/TextRoutines.h"

namespace io {

bool ConvertPlainNumber(const std::string& text, double& value) {
  // Digits, signs, point and exponent only: no "inf", "nan" or hexadecimal forms.
  for (const char c : text) {
    if (!shell::FloatNumberChars.Contains(c)) return false;
  }
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars takes no leading plus, so one is stepped over; a plus standing alone or
  // doubled is refused.
  if (first != last && *first == '+') ++first;
  if (first == last || *first == '+') return false;
  double converted = 0;
  const auto [end, error] = std::from_chars(first, last, converted);
  // The whole text has to be used up: "1.5-2" stops at the second sign and fails.
  if (error != std::errc() || end != last) return false;
  value = converted;
  return true;
}

namespace {

// The number run that starts at the 1-based position `start`; `next` := the position after it.
std::string NumberRunAt(const std::string& line, int start, int& next) {
  next = start;
  while (next <= static_cast<int>(line.size()) && shell::FloatNumberChars.Contains(line[next - 1])) ++next;
  return line.substr(start - 1, next - start);
}

}  // namespace

bool ReadNumberAfterKey(const std::string& line, const std::string& key, double& value) {
  int position = 0;
  return ReadNumberAfterKeyFrom(line, key, position, value);
}

bool ReadNumberAfterKeyFrom(const std::string& line, const std::string& key, int& position, double& value) {
  if (!shell::FindTextFrom(line, key, position)) return false;
  // The position moves past the run even when the run does not convert, so a repeated search goes
  // on behind it.
  const std::string run = NumberRunAt(line, position + 1, position);
  return !run.empty() && ConvertPlainNumber(run, value);
}

void DecodePackedDate(const uint8_t (&bytes)[4]) {
  const unsigned time = bytes[0] | (bytes[1] << 8U);
  const unsigned date = bytes[2] | (bytes[3] << 8U);
  char text[32];
  // A time word of 28079 gives 13:45:30: the top five bits hold 13, the middle six 45 and the low
  // five 15, which is doubled.
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", (date >> 9U) + 1980U, (date >> 5U) & 15U,
                date & 31U, time >> 11U, (time >> 5U) & 63U, 2U * (time & 31U));
  shell::FileHeader.AcquisitionDate = text;
}

}  // namespace io
