// The background raster of the model picture: the slot-7 profile drawn through the section plot
// under the model over the shown window, checked by the pixels of the picture, and the raster's
// header given its start time back after a topography plot.
#include <gtest/gtest.h>

#include <string>

#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelRaster.h"
#include "platform/qt/QtPicture.h"
#include "plot/tests/SectionWindowFixture.h"
#include "shell/profile/FileHeaderFile.h"

namespace modelling {
namespace {

constexpr int RasterIndex = 100;  // the palette entry of the raster's cells

class ModelRasterTest : public plot::testsupport::SectionWindowTest {
 protected:
  void SetUp() override {
    SectionWindowTest::SetUp();
    AllocateModelData();
    ModelView.ModelPoints = false;
    ModelView.ModelParameters = false;
    ModelPlotState& v = ModelPlot;
    v.ModelXMin = v.PlotXMin = 0;
    v.ModelXMax = v.PlotXMax = 100;
    v.ModelZMin = v.PlotZMin = 0;
    v.ModelZMax = v.PlotZMax = 100;
    image_.SetSize(200, 200);
    raster_ = WriteProfile(101, 101, [](int32_t, int32_t) { return plot::testsupport::AmplitudeOfIndex(RasterIndex); },
                           {}, "RASTER.DAT");
    shell::FileHeader.DataFileNames[RasterSlot] = raster_;
    ModelView.ShowAdditionalRasterFile = true;
  }

  void Redraw() {
    plot::SectionWindowControls controls = Controls();
    const ModelRasterTarget target{controls, state_};
    RedrawModel(image_.GetCanvas(), travelTimes_.GetCanvas(), false, false, false, true, &target);
  }

  std::string raster_;
  platform::QtPicture travelTimes_{200, 100};
};

TEST_F(ModelRasterTest, TheRasterFillsTheDrawingAreaUnderTheModel) {
  Redraw();
  // One raster value: one grey of the palette (entry e is grey e) all over the drawing area.
  const int grey = Red(image_, 100, 100);
  EXPECT_NEAR(grey, RasterIndex, 16);
  EXPECT_EQ(ColorAt(image_, 100, 100), platform::RgbColor(grey, grey, grey));
  EXPECT_EQ(Red(image_, 2, 197), grey);
  EXPECT_EQ(Red(image_, 197, 2), grey);
  EXPECT_EQ(ColorAt(image_, 100, 0), platform::clBlack);  // the model top over it
  // Without the view switch the picture stays white.
  ModelView.ShowAdditionalRasterFile = false;
  Redraw();
  EXPECT_EQ(ColorAt(image_, 100, 100), platform::clWhite);
}

TEST_F(ModelRasterTest, ATopographyPlotGivesTheRasterItsStartTimeBack) {
  ModellingControls.TopographyBox = true;
  ModelData->Altitude = 1;
  ModelPlot.PlotZMin = 10;
  plot::PlotGlobals.FlipYAxis = true;
  Redraw();
  EXPECT_NEAR(Red(image_, 100, 100), RasterIndex, 16);
  EXPECT_TRUE(plot::PlotGlobals.FlipYAxis);
  shell::FileHeader.StartTime = 99;
  shell::ReadListedFileHeader(RasterSlot);
  EXPECT_EQ(shell::FileHeader.StartTime, 0);
}

}  // namespace
}  // namespace modelling
