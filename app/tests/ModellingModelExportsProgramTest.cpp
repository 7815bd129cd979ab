// The modelling window's exports in the running program: the pick file of the two-way times down
// a two-layer model, and the mixing of the raster shown behind the model with the model below its
// lowest boundary, drawn behind the layers.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "modelling/FDParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModellingForm.h"
#include "pickfiles/PickFile.h"
#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace shell {
namespace {

// Triggers the modelling window's export actions on a two-layer model and checks the file or
// picture that results. The model is sized from the picture of the opened window, so the window
// must be open before the model is filled in, and the plot must be reset before pixels are read.
// The pick test reads its export back from disk; the raster test compares colours above and below
// the boundary before and after mixing. Both share the global model, plot and file header records.
class ModellingModelExportsProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    for (const char* folder : {"MODEL", "ROHDATA", "LINEDATA"}) platform::CreateFolder(project_ / folder);
  }

  // The window from the main window's "modelling" with the electromagnetic model M: permittivity
  // 9 down to depth 1, 4 below (layer 2), to depth 2, 0.1 m wide per column of its picture,
  // shown whole.
  modelling::TModellingForm& OpenWithTwoLayerModel() {
    Start();
    InstallProgramServices(*application_);
    Globals.FirstActivation = false;
    Globals.ProjectDir = Globals.ProgramDir = project_.Path();
    SonvexWin->ButtonModelling->click();
    QApplication::processEvents();
    modelling::TModellingForm& w = *modelling::ModellingForm;
    plot::PlotGlobals.ShowAxis = false;
    // The picture's width is known once the window is open. For example, 500 columns give a model
    // 50.1 wide: 501 cells of 0.1 and so 502 nodes, which is why the raster test writes columns_ +
    // 2 traces.
    columns_ = w.Image1->width() - modelling::ModelPictureMargins().Left;
    width_ = static_cast<float>(columns_ + 1) * 0.1F;
    modelling::TModelRecord& m = *modelling::ModelData;
    m.XMax = width_;
    m.ZMax = 2;
    m.ModelType = 0;
    // A layer is given by its upper boundary, so layer 1 starts at the surface and layer 2 at
    // depth 1, each with one permittivity along its whole width.
    for (int layer = 1; layer <= 2; ++layer) {
      modelling::TLayerRecord& l = m.Layers[layer];
      l.NumberOfPoints = 2;
      for (int i = 1; i <= 2; ++i) {
        l.Points[i].X = i == 1 ? 0.0F : width_;
        l.Points[i].Z = layer == 1 ? 0.0F : 1.0F;
        l.Points[i].Par[1] = layer == 1 ? 9.0F : 4.0F;
        l.Points[i].Par[2] = 1;
      }
    }
    modelling::InitFDParameters(modelling::FDParameters);
    // Set after InitFDParameters, which would overwrite it; the model width above counts on this
    // same spacing.
    modelling::FDParameters.DeltaX = 0.1F;
    modelling::ModelPlotState& v = modelling::ModelPlot;
    v.ModelXMin = v.PlotXMin = 0;
    v.ModelXMax = v.PlotXMax = width_;
    v.ModelZMin = v.PlotZMin = 0;
    v.ModelZMax = v.PlotZMax = 2;
    w.ActualizeParameterPanels();
    // Called directly as the button's handler, after the ranges are set, so that the picture and
    // its scales belong to this model.
    w.ResetPlotButtonClick(nullptr);
    w.FileNameEdit->setText(QStringLiteral("M"));
    return w;
  }

  // The colour of the model picture at the model point (x, z).
  static QRgb PixelAt(const modelling::TModellingForm& w, double x, double z) {
    const QImage picture = w.Image1->Picture().Image();
    const modelling::ModelPlotState& v = modelling::ModelPlot;
    return picture.pixel(static_cast<int>(x / v.PlotXScale), static_cast<int>(z / v.PlotZScale));
  }

  platform::testsupport::TempFolder project_;
  platform::RecordingProgress progress_;
  int32_t columns_ = 0;
  float width_ = 0;
};

TEST_F(ModellingModelExportsProgramTest, ThePickFileHoldsTheTwoWayTimeOfTheBoundaryNodeOfEveryColumn) {
  modelling::TModellingForm& w = OpenWithTwoLayerModel();
  platform::ScopedProgress scoped(progress_);
  // The action asks for a file name; the queued text becomes LINEDATA/eps.PCK.
  prompter_.QueueText("eps");
  w.generatepickfile1->trigger();

  picks::TotalLineGraphRecord set;
  int32_t count = 0;
  bool failed = false;
  std::string file = project_ / "LINEDATA/eps.PCK";
  picks::LoadPickFile(count, set, failed, file);
  ASSERT_FALSE(failed) << prompter_.LastMessageText();
  // Asserted, not just expected, since the loop below indexes the picks by this count.
  ASSERT_EQ(count, columns_) << "one pick per column";
  for (int32_t i = 0; i < count; ++i) {
    const picks::LineGraphValueRecord& pick = set.LineGraphValues[static_cast<std::size_t>(i)];
    // The boundary's node is the first one inside layer 2, at depth 1.1. Ten steps of 0.1 m at 0.3
    // / sqrt(9) = 0.1 m/ns take 20 ns both ways, and one more at 0.3 / sqrt(4) = 0.15 m/ns takes
    // 1.33 ns, together 21.33 ns. The amplitude is that last velocity.
    ASSERT_NEAR(pick.Time, 21.33, 0.01) << "column " << i + 1;
    ASSERT_NEAR(pick.Amplitude, 0.15, 1e-6);
    ASSERT_EQ(pick.Code, 2);
  }
  EXPECT_EQ(set.LineGraphHeader.TimeDimension, "ns");
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(ModellingModelExportsProgramTest, TheMixedRasterIsDrawnBehindTheModelFromBothSources) {
  modelling::TModellingForm& w = OpenWithTwoLayerModel();
  platform::ScopedProgress scoped(progress_);
  // A raster of the model's grid, 0.1 m apart, of one value, shown behind the model.
  FileHeader.DistanceDimension = "METER";
  // Metres on the time axis too, so the samples are read as depths and the raster fits the model.
  FileHeader.TimeDimension = "METER";
  const std::string raster = project_ / "ROHDATA/R.DAT";
  ASSERT_TRUE(testprofile::WriteSyntheticProfile(raster, {columns_ + 2, 21, 3, 0.1F, 0.1F, 0},
                                                 [](int32_t, TTraceRecord&, SampleArray& s) {
                                                   // Samples count from 1: 21 of them, 0.1 apart, reach
                                                   // from depth 0 to the model's bottom at 2.
                                                   for (int i = 1; i <= 21; ++i) s[static_cast<std::size_t>(i)] = 100;
                                                 }));
  prompter_.QueueOpenFiles({raster}, 2);
  w.showadditionalrasterfile1->trigger();
  // Mid-width, with depths 0.5 and 1.5 on either side of the boundary at 1. The colours are equal
  // before mixing, so a difference afterwards comes from the mixing.
  const double x = width_ / 2;
  const QRgb rasterAbove = PixelAt(w, x, 0.5), rasterBelow = PixelAt(w, x, 1.5);
  EXPECT_NE(rasterAbove, qRgb(255, 255, 255)) << "the raster is shown";
  EXPECT_EQ(rasterAbove, rasterBelow) << "of one value";

  w.TwoDRasterFileEdit->setText(QStringLiteral("MIX"));
  w.mixrasterfilewithwithlayerbgoundary1->trigger();
  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // The mixed file has taken the place of R.DAT as the raster behind the model, so the pixels read
  // next show the mixture.
  EXPECT_EQ(FileHeader.DataFileNames[7], project_ / "ROHDATA/MIX.DAT");
  const QRgb mixedAbove = PixelAt(w, x, 0.5), mixedBelow = PixelAt(w, x, 1.5);
  EXPECT_NE(mixedAbove, qRgb(255, 255, 255));
  EXPECT_NE(mixedBelow, qRgb(255, 255, 255));
  EXPECT_NE(mixedAbove, mixedBelow) << "the raster above the boundary, the model's permittivity below";
}

}  // namespace
}  // namespace shell
