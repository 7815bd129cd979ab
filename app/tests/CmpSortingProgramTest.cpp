// The CMP tools of the 2D window in the running program: "CMP" on a multi-offset line, sorting
// by CMP and "show" put the ensembles with their axis into window 1, and the window with the
// panel's tabs stays on the smallest screen; the stack of the ensembles shows in the image window
// and "veloc.analysis" opens the velocity analysis window.
#include <QAction>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/ShowImageForm.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "platform/qt/Application.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/forms/SnvNmoForm.h"
#include "velocity/forms/VelocityFormsState.h"

namespace shell {
namespace {

class CmpSortingProgramTest : public scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    SetCommandLineArguments({});
    application_ = std::make_unique<platform::Application>();
    application_->SetTitle("Sonvexw");
    AddStartupForms(*application_);
    application_->CreateForms();
    InstallProgramServices(*application_);
    Globals.ProjectDir = folder_ / "proj";
    for (const char* sub : {"proj", "proj/PROCDATA"}) platform::CreateFolder(folder_ / sub);
    SonvexWin->N2Ddataanalysis1->trigger();
    window_ = analysis::DataAnalysis;
    FileHeader.PlotMode = "Pointmode";
    // Four shots at 0, 2, 4 and 6 into three receivers each, 1 m behind one another.
    const std::string line = WriteProfile("proj/PROCDATA/MULTI.00T", {.traces = 12, .samples = 20},
                                          [](int32_t t, TTraceRecord& record, SampleArray&) {
                                            record.ShotX = 2.0 * ((t - 1) / 3);
                                            record.RecX = record.ShotX + 1 + (t - 1) % 3;
                                          });
    SetFileHeaderDefaults();
    prompter_.QueueOpenFiles({line});
    window_->LoadDataClick(window_->procdata1);
  }
  void TearDown() override {
    window_->close();
    application_.reset();
    SetCommandLineArguments({});
    ScanTest::TearDown();
  }

  std::unique_ptr<platform::Application> application_;
  analysis::TDataAnalysis* window_ = nullptr;
};

TEST_F(CmpSortingProgramTest, SortingByCmpAndShowPutTheEnsemblesWithTheirAxisIntoWindow1) {
  window_->SpeedCMPProcessing->click();
  ASSERT_FALSE(window_->CMPProcessingPanel->isHidden());
  for (int tab : {1, 0}) {
    window_->TabControl2->setCurrentIndex(tab);
    platform::testsupport::ExpectFitsSmallestScreen(*window_);
  }
  plot::PlotGlobals.ShowAxis = true;
  window_->CMPSortingGroup->SetItemIndex(0);
  window_->ShowCMP->click();
  EXPECT_TRUE(analysis::AnalysisWindow.CMPDisplayActive);
  EXPECT_EQ(FileHeader.DataFileNames[1], std::string(folder_ / "proj/DUMMYDAT.DAT"));
  EXPECT_EQ(FileHeader.NumberOfTraces, 12);
  // The ensemble axis fills the band above the plot white and draws its baseline.
  const QImage& picture = window_->Images[1]->Picture().Image();
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int middle = (g.PlotMarginLeft + picture.width() - g.PlotMarginRight) / 2;
  EXPECT_EQ(picture.pixel(middle, g.PlotMarginTop - 5), qRgb(0, 0, 0));
}

TEST_F(CmpSortingProgramTest, TheStackAndTheVelocityAnalysisOfTheShownEnsemblesOpenTheirWindows) {
  platform::CreateFolder(folder_ / "proj/ROHDATA");
  folder_.Write("proj/ROHDATA/V.VEL", "m\r\nMETER\r\n0 0\r\n0 1\r\n1000 1\r\n");
  window_->SpeedCMPProcessing->click();
  window_->CMPSortingGroup->SetItemIndex(0);
  window_->ShowCMP->click();
  ASSERT_TRUE(analysis::AnalysisWindow.CMPDisplayActive);

  prompter_.QueueOpenFiles({folder_.Write("proj/ROHDATA/M.2DM", "   1\r\nV.VEL\r\n")}, 1);
  window_->NMOStackLoad2dModel->click();
  window_->MaxStackOffsetEdit->setValue(3);
  prompter_.QueueText("STACK");
  prompter_.QueueYesNo(false);  // the CMPs of the midpoints stay where they are
  window_->NMOStackStart->click();
  ASSERT_NE(analysis::ShowImageForm, nullptr);
  EXPECT_TRUE(analysis::ShowImageForm->isVisible()) << prompter_.LastMessageText();
  EXPECT_EQ(analysis::ShowImageForm->windowTitle(), QStringLiteral("stack result"));
  EXPECT_EQ(FileHeader.DataFileNames[6], folder_ / "proj/PROCDATA/STACK.00t");
  platform::testsupport::ExpectPlacedOnScreen(*analysis::ShowImageForm);

  // "veloc.analysis" opens the velocity analysis window on the first ensemble file; the main
  // window's menu item waits until the window closes, which releases the button.
  prompter_.QueueYesNo(true);
  prompter_.QueueText("1");
  window_->CMPVelocityAnalysis->click();
  ASSERT_NE(velocity::SnvNmoForm, nullptr);
  EXPECT_TRUE(velocity::SnvNmoForm->isVisible());
  EXPECT_EQ(FileHeader.DataFileNames[8], folder_ / "proj/ROHDATA/CMP_0001.DAT");
  EXPECT_TRUE(window_->CMPVelocityAnalysis->isChecked());
  EXPECT_FALSE(SonvexWin->CMPvelocityanalysis1->isEnabled());
  velocity::SnvNmoForm->close();
  EXPECT_FALSE(window_->CMPVelocityAnalysis->isChecked());
  EXPECT_TRUE(SonvexWin->CMPvelocityanalysis1->isEnabled());
}

}  // namespace
}  // namespace shell
