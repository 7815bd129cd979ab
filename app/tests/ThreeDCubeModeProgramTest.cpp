// The 3D window's cube view in the running program: "3D-cube" on a loaded block draws its three
// front faces in the colours of their samples, a drag turns the cube with the angle labels
// following, and "&fast data cube display" opens the cube window.
#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/CubeGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/tests/CutPictureProbe.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

class ThreeDCubeModeProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    SonvexWin->N3Ddatainterpretation1Click();
    window_ = threed::Snv3DAnalysis;
    ASSERT_NE(window_, nullptr);
    // 3 lines along x of 64 traces of 32 samples: the first line, the last trace and the first
    // sample each hold their own value.
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    ASSERT_TRUE(testprofile::WriteSyntheticProfile(file, {192, 32, 3, 0.25F, 0.5F, 0.0},
                                                   [](int32_t n, TTraceRecord& header, SampleArray& trace) {
                                                     const int32_t line = (n - 1) / 64 + 1;
                                                     const int32_t t = (n - 1) % 64 + 1;
                                                     header.EnsembleNumber = line;
                                                     for (int32_t s = 1; s <= 32; ++s) {
                                                       trace[s] = line == 1 ? -1000.0F
                                                                  : t == 64 ? 300.0F
                                                                  : s == 1  ? 1200.0F
                                                                            : 0.0F;
                                                     }
                                                   }));
    FileHeader.ProfileDirection = "X";
    FileHeader.ProfileConstant = "Y";
    FileHeader.LineIncrement = 1;
    ASSERT_TRUE(WriteFileHeader(false));
    prompter_.QueueOpenFiles({file});
    platform::testsupport::HandleNextModalDialog([](QWidget*) { threed::Snv3DProcessingForm->CloseButtonClick(); });
    window_->rohdata1->trigger();
    ASSERT_TRUE(threed::Analysis3D.Primary3DFileLoaded) << prompter_.LastMessageText();
    window_->Cube3DScaleXEdit->setValue(4);
    window_->Cube3DScaleYEdit->setValue(60);
    window_->Cube3DScaleZEdit->setValue(8);
  }
  // The image pixel in the middle of a face of the cube as the window placed it.
  threed::CubePixel FaceCentre(int32_t face) const {
    const threed::Axes3DState& axes = threed::Axes3D;
    int32_t cut = 0;
    threed::CubeProjection cube =
        threed::ProjectCube({1, axes.XCount3D, 1, axes.YCount3D, 1, axes.ZCount3D}, {4, 60, 8},
                            {float(window_->SBAngX->value()), float(window_->SBAngY->value()),
                             float(window_->SBAngZ->value())},
                            1, false, cut);
    threed::BuildCubeFaces(cube, false, false);
    const threed::CubeImagePlace place =
        threed::PlaceCubeInImage(cube, window_->Image1->width(), window_->Image1->height());
    threed::CubePixel centre;
    for (const int32_t corner : cube.Faces[static_cast<size_t>(face)].Corners) {
      const threed::CubePixel p = threed::CornerPixel(cube, place, corner);
      centre.X += p.X;
      centre.Z += p.Z;
    }
    return {centre.X / 4, centre.Z / 4};
  }

  TempFolder project_;
  threed::TSnv3DAnalysis* window_ = nullptr;
};

TEST_F(ThreeDCubeModeProgramTest, TheCubeShowsItsFrontFacesTurnsWithTheMouseAndTheFastCubeWindowOpens) {
  window_->SpeedButton19->click();
  ASSERT_TRUE(threed::Analysis3D.CubeMode);
  // Each front face is drawn in a colour of the palette scale, the three in three colours
  // (their samples hold three values).
  std::vector<int32_t> indices;
  for (const int32_t face : {1, 3, 5}) {
    const threed::CubePixel p = FaceCentre(face);
    indices.push_back(threed::testsupport::IndexAt(*window_, p.X, p.Z));
    EXPECT_GE(indices.back(), 10) << "face " << face;
  }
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
