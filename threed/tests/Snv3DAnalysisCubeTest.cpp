// The 3D window's cube view driven through its handlers: a block whose three front planes hold
// different values, switched to "3D-cube", its face pixels, the grey box while "update" is off,
// the turn by mouse drag, the "flip z-axis" views and the cube settings file.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/testing/WindowFit.h"
#include "threed/CubeGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/tests/CutPictureProbe.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

using testsupport::IndexAt;
using testsupport::SurfaceIndexOf;

constexpr int32_t kCubeLines = 8, kCubeTraces = 10;
constexpr uint16_t kCubeSamples = 12;

class Snv3DAnalysisCubeTest : public Snv3DWindowTest {
 protected:
  void SetUp() override {
    Snv3DWindowTest::SetUp();
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
  }
  // The first line, the last trace and the first sample each hold their own value.
  TSnv3DAnalysis& LoadedCubeWindow() {
    const std::string file =
        ThreeDFile(std::vector<int32_t>(kCubeLines, kCubeTraces), kCubeSamples,
                   [](int32_t s, int32_t t, int32_t l) {
                     return l == 1 ? -1000.0F : t == kCubeTraces ? 300.0F : s == 1 ? 1200.0F : 0.0F;
                   },
                   "X", "Y", "ROHDATA/CUBE.DAT");
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    for (QSpinBox* scale : {window.Cube3DScaleXEdit, window.Cube3DScaleYEdit, window.Cube3DScaleZEdit}) {
      scale->setValue(12);
    }
    window.Cube3DMagn->setValue(200);
    return window;
  }
  // The image pixel in the middle of a face of the cube as the window placed it.
  static CubePixel FaceCentre(TSnv3DAnalysis& window, int32_t face) {
    const CubeRange range{1, Axes3D.XCount3D, 1, Axes3D.YCount3D, 1, Axes3D.ZCount3D};
    int32_t cut = 0;
    CubeProjection cube = ProjectCube(range, {12, 12, 12},
                                      {float(window.SBAngX->value()), float(window.SBAngY->value()),
                                       float(window.SBAngZ->value())},
                                      2, false, cut);
    BuildCubeFaces(cube, false, false);
    const CubeImagePlace place = PlaceCubeInImage(cube, window.Image1->width(), window.Image1->height());
    CubePixel centre;
    for (const int32_t corner : cube.Faces[static_cast<size_t>(face)].Corners) {
      const CubePixel p = CornerPixel(cube, place, corner);
      centre.X += p.X;
      centre.Z += p.Z;
    }
    return {centre.X / 4, centre.Z / 4};
  }
};

TEST_F(Snv3DAnalysisCubeTest, TheCubeViewShowsEachFrontFaceInTheColourOfItsSamples) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  ASSERT_TRUE(Analysis3D.Primary3DFileLoaded);
  ASSERT_EQ(Axes3D.XCount3D, kCubeTraces);
  ASSERT_EQ(Axes3D.YCount3D, kCubeLines);
  window.SpeedButton19->click();
  EXPECT_TRUE(Analysis3D.CubeMode);
  EXPECT_FALSE(Analysis3D.ScrollMode);
  EXPECT_TRUE(window.Cube3DOptions->isVisible());
  // Front faces at 20/0/20: y = ymin, x = xmax and z = zmin, each away from its edges.
  struct FaceCase {
    int32_t Face, X, Y, Z;
  };
  const processing::T3DSmallIntArray& data = Primary3DData;
  const platform::PaletteTable& palette = window.Image1->DIBSurface().Palette();
  const QImage shown = window.Image1->grab().toImage();
  std::vector<int32_t> indices;
  for (const FaceCase& c : {FaceCase{1, 5, 1, 6}, FaceCase{3, kCubeTraces, 4, 6}, FaceCase{5, 5, 4, 1}}) {
    const int32_t index = SurfaceIndexOf(static_cast<float>(data(c.X, c.Y, c.Z)));
    const CubePixel p = FaceCentre(window, c.Face);
    EXPECT_EQ(IndexAt(window, p.X, p.Z), index) << "face " << c.Face;
    const platform::PaletteEntry entry = palette[static_cast<size_t>(index)];
    EXPECT_EQ(shown.pixelColor(p.X, p.Z), QColor(entry.red, entry.green, entry.blue)) << "face " << c.Face;
    indices.push_back(index);
  }
  EXPECT_NE(indices[0], indices[1]);
  EXPECT_NE(indices[1], indices[2]);
  EXPECT_EQ(IndexAt(window, 2, 2), 0) << "outside the cube the image stays empty";
  // The read-out's map under the middle of face 1: the first line's y and its value.
  const CubeBuffers& map = window.CubeCoordinateMap();
  const CubePixel p = FaceCentre(window, 1);
  const auto i = static_cast<int32_t>(std::lround((p.X - window.CubeImageRect().Left) / 2.0));
  const auto j = static_cast<int32_t>(std::lround((p.Z - window.CubeImageRect().Top) / 2.0));
  ASSERT_LT(i, map.Columns);
  ASSERT_LT(j, map.Lines);
  const double* entry = map.Map.data() + map.At(i, j) * kCubeMapValues;
  EXPECT_DOUBLE_EQ(entry[1], Axes3D.YStart3D);
  EXPECT_DOUBLE_EQ(entry[3], data(5, 1, 6));
  platform::testsupport::ExpectFitsSmallestScreen(window);
  platform::testsupport::ExpectFrameFitsFreeArea(window);
}

TEST_F(Snv3DAnalysisCubeTest, ADragTurnsTheCubeShownAsAGreyBoxWhileUpdateIsOff) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  window.SpeedButton19->click();
  ASSERT_FALSE(window.Cube3DActualize->isChecked());
  window.Image1MouseMove(window.Image1, Qt::NoButton, 100, 100);
  window.Image1MouseDown(window.Image1, Qt::LeftButton, 100, 100);
  window.Image1MouseMove(window.Image1, Qt::LeftButton, 110, 105);
  window.Image1MouseUp(window.Image1, Qt::LeftButton, 110, 105);
  EXPECT_EQ(window.SBAngZ->value(), 30);
  EXPECT_EQ(window.SBAngX->value(), 25);
  EXPECT_EQ(window.NLabGamma->text().toStdString(), "30");
  EXPECT_EQ(window.NLabAlpha->text().toStdString(), "25");
  const CubePixel p = FaceCentre(window, 1);
  const platform::PaletteEntry grey = window.Image1->DIBSurface().Palette()[IndexAt(window, p.X, p.Z)];
  EXPECT_EQ(grey.red, grey.green);
  EXPECT_EQ(grey.green, grey.blue);
  EXPECT_EQ(grey.red, 220) << "the preview fills the faces grey";
  // A move without the button held turns nothing.
  window.Image1MouseMove(window.Image1, Qt::NoButton, 150, 150);
  EXPECT_EQ(window.SBAngZ->value(), 30);
}

TEST_F(Snv3DAnalysisCubeTest, FlipZAxisSetsItsViewAndTheSettingsFileRestoresTheControls) {
  TSnv3DAnalysis& window = LoadedCubeWindow();
  window.SpeedButton19->click();
  struct FlipCase {
    bool Ticked;
    int32_t X, Y, Z;
  };
  for (const FlipCase& c : {FlipCase{true, 200, 0, 70}, FlipCase{false, 20, 0, 20}}) {
    window.FlipZAxis->click();
    ASSERT_EQ(window.FlipZAxis->isChecked(), c.Ticked);
    EXPECT_EQ(window.SBAngX->value(), c.X);
    EXPECT_EQ(window.SBAngY->value(), c.Y);
    EXPECT_EQ(window.SBAngZ->value(), c.Z);
  }
  window.SBAngX->setValue(33);
  window.SBAngY->setValue(7);
  window.Cube3DScaleYEdit->setValue(3);
  window.Cube3DMagn->setValue(150);
  window.FlipZAxis->setChecked(true);
  window.Save3DCubeParameters->click();
  const std::string file = PathOf("Cube3DPar.txt");
  ASSERT_TRUE(platform::FileExists(file));
  window.SBAngX->setValue(90);
  window.Cube3DScaleYEdit->setValue(1);
  window.Cube3DMagn->setValue(100);
  window.FlipZAxis->setChecked(false);
  window.Get3DCubeParameters->click();
  EXPECT_EQ(window.SBAngX->value(), 33);
  EXPECT_EQ(window.SBAngY->value(), 7);
  EXPECT_EQ(window.Cube3DScaleYEdit->value(), 3);
  EXPECT_EQ(window.Cube3DMagn->value(), 150);
  EXPECT_TRUE(window.FlipZAxis->isChecked());
  EXPECT_EQ(window.NLabAlpha->text().toStdString(), "33");
}

}  // namespace
}  // namespace threed
