// The line map's KML and DXF exports of its lines and picks: what they write per trace and per
// pick, their extents, layers and colours, the files read back by outside readers (xmllint,
// GDAL's two KML drivers and its DXF driver, ezdxf), and a failed read that leaves no file.
#include "maps/forms/LineMapExports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "maps/forms/LineTable.h"
#include "maps/tests/LineMapFixture.h"
#include "pickfiles/tests/OutsideTools.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace maps {
namespace {

using picks::testsupport::RunForOutput;

// Counts the places where the pattern starts. The search goes on one character after each hit, so
// overlapping hits count too.
std::size_t CountIn(const std::string& text, const std::string& pattern) {
  std::size_t n = 0;
  for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1)) ++n;
  return n;
}

class LineMapExportsTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    // Fixes the width and decimals of the numbers in the DXF files. The expected texts depend on
    // it: "     -5.000000" is 14 characters wide with 6 decimals.
    shell::GlobalSettings.PickPlaces = 14;
    shell::GlobalSettings.PickDecimalPlaces = 6;
  }
  // A line of `traces` traces named `name`, trace t at the receiver position(t).
  void AddLine(const std::string& name, int32_t traces, const std::function<linemapfixture::TracePosition(int32_t)>& at) {
    // The straight line supplies the number of traces and the header, while the position function
    // then places each trace.
    linemapfixture::LineShape shape = linemapfixture::LineAlongX(0, 100, 0, traces);
    shape.Position = at;
    const std::string data = folder / name;
    ASSERT_TRUE(linemapfixture::WriteLine(data, shape));
    LineTableRow row;
    row.ItemName = name;
    // The header and data paths are derived from the name, and the header is read back from the
    // file just written. The row therefore holds what the form would find on disk.
    LineFileNames(folder.Path() + "/", name, row.HeaderFile, row.DataFile);
    ASSERT_TRUE(shell::ReadFileHeaderRecord(row.HeaderFile, row.Header));
    // Rows count from 0 here, without the filler row that the drawing tests put in front.
    lines.push_back(row);
  }
  std::string Read(const std::string& path) const {
    std::string content;
    platform::ReadWholeFile(path, content);
    return content;
  }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped{prompter};
  std::vector<LineTableRow> lines;
};

linemapfixture::TracePosition At(double x, double y, double z = 0) {
  linemapfixture::TracePosition p;
  p.RecX = x, p.RecY = y, p.RecZ = z;
  return p;
}

TEST_F(LineMapExportsTest, KmlWritesEveryNthTraceAsAPlacemarkThatOutsideReadersFindAtItsCoordinates) {
  // Latitude in x ("x-coord"), longitude in y.
  AddLine("north.00T", 9, [](int32_t t) { return At(47.25, 7.5 + 0.125 * t); });
  AddLine("south.00T", 3, [](int32_t t) { return At(-33.5, 151 + 0.25 * t); });
  KmlLineExportOptions options;
  // Traces whose number is a multiple of 3 are written: 3, 6 and 9 of the first line, 3 of the
  // second. Counting from the first trace would give 1, 4 and 7.
  options.NthTrace = 3;
  const std::string file = folder / "lines.kml";
  ASSERT_TRUE(WriteLinesAsKml(file, lines, options));
  const std::string kml = Read(file);
  // The document is named after the file in capitals, and its lines end in CR LF.
  EXPECT_NE(kml.find("<name>LINES.KML</name>\r\n<Folder>\r\n"), std::string::npos);
  EXPECT_EQ(CountIn(kml, "<Placemark>"), 4u);  // traces 3, 6, 9 of the first line, 3 of the second
  // KML writes a colour as alpha, blue, green, red, so opaque red ends in FF.
  EXPECT_EQ(CountIn(kml, "<color>FF0000FF</color>"), 4u);  // pure red
  // KML puts the longitude first, so y comes before x: trace 3 has 7.5 + 0.125 * 3 = 7.875.
  EXPECT_NE(kml.find("<coordinates>7.8750000000,47.2500000000</coordinates>"), std::string::npos) << kml;
  EXPECT_EQ(kml.find("7.6250000000"), std::string::npos);  // trace 1 is not written with n = 3
  EXPECT_NE(kml.find("<href>http://maps.google.com/mapfiles/kml/pal2/icon26.png</href>"), std::string::npos);
  EXPECT_TRUE(kml.ends_with("</Placemark>\r\n</Folder>\r\n</Document>\r\n</kml>\r\n"));

  // With --noout xmllint prints nothing for a well-formed file, so empty output is the success
  // case.
  EXPECT_EQ(RunForOutput("xmllint --noout " + file), "");
  // The second entry sets an environment variable in front of the command, which makes GDAL leave
  // out LIBKML and read with its other KML driver. Its trailing blank separates it from the
  // program name.
  for (const char* driver : {"", "GDAL_SKIP=LIBKML "}) {
    SCOPED_TRACE(driver);
    const std::string gdal = RunForOutput(std::string(driver) + "ogrinfo -ro -al " + file);
    EXPECT_NE(gdal.find("Feature Count: 4"), std::string::npos) << gdal;
    // The patterns stop before the closing bracket, so a height printed as third coordinate does
    // not matter.
    for (const char* point : {"POINT (7.875 47.25", "POINT (8.25 47.25", "POINT (8.625 47.25", "POINT (151.75 -33.5"}) {
      EXPECT_NE(gdal.find(point), std::string::npos) << point << "\n" << gdal;
    }
  }
}

TEST_F(LineMapExportsTest, KmlConvertsUtmToDegreesAndTakesTheLatitudeFromY) {
  AddLine("utm.00T", 1, [](int32_t) { return At(500000, 5500000); });  // easting in x, northing in y
  KmlLineExportOptions options;
  options.LatitudeInX = false;
  options.UtmToDegree = true;
  options.UtmZone = "utm32n";
  options.Red = 0, options.Green = 128, options.Blue = 255;
  const std::string file = folder / "utm.kml";
  ASSERT_TRUE(WriteLinesAsKml(file, lines, options));
  const std::string kml = Read(file);
  // An easting of 500000 is the central meridian of its zone, 9 degrees east for zone 32, so the
  // longitude is exact. The latitude is compared to one decimal.
  EXPECT_NE(kml.find("<coordinates>9.0000000000,49.6"), std::string::npos) << kml;
  // Red 0, green 128 and blue 255 appear in reverse order after the alpha: FF, FF, 80, 00.
  EXPECT_NE(kml.find("<color>FFFF8000</color>"), std::string::npos);
}

TEST_F(LineMapExportsTest, AnUnreadableDataFileIsNamedAndLeavesTheFileThatStoodThere) {
  AddLine("good.00T", 2, [](int32_t t) { return At(t, t); });
  AddLine("gone.00T", 2, [](int32_t t) { return At(t, t); });
  // Removed after AddLine has read the header, so the row looks valid and the export fails when it
  // comes to the traces. The readable line stands first, so the failure comes after some output
  // has been made.
  std::filesystem::remove(lines[1].DataFile);
  const std::string kml = folder.Write("old.kml", "old");
  const std::string dxf = folder / "new.dxf";
  EXPECT_FALSE(WriteLinesAsKml(kml, lines, {}));
  EXPECT_FALSE(WriteLinesAsDxf(dxf, lines, LineMapView{}, {}, 0, {}));
  const std::string message = "error during assigning datafile " + lines[1].DataFile;
  EXPECT_EQ(prompter.MessageTexts(), (std::vector<std::string>{message, message}));
  // The target is untouched by the failed export, so an older file survives it; a target that did
  // not exist is not created either.
  EXPECT_EQ(Read(kml), "old");
  EXPECT_FALSE(std::filesystem::exists(dxf));
  // No lines are passed, so the folder that does not exist is the one possible cause of the
  // failure.
  EXPECT_FALSE(WriteLinesAsKml(folder / "no/such/folder.kml", {}, {}));
  EXPECT_EQ(prompter.LastMessageText(), "error during opening outputfile " + (folder / "no/such/folder.kml"));
}

TEST_F(LineMapExportsTest, ManyLinesComeOutInTheirOrderAndTheFirstUnreadableOneStopsTheExport) {
  // More lines than the exports make at once, so that they are made in several batches.
  for (int32_t line = 0; line < 40; ++line) {
    AddLine("L" + std::to_string(100 + line) + ".00T", 3, [line](int32_t t) { return At(line, t); });
  }
  const std::string file = folder / "many.kml";
  ASSERT_TRUE(WriteLinesAsKml(file, lines, {}));
  const std::string kml = Read(file);
  size_t at = 0;
  for (int32_t line = 0; line < 40; ++line) {
    for (int32_t t = 1; t <= 3; ++t) {
      const std::string point = shell::FixedField(t, 0, 10) + "," + shell::FixedField(line, 0, 10);
      // The search starts at the previous hit, so a point that came out before its predecessor
      // would not be found.
      const size_t found = kml.find("<coordinates>" + point + "</coordinates>", at);
      ASSERT_NE(found, std::string::npos) << "line " << line << " trace " << t;
      at = found;
    }
  }
  // 40 lines of 3 traces: the default options write each trace.
  EXPECT_EQ(CountIn(kml, "<Placemark>"), 120u);

  std::filesystem::remove(lines[37].DataFile);
  // Two neighbouring lines fail, yet just the first in line order may be reported, even if both
  // were read in the same batch.
  std::filesystem::remove(lines[38].DataFile);
  EXPECT_FALSE(WriteLinesAsDxf(folder / "many.dxf", lines, LineMapView{}, {}, 0, {}));
  EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"error during assigning datafile " + lines[37].DataFile});
  EXPECT_FALSE(std::filesystem::exists(folder / "many.dxf"));
}

class LineMapDxfTest : public LineMapExportsTest {
 protected:
  void SetUp() override {
    LineMapExportsTest::SetUp();
    // Line a runs through (10, 1), (20, 1) and (30, 1), b is the single point (5, 2) and c goes
    // from (20, 10) to (20, 20). The tests know them by their place, as layers 1, 2 and 3.
    AddLine("a.00T", 3, [](int32_t t) { return At(10 * t, 1); });
    AddLine("b.00T", 1, [](int32_t) { return At(5, 2); });
    AddLine("c.00T", 2, [](int32_t t) { return At(20, 10 * t); });
    // The range is wider than the lines, so the tests can tell that the DXF extents come from the
    // view and not from the traces.
    view.MapXMin = 0, view.MapXMax = 40, view.MapYMin = -5, view.MapYMax = 25;
    for (const int32_t code : {3, 1, 3}) {
      picks::LineGraphValueRecord pick{};
      pick.Code = code;
      // Uses the number of picks added so far: the codes 3, 1, 3 get x = 100, 101, 102.
      pick.ReceiverX = 100 + static_cast<double>(mapPicks.LineGraphValues.size());
      pick.ReceiverY = 200;
      pick.ReceiverZ = 7.5;
      mapPicks.LineGraphValues.push_back(pick);
    }
  }
  // With the default count of 0 the fixture's three picks stay out of the file. Each call writes
  // to the same path, so ReadWithEzdxf sees the latest export.
  std::string Export(const DxfLineExportOptions& options, int32_t pickCount = 0) {
    EXPECT_TRUE(WriteLinesAsDxf(file, lines, view, mapPicks, pickCount, options));
    return Read(file);
  }
  // ezdxf's audit, then "kind layer colour x y" per entity.
  std::string ReadWithEzdxf() {
    const std::string script = folder.Write(
        "read.py",
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "print('errors', len(doc.audit().errors))\n"
        "for e in doc.modelspace():\n"
        "    p = e.dxf.start if e.dxftype() == 'LINE' else (e.dxf.location if e.dxftype() == 'POINT' else e.dxf.center)\n"
        "    print(e.dxftype(), e.dxf.layer, e.dxf.color, '%g %g' % (p.x, p.y))\n");
    return RunForOutput("/usr/bin/python3 " + script + " " + file);
  }

  const std::string file = folder / "lines.dxf";
  LineMapView view;
  picks::TotalLineGraphRecord mapPicks;
};

TEST_F(LineMapDxfTest, PointsAndLinesLieOnALayerPerLineInItsColourAndOutsideReadersAgree) {
  DxfLineExportOptions options;
  const std::string points = Export(options);
  // One point per trace: 3 + 1 + 2.
  EXPECT_EQ(CountIn(points, "  0\r\nPOINT\r\n"), 6u);
  // A DXF file alternates a group code and its value, each on its own line. AC1009 is the version
  // mark of release 12.
  EXPECT_NE(points.find("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n"), std::string::npos);
  EXPECT_NE(points.find("  9\r\n$EXTMIN\r\n 10\r\n      0.000000\r\n 20\r\n     -5.000000\r\n  9\r\n$EXTMAX\r\n"),
            std::string::npos);
  // Group 8 is the layer and 62 the colour: the first trace of c lies on layer 3 in colour 1, the
  // colour shared by the lines until DifferentColors is set.
  EXPECT_NE(points.find("POINT\r\n  8\r\n3\r\n 62\r\n1\r\n 10\r\n     20.000000\r\n 20\r\n     10.000000\r\n"),
            std::string::npos);
  EXPECT_TRUE(points.ends_with(" 20\r\n     20.000000\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
  const std::string ezdxf = ReadWithEzdxf();
  EXPECT_NE(ezdxf.find("errors 0\n"), std::string::npos) << ezdxf;
  EXPECT_NE(ezdxf.find("POINT 2 1 5 2\n"), std::string::npos) << ezdxf;

  options.AsLines = true;
  options.DifferentColors = true;
  const std::string segments = Export(options);
  // Two segments of a, none of the one-trace line b, one of c.
  EXPECT_EQ(CountIn(segments, "LINE\r\n"), 3u);
  // A line with one trace has no segment, so layer 2 has no entity.
  EXPECT_EQ(CountIn(segments, "  8\r\n2\r\n"), 0u);
  // Groups 10 and 20 hold the start of the segment, 11 and 21 its end. The colour is now 3, the
  // number of the line.
  EXPECT_NE(segments.find("LINE\r\n  8\r\n3\r\n 62\r\n3\r\n 10\r\n     20.000000\r\n 20\r\n     10.000000\r\n"
                          " 11\r\n     20.000000\r\n 21\r\n     20.000000\r\n"),
            std::string::npos)
      << segments;
  const std::string read = ReadWithEzdxf();
  EXPECT_NE(read.find("errors 0\n"), std::string::npos) << read;
  EXPECT_NE(read.find("LINE 1 1 10 1\nLINE 1 1 20 1\nLINE 3 3 20 10\n"), std::string::npos) << read;
  const std::string gdal = RunForOutput("ogrinfo -ro -al " + file);
  EXPECT_NE(gdal.find("Feature Count: 3"), std::string::npos) << gdal;
  EXPECT_NE(gdal.find("LINESTRING (20 10,20 20)"), std::string::npos) << gdal;
}

TEST_F(LineMapDxfTest, InterchangedXYMovesTheExtentsAndPicksBecomeCirclesGroupedByCode) {
  DxfLineExportOptions options;
  options.ExchangeXY = true;
  options.Radius = DxfRadiusOf("2.5");
  // The count of 3 brings the picks in after the lines.
  const std::string text = Export(options, 3);
  // The lower corner was (0, -5) and is now (-5, 0): the extents must be exchanged together with
  // the points.
  EXPECT_NE(text.find("$EXTMIN\r\n 10\r\n     -5.000000\r\n 20\r\n      0.000000\r\n"), std::string::npos) << text;
  const std::string read = ReadWithEzdxf();
  EXPECT_NE(read.find("errors 0\n"), std::string::npos) << read;
  // Codes 3, 1, 3: the two circles of layer 3 first (x and y exchanged), then the one of layer 1.
  EXPECT_NE(read.find("CIRCLE 3 3 200 100\nCIRCLE 3 3 200 102\nCIRCLE 1 1 200 101\n"), std::string::npos) << read;
  // Group 30 is the pick's height, which the exchange of x and y leaves alone, and 40 is the
  // circle's radius.
  EXPECT_NE(text.find(" 30\r\n      7.500000\r\n 40\r\n      2.500000\r\n"), std::string::npos);
}

// Text that gives no number falls back to 1, a lone minus sign included, while blanks around a
// number are ignored.
TEST(LineMapDxfRadius, AnEmptyOrNonNumericRadiusIsOne) {
  const struct {
    const char* text;
    double radius;
  } cases[] = {{"", 1}, {"abc", 1}, {"-", 1}, {"2.5", 2.5}, {" 4 ", 4}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(DxfRadiusOf(c.text), c.radius) << c.text;
}

}  // namespace
}  // namespace maps
