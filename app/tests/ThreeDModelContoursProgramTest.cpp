// The model contours of the 3D window in the running program: a model saved by the modelling
// window, chosen under "model contours", lays its layer boundaries over the shown slice, also
// with a flipped y axis, and not over x-cuts; without a primary 3D-file the items only lose their
// check marks, and a secondary model chosen first becomes the primary one as well.
#include <QAction>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/tests/StartedProgramTest.h"
#include "app/tests/ThreeDBlockLoad.h"
#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/tests/CutPictureProbe.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

class ThreeDModelContoursProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    platform::CreateFolder(project_ / "MODEL");
    Globals.SymbolFont.color = platform::clRed;
    Globals.SymbolFont.style = platform::fsBold;
    SonvexWin->N3Ddatainterpretation1Click();
    window_ = threed::Snv3DAnalysis;
    ASSERT_NE(window_, nullptr);
  }

  // MODEL/CONTOUR.MOD as the modelling window saves it: a boundary along z = 0.5 from x = 1 to 5
  // and one along x = 4 from z = 0 to 2. ModelData is left empty.
  std::string WriteTwoLayerModel() {
    modelling::AllocateModelData();
    modelling::TModelRecord& model = *modelling::ModelData;
    const auto setPoints = [&model](int layer, std::initializer_list<std::pair<float, float>> points) {
      int p = 0;
      for (const auto& [x, z] : points) {
        model.Layers[layer].Points[++p].X = x;
        model.Layers[layer].Points[p].Z = z;
      }
      model.Layers[layer].NumberOfPoints = static_cast<int16_t>(p);
    };
    setPoints(1, {{1, 0.5F}, {5, 0.5F}});
    setPoints(2, {{4, 0}, {4, 2}});
    EXPECT_TRUE(modelling::WriteModelFile("CONTOUR", false)) << prompter_.LastMessageText();
    modelling::ClearModelLayers(model, false);
    return project_ / "MODEL/CONTOUR.MOD";
  }

  // ROHDATA/BLOCK.DAT: 3 lines along x, 1 apart, of 64 traces 0.1 apart, loaded into window 1.
  void LoadBlock() {
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    ASSERT_TRUE(testprofile::WriteSyntheticProfile(
        file, {192, 128, 3, 0.1F, 0.5F, 0.0}, [](int32_t n, TTraceRecord& header, SampleArray& trace) {
          header.EnsembleNumber = (n - 1) / 64 + 1;
          for (int32_t s = 1; s <= 128; ++s) trace[s] = float(100 * s);
        }));
    ASSERT_TRUE(programtest::LoadLinesAlongX(*window_, prompter_, file));
    ASSERT_TRUE(threed::Analysis3D.Primary3DFileLoaded);
  }

  bool RedAt(int32_t x, int32_t y) {
    const platform::PaletteSurface& surface = window_->Image1->DIBSurface();
    const platform::PaletteEntry& e = surface.Palette()[threed::testsupport::IndexAt(*window_, x, y)];
    return e.red == 255 && e.green == 0 && e.blue == 0;
  }
  // Whether the contour's pen (width 2) covers the pixel or its neighbour below or above.
  bool ContourAt(int32_t x, int32_t y) { return RedAt(x, y) || RedAt(x, y - 1) || RedAt(x, y + 1); }
  int32_t RedPixelsInPlot() {
    const threed::CutWindowRect r = threed::testsupport::ScrollPlotRect(*window_);
    int32_t count = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
      for (int32_t x = r.Left; x < r.Right; ++x) count += RedAt(x, y) ? 1 : 0;
    }
    return count;
  }
  // The pixel of slice point (x, y) of window 1; y counted from the far end when flipped.
  platform::Point PixelOf(double x, double y, bool flipped) {
    const threed::CutWindowRect r = threed::testsupport::ScrollPlotRect(*window_);
    const threed::CutViewState& v = threed::CutView;
    const double rows = flipped ? v.WindowYMax[1] - y : y - v.WindowYMin[1];
    return {r.Left + static_cast<int32_t>(std::nearbyint((x - v.WindowXMin[1]) / v.WindowUnitsPerPixelX[1])),
            r.Top + static_cast<int32_t>(std::nearbyint(rows / v.WindowUnitsPerPixelY[1]))};
  }

  TempFolder project_;
  threed::TSnv3DAnalysis* window_ = nullptr;
};

TEST_F(ThreeDModelContoursProgramTest, TheBoundariesOfAModelLieAtTheirPixelsOverTheSliceAlsoFlippedButNotOverXCuts) {
  const std::string model = WriteTwoLayerModel();
  LoadBlock();
  ASSERT_FALSE(HasFailure());
  window_->SpeedButton3->click();
  ASSERT_TRUE(threed::Analysis3D.SlicesMode);
  window_->TrackBar2->setValue(64);
  ASSERT_EQ(RedPixelsInPlot(), 0);

  prompter_.QueueOpenFiles({model});
  window_->modelcontoursprimaryfile1->trigger();
  EXPECT_TRUE(window_->modelsurfaces1->isChecked());
  EXPECT_TRUE(window_->modelcontoursprimaryfile1->isChecked());
  EXPECT_EQ(window_->ModelFileName, model);
  for (const double x : {1.5, 3.0}) {
    const platform::Point p = PixelOf(x, 0.5, false);
    EXPECT_TRUE(ContourAt(p.x, p.y)) << "layer 1 at x " << x;
  }
  const platform::Point vertical = PixelOf(4, 1.2, false);
  EXPECT_TRUE(RedAt(vertical.x, vertical.y) || RedAt(vertical.x - 1, vertical.y) || RedAt(vertical.x + 1, vertical.y));
  const platform::Point above = PixelOf(2, 1.5, false);
  EXPECT_FALSE(ContourAt(above.x, above.y));
  // A bold symbol font draws with a pen 2 pixels wide.
  const platform::Point thick = PixelOf(2.5, 0.5, false);
  EXPECT_TRUE(RedAt(thick.x, thick.y) && (RedAt(thick.x, thick.y - 1) || RedAt(thick.x, thick.y + 1)));

  // Mirrored with the y axis.
  plot::PlotGlobals.FlipYAxis = true;
  window_->PlotButton->click();
  const platform::Point flipped = PixelOf(2, 0.5, true);
  EXPECT_TRUE(ContourAt(flipped.x, flipped.y));
  const platform::Point unflipped = PixelOf(2, 0.5, false);
  EXPECT_FALSE(ContourAt(unflipped.x, unflipped.y));
  plot::PlotGlobals.FlipYAxis = false;

  // Only slices carry the contours of a 3D-file.
  window_->SpeedButton1->click();
  ASSERT_TRUE(threed::Analysis3D.XCutsMode);
  EXPECT_EQ(RedPixelsInPlot(), 0);

  // Chosen again, the item switches the contours off.
  window_->modelcontoursprimaryfile1->trigger();
  EXPECT_FALSE(window_->modelsurfaces1->isChecked());
  EXPECT_FALSE(window_->modelcontoursprimaryfile1->isChecked());
}

TEST_F(ThreeDModelContoursProgramTest, WithoutAPrimaryFileTheItemsOnlyLoseTheirMarksASecondaryModelFirstIsAlsoThePrimary) {
  const std::string model = WriteTwoLayerModel();
  window_->modelcontoursprimaryfile1->trigger();
  window_->modelcontourssecondaryfile1->trigger();
  EXPECT_FALSE(window_->modelsurfaces1->isChecked());
  EXPECT_FALSE(window_->modelcontoursprimaryfile1->isChecked());
  EXPECT_FALSE(window_->modelcontourssecondaryfile1->isChecked());
  EXPECT_TRUE(prompter_.FileDialogs().empty());

  LoadBlock();
  ASSERT_FALSE(HasFailure());
  prompter_.QueueOpenFiles({model});
  window_->modelcontourssecondaryfile1->trigger();
  EXPECT_TRUE(window_->modelcontourssecondaryfile1->isChecked());
  EXPECT_TRUE(window_->modelcontoursprimaryfile1->isChecked());
  EXPECT_TRUE(window_->modelsurfaces1->isChecked());
  ASSERT_NE(window_->ModelData2, nullptr);
  EXPECT_EQ(window_->ModelData2->Layers[1].NumberOfPoints, 2);
  EXPECT_EQ(modelling::ModelData->Layers[2].NumberOfPoints, 2);
  EXPECT_FLOAT_EQ(modelling::ModelData->Layers[2].Points[1].X, 4.0F);

  // A cancelled choice leaves the item unchecked.
  window_->modelcontourssecondaryfile1->trigger();
  EXPECT_FALSE(window_->modelcontourssecondaryfile1->isChecked());
  prompter_.QueueOpenFiles({});
  window_->modelcontourssecondaryfile1->trigger();
  EXPECT_FALSE(window_->modelcontourssecondaryfile1->isChecked());
}

}  // namespace
}  // namespace shell
