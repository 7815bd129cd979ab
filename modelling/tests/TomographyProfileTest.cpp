// The model profile of the 2D tomography: its header, its comment lines, one trace per x node
// with the model values, and its display in the image window.
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/TomographyProfile.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "modelling/tests/TomographyRunFixture.h"
#include "platform/FileSystem.h"
#include "platform/qt/QtPicture.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotChecks.h"
#include "plot/PlotHeaderServices.h"
#include "plot/PlotOptionSetup.h"
#include "plot/SectionImagePlot.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace modelling {
namespace {

using testing::MakeTomographyRun;

class TomographyProfileTest : public testing::ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    platform::CreateFolder(project_ / "ROHDATA");
  }
  void TearDown() override {
    processing::ImageWindowHandOver = {};
    ModelProjectTest::TearDown();
  }
  // Sample k of trace i of the 32-bit float profile with `samples` samples a trace.
  static float SampleOf(const std::string& data, int32_t i, int32_t k, int32_t samples) {
    float v = 0;
    const std::size_t record = 158 + 4 * static_cast<std::size_t>(samples);
    std::memcpy(&v, data.data() + (i - 1) * record + 158 + 4 * (k - 1), sizeof v);
    return v;
  }
  static double HeaderDouble(const std::string& data, std::size_t offset) {
    double v = 0;
    std::memcpy(&v, data.data() + offset, sizeof v);
    return v;
  }
};

TEST_F(TomographyProfileTest, TheProfileHoldsTheModelWithItsHeaderAndIsShownAsAVelocityFile) {
  // A seismic run of spacing 2 m from x = 10, z = 4, computed with LengthScale 0.001.
  LengthScale = 0.001F;
  TomographyRun run = MakeTomographyRun(4, 3, 2 * 0.001F, 10);
  run.XMin = 10 * 0.001F;
  run.ZMin = 4 * 0.001F;
  run.Parameters.StartModelName = "START.FDP";
  run.Parameters.DefaultModelChange = 12.5F;
  run.Parameters.ConvergenceSearch = 5;
  run.Parameters.Beam = 1;
  run.Parameters.MaxVelocity = 4500;
  run.TopographyIndex[2] = 1;
  for (int32_t i = 1; i <= 4; ++i) {
    for (int32_t k = 1; k <= 3; ++k) run.Slowness(i, k) = 1.0F / (1.0F + 0.5F * i);  // 1500 .. 3000 m/s
  }
  TomographyDataXOffset = 2000000;
  ModellingControls.FinalModelEdit = "TOMOMOD";
  std::vector<std::string> shown;
  processing::ImageWindowHandOver.ShowSection = [&](const std::string& caption, bool depthAxis) {
    shown.push_back(caption + (depthAxis ? " depth " : " ") + shell::FileHeader.DataFileNames[6]);
  };
  ASSERT_TRUE(StoreVelocityProfile(run));

  const std::string path = project_ / "ROHDATA/TOMOMOD.DAT";
  EXPECT_EQ(shown, std::vector<std::string>{"2D-velocity file depth " + path});
  EXPECT_EQ(processing::ImageWindow.ImageWindowPlotCode, 4);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.DataFormat, 3);
  EXPECT_EQ(h.NumberOfTraces, 4);
  EXPECT_EQ(h.NumberOfSamples, 3);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 2.0F);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 2.0F);
  EXPECT_NEAR(h.StartTime, 4.0, 1e-4);
  EXPECT_NEAR(h.XStart, 2000010.0, 1e-3);
  EXPECT_NEAR(h.XEnd, 2000016.0, 1e-3);
  EXPECT_EQ(h.ValueDimension.Str(), "vp (m/s)");
  EXPECT_EQ(h.XAxisText, "x-distance [m]");
  EXPECT_EQ(h.YAxisText, "z-distance [m]");
  EXPECT_EQ(h.HeaderFileName, project_ / "ROHDATA/TOMOMOD.PAR");
  EXPECT_EQ(h.AmplitudeZeroLevel, 0.0F);
  // Range 1500..3000 widened to 1425..3030: the plot scale spans it.
  EXPECT_NEAR(h.PlotScale, 4096 / (3030.0 - 1425.0), 1e-3);
  const std::vector<std::string> comments{"START.FDP", "def.change 12.5", "conv.search 5", "changeA 1", "changeB 0.5",
                                          "beam", "", "max.beam 10", "averagex 0", "averagez 0", "min.velocty 0",
                                          "max.velocty 4500"};
  for (std::size_t c = 1; c <= 12; ++c) EXPECT_EQ(h.CommentLines[c].Str(), comments[c - 1]) << c;
  EXPECT_TRUE(platform::FileExists(h.HeaderFileName));

  const std::string data = project_.Read("ROHDATA/TOMOMOD.DAT");
  ASSERT_EQ(data.size(), 4 * (158 + 4 * 3u));
  for (int32_t i = 1; i <= 4; ++i) {
    for (int32_t k = 1; k <= 3; ++k) EXPECT_NEAR(SampleOf(data, i, k, 3), 1000 * (1 + 0.5 * i), 0.05) << i;
    const std::size_t record = (i - 1) * (158 + 12u);
    EXPECT_NEAR(HeaderDouble(data, record + 70), 2000010.0 + 2 * (i - 1), 1e-3);  // receiver x
    EXPECT_NEAR(HeaderDouble(data, record + 102), i == 2 ? 2.0 : 0.0, 1e-6);      // topography
    EXPECT_NEAR(HeaderDouble(data, record + 38), i == 2 ? 2.0 : 0.0, 1e-6);       // shot z
  }

  // An electromagnetic model holds permittivities.
  run.Parameters.ModelType = 0;
  run.Slowness.Fill(10.0F);  // 0.1 m/ns: epsilon 9
  ModellingControls.FinalModelEdit = "TOMOEPS";
  ASSERT_TRUE(StoreVelocityProfile(run));
  EXPECT_EQ(shell::FileHeader.ValueDimension.Str(), "epsilon");
  EXPECT_NEAR(SampleOf(project_.Read("ROHDATA/TOMOEPS.DAT"), 3, 2, 3), 9.0, 1e-4);

  // A profile that cannot be written keeps the old pair and shows nothing more.
  ModellingControls.FinalModelEdit = "../OUT";
  EXPECT_FALSE(StoreVelocityProfile(run));
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(TomographyProfileTest, TheImageWindowDrawsTheFasterTraceInAColourOfItsOwn) {
  plot::InstallPlotHeaderServices();
  plot::InitPlotOptionDefaults();
  plot::CreateStandardPalettes(false);
  TomographyRun run = MakeTomographyRun(20, 30, 1.0F, 10);
  run.Slowness.Fill(1 / 1.5F);  // 1500 m/s
  for (int32_t k = 1; k <= run.Nz; ++k) run.Slowness(10, k) = 1 / 3.0F;
  ModellingControls.FinalModelEdit = "TOMOMOD";
  // What the image window does with the section it is handed.
  platform::QtPicture picture;
  processing::ImageWindowHandOver.ShowSection = [&picture](const std::string&, bool) {
    std::string& file = shell::FileHeader.DataFileNames[6];
    bool failed = false;
    plot::CheckPlotRange(failed, file, 6);
    ASSERT_FALSE(failed);
    plot::ImageHost host{400, 300};
    plot::PlotSectionToImage(processing::ImageWindow.ImageWindowPlotCode, picture, host, true, file, 6);
  };
  ASSERT_TRUE(StoreVelocityProfile(run));
  const QImage& image = picture.Image();
  ASSERT_GT(image.width(), 40);
  // Along the middle row the slow traces share one colour; the fast trace between them has one
  // of its own, in one run of pixels near the middle of the slow ones.
  const int y = image.height() / 2;
  std::map<QRgb, int> counts;
  for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb slow = counts.begin()->first;
  for (const auto& [colour, n] : counts) {
    if (n > counts[slow]) slow = colour;
  }
  int firstSlow = -1, lastSlow = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, y) != slow) continue;
    if (firstSlow < 0) firstSlow = x;
    lastSlow = x;
  }
  ASSERT_LT(firstSlow, lastSlow);
  int fastLeft = -1, fastRight = -1, fastPixels = 0;
  for (int x = firstSlow; x <= lastSlow; ++x) {
    if (image.pixel(x, y) == slow) continue;
    if (fastLeft < 0) fastLeft = x;
    EXPECT_EQ(image.pixel(x, y), image.pixel(fastLeft, y)) << x;
    fastRight = x;
    ++fastPixels;
  }
  ASSERT_GT(fastPixels, 0);
  EXPECT_EQ(fastRight - fastLeft + 1, fastPixels);
  EXPECT_LT(fastPixels, (lastSlow - firstSlow) / 5);
  EXPECT_NEAR((fastLeft + fastRight) / 2, (firstSlow + lastSlow) / 2, (lastSlow - firstSlow) / 8);
}

}  // namespace
}  // namespace modelling
