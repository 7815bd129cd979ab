// The 3D window's cube in the running program: "full" draws every x-cut of the loaded block on
// the worker threads and, with "hide", shows the nearest samples in their palette colours; the
// panel of "full" keeps the window inside the smallest screen.
#include <QPushButton>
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
#include "plot/ColorMapping.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/CubeGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/tests/CutPictureProbe.h"

namespace shell {
namespace {

class ThreeDCubeFullProgramTest : public CubeBlockProgramTest {
 protected:
  void SetUp() override {
    CubeBlockProgramTest::SetUp();
    // Lines of 40 traces of 24 samples.
    LoadBlock(40, 24, 6);
  }
};

TEST_F(ThreeDCubeFullProgramTest, FullWithHideShowsTheNearestSamplesInTheirColoursAndThePanelFits) {
  window_->SpeedButton19->click();
  ASSERT_TRUE(threed::Analysis3D.CubeMode);
  window_->Cube3DFullPlanes->click();
  platform::testsupport::ExpectFitsSmallestScreen(*window_);
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);
  window_->Cube3DPlotButton->click();
  // Every x-cut with "hide": at the middle of each front face the pixel shows the palette
  // colour of the nearest sample drawn there, whose value the coordinate map holds; the first
  // line, the last trace and the first sample give three colours.
  const threed::CubeBuffers& map = window_->CubeCoordinateMap();
  const threed::CubeImagePlace& r = window_->CubeImageRect();
  std::vector<int32_t> indices;
  for (const int32_t face : {1, 3, 5}) {
    const threed::CubePixel p = FaceCentre(face);
    const size_t at = map.At(p.X - r.Left, p.Z - r.Top);
    ASSERT_LT(map.Depth[at], 1e20F) << "face " << face;
    const auto value = static_cast<float>(map.Map[at * threed::kCubeMapValues + 3]);
    indices.push_back(threed::testsupport::IndexAt(*window_, p.X, p.Z));
    EXPECT_EQ(indices.back(), plot::ValueToColorIndex(value, 0, 0, false, 0) + 10) << "face " << face;
  }
  EXPECT_NE(indices[0], indices[1]);
  EXPECT_NE(indices[1], indices[2]);
  EXPECT_NE(indices[0], indices[2]);
}

}  // namespace
}  // namespace shell
