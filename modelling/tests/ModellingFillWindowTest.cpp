// The modelling window's fill behind the layers, its model text files, its 1D models and its
// cores, driven through the window's controls with scripted dialogs.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "velocity/VelocityState.h"

namespace modelling {
namespace {

// Fixture for tests that open the window with Open(), put a model into ModelData and work the
// controls. Answers for dialogs are queued in prompter_ before the action that asks for them, and
// the results are read back from files, global state or picture pixels.
class ModellingFillWindowTest : public testing::ModellingWindowTest {
 protected:
  void SetUp() override {
    ModellingWindowTest::SetUp();
    shell::Globals.ProgramDir = project_.Path();
    for (const char* folder : {"ROHDATA", "ASCII"}) platform::CreateFolder(project_ / folder);
    plot::CreateStandardPalettes(false);
  }

  // The flat model with a second layer of permittivity 4 from depth 2.5, shown.
  void ShowTwoLayers() {
    // Needs an open window, because window_ is used below. The second layer starts as a whole copy
    // of the first, so its number of points and X positions come along and just the depth and the
    // permittivity are overwritten. Points count from 1.
    MakeFlatLayerModel();
    TLayerRecord& second = ModelData->Layers[2];
    second = ModelData->Layers[1];
    for (int i = 1; i <= 11; ++i) {
      second.Points[i].Z = 2.5F;
      second.Points[i].Par[1] = 4;
    }
    ShowModelWindow();
    window_->ResetPlotButtonClick(nullptr);
  }

  // Goes through RgbColor so that the result can be compared with platform colours such as
  // clWhite; x and y are pixels of the picture, not model units.
  platform::Color PixelAt(int x, int y) const {
    const QRgb rgb = ModelPicture().pixel(x, y);
    return platform::RgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }

  // A 1D velocity file of ROHDATA at `position` with the points (depth, velocity).
  std::string OneDFile(const std::string& name, float position, const std::vector<std::pair<float, float>>& points) {
    // Two header lines, then the position line, then a line per point. The same depth given twice
    // makes a velocity step: (1, 1000) followed by (1, 1500) jumps at depth 1.
    std::string text = "title\r\nMETER\r\n" + std::to_string(position) + " 0\r\n";
    for (const auto& [depth, velocity] : points) text += std::to_string(depth) + " " + std::to_string(velocity) + "\r\n";
    return project_.Write("ROHDATA/" + name, text);
  }

  // A member, so that it outlives the ScopedProgress that a test creates on its own stack.
  platform::RecordingProgress progress_;
};

TEST_F(ModellingFillWindowTest, FillDrawsTheFilledModelBehindTheLayers) {
  TModellingForm& w = Open();
  ShowTwoLayers();
  // Point marks and parameter texts are off so that the pixels sampled below show the fill and not
  // a mark drawn over it.
  ModelView.ModelPoints = false;
  ModelView.ModelParameters = false;
  platform::ScopedProgress scoped(progress_);
  // A name with a folder is refused and writes nothing.
  w.TwoDRasterFileEdit->setText(QStringLiteral("../up"));
  w.FillButton->click();
  EXPECT_EQ(prompter_.LastMessageText(), "the rasterfile name must be a name without folder: ../up");
  EXPECT_TRUE(shell::FileHeader.DataFileNames[7].empty());

  prompter_.Clear();
  w.TwoDRasterFileEdit->clear();
  // Puts the button up whatever state the refused click left it in, so that the next click presses
  // it down and asks for a fill. With the name cleared, the raster goes to DUMMYDAT.DAT.
  w.FillButton->setChecked(false);
  w.FillButton->click();
  QApplication::processEvents();
  const std::string dummy = project_ / "DUMMYDAT.DAT";
  ASSERT_TRUE(platform::FileExists(dummy)) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[7], dummy);
  EXPECT_TRUE(w.showadditionalrasterfile1->isChecked());
  EXPECT_TRUE(w.fillactualmodel1->isChecked());
  // A node per pixel of the drawing area (which has no margins here) and one beyond.
  const std::vector<float> samples = shell::testprofile::ReadProfileSamples(dummy);
  // For a drawing area of 400 x 300 pixels this expects 401 * 301 = 120701 samples.
  EXPECT_EQ(samples.size(), static_cast<size_t>(w.Image1->width() + 1) * (w.Image1->height() + 1));

  const QImage picture = ModelPicture();
  const int x = picture.width() / 2;
  // The model is 5 deep, so a quarter and three quarters of the height are depths of about 1.25
  // and 3.75, one on each side of the boundary at 2.5.
  const int upper = picture.height() / 4, lower = picture.height() * 3 / 4;
  EXPECT_NE(PixelAt(x, upper), platform::clWhite);
  EXPECT_NE(PixelAt(x, lower), platform::clWhite);
  EXPECT_NE(PixelAt(x, upper), PixelAt(x, lower));

  // Up again: the raster is switched off.
  w.FillButton->click();
  QApplication::processEvents();
  EXPECT_FALSE(w.showadditionalrasterfile1->isChecked());
  EXPECT_FALSE(w.fillactualmodel1->isChecked());
  EXPECT_EQ(PixelAt(x, upper), platform::clWhite);

  // "show additional rasterfile" with the second parameter marked offers its raster first.
  MarkedParameterColumn = 1;
  // An empty list stands for a cancelled dialog; the test needs the filter that was offered, not a
  // file. Column 1 is the second parameter, hence filter index 2.
  prompter_.QueueOpenFiles({});
  w.showadditionalrasterfile1->trigger();
  ASSERT_FALSE(prompter_.FileDialogs().empty());
  EXPECT_EQ(prompter_.FileDialogs().back().filter.rfind("rasterfiles(*.fds)|*.fds|", 0), 0U);
  EXPECT_EQ(prompter_.FileDialogs().back().filterIndex, 2);
}

TEST_F(ModellingFillWindowTest, ADataWindowsFillAsksBeforeItOverwrites) {
  TModellingForm& w = Open();
  ShowTwoLayers();
  platform::ScopedProgress scoped(progress_);
  // The profile's name comes from the model file: layers_vel.mod leads to LAYERS_VEL.DAT in
  // ROHDATA, which the next line creates so that the question has to come up.
  ModelFileName = project_ / "ASCII/layers_vel.mod";
  const std::string profile = project_.Write("ROHDATA/LAYERS_VEL.DAT", "old");
  shell::InputHeader.InputNumberOfTraces = 20;
  shell::InputHeader.InputNumberOfSamples = 30;
  w.FillButton->setChecked(true);
  prompter_.QueueYesNo(false);
  // Called directly, not by a click, because the sender decides the target file and the return
  // value tells the caller whether the fill was made. A refusal must leave the old content in
  // place.
  EXPECT_FALSE(w.FillButtonClick(FillSender::ExportLayerShow));
  ASSERT_EQ(prompter_.Questions().size(), 1U);
  EXPECT_EQ(prompter_.Questions()[0], "Sonvexw file " + profile + " already exists - do yo want to overwrite it?");
  EXPECT_EQ(project_.Read("ROHDATA/LAYERS_VEL.DAT"), "old");

  prompter_.QueueYesNo(true);
  EXPECT_TRUE(w.FillButtonClick(FillSender::ExportLayerShow));
  // Samples lie trace after trace, counted from 0. Thirty samples over depth 5 are 5 / 29 = 0.172
  // apart, so index 3 is at 0.52, above the boundary at 2.5, and index 29 is at the bottom.
  const std::vector<float> samples = shell::testprofile::ReadProfileSamples(profile);
  ASSERT_EQ(samples.size(), 20U * 30U);
  EXPECT_FLOAT_EQ(samples[3], 9);   // trace 1, depth 0.5: layer 1
  EXPECT_FLOAT_EQ(samples[29], 4);  // the bottom: layer 2
}

TEST_F(ModellingFillWindowTest, ResizeFreeOfDistortionShrinksTheWindowToTheModelsHeight) {
  TModellingForm& w = Open();
  // The new size has to reach the layout before the picture is measured, otherwise the surplus
  // would be worked out from old dimensions.
  w.resize(1000, 700);
  QApplication::processEvents();
  MakeFlatLayerModel();
  ModelData->XMax = 100;
  ModelData->ZMax = 5;  // a flat model: far less height than the picture has
  ShowModelWindow();
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Depth to width is 5 / 100 = 0.05. With a picture 850 wide and 600 high and margins of 50 left
  // and 30 on top, the model needs 800 * 0.05 = 40 rows, which leaves a surplus of 600 - 30 - 40 =
  // 530.
  const int surplus =
      w.Image1->height() - g.DefaultMarginTop - static_cast<int>(std::nearbyint((w.Image1->width() - g.DefaultMarginLeft) * 0.05));
  ASSERT_GT(surplus, 0);
  const int before = w.height();
  w.Resizebasedonfreeofdistrotion1->trigger();
  QApplication::processEvents();
  EXPECT_EQ(w.height(), before - surplus);
  platform::testsupport::ExpectPlacedOnScreen(w);
}

TEST_F(ModellingFillWindowTest, ModelTextGoesOutAndComesBackThroughTheMenus) {
  TModellingForm& w = Open();
  ShowTwoLayers();
  prompter_.QueueText("flat");
  w.exporteachmodelpoint1->trigger();
  const std::string file = project_ / "ASCII/flat.MOD";
  ASSERT_TRUE(platform::FileExists(file)) << prompter_.LastMessageText();
  prompter_.QueueText("../flat");
  w.exporteachmodelpoint1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning output filename " + project_ / "ASCII/../flat.MOD");

  // Emptied first, so that the 11 points and the permittivity 4 checked below can come from
  // nowhere but the file.
  ClearModelLayers(*ModelData, true);
  prompter_.QueueOpenFiles({file});
  w.loadfromASCII1->trigger();
  QApplication::processEvents();
  EXPECT_EQ(w.FileNameEdit->text(), QStringLiteral("FLAT"));
  EXPECT_EQ(ModelData->Layers[2].NumberOfPoints, 11);
  EXPECT_FLOAT_EQ(ModelData->Layers[2].Points[1].Par[1], 4);
  EXPECT_FLOAT_EQ(ModelPlot.PlotXMax, 10);
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "model datafiles(*.MOD)|*.mod");
}

TEST_F(ModellingFillWindowTest, OneDModelsMakeTheLayerModelAndAreCutFromIt) {
  TModellingForm& w = Open();
  ShowTwoLayers();
  shell::FileHeader.TimeDimension = "ms";
  // A has velocity steps at depths 1 and 3, B just at 1, so the two models share two layers and
  // the third of A is dropped with a message.
  const std::string a = OneDFile("A.VEL", 2, {{0, 1000}, {1, 1000}, {1, 1500}, {3, 1500}, {3, 2000}, {4, 2000}, {5, 0}});
  const std::string b = OneDFile("B.VEL", 8, {{0, 1100}, {1, 1100}, {1, 1600}, {3, 1600}, {4, 0}});
  prompter_.QueueOpenFiles({a, b});
  w.load1Dmodels1->trigger();
  EXPECT_TRUE(w.show1Dmodels1->isChecked());
  w.create2Dmodelfrom1Dmodels1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(),
            "number of layers for the individual 1D-models is different - only 2 layers are combined");
  // Each 1D model gives one point per combined layer. Point 2 belongs to B at position 8, so layer
  // 2 has B's second velocity, 1600, there.
  EXPECT_EQ(ModelData->Layers[1].NumberOfPoints, 2);
  EXPECT_EQ(ModelData->Layers[2].NumberOfPoints, 2);
  EXPECT_EQ(ModelData->Layers[3].NumberOfPoints, 0);
  EXPECT_FLOAT_EQ(ModelData->Layers[2].Points[2].Par[1], 1600);

  // Cut again at 11 verticals of the shown range 0..10.
  w.FileNameEdit->setText(QStringLiteral("CUT"));
  // Eleven verticals over 0..10 are 1 apart and numbered from 1, so CUT_001 is at x 0, CUT_006 at
  // x 5 and CUT_011 at x 10.
  prompter_.QueueText("11");
  w.createseveral1Dmodels1->trigger();
  for (const char* name : {"CUT_001.VEL", "CUT_006.VEL", "CUT_011.VEL"}) {
    EXPECT_TRUE(platform::FileExists(project_ / ("ROHDATA/" + std::string(name)))) << name;
  }
  // At x 5 both boundaries are crossed: 3 points.
  const std::string middle = project_.Read("ROHDATA/CUT_006.VEL");
  EXPECT_EQ(middle.rfind("\r\nMETER\r\n    5.0000    0.0000\r\n", 0), 0U);
  // Three header lines (an empty title, the unit, the position) and one line per point.
  EXPECT_EQ(std::count(middle.begin(), middle.end(), '\n'), 3 + 3);
  // Left of both 1D models only the model top, which the plot runs over the whole model.
  const std::string left = project_.Read("ROHDATA/CUT_001.VEL");
  EXPECT_EQ(std::count(left.begin(), left.end(), '\n'), 3 + 1);
}

TEST_F(ModellingFillWindowTest, CoresNeedAFilledModelAndAreJoined) {
  TModellingForm& w = Open();
  ShowTwoLayers();
  w.coredata1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(),
            "display of core data only available if either the fill option has been activated or any additional "
            "rasterfile has been loaded");
  EXPECT_FALSE(w.coredata1->isChecked());

  platform::ScopedProgress scoped(progress_);
  w.FillButton->click();
  // The first number of the second line is the core's position; the last line describes its single
  // layer.
  const std::string one = project_.Write("ASCII/one.cor", "CORE one\r\n2 0 0\r\n1 1.0 0 1000 1000\r\n");
  const std::string two = project_.Write("ASCII/two.cor", "CORE two\r\n8 0 0\r\n1 2.0 0 1200 1200\r\n");
  prompter_.QueueOpenFiles({one, two});
  w.coredata1->trigger();
  EXPECT_TRUE(w.coredata1->isChecked());
  EXPECT_EQ(ModelView.CoreDataFile, project_ / "dummy.cor");
  // The chosen files are joined unchanged, in the order of the selection, so the core of two.cor
  // becomes number 2 in the table, which counts from 1.
  EXPECT_EQ(project_.Read("dummy.cor"), project_.Read("ASCII/one.cor") + project_.Read("ASCII/two.cor"));
  EXPECT_EQ(velocity::CoreTable.Cores[2].NumberOfLayers, 1);
  EXPECT_DOUBLE_EQ(velocity::CoreTable.Cores[2].X, 8);
}

}  // namespace
}  // namespace modelling
