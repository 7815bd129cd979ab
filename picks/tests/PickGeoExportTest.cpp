// KML and DXF pick exports: colours, waypoints, coordinates, layers and entities, with the
// written files checked by outside readers (xmllint, GDAL's KML driver, ezdxf).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/tests/OutsideTools.h"
#include "picks/PickAsciiExport.h"
#include "picks/PickDxfExport.h"
#include "picks/PickKmlExport.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

using testsupport::RunForOutput;

// The search resumes one character behind each hit, so overlapping matches count as well.
size_t CountOf(const std::string& text, const std::string& pattern) {
  size_t n = 0;
  for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1)) ++n;
  return n;
}

// Tests add picks, export them with Kml() or Dxf(), which go through the real writers and return
// the written text, and then check that text or hand the file to an outside reader. The options
// kml_ and dxf_ are changed in place between exports, so a setting stays in force for the rest of
// its test.
class PickGeoExportTest : public platform::testsupport::SharedStateTest {
 protected:
  // The base class must set up the shared state before ProjectDir is pointed at the temporary
  // folder. The writers put their output into ASCII and fail if that folder is missing.
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    std::filesystem::create_directory(folder_ / "ASCII");
    std::filesystem::create_directory(folder_ / "LINEDATA");
  }
  // Keeps count_ equal to the number of stored picks, which the writers take as a separate
  // argument. Distance counts from 0 and TraceNumber from 1: the third pick added gets Distance 2
  // and TraceNumber 3.
  void AddPick(double x, double y, double time, int32_t code = 0) {
    LineGraphValueRecord pick;
    pick.ReceiverX = x;
    pick.ReceiverY = y;
    pick.Time = time;
    pick.Code = code;
    pick.Distance = static_cast<double>(picks_.LineGraphValues.size());
    pick.TraceNumber = static_cast<int32_t>(picks_.LineGraphValues.size()) + 1;
    picks_.LineGraphValues.push_back(pick);
    count_ = static_cast<int32_t>(picks_.LineGraphValues.size());
  }
  // The writer replaces the extension of the given name, so "line.DAT" becomes line.kml. The
  // result of the read is not checked here; a test that cares about success has to look at
  // failed_.
  std::string Kml(int32_t nthPick = 1) {
    SavePicksAsKml(count_, picks_, failed_, "line.DAT", nthPick, kml_);
    std::string content;
    platform::ReadWholeFile(folder_ / "ASCII/line.kml", content);
    return content;
  }
  std::string Dxf(int32_t nthPick = 1) {
    SavePicksAsDxf(count_, picks_, failed_, "line", nthPick, dxf_);
    std::string content;
    platform::ReadWholeFile(folder_ / "ASCII/line.dxf", content);
    return content;
  }
  // The icon colours in order: the colour element right before each colorMode element.
  static std::vector<std::string> Colours(const std::string& kml) {
    std::vector<std::string> colours;
    // The match starts right behind the colour digits, so the eight characters before it are the
    // value. The CRLF is part of the pattern: a change of line ends in the writer would make this
    // return no colours.
    const std::string tail = "</color>\r\n<colorMode>";
    for (size_t at = kml.find(tail); at != std::string::npos; at = kml.find(tail, at + 1)) {
      colours.push_back(kml.substr(at - 8, 8));
    }
    return colours;
  }
  // ezdxf's audit and the entities it reads: "kind layer x y z" per entity.
  std::string ReadWithEzdxf() {
    // The error count is printed first, so a test can search for "errors 0" followed by the first
    // entities and thereby fix their order too. For a LINE only the start point is printed. %g
    // drops trailing zeros, so 20.000000 appears as 20.
    const std::string script = folder_.Write(
        "read.py",
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "auditor = doc.audit()\n"
        "print('errors', len(auditor.errors))\n"
        "for e in doc.modelspace():\n"
        "    p = e.dxf.start if e.dxftype() == 'LINE' else (e.dxf.location if e.dxftype() == 'POINT' else e.dxf.center)\n"
        "    print(e.dxftype(), e.dxf.layer, '%g %g %g' % (p.x, p.y, p.z))\n");
    // The / binds tighter than +, so the folder and file name are joined before the command is put
    // together.
    return RunForOutput("/usr/bin/python3 " + script + " " + folder_ / "ASCII/line.dxf");
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Must stay declared behind prompter_: it is built from it and has to be destroyed before it.
  platform::ScopedPrompter scopedPrompter_{prompter_};
  TotalLineGraphRecord picks_;
  int32_t count_ = 0;
  // Starts as true, so an expected false proves that the writer cleared it.
  bool failed_ = true;
  KmlPickExportOptions kml_ = [] {
    KmlPickExportOptions o;
    o.Depth.ValueKind = 0;
    o.IconAddress = "placemark_circle.png";
    return o;
  }();
  // With this Depth.ValueKind the tests find the pick's Time as the z coordinate: x 1, y 2 and
  // time 3 are read back as "1 2 3".
  DxfPickExportOptions dxf_ = [] {
    DxfPickExportOptions o;
    o.Depth.ValueKind = 0;
    return o;
  }();
};

// KML writes colours as alpha, blue, green, red, so FF0000FF is opaque red. The smallest time gets
// red, the middle one green and the largest blue.
TEST_F(PickGeoExportTest, KmlColoursRunFromRedOverGreenToBlue) {
  AddPick(50.1, 8.1, 10);
  AddPick(50.2, 8.2, 20);
  AddPick(50.3, 8.3, 30);
  EXPECT_EQ(Colours(Kml()), (std::vector<std::string>{"FF0000FF", "FF00FF00", "FFFF0000"}));
  EXPECT_FALSE(failed_);
  // Equal times leave a range of zero, which gives no position between smallest and largest; the
  // middle colour is expected for every pick.
  for (auto& pick : picks_.LineGraphValues) pick.Time = 15;
  EXPECT_EQ(Colours(Kml()), (std::vector<std::string>{"FF00FF00", "FF00FF00", "FF00FF00"}));
}

TEST_F(PickGeoExportTest, KmlWaypointsEveryNthWrittenPickWithStatisticsOfAllPicks) {
  // Kml(2) writes picks 2, 4, ... 20, ten in all. Every fifth of these becomes a waypoint, which
  // gives picks 10 and 20. With ViewPicks on, the ten picks are added to the two waypoints, hence
  // 12 placemarks. Pick 1 has the only low time, so a minimum of 1 shows that the statistics
  // include unwritten picks.
  for (int32_t i = 1; i <= 20; ++i) AddPick(50 + i * 0.001, 8, i == 1 ? 1 : 100 + i);
  kml_.Waypoints = 2;
  kml_.NthKmlPick = 5;
  kml_.ViewPicks = false;
  kml_.MinMaxMean = true;
  const std::string kml = Kml(2);
  EXPECT_EQ(CountOf(kml, "<Placemark>"), 2U);
  EXPECT_NE(kml.find("<name>10</name>"), std::string::npos);
  EXPECT_NE(kml.find("<name>20</name>"), std::string::npos);
  kml_.ViewPicks = true;
  const std::string withPicks = Kml(2);
  EXPECT_EQ(CountOf(withPicks, "<Placemark>"), 12U);
  EXPECT_NE(withPicks.find("<b>min value:       1.000000<br>"), std::string::npos);  // pick 1 is not written
  EXPECT_NE(withPicks.find("<b>max value:     120.000000<br>"), std::string::npos);
}

// KML wants longitude before latitude while the picks hold latitude in x, so the writer has to
// swap the two. The third pick has a negative latitude to cover the southern hemisphere.
TEST_F(PickGeoExportTest, KmlIsWellFormedAndGdalReadsThePlacemarksAtLongitudeLatitude) {
  AddPick(50.25, 8.5, 10);      // "x-coord": latitude in x
  AddPick(50.5, 8.75, 20);
  AddPick(-33.125, 151.25, 30);
  const std::string kml = Kml();
  EXPECT_NE(kml.find("<coordinates>8.5000000000,50.2500000000</coordinates>"), std::string::npos);
  EXPECT_NE(kml.find("<href>placemark_circle.png</href>"), std::string::npos);
  const std::string file = folder_ / "ASCII/line.kml";
  // With --noout xmllint prints nothing for a well-formed document.
  EXPECT_EQ(RunForOutput("xmllint --noout " + file), "");
  const std::string gdal = RunForOutput("ogrinfo -ro -al " + file);
  EXPECT_NE(gdal.find("Feature Count: 3"), std::string::npos) << gdal;
  for (const char* point : {"POINT (8.5 50.25)", "POINT (8.75 50.5)", "POINT (151.25 -33.125)"}) {
    EXPECT_NE(gdal.find(point), std::string::npos) << point << "\n" << gdal;
  }
}

// An easting of 500000 lies on the central meridian of its zone, which for zone 32 is 9 degrees
// east, so the longitude must come out exact. The latitude is compared only to its first decimal.
TEST_F(PickGeoExportTest, KmlConvertsUtmToDegrees) {
  AddPick(5500000, 500000, 10);  // northing in x, easting in y, zone 32 north
  kml_.UtmToDegree = true;
  kml_.UtmZone = "utm32n";
  const std::string kml = Kml();
  EXPECT_NE(kml.find("<coordinates>9.0000000000,49.6"), std::string::npos) << kml;
}

TEST_F(PickGeoExportTest, DxfLineJoinsConsecutivePicksOnLayerZero) {
  // The codes alternate between 1 and 0, so a writer that still looked at them with UsePickCode
  // off would not put all nine lines on layer 0. The lines start at picks 1 to 9, hence the first
  // start 1 2 3 and the last 9 18 27.
  for (int32_t i = 1; i <= 10; ++i) AddPick(i, 2 * i, 3 * i, i % 2);
  dxf_.Entity = DxfEntityKind::Line;
  dxf_.UsePickCode = false;
  const std::string dxf = Dxf();
  EXPECT_FALSE(failed_);
  EXPECT_EQ(CountOf(dxf, "\r\nLINE\r\n"), 9U);
  EXPECT_EQ(CountOf(dxf, "  8\r\n0\r\n"), 9U);
  const std::string read = ReadWithEzdxf();
  EXPECT_NE(read.find("errors 0\n"), std::string::npos) << read;
  EXPECT_NE(read.find("LINE 0 1 2 3\n"), std::string::npos) << read;
  EXPECT_NE(read.find("LINE 0 9 18 27\n"), std::string::npos) << read;
}

// Layers come in the order in which their codes first appear: 3, 1, 2, not sorted. A line joins
// only picks of the same code, and just code 3 has two, so one line results. Group 8 is the layer
// and group 62 the colour.
TEST_F(PickGeoExportTest, DxfLayersFollowThePickCodesInTheirOrder) {
  AddPick(1, 1, 1, 3);
  AddPick(2, 2, 2, 1);
  AddPick(3, 3, 3, 3);
  AddPick(4, 4, 4, 2);
  dxf_.Entity = DxfEntityKind::Line;
  std::string dxf = Dxf();
  EXPECT_EQ(CountOf(dxf, "\r\nLINE\r\n"), 1U);
  EXPECT_NE(dxf.find("LINE\r\n  8\r\n3\r\n 62\r\n3\r\n"), std::string::npos);
  dxf_.Entity = DxfEntityKind::Point;
  // The comma operator makes sure the file is written before ezdxf reads it; the text returned by
  // Dxf() is dropped.
  const std::string read = (Dxf(), ReadWithEzdxf());
  EXPECT_NE(read.find("errors 0\nPOINT 3 1 1 1\nPOINT 3 3 3 3\nPOINT 1 2 2 2\nPOINT 2 4 4 4\n"), std::string::npos)
      << read;
}

TEST_F(PickGeoExportTest, DxfEveryNthPickWithItsExtentsAndCircles) {
  for (int32_t i = 1; i <= 5; ++i) AddPick(10 * i, 20 * i, i);
  dxf_.Entity = DxfEntityKind::Circle;
  dxf_.Radius = 0.5;
  // Picks 2 and 4 are written. The extents cover just these, so the largest x is 40 although pick
  // 5 lies at 50. Group 40 holds the circle's radius.
  const std::string dxf = Dxf(2);
  EXPECT_EQ(CountOf(dxf, "\r\nCIRCLE\r\n"), 2U);
  EXPECT_NE(dxf.find("$EXTMIN\r\n 10\r\n     20.000000\r\n 20\r\n     40.000000\r\n 30\r\n      2.000000\r\n"),
            std::string::npos);
  EXPECT_NE(dxf.find("$EXTMAX\r\n 10\r\n     40.000000\r\n"), std::string::npos);
  EXPECT_EQ(CountOf(dxf, " 40\r\n      0.500000\r\n"), 2U);
  const std::string read = ReadWithEzdxf();
  EXPECT_NE(read.find("errors 0\nCIRCLE 0 20 40 2\nCIRCLE 0 40 80 4\n"), std::string::npos) << read;
}

TEST_F(PickGeoExportTest, DxfOfTwoPickFilesGivesALayerPerFile) {
  AddPick(1, 1, 1, 7);
  SavePickFile(count_, picks_, failed_, "FIRST");
  AddPick(2, 2, 2, 7);
  // The set is not cleared between the saves, so SECOND holds both picks. Layers are numbered by
  // the file's place in PickFiles, which gives one point on layer 1 and two on layer 2; the pick
  // code 7 plays no part.
  SavePickFile(count_, picks_, failed_, "SECOND");
  dxf_.UsePickCode = false;
  dxf_.SeveralFiles = true;
  dxf_.PickFiles = {"FIRST.PCK", "SECOND.PCK"};
  const std::string read = (Dxf(), ReadWithEzdxf());
  EXPECT_NE(read.find("errors 0\nPOINT 1 1 1 1\nPOINT 2 1 1 1\nPOINT 2 2 2 2\n"), std::string::npos) << read;
}

TEST_F(PickGeoExportTest, WritersThatCannotCreateTheirFileSaySoAndStayFailed) {
  AddPick(1, 1, 1);
  // This remove deletes a folder only while it is empty, so it has to come before any successful
  // export.
  std::filesystem::remove(folder_ / "ASCII");
  Kml();
  EXPECT_TRUE(failed_);
  Dxf();
  EXPECT_TRUE(failed_);
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"error during opening kml pick file " + folder_ / "ASCII/line.kml",
                                      "error during opening dxf pick file " + folder_ / "ASCII/line.dxf"}));
  SavePicksAsKml(count_, picks_, failed_, "", 1, kml_);
  EXPECT_EQ(prompter_.LastMessageText(), "file name not specified");
}

TEST_F(PickGeoExportTest, WritersThatCannotFinishTheirFileSaySoAndKeepTheOldOne) {
  for (int32_t i = 0; i < 200; ++i) AddPick(i, i, i);
  for (const char* name : {"ASCII/line.kml", "ASCII/line.dxf", "ASCII/line.PCK"}) folder_.Write(name, "old");
  {
    // The limit object lives only in this block, so it is gone before the checks below. The old
    // files are written before it is set up.
    const platform::testsupport::FileSizeLimit limit(4096);
    Kml();
    EXPECT_TRUE(failed_);
    Dxf();
    EXPECT_TRUE(failed_);
    AsciiPickExportRequest request;
    request.FileName = "line";
    SavePicksAsAscii(count_, picks_, failed_, request);
    EXPECT_TRUE(failed_);
  }
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"error during writing kml pick file " + folder_ / "ASCII/line.kml",
                                      "error during writing dxf pick file " + folder_ / "ASCII/line.dxf",
                                      "error during writing pick file " + folder_ / "ASCII/line.PCK"}));
  for (const char* name : {"ASCII/line.kml", "ASCII/line.dxf", "ASCII/line.PCK"}) {
    std::string content;
    platform::ReadWholeFile(folder_ / name, content);
    EXPECT_EQ(content, "old") << name;
  }
  // Three entries are just the three old files: no partly written or temporary file may stay
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "ASCII"), {}), 3);
}

}  // namespace
}  // namespace picks
