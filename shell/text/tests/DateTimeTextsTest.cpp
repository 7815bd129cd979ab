#include "shell/text/DateTimeTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "shell/text/LineFields.h"

namespace shell {
namespace {

TEST(DateTimeTexts, TimeAndDateTextsHaveTwoDigitParts) {
  EXPECT_EQ(FormatTimeHhMmSs(7, 5, 30), "07:05:30");
  EXPECT_EQ(FormatTimeHhMmSs(12, 0, 0), "12:00:00");
  EXPECT_EQ(FormatTimeHhMmSs(123, 59, 9), "123:59:09");
  EXPECT_EQ(FormatDateDdMmYyyy(2024, 3, 9), "09.03.2024");
  EXPECT_EQ(FormatDateDdMmYyyy(1999, 12, 31), "31.12.1999");
}

// Runs with the given time zone and restores the previous one.
class ScopedTestTimeZone {
 public:
  explicit ScopedTestTimeZone(const char* zone) {
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTestTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

TEST(DateTimeTexts, FileTimesBecomeLocalDateTimeValues) {
  constexpr uint64_t StepsPerSecond = 10000000;
  constexpr uint64_t UnixEpoch = 11644473600ULL * StepsPerSecond;
  {
    ScopedTestTimeZone utc("UTC");
    EXPECT_EQ(FileTimeToLocalDateTime(0), 0.0);
    EXPECT_EQ(FileTimeToLocalDateTime(UnixEpoch), 25569.0);
    // 9 March 2024 07:05:30.500 UTC: day 45360 of the date-time count.
    const uint64_t time = UnixEpoch + (1709967930ULL * StepsPerSecond) + 5000000;
    EXPECT_NEAR(FileTimeToLocalDateTime(time), 45360.0 + (7 * 3600 + 5 * 60 + 30.5) / 86400.0, 1e-9);
    // 1 January 1601 lies before 30 December 1899.
    EXPECT_EQ(FileTimeToLocalDateTime(1), -109205.0);
    EXPECT_EQ(FileTimeToLocalDateTime(~uint64_t{0}), 0.0);
  }
  ScopedTestTimeZone cet("CET-1");
  EXPECT_EQ(FileTimeToLocalDateTime(UnixEpoch), 25569.0 + 1.0 / 24.0);
}

TEST(LineFields, FieldsSkipSeparatorsBlanksAndTabs) {
  const std::string line = "  12.5  7";
  std::string field;
  int position = 1;
  NextFieldOfLine(line, field, position, ' ');
  EXPECT_EQ(field, "12.5");
  EXPECT_EQ(position, 7);
  NextFieldOfLine(line, field, position, ' ');
  EXPECT_EQ(field, "7");
  NextFieldOfLine(line, field, position, ' ');
  EXPECT_EQ(field, "");
  EXPECT_EQ(position, 10);

  const std::string csv = "$GPRMC,,123,\tN";
  position = 1;
  std::string fields;
  for (int i = 0; i < 3; ++i) {
    NextFieldOfLine(csv, field, position, ',');
    fields += field + "|";
  }
  EXPECT_EQ(fields, "$GPRMC|123|N|");
}

TEST(LineFields, EmptyNmeaSentencesGiveNoField) {
  std::string field = "old";
  int position = 1;
  NextFieldOfLine("$GPGGA,,,,,,", field, position, ',');
  EXPECT_EQ(field, "");
  EXPECT_EQ(position, 1);
  NextFieldOfLine("", field, position, ',');
  EXPECT_EQ(position, 1);
}

}  // namespace
}  // namespace shell
