// The 3D window's cube view in the running program: "3D-cube" on a loaded block draws its three
// front faces in the palette colours of their samples, a drag turns the cube with the angle labels
// following, and "&fast data cube display" opens the cube window.
#include <QAction>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms/SonvexWin.h"
#include "app/tests/CubeBlockProgramTest.h"
#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/CubeGeometry.h"
#include "threed/CubePicks.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/tests/CutPictureProbe.h"

namespace shell {
namespace {

class ThreeDCubeModeProgramTest : public CubeBlockProgramTest {
 protected:
  void SetUp() override {
    CubeBlockProgramTest::SetUp();
    // Lines of 64 traces of 32 samples.
    LoadBlock(64, 32, 4);
  }
};

TEST_F(ThreeDCubeModeProgramTest, TheCubeShowsItsFrontFacesTurnsWithTheMouseAndTheFastCubeWindowOpens) {
  window_->SpeedButton19->click();
  ASSERT_TRUE(threed::Analysis3D.CubeMode);
  // Each front face pixel shows the palette colour of the value drawn there: its sample, moved
  // towards the neighbouring sample by the pixel's offset (the large y scale moves the centres of
  // faces 3 and 5 a few units towards the first line's -1000). The coordinate map names the
  // sample, on the face's plane.
  const threed::Axes3DState& axes = threed::Axes3D;
  const QImage shown = window_->Image1->grab().toImage();
  const platform::PaletteTable& palette = window_->Image1->DIBSurface().Palette();
  struct FaceCase {
    int32_t Face;
    int32_t Axis;  // 0 x, 1 y, 2 z
    double Plane;
  };
  std::vector<int32_t> indices;
  for (const FaceCase& c :
       {FaceCase{1, 1, axes.YStart3D}, FaceCase{3, 0, axes.XEnd3D}, FaceCase{5, 2, axes.TimeStart3D}}) {
    const threed::CubePixel p = FaceCentre(c.Face);
    const double* cell = threed::CubeMapCellAt(window_->CubeCoordinateMap(), window_->CubeImageRect(), 1, p.X, p.Z);
    ASSERT_NE(cell, nullptr) << "face " << c.Face;
    EXPECT_NEAR(cell[c.Axis], c.Plane, 1e-6) << "face " << c.Face;
    const int32_t index = threed::testsupport::SurfaceIndexOf(static_cast<float>(cell[3]));
    EXPECT_EQ(threed::testsupport::IndexAt(*window_, p.X, p.Z), index) << "face " << c.Face;
    const platform::PaletteEntry entry = palette[static_cast<size_t>(index)];
    EXPECT_EQ(shown.pixelColor(p.X, p.Z), QColor(entry.red, entry.green, entry.blue)) << "face " << c.Face;
    indices.push_back(index);
  }
  EXPECT_EQ(indices[0], threed::testsupport::SurfaceIndexOf(-1000)) << "face 1 holds -1000 throughout";
  EXPECT_NE(indices[0], indices[1]);
  EXPECT_NE(indices[1], indices[2]);
  EXPECT_NE(indices[0], indices[2]);
  platform::testsupport::ExpectFitsSmallestScreen(*window_);
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);

  window_->Image1MouseMove(window_->Image1, Qt::NoButton, 200, 200);
  window_->Image1MouseDown(window_->Image1, Qt::LeftButton, 200, 200);
  window_->Image1MouseMove(window_->Image1, Qt::LeftButton, 190, 210);
  window_->Image1MouseUp(window_->Image1, Qt::LeftButton, 190, 210);
  EXPECT_EQ(window_->NLabGamma->text().toStdString(), "10");
  EXPECT_EQ(window_->NLabAlpha->text().toStdString(), "30");

  window_->N3Dcube1->trigger();
  ASSERT_NE(threed::Cube3DForm, nullptr);
  EXPECT_TRUE(threed::Cube3DForm->isVisible());
  EXPECT_EQ(threed::CubeViewMode, 0) << "the cube window shows the block";
}

}  // namespace
}  // namespace shell
