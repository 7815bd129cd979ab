#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "headers/imports/GpsLogImport.h"
#include "headers/imports/tests/GpsImportTestProfile.h"
#include "platform/Prompter.h"

namespace headerimport {
namespace {

using gpstest::Fix;
using gpstest::FixA;
using gpstest::FixB;
using gpstest::Gga;
using gpstest::Lines;
using gpstest::Nmea;
using gpstest::Rmc;
using shell::TTraceHeader;

// Comment marker codes of the profile (comment texts set by the fixture).
constexpr uint16_t GpsComment = 101;
constexpr uint16_t OtherComment = 102;

class GpsLogImportTest : public gpstest::GpsImportTest {
 protected:
  void SetUp() override {
    GpsImportTest::SetUp();
    comments_.texts = {{GpsComment, "gps"}, {OtherComment, "crossing"}};
  }

  // Imports `log` (written as `logName`, with the companion lines as LOG.gpt when given) into a
  // profile with the given markers and field record numbers and returns the headers.
  std::vector<TTraceHeader> Import(GpsLogKind kind, const std::string& log, std::map<int32_t, uint16_t> markers = {},
                                   std::map<int32_t, int32_t> recordNumbers = {},
                                   std::optional<std::string> companion = std::nullopt, bool considerBlankLines = false,
                                   const std::string& logName = "LOG.GPS") {
    const std::string data = WriteGpsLine(markers, recordNumbers);
    const std::string source = WriteText(logName, log);
    const std::string companionName = logName.substr(0, logName.size() - 3) + "gpt";
    if (companion) {
      WriteText(companionName, *companion);
    } else {
      platform::DeleteFile(PathOf(companionName));
    }
    bool failed = true;
    UpdateTraceHeadersFromGpsFile(failed, data, source, true, true, false, considerBlankLines, kind, 0, 0);
    EXPECT_FALSE(failed);
    return Headers(data);
  }

  // Traces 3 and 7 tied to fix A and fix B; trace 5 halfway between them; all renumbered.
  static void ExpectFixesOnTraces3And7(const std::vector<TTraceHeader>& h) {
    ExpectPosition(h, 3, FixA.latitudeDegrees, FixA.longitudeDegrees, FixA.altitudeValue, FixA.seconds);
    ExpectPosition(h, 7, FixB.latitudeDegrees, FixB.longitudeDegrees, FixB.altitudeValue, FixB.seconds);
    ExpectPosition(h, 5, (FixA.latitudeDegrees + FixB.latitudeDegrees) / 2,
                   (FixA.longitudeDegrees + FixB.longitudeDegrees) / 2, (FixA.altitudeValue + FixB.altitudeValue) / 2,
                   (FixA.seconds + FixB.seconds) / 2);
    EXPECT_EQ(h[2].Distance, 0);
    EXPECT_EQ(h[6].Distance, 0);
    ExpectNumberedInOrder(h);
  }
};

// Every log kind ties fix A to trace 3 and fix B to trace 7, each in its own way.
TEST_F(GpsLogImportTest, EveryLogKindTiesItsPositionsToTheirTraces) {
  struct Case {
    const char* name;
    GpsLogKind kind;
    std::map<int32_t, uint16_t> markers;
    std::map<int32_t, int32_t> recordNumbers;
    std::optional<std::string> companion;
    std::string log;
  };
  const std::string a = Gga(FixA);
  const std::string b = Gga(FixB);
  const std::map<int32_t, uint16_t> idsMarkers{{2, OtherComment}, {3, GpsComment}, {5, 4}, {7, GpsComment}};
  const Case cases[] = {
      {"IDS with gpt", GpsLogKind::Ids, {}, {}, Lines({"trace 3", "#7"}), Lines({a, b})},
      {"IDS with GPS markers", GpsLogKind::Ids, idsMarkers, {}, {}, Lines({a, b})},
      {"PulseEkko",
       GpsLogKind::PulseEkko,
       {},
       {},
       {},
       Lines({"Trace #3 at position 1.0", Rmc(FixB), a, Rmc(FixB), "Trace #7 at position 3.0", Rmc(FixA), b})},
      {"Geode", GpsLogKind::Geode, {}, {{3, 23}, {7, 27}}, {}, Lines({a, "rec,23", b, "rec,27"})},
      {"GSSI", GpsLogKind::Gssi, {}, {}, {}, Lines({"$GSSIS,3,0.5", a, "$GSSIS,7,1.5", b})},
      {"UTSI with gpt", GpsLogKind::Utsi, {}, {}, Lines({"3", "7"}), Lines({a, b})},
      {"UTSI", GpsLogKind::Utsi, {}, {}, {}, Lines({"3, " + a + ";", "7, " + b + ";"})},
      {"Marker", GpsLogKind::Marker, {{3, 1}, {7, OtherComment}}, {}, {}, Lines({a, b})},
      {"PulseEkko GP2",
       GpsLogKind::PulseEkkoGp2,
       {},
       {},
       {},
       Lines({"h1", "h2", "h3", "h4", "h5", "h6", "3,\"" + a + "\",x", "7,\"" + b + "\",x"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TTraceHeader> h = Import(c.kind, c.log, c.markers, c.recordNumbers, c.companion);
    ExpectFixesOnTraces3And7(h);
    EXPECT_TRUE(Messages().empty());
    prompter_.Clear();
  }
}

// A log with LF line ends, named in another case than the caller gives it.
TEST_F(GpsLogImportTest, FindsTheLogIgnoringCaseWithLineFeedEnds) {
  const std::string data = WriteGpsLine({{3, 9}, {7, 9}});
  WriteText("track.gps", Gga(FixA) + "\n" + Gga(FixB) + "\n");
  bool failed = true;
  UpdateTraceHeadersFromGpsFile(failed, data, PathOf("TRACK.GPS"), true, true, false, false, GpsLogKind::Marker, 0, 0);
  EXPECT_FALSE(failed);
  ExpectFixesOnTraces3And7(Headers(data));
}

TEST_F(GpsLogImportTest, OptionsExchangeKeepDegreesAndDelay) {
  const std::string data = WriteGpsLine();
  const std::string source = WriteText("LOG.GPS", Lines({"5," + Gga(FixA, "S", "W") + ";"}));
  bool failed = true;
  // Latitude into y, decimal degrees kept as written, trace numbers 2 lower.
  UpdateTraceHeadersFromGpsFile(failed, data, source, true, false, true, false, GpsLogKind::Utsi, 1, 2);
  EXPECT_FALSE(failed);
  const std::vector<TTraceHeader> h = Headers(data);
  ExpectPosition(h, 3, -1131.0, -4807.038, 545.4, FixA.seconds);
  ExpectUntouched(h, 5);

  // A dropped line (the same position again) stays dropped with a negative delay.
  WriteText("LOG.GPS", Lines({"1," + Gga(FixA) + ";", "3," + Gga(FixA) + ";"}));
  UpdateTraceHeadersFromGpsFile(failed, data, source, true, false, false, false, GpsLogKind::Utsi, 0, -2);
  EXPECT_FALSE(failed);
  const std::vector<TTraceHeader> delayed = Headers(data);
  EXPECT_NEAR(delayed[2].ShotX, FixA.latitudeDegrees, 1e-9);
  EXPECT_EQ(delayed[4].ShotX, -5);
  EXPECT_EQ(delayed[1].ShotX, -2);
}

// Sentences with empty fields keep their field places; a sentence with a wrong checksum gives
// no position but still uses up its line of the companion file.
TEST_F(GpsLogImportTest, EmptyFieldsAndWrongChecksums) {
  std::string wrongChecksum = Gga(FixB);
  wrongChecksum.back() = wrongChecksum.back() == '0' ? '1' : '0';
  const std::string noTime = Nmea("GPGGA,,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
  const std::string noFix = Nmea("GPGGA,123539,,,,,0,00,,,M,,M,,");
  const std::vector<TTraceHeader> h =
      Import(GpsLogKind::Ids, Lines({Gga(FixA), wrongChecksum, noFix, noTime, Gga(FixB)}), {}, {},
             Lines({"1", "3", "4", "6", "9"}));
  ExpectPosition(h, 1, FixA.latitudeDegrees, FixA.longitudeDegrees, FixA.altitudeValue, FixA.seconds);
  // Trace 6: fix A's position again, but after the sentence without fix, so it counts as new;
  // the empty time field keeps the time of the last GGA that had one.
  ExpectPosition(h, 6, FixA.latitudeDegrees, FixA.longitudeDegrees, FixA.altitudeValue, 45339);
  ExpectPosition(h, 9, FixB.latitudeDegrees, FixB.longitudeDegrees, FixB.altitudeValue, FixB.seconds);
  // Traces 3 and 4 got nothing and lie on the line between traces 1 and 6.
  ExpectPosition(h, 3, FixA.latitudeDegrees, FixA.longitudeDegrees, FixA.altitudeValue,
                 FixA.seconds + (45339 - FixA.seconds) * 2 / 5);
}

TEST_F(GpsLogImportTest, RepeatedPositionsAndSentencesAfterTheFirstGgaAreDropped) {
  // Markers 3, 5, 7, 9: the RMC after the first GGA is no position line and uses up no marker,
  // the repeated fix A uses up marker 5 without being stored.
  const std::vector<TTraceHeader> h =
      Import(GpsLogKind::Marker, Lines({Rmc(FixB), Gga(FixA), Rmc(FixB), Gga(FixA), Gga(FixB)}),
             {{2, 1}, {3, 1}, {5, 1}, {7, 1}});
  // The first RMC (before any GGA) ties trace 2, without altitude or time of its own.
  EXPECT_NEAR(h[1].ShotX, FixB.latitudeDegrees, 1e-9);
  EXPECT_EQ(h[1].ShotZ, -2);
  EXPECT_EQ(h[1].TimeCollect, 0);
  ExpectPosition(h, 3, FixA.latitudeDegrees, FixA.longitudeDegrees, FixA.altitudeValue, FixA.seconds);
  ExpectPosition(h, 7, FixB.latitudeDegrees, FixB.longitudeDegrees, FixB.altitudeValue, FixB.seconds);
  ExpectPosition(h, 5, (FixA.latitudeDegrees + FixB.latitudeDegrees) / 2,
                 (FixA.longitudeDegrees + FixB.longitudeDegrees) / 2, (FixA.altitudeValue + FixB.altitudeValue) / 2,
                 (FixA.seconds + FixB.seconds) / 2);
}

TEST_F(GpsLogImportTest, GssiRecordsWithDecreasingScanNumbersAreDropped) {
  const Fix fixC{"123549", "4808.038", "01131.000", "549.4", 45349, 48.133966666666666, 11.516666666666667, 549.4};
  const std::vector<TTraceHeader> h = Import(
      GpsLogKind::Gssi,
      Lines({"$GSSIS,3,0", Gga(FixA), "$GSSIS,7,0", Gga(FixB), "$GSSIS,4,0", Gga(fixC), "$GSSIS,x,0", Gga(fixC)}));
  ExpectFixesOnTraces3And7(h);
}

TEST_F(GpsLogImportTest, IdsMarkerCountAgainstPositionLines) {
  // One position line more than "GPS" markers: the warning names both counts.
  Import(GpsLogKind::Ids, Lines({Gga(FixA), Gga(FixB), Gga(FixA)}), {{3, GpsComment}, {7, GpsComment}});
  EXPECT_EQ(Messages(), std::vector<std::string>{"number of gps markers 2 does not coincide with number of gps lines 3 "
                                                 "within gps-ascii file"});
  prompter_.Clear();

  // A blank line where the instrument set a marker: the hint; with the option the blank line
  // uses up its marker.
  const std::string log = Lines({Gga(FixA), "", Gga(FixB)});
  const std::map<int32_t, uint16_t> markers{{3, GpsComment}, {5, GpsComment}, {7, GpsComment}};
  std::vector<TTraceHeader> h = Import(GpsLogKind::Ids, log, markers);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "number of gps markers 3 does not coincide with number of gps lines 2 within gps-ascii file",
                "you may try with activated option consider blank lines"}));
  ExpectPosition(h, 5, FixB.latitudeDegrees, FixB.longitudeDegrees, FixB.altitudeValue, FixB.seconds);
  prompter_.Clear();

  h = Import(GpsLogKind::Ids, log, markers, {}, std::nullopt, true);
  EXPECT_TRUE(Messages().empty());
  ExpectFixesOnTraces3And7(h);
}

// Without the companion file no trace gets the "gps" comment marker; with it the tied traces do.
TEST_F(GpsLogImportTest, GpsCommentMarkerOnlyWithCompanionFile) {
  shell::GlobalSettings.CommentMarkerUpdateGPSFile = 1;
  comments_.texts[105] = "GPS";
  std::vector<TTraceHeader> h = Import(GpsLogKind::Ids, Lines({Gga(FixA), Gga(FixB)}), {{3, 105}, {7, 105}});
  ExpectFixesOnTraces3And7(h);
  EXPECT_EQ(h[2].Marker, 105);
  EXPECT_EQ(h[6].Marker, 105);
  EXPECT_FALSE(platform::FileExists(PathOf("COMMENT.FIL")));

  h = Import(GpsLogKind::Ids, Lines({Gga(FixA), Gga(FixB)}), {}, {}, Lines({"3", "7"}));
  EXPECT_EQ(h[2].Marker, 101);
  EXPECT_EQ(h[6].Marker, 101);
  EXPECT_EQ(h[4].Marker, 0);
  EXPECT_EQ(Contents(PathOf("COMMENT.FIL")).substr(0, 3), "gps");
}

// A receiver that never got a fix writes its sentences with empty positions and altitudes.
TEST_F(GpsLogImportTest, LogWithoutAnyFixIsRefusedAndLeavesTheDataFileAlone) {
  const std::string noFix =
      Lines({Nmea("GPGGA,000012.00,,,,,0,00,99.99,,,,,,"), Nmea("GPRMC,000012.00,V,,,,,,,150621,,,N"),
             Nmea("GPGSA,A,1,,,,,,,,,,,,,99.99,99.99,99.99"), Nmea("GPGGA,000013.00,,,,,0,00,99.99,,,,,,")});
  struct Case {
    const char* name;
    GpsLogKind kind;
    bool tieTraces;
    std::string log;
    std::map<int32_t, uint16_t> markers;
  };
  const Case cases[] = {
      {"IDS with gpt", GpsLogKind::Ids, true, noFix, {}},
      {"Marker", GpsLogKind::Marker, true, noFix, {{3, 1}, {7, 1}}},
      {"PulseEkko", GpsLogKind::PulseEkko, true, "Trace #3 at position 1.0\r\n" + noFix, {}},
      {"IDS with gpt, not tied", GpsLogKind::Ids, false, noFix, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter_.Clear();
    const std::string data = WriteGpsLine(c.markers);
    const std::string before = Contents(data);
    const std::string source = WriteText("LOG.GPS", c.log);
    WriteText("LOG.gpt", Lines({"3", "5", "7", "9"}));
    bool failed = false;
    UpdateTraceHeadersFromGpsFile(failed, data, source, true, c.tieTraces, false, false, c.kind, 0, 0);
    EXPECT_TRUE(failed);
    ASSERT_EQ(Messages(), std::vector<std::string>{"no gps points found within GPS ASCII-file " + source});
    EXPECT_EQ(prompter_.Messages().front().kind, platform::MessageKind::Error);
    EXPECT_EQ(Contents(data), before);
  }
}

TEST_F(GpsLogImportTest, LogThatCannotBeOpenedLeavesTheDataFileAlone) {
  const std::string data = WriteGpsLine();
  const std::string before = Contents(data);
  bool failed = false;
  UpdateTraceHeadersFromGpsFile(failed, data, PathOf("MISSING.GPS"), true, true, false, false, GpsLogKind::Ids, 0, 0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during opening GPS ASCII-file " + PathOf("MISSING.GPS")});
  EXPECT_EQ(Contents(data), before);
}

// The memory file of the process opens as a file but cannot be read from its start.
TEST_F(GpsLogImportTest, ReadErrorEndsTheImport) {
  const std::string data = WriteGpsLine();
  const std::string before = Contents(data);
  bool failed = false;
  UpdateTraceHeadersFromGpsFile(failed, data, "/proc/self/mem", true, true, false, false, GpsLogKind::Marker, 0, 0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during reading from geometry file /proc/self/mem"});
  EXPECT_EQ(Contents(data), before);
}

}  // namespace
}  // namespace headerimport
