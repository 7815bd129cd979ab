/*
 * Checks the import of GPS positions from column text files in eight layouts, selected by
 * GpsColumnKind. Import writes a fresh ten-trace profile and the coordinate file, runs the
 * importer and returns the headers; tests that expect a failure or inspect other state call the
 * importer directly. Trace t of the profile starts with coordinates -t, distance 100 t and time 50
 * t, so an expected time such as 150 for trace 3 means that the file supplied none. With tieTraces
 * the traces between the named ones are interpolated, without it they must keep their starting
 * values.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "headers/imports/GpsColumnImport.h"
#include "headers/imports/tests/GpsImportTestProfile.h"
#include "platform/FileSystem.h"
#include "shell/profile/ProfileState.h"

namespace headerimport {
namespace {

using gpstest::Lines;
using shell::TTraceHeader;

// Holds the steps shared by the tests whose import must succeed without a message. WriteGpsLine
// rewrites LINE.DAT on each call, so a second import in the same test does not see positions from
// the first.
class GpsColumnImportTest : public gpstest::GpsImportTest {
 protected:
  // Imports `content` (written as COORDS.TXT) into the ten-trace profile and returns the headers.
  std::vector<TTraceHeader> Import(GpsColumnKind kind, const std::string& content, bool tieTraces = true,
                                   int32_t traceDelay = 0, std::map<int32_t, uint16_t> markers = {},
                                   int32_t latitudeInY = 0, bool noDegreeConversion = false) {
    const std::string data = WriteGpsLine(markers);
    const std::string source = WriteText("COORDS.TXT", content);
    bool failed = true;
    // The importer takes its arguments in another order than Import: noDegreeConversion stands
    // before the kind, and latitudeInY before traceDelay.
    UpdateTraceHeadersFromGpsCoordinateFile(failed, data, source, true, tieTraces, noDegreeConversion, kind,
                                            latitudeInY, traceDelay);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(Messages().empty());
    return Headers(data);
  }
};

// Every layout gives trace 3 the position (47.5, 8.25) and trace 7 (47.7, 8.45), each with the
// elevation, time and distance its columns hold; trace 5 lies halfway.
TEST_F(GpsColumnImportTest, EveryLayoutTiesItsLinesToTheirTraces) {
  // Elevations, times and distances of traces 3 and 7.
  struct Expected {
    double z3, z7, time3, time7, distance3, distance7;
  };
  struct Case {
    const char* name;
    GpsColumnKind kind;
    std::map<int32_t, uint16_t> markers;
    Expected expected;
    std::vector<std::string> lines;
  };
  // This layout has fourteen header lines before the data, and the number in the sixth is the UTM
  // zone; one line more or less would shift the data.
  const std::vector<std::string> gecHeader{"h1", "h2", "h3",  "h4",  "h5",  "32,zone", "h7",
                                           "h8", "h9", "h10", "h11", "h12", "h13",     "h14"};
  std::vector<std::string> gecLines = gecHeader;
  gecLines.push_back("3,a,b,47.5,8.25,450,10:00:00");
  gecLines.push_back("7,a,b,47.7,8.45,460,10:00:10");
  // Times are seconds of the day, so 10:00:00 is 36000. A layout without a distance column sets
  // the distance to 0 instead of keeping the 300 and 700 of the profile.
  const Expected timed{450, 460, 36000, 36010, 0, 0};
  // The columns differ but lead to the same positions. Degrees and minutes such as 4730.0 mean 47
  // + 30 / 60 = 47.5, and 0827.0 means 8.45. The NWI brackets hold y first and x second. In the DB
  // layout 4750 / 100 gives 47.5 and 0,012 * 1000 gives a distance of 12, with blanks or a tab
  // between columns. In the marker layout the code 104 counts as a mark just as 1 does.
  const Case cases[] = {
      {"RAMAC",
       GpsColumnKind::Ramac,
       {},
       timed,
       {"3,2021-05-03,10:00:00,47.5,N,8.25,E,450", "7,2021-05-03,10:00:10,47.7,N,8.45,E,460"}},
      {"WSKTRANS", GpsColumnKind::Wsktrans, {}, timed, {"3,47.5,8.25,450,10:00:00", "7,47.7,8.45,460,10:00:10"}},
      // Degrees and minutes, no time: the times stay those of the profile.
      {"CSV",
       GpsColumnKind::Csv,
       {},
       {450, 460, 150, 350, 0, 0},
       {"x,y,z,trace", "4730.0,0815.0,450,3", "4742.0,0827.0,460,7"}},
      // Marker numbers 1 and 2 stand for the marked traces 3 and 7; no elevation, a distance.
      {"Marker",
       GpsColumnKind::Marker,
       {{3, 1}, {7, 104}},
       {-3, -7, 36000, 36010, 12.5, 17.5},
       {"h1", "h2", "1,47.5,8.25,a,b,12.5,10:00:00", "2,47.7,8.45,a,b,17.5,10:00:10"}},
      {"NWI", GpsColumnKind::Nwi, {}, {0, 0, 150, 350, 0, 0}, {"3,a,b,c,<0815.0><4730.0>", "7,a,b,c,<0827.0><4742.0>"}},
      {"IDS GEOX",
       GpsColumnKind::IdsGeox,
       {},
       timed,
       {"h1", "h2", "h3", "3,47.5,8.25,450,10:00:00", "7,47.7,8.45,460,10:00:10"}},
      {"IDS GEC", GpsColumnKind::IdsGec, {}, timed, gecLines},
      // Decimal commas, centimetres and kilometres.
      {"DB",
       GpsColumnKind::Db,
       {},
       {450, 460, 36000, 36010, 12, 16},
       {"h1", "h2", "0,012 3 4750 825 450,0 10:00:00", "0,016  7\t4770 845 460 10:00:10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TTraceHeader> h = Import(c.kind, Lines(c.lines), true, 0, c.markers);
    const Expected& e = c.expected;
    ExpectPosition(h, 3, 47.5, 8.25, e.z3, e.time3);
    ExpectPosition(h, 7, 47.7, 8.45, e.z7, e.time7);
    // Trace 5 is the mean of traces 3 and 7 in every field, for example elevation 455 and time
    // 36005. Where the file has no elevation or time, the values kept at traces 3 and 7 are
    // averaged instead.
    ExpectPosition(h, 5, 47.6, 8.35, (e.z3 + e.z7) / 2, (e.time3 + e.time7) / 2);
    EXPECT_DOUBLE_EQ(h[2].Distance, e.distance3);
    EXPECT_DOUBLE_EQ(h[6].Distance, e.distance7);
    EXPECT_DOUBLE_EQ(h[4].Distance, (e.distance3 + e.distance7) / 2);
    // Tying renumbers the traces from 1; the profile started with 501 to 510.
    ExpectNumberedInOrder(h);
    // Without this, a message from one layout would also fail the check in Import for the layouts
    // after it.
    prompter_.Clear();
  }
}

TEST_F(GpsColumnImportTest, DbLineWithDecimalCommas) {
  const std::vector<TTraceHeader> h =
      Import(GpsColumnKind::Db, Lines({"h1", "h2", "1,250 17 4711,5 8150,25 312,4"}), false, 10);
  // The delay is subtracted from the trace number, so 17 - 10 names trace 7. The coordinates are
  // divided by 100, and with no time column the 350 of the profile stays.
  ExpectPosition(h, 7, 47.115, 81.5025, 312.4, 350);
  EXPECT_DOUBLE_EQ(h[6].Distance, 1250);
  ExpectUntouched(h, 6);
}

// RAMAC lines with and without hemisphere letters.
TEST_F(GpsColumnImportTest, RamacHemispheres) {
  struct Case {
    const char* line;
    double x, y;
  };
  // A hemisphere letter counts when it is a column of its own: S and W then make the value
  // negative. Attached to the number, as in 47.1234S, it is dropped like the Z of the time and the
  // m of the elevation, and the sign stays positive.
  for (const Case& c : {Case{"12,2021-05-03,10:15:30.5,47.1234,N,8.5678,E,450.2", 47.1234, 8.5678},
                        Case{"12,2021-05-03,10:15:30.5,47.1234,S,8.5678,W,450.2", -47.1234, -8.5678},
                        Case{"12,2021-05-03,10:15:30.5,47.1234,8.5678,450.2", 47.1234, 8.5678},
                        Case{"12,2021-05-03,10:15:30.5Z,47.1234S,8.5678W,450.2m", 47.1234, 8.5678}}) {
    SCOPED_TRACE(c.line);
    const std::vector<TTraceHeader> h = Import(GpsColumnKind::Ramac, Lines({c.line}), false, 10);
    // Trace 12 less the delay of 10 is trace 2, and 10:15:30.5 is 36000 + 900 + 30.5 seconds.
    ExpectPosition(h, 2, c.x, c.y, 450.2, 36930.5);
    prompter_.Clear();
  }
}

TEST_F(GpsColumnImportTest, MarkerNumbersNameTheMarkedTraces) {
  const std::vector<TTraceHeader> h =
      Import(GpsColumnKind::Marker, Lines({"h1", "h2", "2,1.5,2.5,a,b,30", "7,3.5,4.5,a,b,40"}), false, 0,
             {{4, 1}, {6, 1}, {9, 1}});
  // Number 2 means the second marked trace, which is trace 6. Number 7 exceeds the three marks and
  // is taken as the trace number itself. Trace 2 must stay untouched, since its number was used as
  // a mark.
  EXPECT_EQ(h[5].ShotX, 1.5);
  EXPECT_EQ(h[5].Distance, 30);
  EXPECT_EQ(h[6].RecY, 4.5);
  EXPECT_EQ(h[6].Distance, 40);
  EXPECT_EQ(h[6].ShotZ, -7);
  EXPECT_EQ(h[6].TimeCollect, 350);
  ExpectUntouched(h, 2);
}

// Trace number 0 means trace 1; a repeated position, a position at 0, 0 after the first line and a
// line without an integer trace number are not stored; a line without time takes the last time.
TEST_F(GpsColumnImportTest, SkipRulesAndTimes) {
  const std::vector<TTraceHeader> h =
      Import(GpsColumnKind::Wsktrans,
             Lines({"0,1,2,3,10:00:00", "4,1,2,3", "", "5,0,0,9", "x6,5,6,7", "6.5,5,6,7", "8,5,6,7"}), false);
  ExpectPosition(h, 1, 1, 2, 3, 36000);
  ExpectUntouched(h, 4);
  ExpectUntouched(h, 5);
  // Covers two lines, "x6" and "6.5", neither of which may be cut down to trace 6.
  ExpectUntouched(h, 6);
  // The time comes from the first line, the last one that had any, and not from the 400 the
  // profile holds for trace 8.
  ExpectPosition(h, 8, 5, 6, 7, 36000);
}

TEST_F(GpsColumnImportTest, ExchangeAndCsvDegreesAsWritten) {
  const std::vector<TTraceHeader> h =
      Import(GpsColumnKind::Csv, Lines({"x,y,z,trace", "47.5,8.25,450,3"}), false, 0, {}, 1, true);
  // With latitudeInY set to 1 the first column goes to y and the second to x, and
  // noDegreeConversion keeps 47.5 as it stands instead of splitting it into degrees and minutes.
  ExpectPosition(h, 3, 8.25, 47.5, 450, 150);
}

// A CSV line whose trace number is no integer is not stored, whatever the delay.
TEST_F(GpsColumnImportTest, CsvLineWithoutTraceNumber) {
  const std::vector<TTraceHeader> h =
      Import(GpsColumnKind::Csv, Lines({"x,y,z,trace", "4730.0,0815.0,450,3", "4742.0,0827.0,460,x"}), false, -2);
  // A negative delay moves the line forward: 3 + 2 = 5, where the profile time is 250.
  ExpectPosition(h, 5, 47.5, 8.25, 450, 250);
  // If "x" were read as 0, the delay would turn it into trace 2, a valid trace, so this is where a
  // wrongly stored line would show.
  ExpectUntouched(h, 2);
}

TEST_F(GpsColumnImportTest, GecHeaderNamesTheUtmZone) {
  const std::string data = WriteGpsLine();
  const std::string source = WriteText("COORDS.TXT", Lines({"h1", "h2", "h3", "h4", "h5", "5,zone", "h7", "h8", "h9",
                                                            "h10", "h11", "h12", "h13", "h14", "3,a,b,1,2,3"}));
  bool failed = true;
  UpdateTraceHeadersFromGpsCoordinateFile(failed, data, source, true, false, false, GpsColumnKind::IdsGec, 0, 0);
  EXPECT_FALSE(failed);
  // The zone is padded to two digits. It is checked before Headers opens the profile again, so the
  // value seen is the one the import left in the global header.
  EXPECT_EQ(shell::FileHeader.UtmZone.Str(), "utm05n");
  ExpectPosition(Headers(data), 3, 1, 2, 3, 150);
}

TEST_F(GpsColumnImportTest, GeoxAddsTheUserMarkerOffsets) {
  ASSERT_TRUE(platform::CreateFolder(PathOf("ASCII")));
  // The importer looks in the ASCII folder of the project, which the fixture sets to the test
  // folder. The third line holds the x, y and z offsets, separated by commas or blanks, so 1.5
  // becomes 101.5, 2.5 becomes 202.5 and 3.5 becomes 8.5.
  WriteText("ASCII/usermarkers.dat", Lines({"first", "second", "100, 200 5,rest"}));
  std::vector<TTraceHeader> h =
      Import(GpsColumnKind::IdsGeox, Lines({"h1", "h2", "h3", "3,1.5,2.5,3.5,10:00:00"}), false);
  ExpectPosition(h, 3, 101.5, 202.5, 8.5, 36000);
  EXPECT_EQ(GpsReferenceOffsets.Z, 5);

  // Without the file every offset is 0 again.
  ASSERT_TRUE(platform::DeleteFile(PathOf("ASCII/usermarkers.dat")));
  // The offsets are global and outlive an import, so the importer has to reset them when the file
  // is absent; otherwise this run would add 100, 200 and 5 again.
  h = Import(GpsColumnKind::IdsGeox, Lines({"h1", "h2", "h3", "3,1.5,2.5,3.5,10:00:00"}), false);
  ExpectPosition(h, 3, 1.5, 2.5, 3.5, 36000);
}

TEST_F(GpsColumnImportTest, FileThatCannotBeOpenedLeavesTheDataFileAlone) {
  const std::string data = WriteGpsLine();
  const std::string before = Contents(data);
  bool failed = false;
  UpdateTraceHeadersFromGpsCoordinateFile(failed, data, PathOf("NONE.COR"), true, true, false, GpsColumnKind::Ramac, 0,
                                          0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during opening GPS ASCII-file " + PathOf("NONE.COR")});
  EXPECT_EQ(Contents(data), before);
}

TEST_F(GpsColumnImportTest, ReadErrorEndsTheImport) {
  const std::string data = WriteGpsLine();
  const std::string before = Contents(data);
  bool failed = false;
  // On Linux this path can be opened, but reading at its start fails because no memory is mapped
  // there. That reaches the read error, which has a message of its own, instead of the open error
  // of the test before.
  UpdateTraceHeadersFromGpsCoordinateFile(failed, data, "/proc/self/mem", true, true, false, GpsColumnKind::Ramac, 0,
                                          0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during reading from geometry file /proc/self/mem"});
  EXPECT_EQ(Contents(data), before);
}

}  // namespace
}  // namespace headerimport
