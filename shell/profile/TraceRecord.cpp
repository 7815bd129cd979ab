/*
 * Packs a time of day with a day count into one 32-bit number of hundredths of a second and splits
 * it again.
 */
#include "shell/profile/TraceRecord.h"

namespace shell {
namespace {

constexpr uint32_t kHundredthsPerDay = 8640000;
constexpr uint32_t kHundredthsPerHour = 360000;
constexpr uint32_t kHundredthsPerMinute = 6000;
constexpr uint32_t kHundredthsPerSecond = 100;

}  // namespace

void EncodeHundredthsTime(int32_t& value, int32_t days, int32_t hours, int32_t minutes, int32_t seconds,
                          int32_t hundredths) {
  // Unsigned arithmetic makes overflow wrap instead of being undefined; from day 249 on the stored
  // value is negative. 1 day 2:03:04.05 gives 8640000 + 720000 + 18000 + 400 + 5 = 9378405.
  const uint32_t sum = static_cast<uint32_t>(days) * kHundredthsPerDay + static_cast<uint32_t>(hours) * kHundredthsPerHour +
                       static_cast<uint32_t>(minutes) * kHundredthsPerMinute +
                       static_cast<uint32_t>(seconds) * kHundredthsPerSecond + static_cast<uint32_t>(hundredths);
  value = static_cast<int32_t>(sum);
}

void DecodeHundredthsTime(int32_t value, int32_t& days, int32_t& hours, int32_t& minutes, int32_t& seconds,
                          int32_t& hundredths) {
  // Taken as unsigned, so values that turned negative still decode; parts beyond their range come
  // back carried, 90 seconds as 1 minute 30.
  uint32_t rest = static_cast<uint32_t>(value);
  days = static_cast<int32_t>(rest / kHundredthsPerDay);
  rest %= kHundredthsPerDay;
  hours = static_cast<int32_t>(rest / kHundredthsPerHour);
  rest %= kHundredthsPerHour;
  minutes = static_cast<int32_t>(rest / kHundredthsPerMinute);
  rest %= kHundredthsPerMinute;
  seconds = static_cast<int32_t>(rest / kHundredthsPerSecond);
  hundredths = static_cast<int32_t>(rest % kHundredthsPerSecond);
}


}  // namespace shell
