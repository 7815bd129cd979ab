// The 3D window's cut corrections and 3D-file operations in the running program: a shift typed
// into its panel moves the lines of the shown cut, "sharpen edges" changes the replot,
// "Interpolate current 3D-file" writes the finer file into PROCDATA and shows it, and a second
// file of other size is adjusted to the first and shown beside it.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "processing/steps/StepRoutineInstall.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/forms/Use3DInterpolationForm.h"
#include "threed/tests/CutPictureProbe.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

class ThreeDFileOperationsProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    platform::CreateFolder(project_ / "PROCDATA");
    SonvexWin->N3Ddatainterpretation1Click();
    window_ = threed::Snv3DAnalysis;
    ASSERT_NE(window_, nullptr);
    // 3 lines along x of 64 traces of 32 samples; trace t holds 800 per block of 8 traces.
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    ASSERT_TRUE(testprofile::WriteSyntheticProfile(file, {192, 32, 3, 0.25F, 0.5F, 0.0},
                                                   [](int32_t n, TTraceRecord& header, SampleArray& trace) {
                                                     header.EnsembleNumber = (n - 1) / 64 + 1;
                                                     const int32_t t = (n - 1) % 64 + 1;
                                                     for (int32_t s = 1; s <= 32; ++s) trace[s] = float(800 * ((t - 1) / 8 + 1));
                                                   }));
    FileHeader.ProfileDirection = "X";
    FileHeader.ProfileConstant = "Y";
    FileHeader.LineIncrement = 1;
    ASSERT_TRUE(WriteFileHeader(false));
    prompter_.QueueOpenFiles({file});
    StartProcessingDialogUnchanged();
    window_->rohdata1->trigger();
    ASSERT_TRUE(threed::Analysis3D.Primary3DFileLoaded) << prompter_.LastMessageText();
  }
  static void StartProcessingDialogUnchanged() {
    platform::testsupport::HandleNextModalDialog([](QWidget*) { threed::Snv3DProcessingForm->CloseButtonClick(); });
  }
  // The palette index in the middle of block b of the shown y-cut.
  int32_t IndexOfBlock(int32_t b) {
    const threed::CutWindowRect r = threed::testsupport::ScrollPlotRect(*window_);
    const int32_t x = r.Left + (b * 8 - 4) * (r.Right - r.Left) / 64;
    return threed::testsupport::IndexAt(*window_, x, (r.Top + r.Bottom) / 2);
  }

  TempFolder project_;
  threed::TSnv3DAnalysis* window_ = nullptr;
};

TEST_F(ThreeDFileOperationsProgramTest, ATypedShiftMovesTheLinesOfTheShownCutAndSharpeningChangesTheReplot) {
  using threed::testsupport::SurfaceIndexOf;
  window_->SpeedButton2->click();
  window_->TrackBar2->setValue(2);
  ASSERT_EQ(IndexOfBlock(2), SurfaceIndexOf(1600));
  window_->Shift3DCutActive->click();
  window_->Shift3DCutStartCut->setValue(1);
  window_->Shift3DCutEndCut->setValue(3);
  window_->Shift3DCutShiftMode->SetItemIndex(1);
  window_->Shift3DCutShiftModeClick();
  platform::testsupport::TypeKeyByKey(*window_->Shift3DCutShiftRange, "2");
  platform::testsupport::LeaveEdit(*window_->Shift3DCutShiftRange);
  EXPECT_EQ(IndexOfBlock(2), SurfaceIndexOf(800)) << "8 traces at 0.25";
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);
  window_->Shift3DCutActive->click();
  EXPECT_EQ(IndexOfBlock(2), SurfaceIndexOf(1600));
  window_->SharpenEdges->click();
  EXPECT_EQ(IndexOfBlock(2), SurfaceIndexOf(0)) << "inside a block there is no gradient";
}

TEST_F(ThreeDFileOperationsProgramTest, InterpolatingWritesTheLabelledFileIntoProcdataAndShowsItsGrid) {
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<threed::TUse3DInterpolationForm*>(widget);
    ASSERT_NE(dialog, nullptr);
    platform::testsupport::ExpectFitsSmallestScreen(*dialog);
    platform::testsupport::ExpectFrameFitsFreeArea(*dialog);
    dialog->XInterGroup->SetItemIndex(1);
    dialog->YInterGroup->SetItemIndex(1);
    dialog->ZInterGroup->SetItemIndex(0);
    dialog->SpinEdit1->setText(QStringLiteral("12"));
    StartProcessingDialogUnchanged();
    dialog->CloseButton->click();
  });
  window_->Interpolate3Dfile1->trigger();
  const std::string output = project_ / "PROCDATA/BLOCK.12T";
  ASSERT_TRUE(platform::FileExists(output)) << prompter_.LastMessageText();
  EXPECT_EQ(threed::Analysis3D.Data3DFileNames[1], output);
  EXPECT_EQ(window_->Cube3DXmax->value(), 128);
  EXPECT_EQ(window_->Cube3DYmax->value(), 6);
  EXPECT_EQ(window_->Cube3DZmax->value(), 32);
}

TEST_F(ThreeDFileOperationsProgramTest, ASecondFileOfOtherSizeIsAdjustedWithALabelAndShownBesideTheFirst) {
  // 3 lines of 48 traces from x = 4 (the first file's trace 17), 800 in every sample.
  const std::string second = project_ / "ROHDATA/SECOND.DAT";
  ASSERT_TRUE(testprofile::WriteSyntheticProfile(second, {144, 32, 3, 0.25F, 0.5F, 4.0},
                                                 [](int32_t n, TTraceRecord& header, SampleArray& trace) {
                                                   header.EnsembleNumber = (n - 1) / 48 + 1;
                                                   for (int32_t s = 1; s <= 32; ++s) trace[s] = 800;
                                                 }));
  FileHeader.ProfileDirection = "X";
  FileHeader.ProfileConstant = "Y";
  FileHeader.LineIncrement = 1;
  ASSERT_TRUE(WriteFileHeader(false));
  processing::InstallStepRoutines();  // as the program's start does, for the resampling flow
  prompter_.QueueOpenFiles({second});
  prompter_.QueueText("6");
  // The dialog of the second file's load, then the one of the adjusted files' load.
  platform::testsupport::HandleNextModalDialog([](QWidget*) {
    StartProcessingDialogUnchanged();
    threed::Snv3DProcessingForm->CloseButtonClick();
  });
  window_->rohdata2->trigger();
  const std::string first = project_ / "PROCDATA/BLOCK.06T";
  const std::string adjusted = project_ / "PROCDATA/SECOND.06T";
  ASSERT_TRUE(platform::FileExists(adjusted)) << prompter_.LastMessageText();
  EXPECT_EQ(threed::Analysis3D.Data3DFileNames[1], first);
  EXPECT_EQ(threed::Analysis3D.Data3DFileNames[2], adjusted);
  EXPECT_TRUE(window_->Second3DFile->isChecked());
  // Both on the first file's 64 traces; the second one's first 16 are zero traces.
  EXPECT_EQ(threed::Primary3DData.Size1(), 65);
  EXPECT_EQ(threed::Secondary3DData.Size1(), 65);
  EXPECT_EQ(threed::Secondary3DData.Size2(), threed::Primary3DData.Size2());
  EXPECT_EQ(threed::Secondary3DData(16, 1, 5), 0);
  EXPECT_EQ(threed::Secondary3DData(17, 1, 5), 800);
}

}  // namespace
}  // namespace shell
