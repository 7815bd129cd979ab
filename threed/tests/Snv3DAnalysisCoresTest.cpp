// The 3D window's cores driven through its handlers: "&Core data/1D models" with a core file,
// the coloured columns in the x-cut, which cores belong to the cut, the layer clicked, and the
// velocities of "core adapt" typed and stepped with the keys.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"
#include "velocity/VelocityState.h"

namespace threed {
namespace {

using testsupport::IndexAt;

// The colours given to layer codes 3 and 5. PixelsOf finds a layer by its exact colour, so they
// must differ from each other and from the colours of the data picture.
const platform::Color kLayer3 = platform::RgbColor(200, 30, 40);
const platform::Color kLayer5 = platform::RgbColor(20, 40, 210);

class Snv3DAnalysisCoresTest : public Snv3DWindowTest {
 protected:
  // Loads eight lines of 10 traces and 40 samples whose value depends on the line alone. The
  // answers are queued before the click that asks for them.
  TSnv3DAnalysis& LoadedWindow() {
    const std::string file = ThreeDFile(std::vector<int32_t>(8, 10), 40,
                                        [](int32_t s, int32_t, int32_t) { return float(10 * s); }, "X", "Y",
                                        "ROHDATA/CORES3D.DAT");
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    // The index is the layer code written in the core file. The colours are set after loading and
    // before any core is shown, so the first drawing of the columns already uses them.
    CutMouse.PickMarks.CodeColors[3] = kLayer3;
    CutMouse.PickMarks.CodeColors[5] = kLayer5;
    return window;
  }
  // A core at (x, 1.5) of two layers (codes 3 and 5) of the given velocities.
  std::string CoreFile(double x, const char* velocity1 = "0.1", const char* velocity2 = "0.1") {
    // The core file goes into this folder, so the folder is made first.
    platform::CreateFolder(PathOf("ASCII"));
    // std::to_string writes six decimals, so the position read back can differ slightly from x.
    // Tests that need an exact position write it into the core record instead.
    const std::string text = "CORE 1 bore\r\n" + std::to_string(x) + " 1.5\r\n3 0.1 1 0 " + velocity1 +
                             "\r\n5 0.1 1 0 " + velocity2 + "\r\n";
    return folder_.Write("ASCII/CORES.COR", text);
  }
  // The item asks for a file while it is being ticked, so the choice is queued first. The trigger
  // toggles: a second one unticks the item and takes the columns away.
  void ShowCores(TSnv3DAnalysis& window, const std::string& file) {
    prompter_.QueueOpenFiles({file});
    window.Coredata1->trigger();
  }
  // Finds the pixels of a colour by turning each palette index into its colour and comparing
  // exactly. Rows are searched from the top down, so the last point found is one of the lowest.
  static std::vector<QPoint> PixelsOf(TSnv3DAnalysis& window, platform::Color colour) {
    std::vector<QPoint> found;
    const platform::PaletteTable palette = window.Image1->DIBSurface().Palette();
    for (int y = 0; y < window.Image1->height(); ++y) {
      for (int x = 0; x < window.Image1->width(); ++x) {
        const platform::PaletteEntry& e = palette[IndexAt(window, x, y)];
        if (platform::RgbColor(e.red, e.green, e.blue) == colour) found.push_back({x, y});
      }
    }
    return found;
  }
  // The middle of layer 2 of core 1 in window 1, from the layer bases its drawing left.
  static QPoint MiddleOfLayer2() {
    // Works only after the core has been drawn, because that is when its base times are filled in.
    // The bases of layers 1 and 2 enclose layer 2, so their mean lies in its middle. Position and
    // time become pixels by subtracting the window's minimum, dividing by the units per pixel and
    // adding the margin. The x-cut runs along y, hence core.Y for the horizontal place.
    const CutViewState& v = CutView;
    const velocity::CoreDataRecord& core = velocity::CoreTable.Cores[1];
    const double time = 0.5 * (core.BaseTime[1] + core.BaseTime[2]);
    return {static_cast<int>(std::lround((core.Y - v.WindowXMin[1]) / v.WindowUnitsPerPixelX[1])) + v.PlotMarginLeft3D,
            static_cast<int>(std::lround((time - v.WindowYMin[1]) / v.WindowUnitsPerPixelY[1])) +
                plot::PlotGlobals.PlotMarginTop};
  }
  // Returns the record itself, not a copy, so tests can move the core or read its velocities after
  // a handler has run. Cores and layers are counted from 1.
  static velocity::CoreDataRecord& Core() { return velocity::CoreTable.Cores[1]; }
};

TEST_F(Snv3DAnalysisCoresTest, TheCoresOfACoreFileAreColouredColumnsInTheXCut) {
  TSnv3DAnalysis& window = LoadedWindow();
  EXPECT_TRUE(PixelsOf(window, kLayer3).empty());
  // A copy of the picture without cores, kept to show that the column really changed the pixel.
  const platform::PaletteSurface before = window.Image1->DIBSurface();
  ShowCores(window, CoreFile(CutView.CurrentCutPosition));
  EXPECT_TRUE(window.Coredata1->isChecked());
  EXPECT_FALSE(window.CoreAdaptations->isHidden());
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "core-files(*.cor)|*.cor");
  const std::vector<QPoint> upper = PixelsOf(window, kLayer3);
  ASSERT_GT(upper.size(), size_t{20});
  const QPoint lower = MiddleOfLayer2();
  EXPECT_GT(lower.y(), upper.back().y()) << "layer 2 below layer 1";
  const int32_t index = IndexAt(window, lower.x(), lower.y());
  // The surface counts its rows from the bottom and the window from the top, so y is turned round
  // to read the same pixel in the old picture.
  EXPECT_NE(index, before.ReadPixel(lower.x(), before.Height() - 1 - lower.y()));
  EXPECT_EQ(index, IndexAt(window, lower.x() + 2, lower.y())) << "one colour over the bar";
  // Unticked, the columns go with the next drawing.
  window.Coredata1->trigger();
  EXPECT_TRUE(window.CoreAdaptations->isHidden());
  EXPECT_TRUE(PixelsOf(window, kLayer3).empty());
}

TEST_F(Snv3DAnalysisCoresTest, ACancelledChoiceLeavesTheItemUnticked) {
  TSnv3DAnalysis& window = LoadedWindow();
  // An empty list stands for a cancelled file dialog. The item must lose the tick that the trigger
  // gave it, and the adaptation box must stay hidden.
  prompter_.QueueOpenFiles({});
  window.Coredata1->trigger();
  EXPECT_FALSE(window.Coredata1->isChecked());
  EXPECT_TRUE(window.CoreAdaptations->isHidden());
}

TEST_F(Snv3DAnalysisCoresTest, ACoreHalfACutThicknessAwayIsDrawnAndAHairFurtherIsNot) {
  TSnv3DAnalysis& window = LoadedWindow();
  ShowCores(window, CoreFile(CutView.CurrentCutPosition));
  // A cut stands for a slab as thick as the x increment times the smoothing. A core belongs to the
  // cut up to half of that away, the limit itself included; 1e-6 further it is left out.
  const double halfThickness = 0.5 * Axes3D.XIncrement3D * Analysis3D.CutSmoothing;
  Core().X = CutView.CurrentCutPosition + halfThickness;
  window.PlotButtonClick(window.PlotButton);
  EXPECT_FALSE(PixelsOf(window, kLayer3).empty());
  Core().X = CutView.CurrentCutPosition + halfThickness + 1e-6;
  window.PlotButtonClick(window.PlotButton);
  EXPECT_TRUE(PixelsOf(window, kLayer3).empty());
}

TEST_F(Snv3DAnalysisCoresTest, TheClickedLayerTakesTheTypedVelocityAndChangeAllEveryLayer) {
  TSnv3DAnalysis& window = LoadedWindow();
  // The two layers get different velocities, so the 0.2 shown after the click proves that layer 2
  // was picked and not layer 1.
  ShowCores(window, CoreFile(CutView.CurrentCutPosition, "0.1", "0.2"));
  const QPoint lower = MiddleOfLayer2();
  window.Image1MouseDown(window.Image1, Qt::LeftButton, lower.x(), lower.y());
  EXPECT_EQ(window.ActualCore, 1);
  EXPECT_EQ(window.ActualCoreLayer, 2);
  EXPECT_EQ(window.HypEdit1->text(), QStringLiteral("0.2"));
  const auto type = [&](const char* text) {
    window.HypEdit1->setText(QString::fromLatin1(text));
    window.HypEdit1Change();
  };
  // With "change all" off the typed value goes to the clicked layer alone, and layer 1 keeps 0.1.
  // Once it is ticked, 0.12 goes to both.
  type("0.15");
  EXPECT_FLOAT_EQ(Core().Velocity[1], 0.1F);
  EXPECT_FLOAT_EQ(Core().Velocity[2], 0.15F);
  window.CoreAdaptationChangeAll->setChecked(true);
  type("0.12");
  EXPECT_FLOAT_EQ(Core().Velocity[1], 0.12F);
  EXPECT_FLOAT_EQ(Core().Velocity[2], 0.12F);
  // These are numbers but not usable velocities. They change neither the layers nor the adaptation
  // velocity.
  for (const char* nothing : {"0", "-0.3"}) {
    type(nothing);
    EXPECT_FLOAT_EQ(Core().Velocity[1], 0.12F) << nothing;
    EXPECT_FLOAT_EQ(CubeOverlays.CoreAdaptVelocity, 0.12F) << nothing;
  }
  type("fast");
  ASSERT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(prompter_.Messages().back().text, "'fast' is not a valid floating point value");
  // The edit returns to 0.12, the velocity accepted last, and not to the -0.3 typed just before.
  EXPECT_EQ(window.HypEdit1->text(), QStringLiteral("0.12"));
}

TEST_F(Snv3DAnalysisCoresTest, TheKeysStepTheAdaptationVelocityOnlyWhileCoreAdaptIsShown) {
  TSnv3DAnalysis& window = LoadedWindow();
  CubeOverlays.CoreAdaptVelocity = 0.1F;
  // No cores are shown yet, so the key is reported as unused and the velocity stays.
  EXPECT_FALSE(window.FormKeyPress('>'));
  EXPECT_FLOAT_EQ(CubeOverlays.CoreAdaptVelocity, 0.1F);
  ShowCores(window, CoreFile(CutView.CurrentCutPosition));
  EXPECT_TRUE(window.FormKeyPress('<'));
  // A step is a factor, not a fixed amount: 0.1 times 0.98 is 0.098, and that times 1.02 is
  // 0.09996. One step down and one up therefore don't lead back exactly to the start.
  EXPECT_FLOAT_EQ(CubeOverlays.CoreAdaptVelocity, 0.098F);
  EXPECT_TRUE(window.FormKeyPress('>'));
  EXPECT_FLOAT_EQ(CubeOverlays.CoreAdaptVelocity, 0.09996F);
  // The edit must follow the keys, so that it shows the stepped velocity and not the one before.
  EXPECT_EQ(window.HypEdit1->text().toStdString(), shell::FormatGeneral(CubeOverlays.CoreAdaptVelocity, 7));
  EXPECT_FALSE(window.FormKeyPress('x'));
}

}  // namespace
}  // namespace threed
