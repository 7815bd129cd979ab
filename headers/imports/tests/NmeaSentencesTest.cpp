/*
 * Follows an NMEA line through classification, checksum, splitting into fields and reading of
 * position, altitude and time. The text and number readers are also tested alone, chiefly for what
 * they leave in the output when they fail. Classification depends on two pieces of state besides
 * the line: the caller's ggaSeen flag and the NMEA choice in the shell's global settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "headers/imports/NmeaSentences.h"
#include "headers/imports/tests/GpsImportTestProfile.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/state/ShellState.h"

namespace headerimport {
namespace {

using gpstest::Nmea;

using NmeaSentencesTest = platform::testsupport::SharedStateTest;

TEST_F(NmeaSentencesTest, ClassifiesByTheFirstSixCharactersAndIgnoresOthersAfterAGga) {
  struct Case {
    const char* line;
    int32_t kind;
  };
  const Case beforeGga[] = {{"$GPGLL,4916.45,N", NmeaGll},      {"$GPRMC,123519,A", NmeaRmc},
                            {"$GPVTG,054.7,T", NmeaWithoutFix}, {"$GPGSA,A,3", NmeaWithoutFix},
                            {"$GNLLQ,1,2", NmeaNoSentence},     {"$gpgga,1", NmeaNoSentence},
                            {"GPGGA", NmeaNoSentence},          {"", NmeaNoSentence}};
  // The flag starts lowered for each line because a raised one changes how the others are
  // classified.
  for (const Case& c : beforeGga) {
    bool ggaSeen = false;
    int32_t kind = -1;
    ClassifyNmeaSentence(c.line, kind, ggaSeen);
    EXPECT_EQ(kind, c.kind) << c.line;
    EXPECT_FALSE(ggaSeen) << c.line;
  }
  bool ggaSeen = false;
  int32_t kind = 0;
  ClassifyNmeaSentence("$GNGGA,1", kind, ggaSeen);
  EXPECT_EQ(kind, NmeaGga);
  EXPECT_TRUE(ggaSeen);
  // The flag is still raised from the GGA above, so GLL and RMC, which counted before, now yield
  // nothing; a further GGA still counts.
  for (const char* line : {"$GPGLL,1", "$GPRMC,1", "$GPVTG,1", "$GPGSA,1"}) {
    ClassifyNmeaSentence(line, kind, ggaSeen);
    EXPECT_EQ(kind, NmeaNoSentence) << line;
  }
  ClassifyNmeaSentence("$GPGGA,1", kind, ggaSeen);
  EXPECT_EQ(kind, NmeaGga);

  // The NMEA choice "$GNLLQ": only LLQ sentences count.
  shell::GlobalSettingsControls.NMEARadioGroup.ItemIndex = 1;
  ggaSeen = false;
  ClassifyNmeaSentence("$GNLLQ,1", kind, ggaSeen);
  EXPECT_EQ(kind, NmeaLlq);
  ClassifyNmeaSentence("$GPGGA,1", kind, ggaSeen);
  EXPECT_EQ(kind, NmeaNoSentence);
  EXPECT_FALSE(ggaSeen);
}

TEST_F(NmeaSentencesTest, ChecksumIsCheckedOnlyWhenPresent) {
  const std::string good = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
  EXPECT_TRUE(NmeaChecksumValid(good));
  // A blank and a carriage return after the two hex digits do not spoil the check, so a line may
  // keep such an ending.
  EXPECT_TRUE(NmeaChecksumValid(good + " \r"));
  std::string lowerHex = Nmea("GPGLL,1");
  // The checksum has to end in a letter, or lowering its case would test nothing; here 4D becomes
  // 4d.
  ASSERT_EQ(lowerHex.substr(lowerHex.size() - 2), "4D");
  lowerHex.back() = 'd';
  EXPECT_TRUE(NmeaChecksumValid(lowerHex));
  EXPECT_FALSE(NmeaChecksumValid("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*48"));
  EXPECT_FALSE(NmeaChecksumValid("$GPGGA,123519,4807.039,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47"));
  EXPECT_TRUE(NmeaChecksumValid("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
  EXPECT_TRUE(NmeaChecksumValid(Nmea("GPRMC,1,A")));
}

TEST_F(NmeaSentencesTest, EmptyFieldsKeepTheirPlaces) {
  // The sentence name is field 0. The empty time keeps index 1, so the latitude stays at 2; the
  // blanks around N are trimmed and the checksum is cut off after E.
  const NmeaFields fields("$GPGGA,,4807.038, N ,,E*00");
  EXPECT_EQ(fields.Count(), 6U);
  EXPECT_EQ(fields[0], "$GPGGA");
  EXPECT_EQ(fields[1], "");
  EXPECT_EQ(fields[2], "4807.038");
  EXPECT_EQ(fields[3], "N");
  EXPECT_EQ(fields[4], "");
  EXPECT_EQ(fields[5], "E");
  // Index 6 lies beyond the last field and gives an empty text, so a short sentence can be read by
  // position.
  EXPECT_EQ(fields[6], "");
}

TEST_F(NmeaSentencesTest, GgaGivesPositionAltitudeAndTime) {
  const NmeaPosition p =
      ParseNmeaPosition("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", NmeaGga, false);
  EXPECT_FALSE(p.ParseFailed);
  // The latitude is 48 + 7.038 / 60 = 48.1173 and the longitude 11 + 31 / 60. The time 12:35:19
  // becomes seconds of the day: 12 * 3600 + 35 * 60 + 19 = 45319.
  EXPECT_NEAR(p.Latitude, 48.1173, 1e-12);
  EXPECT_NEAR(p.Longitude, 11.516667, 1e-6);
  EXPECT_DOUBLE_EQ(p.Altitude, 545.4);
  EXPECT_TRUE(p.HasAltitude);
  EXPECT_TRUE(p.HasTime);
  EXPECT_DOUBLE_EQ(p.Time, 45319);
  EXPECT_EQ(p.FixQuality, 1);
}

// Each sentence against what it yields: the coordinates (0, 0 when the sentence is refused).
TEST_F(NmeaSentencesTest, PositionsOfTheSentenceKinds) {
  struct Case {
    std::string sentence;
    int32_t kind;
    bool noDegreeConversion;
    bool failed;
    double latitude, longitude;
    // Independent of failed: a readable time is kept when coordinates or altitude are refused, but
    // a wrong checksum yields none. GLL reports no time although its sentence carries 225444.
    bool hasTime;
  };
  const Case cases[] = {
      {Nmea("GPGGA,123519,4807.038,S,01131.000,W,1,08,0.9,545.4,M,46.9,M,,"), NmeaGga, false, false, -48.1173,
       -11.516666666666667, true},
      // An empty time field leaves the coordinates in their places.
      {Nmea("GPGGA,,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"), NmeaGga, false, false, 48.1173,
       11.516666666666667, false},
      // No fix: empty coordinates.
      {Nmea("GPGGA,123519,,,,,0,00,,,M,,M,,"), NmeaGga, false, true, 0, 0, true},
      // Wrong checksum.
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*48", NmeaGga, false, true, 0, 0, false},
      // Unknown hemisphere letter, unreadable altitude.
      {Nmea("GPGGA,123519,4807.038,X,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"), NmeaGga, false, true, 0, 0, true},
      {Nmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,,M,46.9,M,,"), NmeaGga, false, true, 0, 0, true},
      {Nmea("GPGLL,4916.45,N,12311.12,W,225444,A"), NmeaGll, false, false, 49.274166666666666, -123.18533333333333,
       false},
      {Nmea("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W"), NmeaRmc, false, false, 48.1173,
       11.516666666666667, true},
      {Nmea("GPRMC,123519,A,48.1173,N,11.5,E,022.4,084.4,230394,003.1,W"), NmeaRmc, true, false, 48.1173, 11.5, true},
      // LLQ: grid values, their unit letters are no hemisphere.
      {Nmea("GNLLQ,123519.00,230394,612345.123,M,5334567.890,M,3,12,0.01,345.6,M"), NmeaLlq, true, false, 612345.123,
       5334567.890, true},
  };
  for (const Case& c : cases) {
    const NmeaPosition p = ParseNmeaPosition(c.sentence, c.kind, c.noDegreeConversion);
    EXPECT_EQ(p.ParseFailed, c.failed) << c.sentence;
    EXPECT_NEAR(p.Latitude, c.latitude, 1e-9) << c.sentence;
    EXPECT_NEAR(p.Longitude, c.longitude, 1e-9) << c.sentence;
    EXPECT_EQ(p.HasTime, c.hasTime) << c.sentence;
    // HasAltitude follows the sentence kind alone, even for a refused GGA whose altitude is 0, so
    // ParseFailed has to be looked at first.
    EXPECT_EQ(p.HasAltitude, c.kind == NmeaGga) << c.sentence;
    if (c.failed) {
      EXPECT_EQ(p.Altitude, 0) << c.sentence;
    }
  }
}

TEST_F(NmeaSentencesTest, DegreesTexts) {
  double value = 7;
  bool failed = false;
  // The 2 is the number of degree digits: 48 degrees and 7.038 minutes. A minus sign is not
  // counted among them, and the longitude below takes 3.
  ParseDegreesText("4807.038", 2, value, failed, false);
  EXPECT_NEAR(value, 48.1173, 1e-12);
  EXPECT_FALSE(failed);
  ParseDegreesText("-4807.038", 2, value, failed, false);
  EXPECT_NEAR(value, -48.1173, 1e-12);
  ParseDegreesText("01131.000", 3, value, failed, false);
  EXPECT_NEAR(value, 11.516666666666667, 1e-12);
  EXPECT_FALSE(failed);

  value = 7;
  // Empty text fails without writing, so the caller's old value, here 7, survives.
  ParseDegreesText("", 2, value, failed, false);
  EXPECT_TRUE(failed);
  EXPECT_EQ(value, 7);

  failed = false;
  ParseDegreesText("48.25xyz", 2, value, failed, true);  // decimal: the leading number, no error
  EXPECT_EQ(value, 48.25);
  EXPECT_FALSE(failed);
  ParseDegreesText("4807.0a", 2, value, failed, false);
  EXPECT_TRUE(failed);
}

TEST_F(NmeaSentencesTest, TimeTexts) {
  double seconds = 0;
  bool failed = true;
  ParseNmeaTimeText("123519", seconds, failed);
  EXPECT_EQ(seconds, 45319);
  EXPECT_FALSE(failed);
  ParseNmeaTimeText("101530.25", seconds, failed);
  EXPECT_EQ(seconds, 36930.25);
  // Without seconds the text fails, yet hours and minutes are still written: 10 * 3600 + 15 * 60 =
  // 36900. A caller has to test the flag, not the value.
  ParseNmeaTimeText("1015", seconds, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(seconds, 36900);

  ParseClockTimeText("12:34:56.5", seconds, failed);
  EXPECT_EQ(seconds, 45296.5);
  EXPECT_FALSE(failed);
  ParseClockTimeText("10:15:30", seconds, failed);
  EXPECT_EQ(seconds, 36930);
  ParseClockTimeText("10:15", seconds, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(seconds, 36900);
}

TEST_F(NmeaSentencesTest, DegreeMinuteValues) {
  struct Case {
    double in, out;
  };
  // The sign covers degrees and minutes together: -4807.038 gives -(48 + 7.038 / 60). 5959.99
  // stays just below 60, as 59 + 59.99 / 60.
  for (const Case c : {Case{4807.038, 48.1173}, Case{-4807.038, -48.1173}, Case{1131.0, 11.516666666666667},
                       Case{5959.99, 59.99983333333333}, Case{0, 0}}) {
    double value = c.in;
    ConvertDegMinValue(value);
    EXPECT_NEAR(value, c.out, 1e-9) << c.in;
  }
}

TEST_F(NmeaSentencesTest, PointNumbers) {
  double value = 0;
  EXPECT_TRUE(ReadPointNumber("-12.5e1", value));
  EXPECT_EQ(value, -125);
  EXPECT_TRUE(ReadPointNumber("+3", value));
  EXPECT_EQ(value, 3);
  // The comma ends the number: the leading 4711 is stored, but the result is false because text
  // remains.
  EXPECT_FALSE(ReadPointNumber("4711,5", value));
  EXPECT_EQ(value, 4711);
  EXPECT_FALSE(ReadPointNumber("", value));
  EXPECT_FALSE(ReadPointNumber("N", value));
  EXPECT_EQ(value, 0);
  int32_t integer = 0;
  EXPECT_TRUE(ReadPointInteger("17", integer));
  EXPECT_EQ(integer, 17);
  EXPECT_FALSE(ReadPointInteger("17.0", integer));
  // This exceeds the int32_t limit of 2147483647; the refusal leaves the earlier 17 in place.
  EXPECT_FALSE(ReadPointInteger("99999999999", integer));
  EXPECT_EQ(integer, 17);
}

}  // namespace
}  // namespace headerimport
