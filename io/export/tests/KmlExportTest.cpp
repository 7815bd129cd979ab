// The KML of a 3D slice: the image overlay's box, the icons with their colours and scales, the
// coordinates from the trace headers in degrees, the document as xmllint and GDAL's KML driver
// read it, and the failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/KmlExport.h"
#include "platform/FileSystem.h"
#include "platform/testing/CommandOutput.h"
#include "plot/PlotState.h"
#include "shell/numeric/Utm.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "threed/ThreeDState.h"

namespace io {
namespace {

using platform::testsupport::CommandOutput;

// Checks the KML that ExportKmlFile makes from a 3D slice, either as one image overlay
// (KMLCreateBox 0) or as one icon per sample (KMLCreateBox 1). The fixture sets up a project
// folder, writes small slices with known distances and times, and points the global ExportRun at
// the output file. The tests then change the global KmlExportControls, run the export and compare
// the raw text. They also let xmllint and ogrinfo read the file, so that its structure and its
// axis order are judged by independent readers.
size_t CountOf(const std::string& text, const std::string& pattern) {
  size_t n = 0;
  // The search moves on by one character, not by the pattern's length, so overlapping matches
  // would count too. The patterns used below cannot overlap themselves.
  for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1)) ++n;
  return n;
}

class KmlExportTest : public shell::scantest::ScanTest {
 protected:
  // The base SetUp has to come first, since the project path is built from the base's folder_. The
  // project folder is created before its ASCII subfolder.
  void SetUp() override {
    ScanTest::SetUp();
    project_ = folder_ / "proj";
    shell::Globals.ProjectDir = project_;
    platform::CreateFolder(project_);
    platform::CreateFolder(project_ + "/ASCII");
    output_ = project_ + "/ASCII/slice_3.KML";
    // ExportKmlFile gets only the slice and the image name as arguments; the output path reaches
    // it through this global.
    ExportRun.OutputFileName = output_;
  }

  // <project>/DUMMYDAT.DAT with its header, as the 3D window writes a slice.
  std::string Slice(int32_t traces, uint16_t samples, double start, float dx, float dt,
                    const shell::testprofile::TraceFiller& fill = [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {}) {
    // The name is fixed, so a second call within one test would replace the first slice.
    return WriteProfile("proj/DUMMYDAT.DAT",
                        {.traces = traces, .samples = samples, .traceIncrement = dx, .timeIncrement = dt,
                         .profileStart = start},
                        fill);
  }

  std::string project_;
  // Keeps the path from SetUp even when a test points ExportRun somewhere else, as the last test
  // does.
  std::string output_;
};

TEST_F(KmlExportTest, TheOverlayBoxSpansTheSliceWithNorthTheLargerValue) {
  // The box ends at the last trace and sample, not one step beyond: 100 + 10 * 2 = 120 and 4 * 0.5
  // = 2.
  const std::string slice = Slice(11, 5, 100, 2, 0.5F);

  ExportKmlFile(slice, "slice_3.bmp");

  const std::string kml = Contents(output_);
  // The document name is the output file's name in capitals without its folder: slice_3.KML
  // becomes SLICE_3.KML.
  EXPECT_TRUE(kml.starts_with("<?xml version=\"1.0\" standalone=\"yes\"?>\r\n"
                              "<kml creator=\"sonvexw\" xmlns=\"http://earth.google.com/kml/2.0\">\r\n"
                              "<Document>\r\n<name>SLICE_3.KML</name>\r\n<Folder>\r\n<GroundOverlay>\r\n"
                              "<name>GroundOverlay.kml</name>\r\n<color>7fffffff</color>\r\n"))
      << kml;
  EXPECT_NE(kml.find("<href>slice_3.bmp</href>\r\n"), std::string::npos);
  // Distances 100..120 in the latitude direction, times 0..2 in the longitude direction.
  EXPECT_NE(kml.find("<LatLonBox>\r\n<north> 120.0000000000</north>\r\n<south> 100.0000000000</south>\r\n"
                     "<east>   2.0000000000</east>\r\n<west>   0.0000000000</west>\r\n<rotation>0</rotation>\r\n"),
            std::string::npos)
      << kml;
  EXPECT_TRUE(kml.ends_with("</GroundOverlay>\r\n</Folder>\r\n</Document>\r\n</kml>\r\n"));
  // With --noout xmllint does not print the document, so an empty output means it had no
  // complaint.
  EXPECT_EQ(CommandOutput("xmllint --noout " + output_), "");
  // GDAL reads the overlay as the polygon of its box (longitude, latitude).
  const std::string gdal = CommandOutput("ogrinfo -ro -al " + output_);
  EXPECT_NE(gdal.find("icon (String) = slice_3.bmp"), std::string::npos) << gdal;
  // The ring starts at the north-east corner and runs over south-east, south-west and north-west
  // back to its start.
  EXPECT_NE(gdal.find("POLYGON Z ((2 120 0,2 100 0,0 100 0,0 120 0,2 120 0))"), std::string::npos) << gdal;

  // "y-coord": the times run north.
  threed::KmlExportControls.KMLLatitudeCoordinate = 1;
  // Writes to the same output file again, so Contents below sees the swapped box.
  ExportKmlFile(slice, "slice_3.bmp");
  EXPECT_NE(Contents(output_).find("<north>   2.0000000000</north>\r\n<south>   0.0000000000</south>\r\n"
                                   "<east> 120.0000000000</east>\r\n<west> 100.0000000000</west>"),
            std::string::npos);
}

TEST_F(KmlExportTest, IconsCarryThePaletteColourAndTheScale) {
  // A reference to the global settings, not a copy, so the changes below reach the export.
  threed::KmlExportControlsState& o = threed::KmlExportControls;
  o.KMLCreateBox = 1;
  o.KMLIgnoreZeroValues = true;
  // With one colour in the whole table the expected icon colour does not depend on which entry a
  // sample value selects.
  for (int i = 0; i < plot::ColorTableSize; ++i) plot::Palettes.ColorTable.SetEntry(i, platform::RgbColor(255, 200, 10));
  // Trace 2 is all zeros and gets no icons; traces 1 and 3 hold 1, 2, 3.
  const std::string slice = Slice(3, 3, 10, 1, 4, [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
    for (int32_t j = 1; j <= 3; ++j) s[static_cast<size_t>(j)] = t == 2 ? 0.0F : static_cast<float>(j);
  });

  // The scale is the icon size divided by 20: 1 / 20 = 0.050 and 250 / 20 = 12.500. Six icons are
  // two non-zero traces of three samples each.
  for (const auto& [size, scale] : {std::pair{20, "1.000"}, std::pair{1, "0.050"}, std::pair{250, "12.500"}}) {
    o.KLMIconSize = size;
    ExportKmlFile(slice, "");
    EXPECT_EQ(CountOf(Contents(output_), std::string("<scale>") + scale + "</scale>"), 6U) << size;
  }

  // The file left by the last round, with icon size 250.
  const std::string kml = Contents(output_);
  EXPECT_EQ(CountOf(kml, "<Placemark>"), 6U);
  // KML orders colours as alpha, blue, green, red: FF is opaque, 0A is blue 10, C8 is green 200
  // and FF is red 255.
  EXPECT_EQ(CountOf(kml, "<color>FF0AC8FF</color>\r\n<colorMode>normal</colorMode>"), 6U);
  // Coordinates are given as longitude, then latitude. This is the last icon: time 2 * 4 = 8 and
  // distance 10 + 2 * 1 = 12.
  EXPECT_NE(kml.find("<Placemark>\r\n<Point>\r\n<coordinates>   8.0000000000,  12.0000000000</coordinates>\r\n"
                     "</Point>\r\n<Style>\r\n<IconStyle>\r\n<Icon>\r\n<href>" + o.KMLIconAddress +
                     "</href>\r\n</Icon>\r\n"),
            std::string::npos)
      << kml;
  EXPECT_EQ(CommandOutput("xmllint --noout " + output_), "");
  // GDAL reads the icons at distance (latitude) and time (longitude); trace 2 is left out.
  const std::string gdal = CommandOutput("ogrinfo -ro -al " + output_);
  EXPECT_NE(gdal.find("Feature Count: 6"), std::string::npos) << gdal;
  for (const char* point : {"POINT (0 10)", "POINT (8 10)", "POINT (0 12)", "POINT (8 12)"}) {
    EXPECT_NE(gdal.find(point), std::string::npos) << point << "\n" << gdal;
  }
  EXPECT_EQ(gdal.find("POINT (0 11)"), std::string::npos);
}

TEST_F(KmlExportTest, TraceHeaderCoordinatesAreTakenInUtmAndGivenInDegrees) {
  threed::KmlExportControlsState& o = threed::KmlExportControls;
  o.KMLUseTraceHeaderCoordinates = true;
  o.KMLUtmToDegreeConversion = true;
  o.KMLUtmToDegreeZoneCombo = "utm32n";
  o.KMLCreateBox = 1;
  // Receivers on the zone's central meridian (easting 500000, 9 degrees east) 1000 m apart.
  const std::string slice = Slice(2, 1, 0, 1, 1, [](int32_t t, shell::TTraceRecord& header, shell::SampleArray&) {
    // RecX holds the northing and RecY the easting, the order in which UtmToLatLon takes them
    // below. Swapping them would put the points outside the zone.
    header.RecX = 5300000 + 1000.0 * (t - 1);
    header.RecY = 500000;
  });
  double north = 0, south = 0, longitude = 0;
  // Trace 2, 1000 m further north, gives the northern edge and trace 1 the southern one. The
  // longitude result is not compared; the checks use the literal 9 degrees of the central
  // meridian.
  ASSERT_TRUE(shell::UtmToLatLon(5301000, 500000, "utm32n", north, longitude));
  ASSERT_TRUE(shell::UtmToLatLon(5300000, 500000, "utm32n", south, longitude));

  ExportKmlFile(slice, "");

  const std::string gdal = CommandOutput("ogrinfo -ro -al " + output_);
  EXPECT_NE(gdal.find("Feature Count: 2"), std::string::npos) << gdal;
  char expected[96];
  std::snprintf(expected, sizeof expected, "%.10f", south);
  std::string latitude = expected;
  // GDAL's point text has no trailing zeros, so they are removed from the ten-decimal text before
  // the comparison.
  latitude.erase(latitude.find_last_not_of('0') + 1);
  EXPECT_NE(gdal.find("POINT (9.0 " + latitude + ")"), std::string::npos) << latitude << "\n" << gdal;

  // The overlay box has to use the same converted header coordinates as the icons.
  o.KMLCreateBox = 0;
  ExportKmlFile(slice, "x.bmp");
  std::snprintf(expected, sizeof expected, "<north>%15.10f</north>\r\n<south>%15.10f</south>", north, south);
  EXPECT_NE(Contents(output_).find(expected), std::string::npos) << expected;
  // Both receivers share one easting, so the box has no width and east equals west.
  EXPECT_NE(Contents(output_).find("<east>   9.0000000000</east>\r\n<west>   9.0000000000</west>"), std::string::npos);
}

TEST_F(KmlExportTest, FilesThatCannotBeOpenedAreToldAndNothingIsWritten) {
  const std::string slice = Slice(2, 2, 0, 1, 1);
  ExportKmlFile(project_ + "/NONE.DAT", "");
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputfile " + project_ + "/NONE.DAT");
  // A missing input must be noticed before the output is created, otherwise an empty KML would be
  // left here.
  EXPECT_FALSE(platform::FileExists(output_));

  // The folder does not exist while the slice is valid, so only opening the output can fail.
  ExportRun.OutputFileName = project_ + "/missing/slice.KML";
  ExportKmlFile(slice, "");
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputfile " + project_ + "/missing/slice.KML");
}

}  // namespace
}  // namespace io
