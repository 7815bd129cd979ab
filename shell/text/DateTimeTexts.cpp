#include "shell/text/DateTimeTexts.h"

#include <ctime>

namespace shell {
namespace {

// Seconds from 1 January 1601 to 1 January 1970, and file-time steps per second.
constexpr int64_t FileTimeEpochOffset = 11644473600;
constexpr int64_t FileTimeStepsPerSecond = 10000000;

// Days from 30 December 1899 to the given date of the proleptic Gregorian calendar.
int64_t DaysSince18991230(int64_t year, int64_t month, int64_t day) {
  // Days since 1 March of year 0 (the leap day at the end of the counted year).
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const int64_t daysSince0000_03_01 = era * 146097 + dayOfEra;
  constexpr int64_t Days18991230 = 693899;  // 30 December 1899 in the same count
  return daysSince0000_03_01 - Days18991230;
}

// `value` with a leading "0" when it is below 10.
std::string TwoDigitDatePart(int32_t value) {
  std::string text = value < 10 ? "0" : "";
  text += std::to_string(value);
  return text;
}

}  // namespace

DateTime FileTimeToLocalDateTime(uint64_t fileTime) {
  if (fileTime == 0 || fileTime > static_cast<uint64_t>(INT64_MAX)) return 0.0;
  const int64_t steps = static_cast<int64_t>(fileTime);
  const std::time_t seconds = steps / FileTimeStepsPerSecond - FileTimeEpochOffset;
  const int64_t milliseconds = steps % FileTimeStepsPerSecond / 10000;
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0.0;
  const int64_t days = DaysSince18991230(int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday);
  const int64_t millisecondsOfDay =
      ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * int64_t{1000} + milliseconds;
  return static_cast<double>(days) + static_cast<double>(millisecondsOfDay) / 86400000.0;
}

std::string FormatTimeHhMmSs(int32_t hours, int32_t minutes, int32_t seconds) {
  const std::string hourText = std::to_string(hours);
  return (hourText.size() == 1 ? "0" : "") + hourText + ":" + TwoDigitDatePart(minutes) + ":" +
         TwoDigitDatePart(seconds);
}

std::string FormatDateDdMmYyyy(int32_t year, int32_t month, int32_t day) {
  const std::string dayText = std::to_string(day);
  return (dayText.size() == 1 ? "0" : "") + dayText + "." + TwoDigitDatePart(month) + "." + std::to_string(year);
}

}  // namespace shell
