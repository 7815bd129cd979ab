// A layer show filled "with velocities": the velocity section (DataFileNames 7) lies under the
// boundaries of the depth image in place of the layer colours, over the depth range the image
// shows, and the plot settings and the profile's header come back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "pickfiles/PickState.h"
#include "plot/LayerShowPlot.h"
#include "plot/PlotState.h"
#include "plot/tests/LayerShowFixture.h"
#include "plot/tests/SectionWindowFixture.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

constexpr int kVelocityIndex = 100;  // the palette entry of the velocity section's cells

class LayerShowVelocitiesTest : public testsupport::SectionWindowTest {
 protected:
  void SetUp() override {
    SectionWindowTest::SetUp();
    // Plot areas of 200 x 200 pixels at (50, 40) with axes: the section shows 0 .. 200 m and
    // 0 .. 200 ns, the depth image 0 .. 10 m (0.05 m a pixel).
    PlotGlobals.ShowAxis = true;
    PlotGlobals.DefaultMarginLeft = PlotGlobals.PlotMarginLeft = 50;
    PlotGlobals.DefaultMarginTop = PlotGlobals.PlotMarginTop = 40;
    PlotGlobals.PlotMarginRight = 0;
    PlotGlobals.PlotMarginBottom = 0;
    PlotGlobals.DepthAxisVelocity = 0.1F;
    shell::LayerShow.LayerShowColors[1] = platform::clRed;
    image_.SetSize(250, 240);
    // The velocity section: one velocity over 0 .. 200 m and 0 .. 10 m; the profile: 0 .. 200 ns.
    velocityFile_ = WriteProfile(201, 11, [](int32_t, int32_t) { return testsupport::AmplitudeOfIndex(kVelocityIndex); },
                                 {}, "VEL.DAT");
    profileFile_ = WriteProfile(201, 201, [](int32_t, int32_t) { return 0.0F; }, {}, "LINE1.DAT");
    shell::FileHeader.DataFileNames[1] = profileFile_;
    shell::ReadListedFileHeader(1);
    SetRange(1, 0, 200, 0, 200);
    PlotGlobals.XUnitsPerPixel[1] = 1;
    PlotGlobals.YUnitsPerPixel[1] = 1;
    // Layer 1 at 4 m (row 40 + 80) all along the line.
    const std::vector<testsupport::LayerShowPoint> points(21, {100, 4});
    request_.FileName = testsupport::WriteLayerShow(folder_, "VEL.LAY", points, 0, 10);
    testsupport::WriteLayerName(folder_, request_.FileName, "", 0, 0);
    request_.Source = &source_;
    request_.SourceWork = &sourceWork_;
    request_.Target = &image_;
    request_.TargetWork = &targetWork_;
    request_.LegendMargin = false;
    request_.Style.ThickLineWidth = 1;
    request_.Style.LegendName.clear();
    request_.Style.Fill = true;
    request_.SourceXMax = 200;
    request_.SourceYMax = 200;
  }

  void Draw(bool withVelocities) {
    request_.Style.FillWithVelocities = withVelocities;
    SectionWindowControls controls = Controls();
    request_.VelocityControls = &controls;
    request_.VelocityState = &state_;
    LayerShowPlotResult result;
    PlotLayerShow(request_, result);
    EXPECT_FALSE(result.Failed);
    EXPECT_TRUE(prompter_.Messages().empty());
  }

  std::string velocityFile_, profileFile_;
  platform::QtPicture source_{250, 240}, sourceWork_{1, 1}, targetWork_{1, 1};
  LayerShowPlotRequest request_;
};

TEST_F(LayerShowVelocitiesTest, TheVelocitySectionFillsTheLayersUnderTheBoundaries) {
  // Two velocity sections of different velocities: above and below the boundary each shows its
  // own grey, the boundary lies in its layer colour over it, the left margin stays clear.
  const std::string slower =
      WriteProfile(201, 11, [](int32_t, int32_t) { return testsupport::AmplitudeOfIndex(kVelocityIndex - 50); }, {},
                   "SLOW.DAT");
  int grey[2] = {};
  for (int i = 0; i < 2; ++i) {
    shell::FileHeader.DataFileNames[7] = i == 0 ? velocityFile_ : slower;
    Draw(true);
    const int x = 150;
    grey[i] = Red(image_, x, 60);
    EXPECT_EQ(ColorAt(image_, x, 60), platform::RgbColor(grey[i], grey[i], grey[i]));
    EXPECT_EQ(Red(image_, x, 230), grey[i]);
    EXPECT_EQ(ColorAt(image_, x, 120), platform::clRed);
    EXPECT_EQ(ColorAt(image_, 10, 130), platform::clWhite);
  }
  EXPECT_NE(grey[0], 255);
  EXPECT_LT(grey[1], grey[0]);
}

TEST_F(LayerShowVelocitiesTest, WithoutAVelocitySectionTheLayersStayUnfilled) {
  Draw(true);
  EXPECT_EQ(ColorAt(image_, 150, 60), platform::clWhite);
  EXPECT_EQ(ColorAt(image_, 150, 120), platform::clRed);
  // The plain fill paints the layer in its boundary's colour instead.
  shell::FileHeader.DataFileNames[7] = velocityFile_;
  Draw(false);
  EXPECT_EQ(ColorAt(image_, 150, 60), platform::clRed);
  EXPECT_EQ(ColorAt(image_, 150, 120), platform::clBlack);
}

TEST_F(LayerShowVelocitiesTest, ThePlotSettingsAndTheProfileHeaderComeBack) {
  shell::FileHeader.DataFileNames[7] = velocityFile_;
  PlotGlobals.XScale = 2.5F;
  PlotGlobals.YScale = 0.5F;
  PlotGlobals.TraceNormalize = true;
  PlotGlobals.VerticalSplit = true;
  PlotGlobals.ManualScaling = false;
  Draw(true);
  EXPECT_EQ(PlotGlobals.XScale, 2.5F);
  EXPECT_EQ(PlotGlobals.YScale, 0.5F);
  EXPECT_TRUE(PlotGlobals.TraceNormalize);
  EXPECT_TRUE(PlotGlobals.VerticalSplit);
  EXPECT_FALSE(PlotGlobals.ManualScaling);
  EXPECT_EQ(PlotGlobals.PlotMarginTop, 40);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 201);
}

}  // namespace
}  // namespace plot
