// The BGR text headers: the five column layouts, the geometry fall-backs, the marker, group
// tables, sample counts and calibration flags, and the BGREMRHELI time code.
#include <gtest/gtest.h>

#include <string>

#include "io/import/BgrHeaders.h"
#include "io/import/tests/BgrRecords.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

using namespace bgrtest;

class BgrHeadersTest : public platform::testsupport::SharedStateTest {
 protected:
  // The decoder gets a bare pointer without a length, so the record must hold a whole header. Each
  // call fills a fresh BgrHeaderValues, so nothing carries over from one decode to the next.
  static BgrHeaderValues Decode(BgrLayout layout, const std::string& record) {
    BgrHeaderValues values;
    DecodeBgrHeader(layout, reinterpret_cast<const uint8_t*>(record.data()), values);
    return values;
  }
};

TEST_F(BgrHeadersTest, EveryLayoutFillsExactly1024BytesWithItsFieldCount) {
  struct Case {
    BgrLayout layout;
    int fields;
  };
  for (const Case c : {Case{BgrLayout::Emr, 50}, Case{BgrLayout::EmrNew, 55}, Case{BgrLayout::EmrHeli, 59},
                       Case{BgrLayout::Dmtkr, 59}, Case{BgrLayout::Bhru, 70}}) {
    SCOPED_TRACE(c.fields);
    ASSERT_EQ(BgrFieldCount(c.layout), c.fields);
    int bytes = 0;
    // Fields count from 1, and each takes one byte more than its width. With 50 fields that is 50
    // extra bytes, so the widths must add up to 974 to reach 1024; with 70 fields they must add up
    // to 954.
    for (int f = 1; f <= c.fields; ++f) bytes += BgrFieldWidth(c.layout, f) + 1;
    EXPECT_EQ(bytes, BgrHeaderBytes);
  }
}

TEST_F(BgrHeadersTest, PositionsFallBackToHalfTheSeparationAroundTheDistance) {
  struct Case {
    const char* recX;
    const char* shotX;
    double expectedRecX, expectedShotX;
  };
  const Case cases[] = {
      {"", "", 11.0, 9.0},          // blank: half a separation either side
      {"x", "-", 11.0, 9.0},        // no number at the first character
      {"5.5abc", "7", 5.5, 7.0},    // the number before the first character that is none
      {"  3.25", "1e1", 3.25, 10.0},
  };
  // Without coordinates the receiver lands at 10 + 2 / 2 = 11 and the shot at 10 - 2 / 2 = 9. A
  // coordinate that can be read replaces its fall-back: leading blanks are skipped, and an
  // exponent belongs to the number, so "1e1" gives 10.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recX);
    std::string record = BlankRecord();
    Put(record, DistanceAt, "10.0");
    Put(record, SeparationAt, "2.0");
    Put(record, RecXAt, c.recX);
    Put(record, ShotXAt, c.shotX);
    const BgrHeaderValues v = Decode(BgrLayout::Emr, record);
    EXPECT_DOUBLE_EQ(v.Trace.Distance, 10.0);
    EXPECT_FLOAT_EQ(v.SRDistance, 2.0F);
    EXPECT_DOUBLE_EQ(v.Trace.RecX, c.expectedRecX);
    EXPECT_DOUBLE_EQ(v.Trace.ShotX, c.expectedShotX);
  }
}

TEST_F(BgrHeadersTest, OnlyMarkerOneMarksABgrEmrTrace) {
  // The marker is two characters wide and the digit may stand in either of them. Another number or
  // a blank field gives 0, so the flag is not simply the number read.
  for (const auto& [text, flag] : {std::pair{" 1", 1}, std::pair{"1 ", 1}, std::pair{" 2", 0}, std::pair{"  ", 0}}) {
    std::string record = BlankRecord();
    Put(record, EmrMarkerAt, text);
    EXPECT_EQ(Decode(BgrLayout::Emr, record).MarkerFlag, flag) << text;
  }
}

TEST_F(BgrHeadersTest, GroupTablesAreCutIntoSixIntegersAndDmtkrClearsTheThirdAndFourth) {
  std::string record = BlankRecord();
  Put(record, GroupsAt, Group(0, 100, 20, 6, 6, 123) + Group(101, 250, 1, 2, 3, 4));
  const BgrHeaderValues fresh = Decode(BgrLayout::EmrNew, record);
  ASSERT_EQ(fresh.GroupCount, 14);
  EXPECT_EQ(fresh.Groups[0], (BgrGroup{0, 100, 20, 6, 6, 123}));
  EXPECT_EQ(fresh.Groups[1], (BgrGroup{101, 250, 1, 2, 3, 4}));
  EXPECT_EQ(fresh.Groups[2], (BgrGroup{}));
  // The same bytes are decoded again. The clearing goes by position, not by value: 20 and 6 vanish
  // from the first group, 1 and 2 from the second, while the last two numbers stay.
  const BgrHeaderValues dmtkr = Decode(BgrLayout::Dmtkr, record);
  EXPECT_EQ(dmtkr.Groups[0], (BgrGroup{0, 100, 0, 0, 6, 123}));
  EXPECT_EQ(dmtkr.Groups[1], (BgrGroup{101, 250, 0, 0, 3, 4}));
  EXPECT_EQ(Decode(BgrLayout::Bhru, record).GroupCount, 16);
}

TEST_F(BgrHeadersTest, BhruSamplesFollowRangeAndIncrementCutByTheRecordLength) {
  std::string record = BlankRecord();
  Put(record, TimeRangeAt, "0.2");
  Put(record, 210, "0.8");
  // The range is scaled by 1000, from 0.2 to 200, and 200 / 0.8 gives the 250 samples.
  BgrHeaderValues v = Decode(BgrLayout::Bhru, record);
  EXPECT_FLOAT_EQ(v.TimeRange, 200.0F);
  EXPECT_EQ(v.SampleCount, 250);
  // Of 1424 bytes 1024 are header, which leaves 400 bytes or 200 two-byte samples, fewer than the
  // 250 computed. The trace part of the values keeps the uncut 250, so the two counts may differ.
  Put(record, BhruRecordLengthAt, "1424");
  v = Decode(BgrLayout::Bhru, record);
  EXPECT_EQ(v.SampleCount, 200);
  EXPECT_EQ(v.Trace.SampleCount, 250);
  // The two trailing blanks overwrite the ".8" of the earlier increment.
  Put(record, 210, "0  ");  // no increment: no samples
  EXPECT_EQ(Decode(BgrLayout::Bhru, record).SampleCount, 0);
}

TEST_F(BgrHeadersTest, CalibrationFlagFollowsTheLayoutAndTheConversionConstants) {
  std::string zero = BlankRecord();
  Put(zero, AmplitudeFactorAt, "0.0");
  std::string factor = zero;
  Put(factor, AmplitudeFactorAt, "1.5");
  Put(factor, C2At, "3");
  Put(factor, C3At, "-2.5");
  // In this layout the amplitude factor decides: 0.0 sets the flag and 1.5 clears it. The layouts
  // further down ignore it: BGREMRHELI gives 0 although the factor is zero, DMTKR and BHRU give 1
  // although it is 1.5.
  EXPECT_EQ(Decode(BgrLayout::EmrNew, zero).CalibrationFlag, 1);
  const BgrHeaderValues withFactor = Decode(BgrLayout::EmrNew, factor);
  EXPECT_EQ(withFactor.CalibrationFlag, 0);
  EXPECT_DOUBLE_EQ(withFactor.AmplitudeFactor, 1.5);
  EXPECT_DOUBLE_EQ(withFactor.C2, 3.0);
  EXPECT_DOUBLE_EQ(withFactor.C3, -2.5);
  EXPECT_EQ(Decode(BgrLayout::EmrHeli, zero).CalibrationFlag, 0);
  EXPECT_EQ(Decode(BgrLayout::Dmtkr, factor).CalibrationFlag, 1);
  EXPECT_EQ(Decode(BgrLayout::Bhru, factor).CalibrationFlag, 1);
}

TEST_F(BgrHeadersTest, TimingStackAndRecordDigitReachTheGlobalsAndTheTraceHeader) {
  std::string record = TimedRecord(400, 12.5, 250);
  // The stack count is rounded, not cut: 3.6 becomes 4.
  Put(record, StackCountAt, "3.6");
  Put(record, RecordDigitAt, "4");
  Put(record, CmpxAt, "125");
  Put(record, FloatLetterAt, "f");
  record[DistanceAt] = '\0';  // a zero byte reads as a blank
  Put(record, DistanceAt + 1, "2.5");
  const BgrHeaderValues v = Decode(BgrLayout::EmrNew, record);
  EXPECT_EQ(v.StackCount, 4);
  EXPECT_TRUE(v.FloatSamples);
  ApplyBgrHeaderGlobals(v);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_DOUBLE_EQ(h.StartTime, 12.5);
  // The 250 in the record is in thousandths of the global's unit. The sample count is a value of
  // its own here, unlike in BHRU: 400 / 0.25 would be 1600, not 400.
  EXPECT_FLOAT_EQ(h.TimeIncrement, 0.25F);
  EXPECT_FLOAT_EQ(h.TimeRange, 400.0F);
  EXPECT_EQ(h.NumberOfSamples, 400);
  shell::TTraceHeader trace{};
  ApplyBgrTraceGeometry(v, trace);
  // The record digit counts from 0 and the field record number from 1, so 4 becomes 5. CMPX is
  // stored in tenths, so 125 becomes 12.5.
  EXPECT_EQ(trace.FieldRecordNumber, 5);
  EXPECT_DOUBLE_EQ(trace.CMPX, 12.5);
  EXPECT_DOUBLE_EQ(trace.Distance, 2.5);
  EXPECT_FLOAT_EQ(trace.TimeDelay, 12.5F);
  EXPECT_EQ(trace.NumberOfSamples, 400);
  // BGREMR takes neither the record digit nor CMPX.
  shell::TTraceHeader emrTrace{};
  ApplyBgrTraceGeometry(Decode(BgrLayout::Emr, record), emrTrace);
  EXPECT_EQ(emrTrace.FieldRecordNumber, 0);
  EXPECT_DOUBLE_EQ(emrTrace.CMPX, 0.0);
}

TEST_F(BgrHeadersTest, HeliTimeCodeGivesTheTimesAndTheTraceCounter) {
  struct Case {
    const char* counter;
    int32_t expected;
  };
  // A counter whose value has a single digit, 0 and 7 here, gives -1, while 12 and -2 come through
  // as they are. Leading zeros do not count as digits, and the "x" ends the number.
  for (const Case c : {Case{"00007", -1}, Case{"00012", 12}, Case{"000-2", -2}, Case{"0012x", 12}, Case{"00000", -1}}) {
    SCOPED_TRACE(c.counter);
    const std::string code = std::string("12:34:56:78") + c.counter;
    shell::TTraceHeader trace{};
    EXPECT_EQ(ReadHeliTimeCode(reinterpret_cast<const uint8_t*>(code.data()), trace), c.expected);
    // The time stamp counts hundredths of a second since midnight, 4529678 here; the collect time
    // is the same moment in seconds, 45296.78.
    EXPECT_EQ(trace.TimeStamp, 12 * 360000 + 34 * 6000 + 56 * 100 + 78);
    EXPECT_DOUBLE_EQ(trace.TimeCollect, 12 * 3600 + 34 * 60 + 56 + 0.78);
  }
}

}  // namespace
}  // namespace io
