// The 3D window's picks in the running program: the pick button opens the pick panel,
// "interpolate to 3D" spreads two picks onto every grid column, "save" writes them through the
// save dialog opened from the 3D window, and "pick surfaces for 3D-cube" shades that file's
// surface in the cube.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>

#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/forms/Use3DInterpolationForm.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

class ThreeDPickingProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    platform::CreateFolder(project_ / "LINEDATA");
    SonvexWin->N3Ddatainterpretation1Click();
    window_ = threed::Snv3DAnalysis;
    ASSERT_NE(window_, nullptr);
    // 4 lines along x of 10 traces of 16 samples.
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    ASSERT_TRUE(testprofile::WriteSyntheticProfile(file, {40, 16, 3, 0.25F, 0.5F, 0.0},
                                                   [](int32_t n, TTraceRecord& header, SampleArray& trace) {
                                                     header.EnsembleNumber = (n - 1) / 10 + 1;
                                                     for (int32_t s = 1; s <= 16; ++s) trace[s] = 10.0F * s;
                                                   }));
    FileHeader.ProfileDirection = "X";
    FileHeader.ProfileConstant = "Y";
    FileHeader.LineIncrement = 1;
    ASSERT_TRUE(WriteFileHeader(false));
    prompter_.QueueOpenFiles({file});
    platform::testsupport::HandleNextModalDialog([](QWidget*) { threed::Snv3DProcessingForm->CloseButtonClick(); });
    window_->rohdata1->trigger();
    ASSERT_TRUE(threed::Analysis3D.Primary3DFileLoaded) << prompter_.LastMessageText();
  }
  TempFolder project_;
  threed::TSnv3DAnalysis* window_ = nullptr;
};

picks::LineGraphValueRecord Pick(double x, double y, double time) {
  picks::LineGraphValueRecord p{};
  p.SourceX = p.ReceiverX = x;
  p.SourceY = p.ReceiverY = y;
  p.Time = time;
  p.Code = 1;
  return p;
}

TEST_F(ThreeDPickingProgramTest, InterpolatedPicksAreSavedAndShadedAsASurfaceInTheCube) {
  window_->SpeedPick->click();
  ASSERT_TRUE(window_->PickPanel->isVisible());
  platform::testsupport::ExpectFitsSmallestScreen(*window_);
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);
  const threed::Analysis3DState& a = threed::Analysis3D;
  const threed::Axes3DState& axes = threed::Axes3D;
  picks::PickSetGlobals& sets = picks::PickSets;
  const double time = a.GridOriginTime + 6 * axes.ZIncrement3D;
  sets.ActLineGraph.LineGraphValues = {Pick(a.GridOriginX, a.GridOriginY, time),
                                       Pick(a.GridOriginX + 3 * axes.XIncrement3D, a.GridOriginY, time)};
  sets.ActLineGraphPointCount = 2;
  window_->PickInterpolateTo3D->click();
  window_->PickInterpol3DStart->click();
  ASSERT_EQ(sets.ActLineGraphPointCount, axes.XCount3D * axes.YCount3D);

  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<picks::TPickSave*>(widget);
    ASSERT_NE(dialog, nullptr);
    platform::testsupport::ExpectFitsSmallestScreen(*dialog);
    dialog->FileNameEdit->setText(QStringLiteral("HORIZON"));
    dialog->SaveButtonClick(dialog->SaveButton);
    dialog->close();
  });
  window_->SavePick->click();
  const std::string saved = project_ / "LINEDATA/HORIZON.PCK";
  ASSERT_TRUE(platform::FileExists(saved));

  window_->SpeedButton19->click();
  for (QSpinBox* scale : {window_->Cube3DScaleXEdit, window_->Cube3DScaleYEdit, window_->Cube3DScaleZEdit}) {
    scale->setValue(12);
  }
  window_->Cube3DSinglePlanes->click();
  for (QLineEdit* cuts : {window_->Cube3DXcutsEdit, window_->Cube3DycutsEdit, window_->Cube3DZCutsEdit}) cuts->clear();
  prompter_.QueueOpenFiles({saved});
  prompter_.QueueText("1");
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* fill = qobject_cast<threed::TUse3DInterpolationForm*>(widget);
    ASSERT_NE(fill, nullptr);
    fill->CloseButtonClick();
  });
  window_->Picksfor3Dfile1->trigger();
  ASSERT_TRUE(window_->Picksfor3Dfile1->isChecked());
  platform::testsupport::ExpectFitsSmallestScreen(*window_);
  window_->Cube3DPlotButton->click();
  const QImage& shaded = window_->Image1->TrueColorOverlay();
  ASSERT_FALSE(shaded.isNull());
  int32_t surface = 0;
  for (int32_t j = 0; j < shaded.height(); ++j) {
    for (int32_t i = 0; i < shaded.width(); ++i) {
      const QRgb c = shaded.pixel(i, j);
      surface += qBlue(c) > qRed(c) + 20 && qRed(c) == qGreen(c);
    }
  }
  EXPECT_GT(surface, shaded.width() * shaded.height() / 20) << "the surface in the colour of code 1";
}

}  // namespace
}  // namespace shell
