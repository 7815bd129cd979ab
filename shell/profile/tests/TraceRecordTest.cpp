/*
 * Pins lengths, sample conversions, times and the cleared state of the trace record to fixed
 * values. Four tests pass inputs to functions and compare the results. The last one overwrites the
 * global Traces and leaves it cleared.
 */
#include "shell/profile/TraceRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "shell/profile/TraceFile.h"

namespace shell {
namespace {

TEST(TraceRecordTest, RecordLengthsFollowTheFormatCode) {
  struct Case {
    int32_t format;
    int32_t length;
  };
  // 100 samples; codes other than 1..3 (5 has no format of its own) use the layout of format 0.
  for (const Case& c : {Case{0, 262}, Case{1, 464}, Case{2, 356}, Case{3, 558}, Case{5, 262}, Case{-1, 262}}) {
    EXPECT_EQ(TraceRecordLengthFor(c.format, 100), c.length) << "format " << c.format;
  }
  // The sum is 262158, so the length does not fit in 16 bits.
  EXPECT_EQ(TraceRecordLengthFor(3, 65500), 158 + 4 * 65500);
}

TEST(TraceRecordTest, SixteenBitSamplesAreRoundedHalfToEvenAndClipped) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    int16_t stored;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Infinities clip like large
  // numbers, while NaN becomes 0.
  for (const Case& c : {Case{32760.5f, 32760}, Case{32759.5f, 32760}, Case{2.5f, 2}, Case{3.5f, 4},
                        Case{-2.5f, -2}, Case{-0.5f, 0}, Case{1.5f, 2}, Case{-1.4f, -1}, Case{-40000.0f, -32760},
                        Case{-32760.3f, -32760}, Case{32760.0f, 32760}, Case{1e30f, 32760}, Case{inf, 32760},
                        Case{-inf, -32760}, Case{std::nanf(""), 0}}) {
    EXPECT_EQ(SampleToSmallInt(c.value), c.stored) << "value " << c.value;
  }
}

TEST(TraceRecordTest, FloatSamplesBelowTheLimitAndNanBecomeZero) {
  EXPECT_EQ(CleanFloatSample(1e-31f), 0.0f);
  EXPECT_EQ(CleanFloatSample(-1e-31f), 0.0f);
  EXPECT_EQ(CleanFloatSample(-1e-29f), -1e-29f);
  EXPECT_EQ(CleanFloatSample(std::nanf("")), 0.0f);
  // Infinity passes unchanged here, whereas the 16-bit conversion clips it to 32760.
  EXPECT_EQ(CleanFloatSample(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
  // The limit is exactly 1e-30: the largest float below it goes, the smallest above it stays.
  const float justAbove = std::nextafter(static_cast<float>(1e-30), 1.0f);
  const float justBelow = std::nextafter(static_cast<float>(1e-30), 0.0f);
  EXPECT_EQ(CleanFloatSample(justAbove), justAbove);
  EXPECT_EQ(CleanFloatSample(justBelow), 0.0f);
}

TEST(TraceRecordTest, HundredthsTimeDecodesAndEncodes) {
  struct Case {
    int32_t value;
    int32_t days, hours, minutes, seconds, hundredths;
  };
  // -1 is read as the unsigned count 4294967295: 497 days take 4294080000 hundredths, and the
  // remaining 887295 are 2 h 27 min 52.95 s.
  for (const Case& c : {Case{9000000, 1, 1, 0, 0, 0}, Case{-1, 497, 2, 27, 52, 95}, Case{0, 0, 0, 0, 0, 0},
                        Case{359999, 0, 0, 59, 59, 99}, Case{4567899, 0, 12, 41, 18, 99}}) {
    // No expected field is -7, so an output the decoder leaves unset fails the comparison.
    int32_t d = -7, h = -7, m = -7, s = -7, hs = -7;
    DecodeHundredthsTime(c.value, d, h, m, s, hs);
    EXPECT_EQ(d, c.days) << c.value;
    EXPECT_EQ(h, c.hours) << c.value;
    EXPECT_EQ(m, c.minutes) << c.value;
    EXPECT_EQ(s, c.seconds) << c.value;
    EXPECT_EQ(hs, c.hundredths) << c.value;
    int32_t encoded = 0;
    EncodeHundredthsTime(encoded, c.days, c.hours, c.minutes, c.seconds, c.hundredths);
    EXPECT_EQ(encoded, c.value) << "encoding wraps in 32 bits like the stored value";
  }
}

TEST(TraceRecordTest, ClearingLeavesGainOneAndEverythingElseZero) {
  // The non-zero fill proves that the zeros below come from ClearTraceRecord; the first and last
  // samples check both ends of the array.
  std::memset(&Traces.TraceHeader, 0xEF, sizeof Traces.TraceHeader);
  ClearTraceRecord();
  EXPECT_EQ(Traces.TraceHeader.Gain, 1.0f);
  EXPECT_EQ(Traces.TraceHeader.TraceNumber, 0);
  EXPECT_EQ(Traces.TraceHeader.Reserved[25], 0);
  EXPECT_EQ(Traces.TraceHeader.Samples[0], 0);
  EXPECT_EQ(Traces.TraceHeader.Samples[MaxNumberOfSamples - 1], 0);
}

}  // namespace
}  // namespace shell
