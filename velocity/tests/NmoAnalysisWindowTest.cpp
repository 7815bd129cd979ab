// The analyses of the velocity analysis window: "start" on the semblance tab over a gather with
// one reflection, the result in the analysis image and converted to depth under the model, and
// the handlers of the view boxes, the palette and "load".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <cmath>
#include <cstdlib>

#include "platform/testing/WindowFit.h"
#include "velocity/tests/NmoWindowFixture.h"

namespace velocity {
namespace {

constexpr int kGray1 = 3;  // the palette "Gray1": brightness follows the value

int Gray(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

// The pixel of `area` whose gray lies farthest from that of `background`.
QPoint Extreme(const QImage& image, const QRect& area, QPoint background) {
  const int base = Gray(image, background.x(), background.y());
  QPoint best = area.topLeft();
  int distance = -1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const int d = std::abs(Gray(image, x, y) - base);
      if (d > distance) distance = d, best = {x, y};
    }
  }
  return best;
}

class NmoAnalysisWindowTest : public testsupport::NmoWindowTest {
 protected:
  // 24 traces 1 m apart, 60 samples of 1 ms: a reflection at 20 ms and 1000 m/s under a shot at 0.
  std::string ReflectionGather() {
    return Gather("proj/ROHDATA/REFL.DAT", 24, 60, [](int32_t t, int32_t s) {
      const double x = t - 1;
      const double time = std::sqrt(400 + x * x);
      return std::fabs(s - time) < 0.6 ? 30000.0F : 0.0F;
    });
  }
  void Type(QLineEdit* edit, const char* text) {
    edit->setText(QString::fromLatin1(text));
    emit edit->editingFinished();
  }
  // The semblance of the reflection gather from 600 to 1600 m/s.
  void StartSemblance() {
    TSnvNmoForm& w = Window();
    Load(w.rohdata1, ReflectionGather());
    NmoWindow.SemblancePaletteIndex = kGray1;
    w.TabControl2->setCurrentIndex(1);
    Type(w.MinVelocity1, "600");
    Type(w.MaxVelocity1, "1600");
    Type(w.VelocityIncrement, "50");
    Type(w.FirstTraceEdit, "1");
    Type(w.LastTraceEdit, "24");
    Type(w.TimeWindowEdit, "1");
    w.StartAnalysis->click();
  }
  // The pixel of (velocity, time) in the analysis image.
  QPoint Pixel5(double velocity, double time) {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const plot::SectionWindowState& view = Window().Win[5];
    return {g.PlotMarginLeft + static_cast<int>(std::nearbyint((velocity - view.ShownXMin) / g.XUnitsPerPixel[5])),
            g.PlotMarginTop + static_cast<int>(std::nearbyint((time - view.ShownYMin) / g.YUnitsPerPixel[5]))};
  }
  static QPoint ModelPixel(double velocity, double depth) {
    const NmoWindowState& w = NmoWindow;
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    return {g.PlotMarginLeft + static_cast<int>(std::nearbyint((velocity - w.MinVelocity) / w.VelocityPerPixel)),
            g.PlotMarginTop + static_cast<int>(std::nearbyint((depth - w.MinDepth) / w.DepthPerPixel))};
  }
};

TEST_F(NmoAnalysisWindowTest, StartShowsTheSemblanceMaximumAtTheReflectionAndUnderTheModel) {
  StartSemblance();
  TSnvNmoForm& w = Window();
  EXPECT_EQ(w.TabControl2->currentIndex(), 0);
  EXPECT_TRUE(w.SemblanceButton->isChecked());
  EXPECT_FALSE(w.CorrelationButton->isChecked());
  EXPECT_TRUE(w.SemblanceBackShift->isEnabled());
  EXPECT_TRUE(w.ViewSemblance->isEnabled());
  EXPECT_EQ(shell::FileHeader.DataFileNames[5], project_ + "/DUMMYSEM.DAT");
  EXPECT_EQ(NmoWindow.SemblanceFileName, shell::FileHeader.DataFileNames[5]);
  ASSERT_TRUE(w.AnalysisImageScrollBox->isVisible());
  const QImage& analysis = Picture(w.AnalysisImage);
  const QPoint expected = Pixel5(1000, 20);
  const QPoint found = Extreme(analysis, QRect(Pixel5(600, 2), Pixel5(1600, 55)), Pixel5(1600, 5));
  EXPECT_LE(std::abs(found.x() - expected.x()), 1 + static_cast<int>(50 / plot::PlotGlobals.XUnitsPerPixel[5]));
  EXPECT_LE(std::abs(found.y() - expected.y()), 1 + static_cast<int>(2 / plot::PlotGlobals.YUnitsPerPixel[5]));

  // "view semblance" with a model of 1000 m/s: the maximum lies at (v, v t0 / 2) = (1000, 10 m).
  folder_.Write("proj/ROHDATA/ONE.VEL", "model\nMETER\n0 0\n0 1000\n40 1000\n");
  prompter_.QueueOpenFiles({folder_ / "proj/ROHDATA/ONE.VEL"});
  w.loadmodel1Click();
  Type(w.MinVelocityEdit, "600");
  Type(w.MaxVelocityEdit, "1600");
  const int32_t keptPalette = plot::Palettes.ColorPaletteIndex;
  const std::string keptSlot7 = shell::FileHeader.DataFileNames[7] = "layer raster";
  w.ViewSemblance->click();
  const QImage& model = Picture(w.ModelImage);
  const QPoint depthExpected = ModelPixel(1000, 10);
  const QPoint depthFound = Extreme(model, QRect(ModelPixel(650, 2), ModelPixel(1550, 28)), ModelPixel(1550, 3));
  EXPECT_LE(std::abs(depthFound.x() - depthExpected.x()), 2 + static_cast<int>(50 / NmoWindow.VelocityPerPixel));
  EXPECT_LE(std::abs(depthFound.y() - depthExpected.y()), 2 + static_cast<int>(1 / NmoWindow.DepthPerPixel));
  EXPECT_EQ(plot::Palettes.ColorPaletteIndex, keptPalette);
  EXPECT_EQ(shell::FileHeader.DataFileNames[7], keptSlot7);
}

TEST_F(NmoAnalysisWindowTest, ResultRangesReplaceSlotFiveUnderManualScaling) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.ManualScaling = true;
  g.XMinValues[5] = -7, g.XMaxValues[5] = 7;
  StartSemblance();
  // 21 trial velocities from 600 to 1600 m/s, half a velocity step wider on both sides.
  EXPECT_FLOAT_EQ(g.XMinValues[5], 575);
  EXPECT_FLOAT_EQ(g.XMaxValues[5], 1625);
  g.ManualScaling = false;
}

TEST_F(NmoAnalysisWindowTest, ViewBoxesPaletteAndLoad) {
  TSnvNmoForm& w = Window();
  // A click on an unchecked view box leaves it unchecked; on a checked one it switches it off.
  w.CVStackButton->click();
  EXPECT_FALSE(w.CVStackButton->isChecked());
  w.SemblanceButton->setChecked(true);
  w.SemblanceButtonClick();
  EXPECT_TRUE(w.SemblanceBackShiftTime->isEnabled());
  w.SemblanceButton->click();
  EXPECT_FALSE(w.SemblanceButton->isChecked());
  EXPECT_FALSE(w.SemblanceBackShiftTime->isEnabled());
  EXPECT_FALSE(w.AnalysisImageScrollBox->isVisible());  // relaid out without the analysis view
  // A palette change without a selection changes nothing.
  NmoWindow.SemblancePaletteIndex = 2;
  w.SemblancePredefinedPalettes->setCurrentIndex(-1);
  w.SemblancePredefinedPalettesChange();
  EXPECT_EQ(NmoWindow.SemblancePaletteIndex, 2);
  w.SemblancePredefinedPalettes->setCurrentIndex(4);
  w.SemblancePredefinedPalettesChange();
  EXPECT_EQ(NmoWindow.SemblancePaletteIndex, 5);
  // "load" checks the view of the current tab only; the back shift follows the semblance views.
  const std::string result = Gather("proj/ROHDATA/CVRES.DAT", 4, 20, [](int32_t t, int32_t) { return float(t); });
  w.TabControl2->setCurrentIndex(3);
  prompter_.QueueOpenFiles({result});
  w.LoadSemblanceRasterFile->click();
  EXPECT_TRUE(w.CVMoveoutButton->isChecked());
  EXPECT_FALSE(w.SemblanceButton->isChecked() || w.CorrelationButton->isChecked() || w.CVStackButton->isChecked());
  EXPECT_FALSE(w.SemblanceBackShift->isEnabled());
  EXPECT_EQ(shell::FileHeader.DataFileNames[5], result);
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "rohdata(*.dat)|*.dat");
  // "start" without a gather writes nothing and goes back to tab 0.
  w.TabControl2->setCurrentIndex(1);
  platform::testsupport::ExpectFitsWithWholeCaptions(w);
  w.StartAnalysis->click();
  EXPECT_EQ(w.TabControl2->currentIndex(), 0);
  EXPECT_FALSE(platform::FileExists(project_ + "/DUMMYSEM.DAT"));
}

}  // namespace
}  // namespace velocity
