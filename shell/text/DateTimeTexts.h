#pragma once
// Date and time texts, and file times of Windows-made files as local date-time values.
#include <cstdint>
#include <string>

namespace shell {

// A date-time value: days since 30 December 1899, the fraction being the time of day.
using DateTime = double;

// A Windows file time (100-nanosecond steps since 1 January 1601, UTC) as a local date-time
// value; 0 for a zero file time and for one that cannot be converted.
DateTime FileTimeToLocalDateTime(uint64_t fileTime);

// "hh:mm:ss": each part with a leading "0" when it is one digit (7, 5, 30 -> "07:05:30").
std::string FormatTimeHhMmSs(int32_t hours, int32_t minutes, int32_t seconds);
// "dd.mm.yyyy": day and month with a leading "0" when one digit (2024, 3, 9 -> "09.03.2024").
std::string FormatDateDdMmYyyy(int32_t year, int32_t month, int32_t day);

}  // namespace shell
