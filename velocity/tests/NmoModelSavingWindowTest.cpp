// Saving the velocity analysis window's model and its 2D models: the .VEL file, the depth and
// time tables of "save model", a 2D model created from chosen 1D files (with its core file) or
// loaded and shown as a velocity section in the analysis image, and the interval-velocity
// raster through the modelling editor's hook.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <cmath>

#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "velocity/tests/NmoWindowFixture.h"

namespace velocity {
namespace {

constexpr int kSavingGrayPalette = 3;  // the palette "Gray1": brightness follows the value

class NmoModelSavingWindowTest : public testsupport::NmoWindowTest {
 protected:
  void SetUp() override {
    NmoWindowTest::SetUp();
    platform::CreateFolder(project_ + "/ASCII");
  }
  // A 1D model file in ROHDATA at `position`: 1000 m/s down to 10 m, `second` down to 20 m, 4000
  // below (the model's bottom at 30 m).
  std::string ModelFile(const std::string& name, float position, float second) {
    return folder_.Write("proj/ROHDATA/" + name, "model\r\nMETER\r\n" + std::to_string(position) +
                                                     " 0\r\n0 1000\r\n10 1000\r\n10 " + std::to_string(second) +
                                                     "\r\n20 " + std::to_string(second) + "\r\n20 4000\r\n30 4000\r\n");
  }
  // The window's model from `file`.
  void LoadModel(const std::string& file) {
    prompter_.QueueOpenFiles({file});
    Window().loadmodel1Click();
  }
  // The 2D-model tab with three models at 0, 50 and 100 chosen out of order, named MODEL2D.
  void CreateTwoDModel() {
    TSnvNmoForm& w = Window();
    w.TabControl2->setCurrentIndex(5);
    w.RasterXPointsEdit->setText(QStringLiteral("101"));
    w.RasterYPointsEdit->setText(QStringLiteral("41"));
    prompter_.QueueOpenFiles({ModelFile("line_c.vel", 100, 2000), ModelFile("LINE_A.VEL", 0, 2000),
                              ModelFile("line_b.vel", 50, 3000)});
    prompter_.QueueText("MODEL2D.2dm");
    w.TwoDModelSave->click();
  }
  // The pixel of (distance, depth) in the analysis image.
  QPoint Pixel5(double distance, double depth) {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const plot::SectionWindowState& view = Window().Win[5];
    return {g.PlotMarginLeft + static_cast<int>(std::nearbyint((distance - view.ShownXMin) / g.XUnitsPerPixel[5])),
            g.PlotMarginTop + static_cast<int>(std::nearbyint((depth - view.ShownYMin) / g.YUnitsPerPixel[5]))};
  }
  std::string Text(const std::string& path) const { return Contents(path); }
};

TEST_F(NmoModelSavingWindowTest, CreateWritesTheListAndCoreFileAndShowsTheSectionLoadShowsItAgain) {
  TSnvNmoForm& w = Window();
  plot::Palettes.ColorPaletteIndex = kSavingGrayPalette;
  plot::SetColorTableFromPalette(plot::Palettes.ColorPalettes[kSavingGrayPalette]);
  // The window's model with a change not saved to its file stays as it is.
  LoadModel(ModelFile("CURRENT.VEL", 7, 1500));
  NmoModel.ModelVelocities[3] = 1600;
  const NmoModelState before = NmoModel;
  w.GenerateCoreFile->setChecked(true);
  CreateTwoDModel();

  ASSERT_EQ(prompter_.FileDialogs().size(), 2U);
  EXPECT_TRUE(prompter_.FileDialogs()[1].multiSelect);
  EXPECT_EQ(prompter_.FileDialogs()[1].filter, "1D-models(*.vel)|*.vel");
  const std::string list = project_ + "/ROHDATA/MODEL2D.2DM";
  EXPECT_EQ(w.TwoDModelName->text().toStdString(), list);
  EXPECT_EQ(Text(list), "   3\r\nLINE_A.VEL\r\nLINE_B.VEL\r\nLINE_C.VEL\r\n");
  const std::string cores = Text(project_ + "/ASCII/MODEL2D.COR");
  EXPECT_EQ(cores.find("CORE   1 - dist.dim: METER\r\n      0.00\r\n"), 0U);
  EXPECT_NE(cores.find("CORE   2 - dist.dim: METER\r\n     50.00\r\n 1  10.000000  1   1000.000   1000.000\r\n"
                       " 2  10.000000  1   1500.000   3000.000\r\n"),
            std::string::npos);
  EXPECT_NE(cores.find("CORE   3 - dist.dim: METER\r\n    100.00\r\n"), std::string::npos);
  // The ranges: positions 0..100 widened, depths 0..20 widened by 10 %.
  EXPECT_FLOAT_EQ(NmoWindow.TwoDMaxDistance, 110);
  EXPECT_FLOAT_EQ(NmoWindow.TwoDMinDistance, -11);
  EXPECT_FLOAT_EQ(NmoWindow.TwoDMaxDepth, 22);
  EXPECT_EQ(w.TwoDMaxDepthEdit->text().toStdString(), "22");
  EXPECT_EQ(shell::FileHeader.DataFileNames[5], project_ + "/DUMMYDAT.DAT");
  EXPECT_EQ(NmoModel.ModelVelocities, before.ModelVelocities);
  EXPECT_EQ(NmoModel.ModelPointCount, before.ModelPointCount);
  EXPECT_EQ(NmoModel.ModelFileName, before.ModelFileName);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // The middle model's second layer: at 50 m and 15 m depth its RMS velocity; the section spans
  // 1000 (the top) to the right model's deepest RMS velocity.
  ASSERT_TRUE(w.AnalysisImageScrollBox->isVisible());
  const QImage& image = Picture(w.AnalysisImage);
  const double t1 = 10.0 / 1000, t2 = 5.0 / 3000;
  const double middle = std::sqrt((1000.0 * 1000 * t1 + 3000.0 * 3000 * t2) / (t1 + t2));
  const NmoWindowState& s = NmoWindow;
  const double fraction = (middle - s.AnalysisMinValue) / (s.AnalysisMaxValue - s.AnalysisMinValue);
  EXPECT_FLOAT_EQ(NmoWindow.AnalysisMinValue, 1000);
  const QPoint layer = Pixel5(50, 15);
  EXPECT_NEAR(qGray(image.pixel(layer)), 255 * fraction, 16);
  // The top is the darkest, and beside the middle model the second layer is slower.
  EXPECT_LT(qGray(image.pixel(Pixel5(50, 5))), 16);
  EXPECT_LT(qGray(image.pixel(Pixel5(95, 15))), qGray(image.pixel(layer)) - 20);
  const QImage shown = image.copy();

  // "load" of the list shows the same section; an unreadable list empties the label.
  w.AnalysisImage->Picture().GetCanvas().FillRect({0, 0, image.width(), image.height()});
  prompter_.QueueOpenFiles({list});
  w.TwoDModelLoad->click();
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "2D-models(*.2DM)|*.2DM");
  EXPECT_FALSE(prompter_.FileDialogs().back().multiSelect);
  EXPECT_EQ(Picture(w.AnalysisImage), shown);
  prompter_.QueueOpenFiles({project_ + "/ROHDATA/NONE.2DM"});
  w.TwoDModelLoad->click();
  EXPECT_TRUE(w.TwoDModelName->text().isEmpty());
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening 2D-file");
  platform::testsupport::ExpectFitsWithWholeCaptions(w);
}

TEST_F(NmoModelSavingWindowTest, CreateWithACancelledOrRefusedNameListsTheModelsButWritesNoFile) {
  TSnvNmoForm& w = Window();
  // A cancelled dialog changes nothing.
  prompter_.QueueOpenFiles({});
  w.TwoDModelSave->click();
  EXPECT_TRUE(TwoDModelNames.empty());
  EXPECT_TRUE(w.TwoDModelName->text().isEmpty());
  w.TabControl2->setCurrentIndex(5);
  for (const std::optional<std::string>& answer : {std::optional<std::string>{}, std::optional<std::string>{"../up"}}) {
    prompter_.QueueOpenFiles({ModelFile("B.VEL", 50, 3000), ModelFile("A.VEL", 0, 2000)});
    prompter_.QueueText(answer);
    w.TwoDModelSave->click();
    EXPECT_EQ(TwoDModelNames, (std::vector<std::string>{"A.VEL", "B.VEL"}));
    EXPECT_TRUE(w.TwoDModelName->text().isEmpty());
    EXPECT_EQ(shell::FileHeader.DataFileNames[5], project_ + "/DUMMYDAT.DAT");  // still shown
  }
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"invalid filename ../up - please enter a name without folder"});
  EXPECT_EQ(FilesOtherThan({"proj"}), std::vector<std::string>{});
  EXPECT_FALSE(platform::FileExists(folder_ / "up.2DM"));
}

TEST_F(NmoModelSavingWindowTest, SaveWritesTheModelWithItsBottomAtTheViewsDepthAndAsksBeforeOverwriting) {
  TSnvNmoForm& w = Window();
  const std::string source = ModelFile("FIRST.VEL", 12, 2000);
  LoadModel(source);
  w.MaxDepthEdit->setText(QStringLiteral("35"));
  prompter_.QueueText("saved.vel");
  w.SaveModel->click();
  EXPECT_EQ(prompter_.TextPrompts().back().find("enter filename of actual velocity model") != std::string::npos, true);
  const std::string saved = project_ + "/ROHDATA/saved.VEL";
  EXPECT_EQ(NmoModel.ModelFileName, saved);
  const std::string text = Text(saved);
  EXPECT_NE(text.find("\r\n   20.0000 4000.0000\r\n   35.0000 4000.0000\r\n"), std::string::npos) << text;

  // The same name again: "No" keeps the file and the model's file name.
  NmoModel.ModelFileName = source;
  prompter_.QueueText("saved");
  prompter_.QueueYesNo(false);
  w.savemodel1->trigger();
  EXPECT_EQ(prompter_.Questions().back(), "file " + saved + " already exists - overwrite?");
  EXPECT_EQ(NmoModel.ModelFileName, source);
  EXPECT_EQ(Text(saved), text);
  // A cancelled name writes nothing.
  prompter_.QueueText(std::nullopt);
  w.SaveModel->click();
  EXPECT_EQ(NmoModel.ModelFileName, source);
}

TEST_F(NmoModelSavingWindowTest, StartWritesTheChosenTableAndAlwaysClosesTheGroup) {
  TSnvNmoForm& w = Window();
  LoadModel(ModelFile("TABLE.VEL", 5, 2000));
  w.savemodelastimevrms1->trigger();
  ASSERT_TRUE(w.SaveModelGroupBox->isVisible());
  EXPECT_GE(w.SaveModelGroupBox->y(), w.Panel1->geometry().bottom());
  EXPECT_LE(w.SaveModelGroupBox->geometry().bottom(), w.centralWidget()->height());
  platform::testsupport::ExpectFitsWithWholeCaptions(w);
  w.SaveModelFormat->SetItemIndex(4);
  prompter_.QueueText("line1.txt");
  w.SaveModelStart->click();
  EXPECT_FALSE(w.SaveModelGroupBox->isVisible());
  EXPECT_EQ(Text(project_ + "/ASCII/line1.TIME_VEL"),
            "time-interval\r\n \r\n      5.0000      0.0000\r\n"
            "      0.0000    1000.0000\r\n      0.0200    1000.0000\r\n"
            "      0.0200    2000.0000\r\n      0.0300    2000.0000\r\n");

  // A zero layer velocity, a name with a folder and a cancelled name write nothing.
  NmoModel.ModelVelocities[3] = NmoModel.ModelVelocities[4] = 0;
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>{"zero"}, std::optional<std::string>{"sub/x"}, std::optional<std::string>{}}) {
    w.savemodelastimevrms1->trigger();
    prompter_.QueueText(answer);
    w.SaveModelStart->click();
    EXPECT_FALSE(w.SaveModelGroupBox->isVisible());
  }
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"velocity 0 in layer 2 - the table is not saved",
                                      "invalid filename sub/x - please enter a name without folder"}));
  EXPECT_FALSE(platform::FileExists(project_ + "/ASCII/zero.TIME_VEL"));
  w.savemodelastimevrms1->trigger();
  w.SaveModelStop->click();
  EXPECT_FALSE(w.SaveModelGroupBox->isVisible());
}

TEST_F(NmoModelSavingWindowTest, TheIntervalRasterGoesThroughTheModellingEditor) {
  TSnvNmoForm& w = Window();
  w.TabControl2->setCurrentIndex(5);
  w.GenerateCoreFile->setChecked(true);
  // A blank name is refused; without the editor nothing is written.
  w.Create2DLayerRasterFile->click();
  EXPECT_EQ(prompter_.LastMessageText(), "enter the name of the raster file first");
  w.TwoDRasterFileEdit->setText(QStringLiteral("RASTER"));
  w.Create2DLayerRasterFile->click();
  EXPECT_EQ(prompter_.MessageTexts().size(), 1U);
  EXPECT_FALSE(platform::FileExists(project_ + "/ROHDATA/RASTER.DAT"));

  // A stand-in editor writes a raster of two traces in ns data.
  IntervalRasterRequest asked;
  const std::string model = ModelFile("A.VEL", 3, 2000);
  NmoHooks.BuildIntervalVelocityRaster = [&](QWidget* owner, const IntervalRasterRequest& request) {
    EXPECT_EQ(owner, &w);
    asked = request;
    const std::string raster = Gather("proj/ROHDATA/RASTER.DAT", 2, 10, [](int32_t, int32_t s) { return float(s); },
                                      [](shell::FileHeaderGlobals& h) { h.TimeDimension = "ns"; });
    shell::ReadDataFileHeader(raster);
    return std::optional<IntervalRasterResult>{{{model}, raster}};
  };
  NmoWindow.TwoDMinDistance = -5;
  w.WritePanelEdits();
  w.Create2DLayerRasterFile->click();
  EXPECT_EQ(asked.ModelName, "RASTER");
  EXPECT_FLOAT_EQ(asked.MinDistance, -5);
  EXPECT_EQ(asked.Traces, 1000);
  EXPECT_EQ(asked.Samples, 500);
  EXPECT_NE(Text(project_ + "/ASCII/RASTER.COR").find("CORE   1 - dist.dim: METER\r\n      3.00\r\n"),
            std::string::npos);
  ASSERT_TRUE(shell::ReadDataFileHeader(project_ + "/ROHDATA/RASTER.DAT"));
  EXPECT_EQ(shell::FileHeader.TimeDimension.Str(), "METER");
  EXPECT_EQ(shell::FileHeader.ValueDimension.Str(), "v [m/ns]");
  EXPECT_EQ(shell::FileHeader.DataFileNames[5], project_ + "/ROHDATA/RASTER.DAT");
}

}  // namespace
}  // namespace velocity
