// The plot options from the 2D data analysis window: the options entry lays the dialog out for
// this window, and another palette applied with "update" reaches window 1 and its colour bar.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <filesystem>
#include <set>

#include "analysis/tests/DataAnalysisFixture.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"

namespace analysis {
namespace {

// Opens the plot options dialog from the analysis window and checks that a palette chosen there
// reaches the pictures of window 1 and its colour bar. The dialog is a member of the fixture, and
// the window finds it through the global plot::PlotOptions, which is set for the length of each
// test. The palette tests first make sure that the picture holds no rainbow colour, then choose
// the palette and look for its colours in the drawn pixels.
class DataAnalysisOptionsTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    plot::PlotOptions = &options_;
  }
  void TearDown() override {
    // The fixture still owns the dialog; clearing the pointer keeps the base's clean-up and later
    // tests from reaching it through the global.
    plot::PlotOptions = nullptr;
    DataAnalysisTest::TearDown();
  }

  // The colours of palette p.
  static std::set<QRgb> PaletteColours(int32_t p) {
    const plot::TColorPalette& palette = plot::Palettes.ColorPalettes[static_cast<size_t>(p)];
    std::set<QRgb> colours;
    for (int i = 0; i < plot::PaletteColorCount; ++i) colours.insert(qRgb(palette.Red[i], palette.Green[i], palette.Blue[i]));
    return colours;
  }

  // How many pixels of the image have a colour of `colours` that is not grey.
  static int ColouredPixels(const QImage& image, const std::set<QRgb>& colours) {
    int found = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // qRgb sets the alpha byte to 255, so the pixel gets the same byte before it is looked up
        // in the set.
        const QRgb c = image.pixel(x, y) | 0xFF000000;
        // Equal red, green and blue are skipped, since a grey, black or white entry of the palette
        // would also match a picture drawn in grey.
        if (colours.count(c) > 0 && !(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c))) ++found;
      }
    }
    return found;
  }

  plot::TPlotOptions options_;
};

TEST_F(DataAnalysisOptionsTest, AnotherPaletteAndUpdateRecolourWindowOneAndItsColourBar) {
  window_.ShowColorBars->setChecked(true);
  window_.FormResize(window_.ShowColorBars);
  Open(window_.procdata1, {Profile("RAMP.00T", 20, 40, Ramp)});
  const std::set<QRgb> rainbow = PaletteColours(1);
  // With a count of zero here, the coloured pixels found later can only come from the change of
  // palette.
  ASSERT_EQ(ColouredPixels(Picture(1), rainbow), 0) << "Gray1 draws grey only";

  window_.Options1SpeedButton->click();
  ASSERT_TRUE(options_.isVisible());
  EXPECT_EQ(plot::PlotOptionDialog.PlotOptionsHost, plot::HostDataAnalysis);
  // The box counts from 0 and the palettes from 1 here: entry 0 is palette 1, as the indices below
  // confirm.
  options_.PredefinedPalettes->setCurrentIndex(0);  // Rainbow1
  options_.UpdateButton->click();

  EXPECT_EQ(plot::Palettes.ColorPaletteIndex, 1);
  EXPECT_EQ(plot::PlotGlobals.AnalysisViewSettings.PaletteIndex, 1);
  // Trace and sample pairs near the start, the middle and the end of the ramp, so a picture
  // recoloured only in part fails.
  for (const auto& [t, s] : {std::pair{2, 3}, std::pair{10, 20}, std::pair{19, 38}}) {
    const QRgb c = Picture(1).pixel(PixelOf(1, t, s)) | 0xFF000000;
    EXPECT_EQ(rainbow.count(c), 1u) << t << ", " << s;
  }
  EXPECT_GT(ColouredPixels(Picture(1), rainbow), 100);
  EXPECT_GT(ColouredPixels(window_.ColorBarsImages[1]->Picture().Image(), rainbow), 100);
}

TEST_F(DataAnalysisOptionsTest, AColourChangeRecoloursWindowOneWithoutReadingATrace) {
  window_.ShowColorBars->setChecked(true);
  window_.FormResize(window_.ShowColorBars);
  const std::string profile = Profile("RAMP.00T", 20, 40, Ramp);
  Open(window_.procdata1, {profile});
  const std::set<QRgb> rainbow = PaletteColours(1);
  ASSERT_EQ(ColouredPixels(Picture(1), rainbow), 0) << "Gray1 draws grey only";
  ASSERT_TRUE(std::filesystem::remove(profile));  // a replot would find no traces

  window_.Options1SpeedButton->click();
  // No click on "update" follows, unlike in the test above: the change of the index alone has to
  // recolour. QComboBox signals only a real change, so entry 0 must not be the current one
  // already.
  options_.PredefinedPalettes->setCurrentIndex(0);  // Rainbow1, shown at once

  for (const auto& [t, s] : {std::pair{2, 3}, std::pair{10, 20}, std::pair{19, 38}}) {
    const QRgb c = Picture(1).pixel(PixelOf(1, t, s)) | 0xFF000000;
    EXPECT_EQ(rainbow.count(c), 1u) << t << ", " << s;
  }
  EXPECT_GT(ColouredPixels(Picture(1), rainbow), 100);
  EXPECT_GT(ColouredPixels(window_.ColorBarsImages[1]->Picture().Image(), rainbow), 100);
}

TEST_F(DataAnalysisOptionsTest, OptionsMenuItemOpensTheDialogForThisWindow) {
  // Another host is set first, because the global may still hold the expected value from an
  // earlier test.
  plot::PlotOptionDialog.PlotOptionsHost = plot::HostOther;
  window_.Options1->trigger();
  EXPECT_TRUE(options_.isVisible());
  EXPECT_EQ(plot::PlotOptionDialog.PlotOptionsHost, plot::HostDataAnalysis);
}

}  // namespace
}  // namespace analysis
