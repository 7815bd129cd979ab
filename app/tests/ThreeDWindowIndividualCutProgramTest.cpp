// The 3D window of the running program: "indiv. cut" shows the samples of the plane through the
// three points of the project's PARM.TSL in the cube with its dip, "&Core data/1D models" draws
// the cores of a core file into the x-cut, and the window's "&About", "&ProjectDir" and "global
// settings" open the program's dialogs inside the smallest screen.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/ShellFormsState.h"
#include "app/tests/CubeBlockProgramTest.h"
#include "platform/qt/Win1252.h"
#include "platform/testing/WindowFit.h"
#include "threed/TimeSliceParameterFile.h"
#include "threed/forms/IndividualCutPanel.h"
#include "velocity/VelocityState.h"

namespace shell {
namespace {

class ThreeDWindowIndividualCutProgramTest : public CubeBlockProgramTest {
 protected:
  // The pixels of window 1 in data colours (palette entries 10 and above).
  int DataPixels() const {
    platform::PaletteSurface& surface = window_->Image1->DIBSurface();
    int n = 0;
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) n += surface.ReadPixel(x, y) >= 10 ? 1 : 0;
    }
    return n;
  }
  // The dialog the next modal run shows: it fits the smallest screen, then it is closed.
  void ExpectNextDialogOnTheScreen(bool& shown) {
    platform::testsupport::HandleNextModalDialog([&shown](QWidget* dialog) {
      shown = true;
      platform::testsupport::ExpectFitsSmallestScreen(*dialog);
      platform::testsupport::ExpectPlacedOnScreen(*dialog);
      static_cast<QDialog*>(dialog)->reject();
    });
  }
};

TEST_F(ThreeDWindowIndividualCutProgramTest, TheIndividualCutShowsThePlanesSamplesInTheCubeWithItsDip) {
  LoadBlock(12, 10, 20);
  threed::IndividualCutPointsState& points = threed::IndividualCutPoints;
  points.IndCutX = {0, 1, 12, 1};
  points.IndCutY = {0, 1, 1, 3};
  points.IndCutZ = {0, 5, 5, 5};
  points.IndCutTolerance = 100;
  ASSERT_TRUE(threed::WriteTimeSliceParameterLines(project_ / "PARM.TSL", nullptr));
  points = {};
  window_->SpeedButton24->click();
  EXPECT_TRUE(threed::Analysis3D.CubeMode);
  EXPECT_EQ(window_->IndCutGroupBox->IndCutX2->value(), 12);
  EXPECT_EQ(platform::ToWin1252(window_->IndCutGroupBox->IndCutDip->text()), "dip: 0.000 \xB0");
  const int plane = DataPixels();
  EXPECT_GT(plane, 0);
  // The whole block's faces show many more samples than the one slice.
  window_->SpeedButton24->setChecked(false);
  window_->PlotButtonClick(window_->PlotButton);
  EXPECT_GT(DataPixels(), plane * 5 / 4);
}

TEST_F(ThreeDWindowIndividualCutProgramTest, TheCoresOfACoreFileAreColouredColumnsInTheXCut) {
  LoadBlock(12, 40, 20);
  threed::CutMouse.PickMarks.CodeColors[4] = platform::RgbColor(210, 20, 160);
  platform::CreateFolder(project_ / "ASCII");
  // One layer of 0.2 at a velocity whose two-way time is 4 time units.
  const std::string cores = project_.Write(
      "ASCII/CORES.COR", "CORE 1 well\r\n" + std::to_string(threed::CutView.CurrentCutPosition) +
                             " 1.0\r\n4 0.2 1 0 100\r\n");
  window_->PlotButtonClick(window_->PlotButton);
  const platform::PaletteSurface before = window_->Image1->DIBSurface();
  prompter_.QueueOpenFiles({cores});
  window_->Coredata1->trigger();
  ASSERT_FLOAT_EQ(velocity::CoreTable.Cores[1].BaseTime[1], 4);
  // The column at y 1.0 from time 0 to 4: its middle row changed over the bar's width only.
  const threed::CutViewState& v = threed::CutView;
  const int x = static_cast<int>(std::lround((1.0 - v.WindowXMin[1]) / v.WindowUnitsPerPixelX[1])) + v.PlotMarginLeft3D;
  const int y = static_cast<int>(std::lround((2.0 - v.WindowYMin[1]) / v.WindowUnitsPerPixelY[1])) +
                plot::PlotGlobals.PlotMarginTop;
  const platform::PaletteSurface& now = window_->Image1->DIBSurface();
  const int row = now.Height() - 1 - y;
  EXPECT_NE(now.ReadPixel(x, row), before.ReadPixel(x, row));
  EXPECT_EQ(now.ReadPixel(x - 3, row), now.ReadPixel(x + 3, row)) << "one colour over the bar";
  EXPECT_EQ(now.ReadPixel(x + 30, row), before.ReadPixel(x + 30, row));
}

TEST_F(ThreeDWindowIndividualCutProgramTest, TheWindowsDialogsOpenInsideTheSmallestScreen) {
  LoadBlock(12, 10, 20);
  InstallProgramServices(*application_);
  bool about = false;
  ExpectNextDialogOnTheScreen(about);
  window_->About->trigger();
  EXPECT_TRUE(about);
  bool project = false;
  ExpectNextDialogOnTheScreen(project);
  window_->ProjectDir1->trigger();
  EXPECT_TRUE(project);
  window_->globalsettings1->trigger();
  ASSERT_NE(GlobalSettingsForm, nullptr);
  EXPECT_TRUE(GlobalSettingsForm->isVisible());
  platform::testsupport::ExpectFitsSmallestScreen(*GlobalSettingsForm);
  platform::testsupport::ExpectPlacedOnScreen(*GlobalSettingsForm);
  GlobalSettingsForm->hide();
}

}  // namespace
}  // namespace shell
