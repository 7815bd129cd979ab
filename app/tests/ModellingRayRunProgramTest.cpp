// The modelling window's ray panel in the running program: "start" computes a shot's travel
// times and rays by finite differences or by the network ray tracer and draws them, "DoRaster"
// rasters the model on the ray grid, and the refusals that leave every file as it was.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <cmath>
#include <string>

#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "modelling/FDParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelPixels.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

QRgb RgbOf(platform::Color color) {
  return qRgb(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

int CountPixels(const QImage& image, QRgb rgb) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
  }
  return n;
}

class ModellingRayRunProgramTest : public StartedProgramTest {
 protected:
  // The window from the main window's "modelling" with model M of 0..10 x 0..5: permittivity 4
  // to depth 2.5, 9 below; the ray panel with a shot at x 2 and receivers along the surface.
  modelling::TModellingForm& OpenWithTwoLayers(int tracingType) {
    Start();
    InstallProgramServices(*application_);
    Globals.FirstActivation = false;
    Globals.ProjectDir = Globals.ProgramDir = project_.Path();
    for (const char* folder : {"MODEL", "LINEDATA", "ASCII", "ROHDATA"}) platform::CreateFolder(project_ / folder);
    SonvexWin->ButtonModelling->click();
    QApplication::processEvents();
    modelling::TModellingForm& w = *modelling::ModellingForm;
    modelling::TModelRecord& m = *modelling::ModelData;
    m.XMax = 10;
    m.ZMax = 5;
    m.ModelType = 0;
    for (int layer = 1; layer <= 2; ++layer) {
      modelling::TLayerRecord& l = m.Layers[layer];
      l.NumberOfPoints = 2;
      for (int i = 1; i <= 2; ++i) {
        l.Points[i].X = i == 1 ? 0.0F : 10.0F;
        l.Points[i].Z = layer == 1 ? 0.0F : 2.5F;
        l.Points[i].Par[1] = layer == 1 ? 4.0F : 9.0F;
        l.Points[i].Par[2] = 1;
        l.Points[i].Par[3] = 0.001F;
      }
    }
    modelling::ModelPlotState& v = modelling::ModelPlot;
    v.ModelXMin = v.PlotXMin = 0;
    v.ModelXMax = v.PlotXMax = 10;
    v.ModelZMin = v.PlotZMin = 0;
    v.ModelZMax = v.PlotZMax = 5;
    modelling::TRayTracingRecord& r = modelling::RayParameters;
    r.DeltaX = 0.1;
    r.SourceX = 2, r.SourceZ = 0;
    r.RecXStart = 0, r.RecXEnd = 10, r.RecZStart = r.RecZEnd = 0;
    r.OutputScale = 1;
    modelling::InitFDParameters(modelling::FDParameters);
    modelling::FDParameters.DeltaX = 0.25F;
    w.RayButton->click();
    w.RayTracingType->setCurrentIndex(tracingType);
    w.ActualizeParameterPanels();
    w.RayDXEdit->setText(QStringLiteral("0.1"));
    w.RaySourceXEdit->setText(QStringLiteral("2"));
    w.RayRecXEEdit->setText(QStringLiteral("10"));
    w.FileNameEdit->setText(QStringLiteral("M"));
    w.RayFileNameEdit->setText(QStringLiteral("R1"));
    w.CalcRaysCheck->setChecked(true);
    QApplication::processEvents();
    return w;
  }

  // Where the travel-time picture puts a calculated pick of the distance projection.
  static QPoint PixelOf(const picks::LineGraphValueRecord& p) {
    const modelling::ModelPlotState& v = modelling::ModelPlot;
    const modelling::ModelMargins m = modelling::ModelPictureMargins();
    return {m.Left + static_cast<int>(std::nearbyint((p.ReceiverX - v.PlotXMin) / v.PlotXScale)),
            m.Top + static_cast<int>(std::nearbyint((p.Time - v.TimeMin) / v.TimeScale))};
  }

  // "start"; then the picks are in their shot's colour at their pixels below the model, the
  // rays over the model, and the finite-difference record and its .FDR file as before.
  void StartAndExpectDrawnShot(modelling::TModellingForm& w) {
    ASSERT_TRUE(modelling::WriteFDRFile(modelling::FDParameters, "M"));
    const std::string fdrBefore = project_.Read("MODEL/M.FDR");
    const modelling::TFDParameterRecord fdBefore = modelling::FDParameters;
    for (const char* file : {"LINEDATA/R1.PCK", "ASCII/R1.NRA"}) platform::DeleteFile(project_ / file);
    w.Resettraveltimesrays1Click();
    w.RedrawModel(false, true, false, true);
    const int rayColourBefore =
        CountPixels(w.Image1->Picture().Image(), RgbOf(modelling::ShotColorOf(1)));
    w.StartRayButton->click();
    QApplication::processEvents();
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    EXPECT_FALSE(w.StartRayButton->isChecked());
    EXPECT_FALSE(w.RayRaster->isChecked());
    EXPECT_TRUE(platform::FileExists(project_ / "LINEDATA/R1.PCK"));
    EXPECT_TRUE(platform::FileExists(project_ / "ASCII/R1.NRA"));
    EXPECT_EQ(project_.Read("MODEL/M.FDR"), fdrBefore);
    EXPECT_EQ(modelling::FDParameters.DeltaX, fdBefore.DeltaX);
    EXPECT_EQ(modelling::FDParameters.NX, fdBefore.NX);

    const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
    ASSERT_GT(sets.CalcTravelTimeCount, 10);
    EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"R1"}));
    ASSERT_TRUE(w.Image2->isVisible());
    platform::testsupport::ExpectPlacedOnScreen(w);
    const QImage times = w.Image2->Picture().Image();
    for (int i = 0; i < sets.CalcTravelTimeCount; i += 7) {
      const picks::LineGraphValueRecord& p = sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(i)];
      EXPECT_EQ(p.ProfileNumber, 1);
      EXPECT_EQ(times.pixel(PixelOf(p)) & 0xFFFFFF, RgbOf(modelling::ShotColorOf(1)) & 0xFFFFFF) << "pick " << i;
    }
    EXPECT_GT(CountPixels(w.Image1->Picture().Image(), RgbOf(modelling::ShotColorOf(1))), rayColourBefore + 50)
        << "the rays over the model";
  }

  platform::testsupport::TempFolder project_;
};

TEST_F(ModellingRayRunProgramTest, FiniteDifferenceShotsAreComputedAndDrawnWithAndWithoutPodvin) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  for (const bool podvin : {true, false}) {
    SCOPED_TRACE(podvin ? "podvin" : "expanding squares");
    w.RayPodvin->setChecked(podvin);
    StartAndExpectDrawnShot(w);
    // The lower layer is slower: the last receiver sees the direct wave, 0.15 m/ns.
    const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
    const picks::LineGraphValueRecord& last =
        sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(sets.CalcTravelTimeCount - 1)];
    EXPECT_NEAR(last.Time, std::abs(last.ReceiverX - 2) / 0.15, 0.05 * std::abs(last.ReceiverX - 2) / 0.15);
  }
}

TEST_F(ModellingRayRunProgramTest, TheNetworkTracerDrawsItsPicksTheSameWay) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::NetworkTracing);
  Globals.ExecutableDir = NETWORK_RAY_TRACER_DIR;
  StartAndExpectDrawnShot(w);
}

TEST_F(ModellingRayRunProgramTest, ReflectionsComeFromTheActualLayerOrFromEveryLayerBelowTheSurface) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  w.Reflections_check->setChecked(true);
  w.Refractions_check->setChecked(false);
  w.ReflectionsActLayer->setChecked(true);
  modelling::ActLayer = 1;  // the surface never reflects
  w.StartRayButton->click();
  EXPECT_FALSE(platform::FileExists(project_ / "LINEDATA/R1R2.PCK"));
  EXPECT_FALSE(platform::FileExists(project_ / "LINEDATA/R1.PCK"));
  EXPECT_EQ(modelling::ModelTravelTimes.CalcTravelTimeCount, 0);

  w.ReflectionsActLayer->setChecked(false);
  w.StartRayButton->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(modelling::ActLayer, 2);
  EXPECT_TRUE(platform::FileExists(project_ / "LINEDATA/R1R2.PCK"));
  EXPECT_FALSE(platform::FileExists(project_ / "LINEDATA/R1.PCK")) << "no direct waves asked for";
  const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"R1R2"}));
  ASSERT_GT(sets.CalcTravelTimeCount, 10);
  // Above the source the reflection from depth 2.5 comes back after 2 * 2.5 / 0.15 ns.
  for (int i = 0; i < sets.CalcTravelTimeCount; ++i) {
    const picks::LineGraphValueRecord& p = sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.ProfileNumber, 1);
    if (std::abs(p.ReceiverX - 2) < 0.01) {
      EXPECT_NEAR(p.Time, 2 * 2.5 / 0.15, 1.5);
    }
  }
}

TEST_F(ModellingRayRunProgramTest, AShotListComputesEveryRowAndRefusesANameHoldingAFolder) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  w.RayOutputType->setCurrentText(QStringLiteral("several shots"));
  w.ActualizeParameterPanels();
  ASSERT_TRUE(modelling::WriteFDRFile(modelling::FDParameters, "M"));
  const std::string fdrBefore = project_.Read("MODEL/M.FDR");
  const std::string list = project_.Write("MODEL/fdshots.1", "2 0 0 10 0 0 S1\n8 0 0 10 0 0 S2\n");
  prompter_.QueueOpenFiles({list}, 1);
  w.StartRayButton->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  EXPECT_EQ(sets.RayFileNames, (std::vector<std::string>{"S1", "S2"}));
  ASSERT_GT(sets.CalcTravelTimeCount, 20);
  EXPECT_EQ(sets.CalcTravelTimes.LineGraphValues.front().ProfileNumber, 1);
  EXPECT_EQ(sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(sets.CalcTravelTimeCount - 1)].ProfileNumber, 2);
  EXPECT_EQ(project_.Read("MODEL/M.FDR"), fdrBefore);
  EXPECT_TRUE(w.Memo1->isHidden());

  // Output names become paths that are written and later deleted: a folder in one is refused
  // and nothing runs, and the finite-difference record comes back as after any other ending.
  const std::string bad = project_.Write("MODEL/fdshots.2", "2 0 0 10 0 0 ../S3\n");
  prompter_.QueueOpenFiles({bad}, 1);
  w.StartRayButton->click();
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_NE(prompter_.LastMessageText().find("../S3"), std::string::npos) << prompter_.LastMessageText();
  EXPECT_FALSE(platform::FileExists(project_ / "S3.PCK"));
  EXPECT_EQ(project_.Read("MODEL/M.FDR"), fdrBefore);
  EXPECT_FALSE(w.StartRayButton->isChecked());
}

TEST_F(ModellingRayRunProgramTest, RefusalsTouchNoFile) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::NetworkTracing);
  w.TopographyBox->setChecked(true);
  w.RayCheckRaster->setChecked(false);
  w.StartRayButton->click();
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.LastMessageText(),
            "network raytracing not supported for topography and no raster - please use FD-Vidale");
  EXPECT_FALSE(w.StartRayButton->isChecked());
  for (const char* file : {"MODEL/M.FDR", "MODEL/M.FDP", "LINEDATA/R1.PCK", "ASCII/R1.NRA"}) {
    EXPECT_FALSE(platform::FileExists(project_ / file)) << file;
  }

  w.FileNameEdit->clear();
  w.RayRaster->click();
  EXPECT_EQ(prompter_.LastMessageText(), "no original modelname entered");
  EXPECT_FALSE(w.RayRaster->isChecked());
  EXPECT_FALSE(platform::FileExists(project_ / "MODEL/.FDP"));
}

TEST_F(ModellingRayRunProgramTest, DoRasterWritesTheRayGridRastersAndTheirProfile) {
  modelling::TModellingForm& w = OpenWithTwoLayers(modelling::FDVidaleTracing);
  w.RaySonvexFile->setChecked(true);
  const modelling::TFDParameterRecord before = modelling::FDParameters;
  w.RayRaster->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_FALSE(w.RayRaster->isChecked());
  EXPECT_TRUE(platform::FileExists(project_ / "MODEL/M.FDP"));
  EXPECT_TRUE(platform::FileExists(project_ / "ROHDATA/M.DAT"));
  EXPECT_EQ(modelling::FDParameters.DeltaX, before.DeltaX);
  // The .FDR describes the ray grid of the rasters.
  modelling::TFDParameterRecord written;
  modelling::ReadFDRFile(written, project_ / "MODEL/M.FDR");
  EXPECT_FLOAT_EQ(written.DeltaX, 0.1F);
  EXPECT_EQ(written.NX, 100);
}

}  // namespace
}  // namespace shell
