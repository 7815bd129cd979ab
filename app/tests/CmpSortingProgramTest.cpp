// The CMP tools of the 2D window in the running program: "CMP" on a multi-offset line, sorting
// by CMP and "show" put the ensembles with their axis into window 1, and the window with the
// panel's tabs stays on the smallest screen.
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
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

}  // namespace
}  // namespace shell
