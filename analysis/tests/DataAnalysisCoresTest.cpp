// Core data in the 2D data analysis window: "&Core data/1D models" shows the bars of the chosen
// core files over every window, each window the cores of its own profile, and on paper; the
// velocity adaptation's core mode selects and edits their layers.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "analysis/tests/DataAnalysisFixture.h"
#include "plot/PlotState.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

class DataAnalysisCoresTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    platform::CreateFolder(folder_ / "proj/ASCII");
    shell::LayerShow.LayerShowColors[1] = platform::RgbColor(0, 0, 255);
    shell::LayerShow.LayerShowColors[2] = platform::RgbColor(0, 160, 0);
    shell::GlobalSettings.ShowCoreLabel = 0;
  }
  // A core at x with layers 1.0 (code 1, 0.1) and 2.0 (code 2, 0.2) thick: bases at 20 and 40 ns.
  static std::string CoreText(const std::string& name, double x) {
    return "CORE " + name + "\r\n" + std::to_string(x) + "\r\n1 1.0 1 0 0.1\r\n2 2.0 1 0 0.2\r\n";
  }
  void ShowCores(std::vector<std::string> files) {
    prompter_.QueueOpenFiles(std::move(files));
    window_.Coredata1->trigger();
  }
  QRgb At(int32_t window, int32_t trace, int32_t sample) const {
    const QPoint p = PixelOf(window, trace, sample);
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    return Picture(window).pixel(p.x() + g.PlotMarginLeft, p.y() + g.PlotMarginTop) & 0xFFFFFF;
  }

  static constexpr QRgb kBlue = 0x0000FF;
  static constexpr QRgb kGreen = 0x00A000;
  static float Zero(int32_t, int32_t) { return 0; }
};

TEST_F(DataAnalysisCoresTest, TheMenuItemShowsTheBarsOfTheChosenFileInTimeAndKeepsThemOnReplot) {
  Open(window_.procdata1, {Profile("LINE.00T", 40, 60, Zero)});
  const std::string cores = folder_.Write("proj/ASCII/LINE.COR", CoreText("A", 20));
  EXPECT_FALSE(window_.CoreAdaptation->isEnabled());
  ShowCores({cores});
  EXPECT_TRUE(window_.SpeedCoreData->isChecked());
  EXPECT_TRUE(window_.CoreAdaptation->isEnabled());
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "core-files(*.cor)|*.cor");
  EXPECT_TRUE(prompter_.FileDialogs().back().multiSelect);
  EXPECT_EQ(At(1, 21, 11), kBlue);   // 10 ns
  EXPECT_EQ(At(1, 21, 31), kGreen);  // 30 ns
  EXPECT_NE(At(1, 21, 51), kGreen);  // below the base at 40 ns
  EXPECT_NE(At(1, 30, 11), kBlue);
  window_.SpeedButton6Click(window_.SpeedButton6);
  EXPECT_EQ(At(1, 21, 31), kGreen);

  // A cancelled dialog switches the display off; the next plot shows no bars.
  window_.Coredata1->trigger();
  ShowCores({});
  EXPECT_FALSE(window_.Coredata1->isChecked());
  EXPECT_FALSE(window_.SpeedCoreData->isChecked());
  window_.SpeedButton6Click(window_.SpeedButton6);
  EXPECT_NE(At(1, 21, 31), kGreen);
}

TEST_F(DataAnalysisCoresTest, TwoChosenFilesAreMergedIntoTheProjectsDummyFile) {
  Open(window_.procdata1, {Profile("LINE.00T", 40, 60, Zero)});
  const std::string first = folder_.Write("proj/ASCII/A.COR", CoreText("A", 10));
  const std::string second = folder_.Write("proj/ASCII/B.COR", CoreText("B", 30));
  ShowCores({first, second});
  EXPECT_EQ(AnalysisWindow.CoreFileName, folder_ / "proj/dummy.cor");
  EXPECT_EQ(Contents(folder_ / "proj/dummy.cor"), CoreText("A", 10) + CoreText("B", 30));
  EXPECT_EQ(At(1, 11, 11), kBlue);
  EXPECT_EQ(At(1, 31, 11), kBlue);

  window_.Coredata1->trigger();
  ShowCores({first, folder_ / "proj/ASCII/NONE.COR"});
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning core-file " + (folder_ / "proj/ASCII/NONE.COR"));
  EXPECT_FALSE(window_.Coredata1->isChecked());
}

TEST_F(DataAnalysisCoresTest, EachWindowShowsTheCoresOfItsOwnProfile) {
  // Profile A has its receivers at 0..39, profile B at 100..139; one core lies on each.
  std::vector<std::string> files;
  for (const double start : {0.0, 100.0}) {
    files.push_back(Profile(start == 0 ? "A.00T" : "B.00T", 40, 60, Zero, "Pointmode", 0,
                            [start](int32_t t, shell::TTraceRecord& record) { record.RecX = start + t - 1; }));
  }
  velocity::CoreOptions.UseXYTraceHeaderCoordinates = true;
  Open(window_.procdata14, files);
  ShowCores({folder_.Write("proj/ASCII/AB.COR", CoreText("A", 10) + CoreText("B", 120))});
  EXPECT_EQ(At(1, 11, 11), kBlue);
  EXPECT_NE(At(1, 21, 11), kBlue);
  EXPECT_EQ(At(2, 21, 11), kBlue);
  EXPECT_NE(At(2, 11, 11), kBlue);
}

TEST_F(DataAnalysisCoresTest, TheCoreClickShowsTheLayerVelocityAndATypedVelocityRedrawsTheBar) {
  Open(window_.procdata1, {Profile("LINE.00T", 40, 60, Zero)});
  ShowCores({folder_.Write("proj/ASCII/LINE.COR", CoreText("A", 20))});
  window_.SpeedVelAdaptation->click();
  window_.CoreAdaptation->click();
  const QPoint p = PixelOf(1, 21, 31);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  window_.Image1MouseDown(window_.Images[1], Qt::LeftButton, p.x() + g.PlotMarginLeft, p.y() + g.PlotMarginTop);
  EXPECT_EQ(window_.HypEdit1->text(), QStringLiteral("0.2"));
  EXPECT_EQ(velocity::CoreTable.SelectedCore, 1);
  EXPECT_EQ(velocity::CoreTable.SelectedCoreLayer, 2);

  // A typed velocity goes into the selected layer: at 0.4 its base rises from 40 to 30 ns.
  EXPECT_EQ(At(1, 21, 36), kGreen);
  window_.HypEdit1->setText(QStringLiteral("0.4"));
  window_.HypEdit1Change();
  const velocity::CoreDataRecord& core = velocity::CoreTable.Cores[1];
  EXPECT_FLOAT_EQ(core.Velocity[2], 0.4F);
  EXPECT_FLOAT_EQ(core.Velocity[1], 0.1F);
  EXPECT_FLOAT_EQ(core.BaseTime[2], 30);
  EXPECT_NE(At(1, 21, 36), kGreen);
  EXPECT_EQ(velocity::Adaptations.AdaptationCount, 2);  // the table follows the cores
  EXPECT_FLOAT_EQ(velocity::Adaptations.AdaptationTable.Points[2].Time, 30);

  // The thickness edit sets the selected layer's thickness.
  window_.HypEdit4->setText(QStringLiteral("3"));
  window_.HypEdit4Change();
  EXPECT_FLOAT_EQ(core.Thickness[2], 3);

  // "change all" gives every layer the typed velocity.
  window_.CoreAdaptationChangeAll->setChecked(true);
  window_.HypEdit1->setText(QStringLiteral("0.3"));
  window_.HypEdit1Change();
  EXPECT_FLOAT_EQ(core.Velocity[1], 0.3F);
  EXPECT_FLOAT_EQ(core.Velocity[2], 0.3F);

  // Saving writes the core file back and the velocity files of the primary profile.
  prompter_.QueueSaveFile(std::nullopt);
  window_.SaveAdaptation->click();
  EXPECT_NE(Contents(AnalysisWindow.CoreFileName).find("     0.300"), std::string::npos);
  EXPECT_TRUE(platform::FileExists(folder_ / "proj/ROHDATA/LINE.2DM"));
}

TEST_F(DataAnalysisCoresTest, APrintShowsTheBarsInTheirLayerColours) {
  Open(window_.procdata1, {Profile("LINE.00T", 40, 60, Zero)});
  ShowCores({folder_.Write("proj/ASCII/LINE.COR", CoreText("A", 20))});
  shell::GlobalSettings.CoreBarSize = 30;
  const auto count = [](const QImage& page, auto match) {
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) n += match(page.pixelColor(x, y)) ? 1 : 0;
    return n;
  };
  const auto blue = [](const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
  const auto green = [](const QColor& c) { return c.green() > 120 && c.red() < 60 && c.blue() < 60; };
  const QImage page = PrintedPage("cores");
  ASSERT_FALSE(page.isNull());
  // Both layers span 20 ns: bars of the same size.
  const int blues = count(page, blue);
  const int greens = count(page, green);
  EXPECT_GT(blues, 20);
  EXPECT_NEAR(greens, blues, blues / 5);

  plot::PlotGlobals.Rotate90Degree = true;
  const QImage rotated = PrintedPage("rotated");
  EXPECT_EQ(count(rotated, blue), 0);
}

}  // namespace
}  // namespace analysis
