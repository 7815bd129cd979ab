#pragma once
// The running program with its 3D window holding a small block for the cube tests: 3 lines along
// x whose first line, last trace and first sample each hold their own value, at cube scales x
// (as asked), 60 and 8.
#include <QScrollBar>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "app/tests/ThreeDBlockLoad.h"
#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/CubeGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"

namespace shell {

class CubeBlockProgramTest : public StartedProgramTest {
 protected:
  // The block's lines have `traces` traces of `samples` samples.
  void LoadBlock(int32_t traces, int32_t samples, int32_t scaleX) {
    Start();
    Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    SonvexWin->N3Ddatainterpretation1Click();
    window_ = threed::Snv3DAnalysis;
    ASSERT_NE(window_, nullptr);
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    ASSERT_TRUE(testprofile::WriteSyntheticProfile(
        file, {3 * traces, static_cast<uint16_t>(samples), 3, 0.25F, 0.5F, 0.0},
        [traces, samples](int32_t n, TTraceRecord& header, SampleArray& trace) {
          const int32_t line = (n - 1) / traces + 1;
          const int32_t t = (n - 1) % traces + 1;
          header.EnsembleNumber = line;
          for (int32_t s = 1; s <= samples; ++s) {
            trace[s] = line == 1 ? -1000.0F : t == traces ? 300.0F : s == 1 ? 1200.0F : 0.0F;
          }
        }));
    ASSERT_TRUE(programtest::LoadLinesAlongX(*window_, prompter_, file));
    ASSERT_TRUE(threed::Analysis3D.Primary3DFileLoaded) << prompter_.LastMessageText();
    window_->Cube3DScaleXEdit->setValue(scaleX);
    window_->Cube3DScaleYEdit->setValue(60);
    window_->Cube3DScaleZEdit->setValue(8);
  }

  // The image pixel in the middle of a face of the cube as the window placed it at its scales
  // and angles.
  threed::CubePixel FaceCentre(int32_t face) const {
    const threed::Axes3DState& axes = threed::Axes3D;
    int32_t cut = 0;
    threed::CubeProjection cube = threed::ProjectCube(
        {1, axes.XCount3D, 1, axes.YCount3D, 1, axes.ZCount3D},
        {window_->Cube3DScaleXEdit->value(), window_->Cube3DScaleYEdit->value(), window_->Cube3DScaleZEdit->value()},
        {float(window_->SBAngX->value()), float(window_->SBAngY->value()), float(window_->SBAngZ->value())}, 1, false,
        cut);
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

  platform::testsupport::TempFolder project_;
  threed::TSnv3DAnalysis* window_ = nullptr;
};

}  // namespace shell
