// Pictures as profiles: PIL-written BMP, PNG, TIFF and JPEG files (data/make_text_import_fixtures.py)
// give a trace per column with the grey level of each pixel, a picture taller than a trace
// keeps its first 65500 rows, and a file that holds no picture converts nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/BitmapImport.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/SeismicImportFixture.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

using importtest::SeismicImportFixture;

class BitmapImportTest : public SeismicImportFixture {};

TEST_F(BitmapImportTest, EveryColumnIsATraceOfTheGreyLevelsOfItsPixels) {
  for (const char* file : {"picture.bmp", "picture.png", "picture.tif", "picture.jpg"}) {
    SCOPED_TRACE(file);
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    shell::FileHeader.InputScaling = 2;
    shell::FileHeader.TimeIncrement = 0.5F;
    CopyFixture(file, file);
    const ProfileWithHeaders result = ConvertOne(BitmapFormat, file);
    const shell::FileHeaderGlobals& h = result.profile.header;
    EXPECT_EQ(h.NumberOfTraces, 640);
    EXPECT_EQ(h.NumberOfSamples, 480);
    EXPECT_FLOAT_EQ(h.TimeIncrement, 0.5F);  // as entered
    ASSERT_EQ(result.profile.traces.size(), 640U);
    // JPEG keeps the levels only nearly.
    const float tolerance = std::string(file).ends_with(".jpg") ? 40 : 0;
    const auto expectLevel = [&](int column, int row, float level) {
      EXPECT_NEAR(result.profile.traces[static_cast<size_t>(column)][static_cast<size_t>(row)], 2 * level, 2 * tolerance)
          << column << " " << row;
    };
    expectLevel(0, 0, 255);
    expectLevel(99, 240, 255);
    expectLevel(100, 0, 0);    // the black column
    expectLevel(100, 479, 0);
    expectLevel(205, 55, 85);  // pure red: (255 + 0 + 0) / 3
    expectLevel(639, 479, 255);
    EXPECT_EQ(result.headers[100].TraceNumber, 101);
    EXPECT_EQ(result.headers[100].EnsembleNumber, 1);
  }
}

TEST_F(BitmapImportTest, APictureTallerThanATraceKeepsItsFirstRows) {
  shell::FileHeader.InputScaling = 1;
  CopyFixture("tall.png", "tall.png");
  const importtest::WrittenProfile profile = ConvertOne(BitmapFormat, "tall.png").profile;
  EXPECT_EQ(profile.header.NumberOfSamples, 65500);
  ASSERT_EQ(profile.traces.size(), 2U);
  EXPECT_EQ(profile.traces[1][300], 300 % 256);
  EXPECT_EQ(profile.traces[1][65499], 65499 % 256);
}

TEST_F(BitmapImportTest, AFileThatHoldsNoPictureConvertsNothing) {
  InputFile("scan.bmp", "BM this is no picture");
  ChooseFiles({"scan.bmp"});
  EXPECT_TRUE(Convert(BitmapFormat));
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during assigning import file " + inputDir_ + "/scan.bmp"});
  EXPECT_TRUE(importtest::DataFilesIn(rawDataDir_).empty());
}

}  // namespace
}  // namespace io
