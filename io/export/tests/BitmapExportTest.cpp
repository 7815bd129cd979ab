// The picture export: the resampling factors and heights of a picture size, the pictures in
// every format as another program reads them (python's imaging library, GDAL for the world
// files), the georeferenced picture, the size limit that ends a run and write errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "headers/IoState.h"
#include "io/export/BitmapExport.h"
#include "io/export/DataExportRun.h"
#include "platform/FileSystem.h"
#include "platform/testing/CommandOutput.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotState.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace io {
namespace {

using platform::testsupport::CommandOutput;

// The profile's one strong trace: it is drawn black, every other sample white.
constexpr int32_t kSpikeTrace = 7;
constexpr int32_t kTraces = 20;
constexpr uint16_t kSamples = 30;

class BitmapExportTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    // As in the program, reading a header gives the display slot the profile's plot range.
    plot::InstallPlotHeaderServices();
    processing::InstallStepRoutines();
    project_ = folder_ / "proj";
    shell::Globals.ProjectDir = project_;
    shell::Globals.ParameterDir = folder_.Path();
    for (const char* sub : {"", "/ROHDATA", "/PROCDATA", "/ASCII", "/LINEDATA"}) platform::CreateFolder(project_ + sub);
    // Index 64 (a zero sample) is white, the top of the scale black.
    for (int i = 0; i < plot::ColorTableSize; ++i) {
      plot::Palettes.ColorTable.SetEntry(i, i > 100 ? platform::clBlack : platform::clWhite);
    }
    plot::PlotGlobals.ShowAxis = false;
    line_ = Profile(10, 0.5F, 0.25F, [](int32_t t, int32_t) { return t == kSpikeTrace ? 30000.0F : 0.0F; });
  }

  // PROCDATA/LINE1.00T in point mode: traces from `start` `dx` apart, samples `dt` apart.
  std::string Profile(double start, float dx, float dt, float (*value)(int32_t t, int32_t s)) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.PlotMode = "Pointmode";
    h.TimeDimension = "ns";
    h.DistanceDimension = "METER";
    h.PlotScale = 1;
    h.AmplitudeZeroLevel = 0;
    const std::string path = WriteProfile(
        "proj/PROCDATA/LINE1.00T",
        {.traces = kTraces, .samples = kSamples, .traceIncrement = dx, .timeIncrement = dt, .profileStart = start},
        [value](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
          for (int32_t s = 1; s <= kSamples; ++s) samples[static_cast<size_t>(s)] = value(t, s);
        });
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(path);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    return path;
  }

  void TearDown() override {
    shell::SetFileHeaderServices(nullptr);
    ScanTest::TearDown();
  }

  std::string Ascii(const std::string& name) const { return project_ + "/ASCII/" + name; }

  bool Export(int32_t format, const std::string& name) {
    ExportControls.BitmapFormat = format;
    ExportRun.OutputFileName = Ascii(name);
    return ExportBitmapFile(line_);
  }

  // Format, size and the grey values at (x, y) of a picture as python's imaging library reads it.
  static std::string ReadWithPil(const std::string& picture, const std::vector<std::pair<int, int>>& points) {
    std::string script = "from PIL import Image\nim = Image.open('" + picture +
                         "')\nprint(im.format, im.size[0], im.size[1], end='')\ng = im.convert('L')\n";
    for (const auto& [x, y] : points) {
      script += "print(' dark' if g.getpixel((" + std::to_string(x) + "," + std::to_string(y) +
                ")) < 128 else ' light', end='')\n";
    }
    const std::string scriptFile = picture + ".py";
    std::ofstream(scriptFile) << script;
    return CommandOutput("/usr/bin/python3 " + scriptFile);
  }

  std::string project_;
  std::string line_;
};

TEST_F(BitmapExportTest, ResamplingFactorsFollowThePictureSize) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfTraces = 500;
  h.NumberOfSamples = 1000;
  h.TraceIncrement = 1;
  h.TimeIncrement = 0.5F;
  struct Case {
    int32_t width, height;
    bool autoSize;
    int32_t fx, fy;
    float dx, dt;
  };
  const Case cases[] = {
      {2000, 400, false, 4, 1, 0.25F, 1.25F},
      {1000, 400, false, 2, 1, 0.5F, 1.25F},
      {400, 400, false, 1, 1, 1.25F, 1.25F},  // never thinned
      {400, 1500, false, 1, 2, 1.25F, 0.5F * 1000 / 1500},
      {400, 1000, false, 1, 2, 1.25F, 0.5F},  // fy rounds where fx truncates
      {2000, 1500, true, 1, 1, 1, 0.5F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const BitmapResampling r = BitmapResamplingFor(c.width, c.height, c.autoSize);
    EXPECT_EQ(r.Fx, c.fx);
    EXPECT_EQ(r.Fy, c.fy);
    EXPECT_FLOAT_EQ(r.TraceIncrement, c.dx);
    EXPECT_FLOAT_EQ(r.TimeIncrement, c.dt);
  }
}

TEST_F(BitmapExportTest, TheScaleRelationGivesTheHeight) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.XMinValues[1] = 0;
  g.XMaxValues[1] = 100;
  g.YMinValues[1] = 0;
  g.YMaxValues[1] = 10;
  shell::FileHeader.VerticalAxisIsTime = false;
  EXPECT_EQ(ScaleRelationHeight(1000, 2), 200);  // r = 0.1 x 2
  g.XMaxValues[1] = 0;
  EXPECT_EQ(ScaleRelationHeight(1000, 2), 2000);  // no distance range: r = 1 x 2
}

TEST_F(BitmapExportTest, WorldFilesAreNamedByTheFormat) {
  EXPECT_EQ(WorldFileName("/p/ASCII/LINE1.JPG", 1), "/p/ASCII/LINE1.jgw");
  EXPECT_EQ(WorldFileName("/p/ASCII/LINE1.TIF", 2), "/p/ASCII/LINE1.tfw");
  EXPECT_EQ(WorldFileName("/p/ASCII/LINE1.BMP", 0), "/p/ASCII/LINE1.tfw");
}

TEST_F(BitmapExportTest, EveryFormatHoldsTheStrongTraceAtItsColumn) {
  const char* names[] = {"LINE1.BMP", "LINE1.JPG", "LINE1.TIF", "LINE1.PCX"};
  const char* readAs[] = {"BMP", "JPEG", "TIFF", "PCX"};
  for (int32_t format = 0; format < 4; ++format) {
    SCOPED_TRACE(names[format]);
    ASSERT_TRUE(Export(format, names[format]));
    // Trace 7 is column 6 from the left; the picture takes the profile's size.
    EXPECT_EQ(ReadWithPil(Ascii(names[format]), {{6, 0}, {6, 27}, {2, 15}, {12, 15}, {19, 27}}),
              std::string(readAs[format]) + " 20 30 dark dark light light light");
  }
  EXPECT_EQ(ExportSettings.ExportBitmapWidth, kTraces);
  EXPECT_EQ(ExportSettings.ExportBitmapHeight, kSamples);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(BitmapExportTest, ShowFileNameWritesTheNameAtTheTopLeftCorner) {
  line_ = Profile(10, 0.5F, 0.25F, [](int32_t, int32_t) { return 0.0F; });
  const std::string countDark = "from PIL import Image\ng = Image.open('" + Ascii("LINE1.BMP") +
                                "').convert('L')\nprint(sum(1 for x in range(20) for y in range(30) "
                                "if g.getpixel((x, y)) < 128), g.getpixel((1, 1)) > 128, end='')\n";
  std::ofstream(Ascii("count.py")) << countDark;
  ASSERT_TRUE(Export(0, "LINE1.BMP"));
  EXPECT_EQ(CommandOutput("/usr/bin/python3 " + Ascii("count.py")), "0 True");
  ExportControls.ShowFileName = true;
  ASSERT_TRUE(Export(0, "LINE1.BMP"));
  const std::string counted = CommandOutput("/usr/bin/python3 " + Ascii("count.py"));
  // Dark letters from (2, 2) on; the corner before them stays white.
  EXPECT_GT(std::stoi(counted), 10) << counted;
  EXPECT_TRUE(counted.ends_with(" True")) << counted;
}

TEST_F(BitmapExportTest, AGeoreferencedPictureIsStoredFlippedWithoutAxesAndPlacedByItsWorldFile) {
  // Only the first 5 samples of the strong trace are strong: they end up at the bottom.
  line_ = Profile(10, 0.5F, 0.25F, [](int32_t t, int32_t s) { return t == kSpikeTrace && s <= 5 ? 30000.0F : 0.0F; });
  plot::PlotGlobals.ShowAxis = true;
  ExportControls.TFWFile = true;
  for (const auto& [format, name, worldFile] : {std::tuple{1, "LINE1.JPG", "LINE1.jgw"},
                                                std::tuple{2, "LINE1.TIF", "LINE1.tfw"}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Export(format, name));
    EXPECT_EQ(ReadWithPil(Ascii(name), {{6, 28}, {6, 26}, {6, 3}}).substr(5), "20 30 dark dark light");
    // Pixel width 0.5 x 20 / 20, height 0.25 x 30 / 30; top left pixel at distance 10 and the
    // time of the last sample, 29 x 0.25.
    EXPECT_EQ(Contents(Ascii(worldFile)),
              "        0.5000000000\r\n0.0000000000\r\n0.0000000000\r\n       -0.2500000000\r\n"
              "       10.0000000000\r\n        7.2500000000\r\n");
    // GDAL gives the corner of the top left pixel.
    const std::string gdal = CommandOutput("gdalinfo " + Ascii(name));
    EXPECT_NE(gdal.find("Origin = (9.750000000000000,7.375000000000000)"), std::string::npos) << gdal;
    EXPECT_NE(gdal.find("Pixel Size = (0.500000000000000,-0.250000000000000)"), std::string::npos) << gdal;
  }
  EXPECT_FALSE(plot::PlotGlobals.ShowAxis);
  EXPECT_TRUE(plot::PlotGlobals.FlipYAxis);
}

TEST_F(BitmapExportTest, OnlyPointModeProfilesAreResampledToAFixedSize) {
  ExportControls.AutoSize = false;
  ExportSettings.ExportBitmapWidth = 80;  // fx 4
  ExportSettings.ExportBitmapHeight = 30;
  ASSERT_TRUE(Export(0, "LINE1.BMP")) << ::testing::PrintToString(prompter_.MessageTexts());
  // The plot read the resampled profile's header, which was deleted afterwards.
  EXPECT_GT(shell::FileHeader.NumberOfTraces, kTraces);
  EXPECT_FALSE(platform::FileExists(project_ + "/PROCDATA/LINE1.-1T"));
  EXPECT_EQ(ReadWithPil(Ascii("LINE1.BMP"), {{25, 15}, {5, 15}, {60, 15}}), "BMP 80 30 dark light light");

  line_ = Profile(10, 0.5F, 0.25F, [](int32_t t, int32_t) { return t == kSpikeTrace ? 30000.0F : 0.0F; });
  shell::FileHeader.PlotMode = "Wigglemode";
  ASSERT_TRUE(Export(0, "LINE1.BMP"));
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, kTraces);
}

TEST_F(BitmapExportTest, APictureBeyondTheSizeLimitEndsTheRun) {
  ExportSettings.ExportOutputFormat = "BITMAP";
  ExportControls.AutoSize = false;
  ExportSettings.ExportBitmapWidth = 32765;  // 32769 with the border
  ExportSettings.ExportBitmapHeight = 30;
  DataExportRequest request;
  request.DataFiles = {line_, line_};

  EXPECT_TRUE(RunDataExport(request));

  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"image size too big - max. size incl. axis in pixels 32768"});
  EXPECT_EQ(ExportRun.ListLines, (std::vector<std::string>{"2 data export to BITMAP", "", line_, Ascii("LINE1.BMP")}));
  EXPECT_FALSE(platform::FileExists(Ascii("LINE1.BMP")));
}

TEST_F(BitmapExportTest, AWriteErrorLeavesNoPictureAndNoWorldFile) {
  ExportControls.TFWFile = true;
  ExportControls.BitmapFormat = 2;
  ExportRun.OutputFileName = project_ + "/missing/LINE1.TIF";
  EXPECT_FALSE(ExportBitmapFile(line_));
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing outputfile " + project_ + "/missing/LINE1.tfw");
  EXPECT_FALSE(platform::FileExists(project_ + "/missing"));

  // A picture that cannot be written (a folder in its place) takes its new world file back: the
  // one of an earlier export stays as it was, and without one none is left.
  platform::CreateFolder(Ascii("LINE1.TIF"));
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier);
    if (earlier) std::ofstream(Ascii("LINE1.tfw"), std::ios::binary) << "earlier\r\n";
    EXPECT_FALSE(Export(2, "LINE1.TIF"));
    EXPECT_EQ(prompter_.LastMessageText(), "error during writing outputfile " + Ascii("LINE1.TIF"));
    if (earlier) {
      EXPECT_EQ(Contents(Ascii("LINE1.tfw")), "earlier\r\n");
      platform::DeleteFile(Ascii("LINE1.tfw"));
    } else {
      EXPECT_FALSE(platform::FileExists(Ascii("LINE1.tfw")));
    }
  }
}

}  // namespace
}  // namespace io
