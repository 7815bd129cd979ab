// The modelling window's raster conversions: "DoRaster" with "sonvex rasterfile" writes the
// chosen parameter's raster as a profile, and "show additional rasterfile" converts a raster and
// shows it behind the model, checked by the pixels of the model picture.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/RecordingProgress.h"
#include "plot/ColorPalettes.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace modelling {
namespace {

class ModellingRasterFilesWindowTest : public testing::ModellingWindowTest {
 protected:
  void SetUp() override {
    ModellingWindowTest::SetUp();
    shell::Globals.ProgramDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    plot::CreateStandardPalettes(false);  // Gray1 in the colour table, as at start-up
  }

  // The flat model with a second layer of permittivity 4 and mue 3 from depth 2.5, rasterised
  // as FLAT by "DoRaster".
  void RasterizeTwoLayers(TModellingForm& w, bool sonvexFile) {
    MakeFlatLayerModel();
    TLayerRecord& second = ModelData->Layers[2];
    second = ModelData->Layers[1];
    for (int i = 1; i <= 11; ++i) {
      second.Points[i].Z = 2.5F;
      second.Points[i].Par[1] = 4;
      second.Points[i].Par[2] = 3;
    }
    ShowModelWindow();
    w.FDButton->click();
    w.FileNameEdit->setText(QStringLiteral("FLAT"));
    w.FDSonvexFile->setChecked(sonvexFile);
    platform::ScopedProgress scoped(progress_);
    w.DoRaster->click();
    QApplication::processEvents();
  }

  platform::Color PixelAt(int x, int y) const {
    const QRgb rgb = ModelPicture().pixel(x, y);
    return platform::RgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }

  platform::RecordingProgress progress_;
};

TEST_F(ModellingRasterFilesWindowTest, SonvexRasterfileWritesTheChosenParameterAsAProfile) {
  TModellingForm& w = Open();
  MarkedParameterColumn = 1;  // mue: the .FDS raster
  RasterizeTwoLayers(w, true);
  const std::string profile = project_ / "ROHDATA/FLAT.DAT";
  ASSERT_TRUE(platform::FileExists(profile)) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.ValueDimension, "mue");
  const std::vector<float> samples = shell::testprofile::ReadProfileSamples(profile);
  ASSERT_EQ(samples.size(), std::size_t{201} * 101);
  EXPECT_EQ(samples[10], 1);   // trace 1, depth 0.5: layer 1
  EXPECT_EQ(samples[100], 3);  // trace 1, depth 5: layer 2
  EXPECT_EQ(shell::FileHeader.DataFileNames[7], profile);

  platform::DeleteFile(profile);
  RasterizeTwoLayers(w, false);
  EXPECT_FALSE(platform::FileExists(profile));
}

TEST_F(ModellingRasterFilesWindowTest, AConvertedRasterIsShownBehindTheModel) {
  TModellingForm& w = Open();
  RasterizeTwoLayers(w, false);
  ModelView.ModelPoints = false;
  ModelView.ModelParameters = false;
  prompter_.QueueOpenFiles({ModelPath("FLAT.FDP")}, 1);
  w.showadditionalrasterfile1->trigger();
  QApplication::processEvents();

  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].filterIndex, 2);
  EXPECT_EQ(prompter_.FileDialogs()[0].filter.rfind("rasterfiles(*.fdp)|*.fdp|sonvex-files(*.??t)", 0), 0U);
  EXPECT_EQ(shell::FileHeader.DataFileNames[7], project_ / "DUMMYRAS.DAT");
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // Permittivity 9 above depth 2.5 and 4 below it in two colours of the palette.
  const QImage picture = ModelPicture();
  const int x = picture.width() / 2;
  const int upper = picture.height() / 4, lower = picture.height() * 3 / 4;
  EXPECT_NE(PixelAt(x, upper), platform::clWhite);
  EXPECT_NE(PixelAt(x, lower), platform::clWhite);
  EXPECT_NE(PixelAt(x, upper), PixelAt(x, lower));
  EXPECT_EQ(PixelAt(x, upper), PixelAt(x / 2, upper));

  // Unchecking the item shows the model alone again.
  w.showadditionalrasterfile1->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(ModelView.ShowAdditionalRasterFile);
  EXPECT_EQ(PixelAt(x, upper), platform::clWhite);
}

}  // namespace
}  // namespace modelling
