// The trace-processing window's edit tools in the 2D window: the status-line prompt of the edit
// modes, the mark of an edit point that a grid row removal takes away, the picks that "load
// pick data" loads through the window's dialog and the pick-save form after a run that carried
// the picks.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"
#include "shell/scans/ScanState.h"
#include "signal/ProcessingState.h"

namespace analysis {
namespace {

class TraceProcessingEditHooksTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    Open(window_.procdata1, {Profile("LINE.00T", 20, 40, Flat)});
    processing::ProcessingWindowGroups = {};
    processing::ProcessingWindowGroups.TraceGroupEdit = true;
    shell::StepGlobals.CurrentStep.StepName = "";
    traceProcessing_.show();
    traceProcessing_.FormActivate(nullptr);
    // The editing step as its panel will set it: the grid of single traces.
    traceProcessing_.StepButton("remove")->setChecked(true);
    shell::StepGlobals.CurrentStep.StepName = "remove";
    traceProcessing_.ShowStepPanel(nullptr);
    traceProcessing_.ResetEditGrid(true);
  }
  void TearDown() override {
    traceProcessing_.hide();
    DataAnalysisTest::TearDown();
  }
  std::string Prompt() const { return window_.WorkingInfo->text().toStdString(); }
};

TEST_F(TraceProcessingEditHooksTest, TheEditModesPromptInTheStatusLine) {
  traceProcessing_.EditTraceRangesButton->setChecked(true);
  traceProcessing_.EditTracesButtonClick();
  EXPECT_EQ(Prompt(), "Choose zoom range in primary line");
  traceProcessing_.EditTracesButton->setChecked(true);
  traceProcessing_.EditTracesButtonClick();
  EXPECT_EQ(Prompt(), "Choose single trace in primary line");
  traceProcessing_.StringGrid1->hide();
  traceProcessing_.EditTracesButtonClick();
  EXPECT_EQ(Prompt(), "");
}

TEST_F(TraceProcessingEditHooksTest, RemovingAGridRowTakesThePointsMarkAwayInWindowOne) {
  QTableWidget& grid = *traceProcessing_.StringGrid1;
  grid.setItem(1, 1, new QTableWidgetItem(QStringLiteral("10")));
  grid.setItem(2, 1, new QTableWidgetItem(QStringLiteral("15")));
  traceProcessing_.ReadEditGrid(nullptr);
  ASSERT_EQ(shell::EditValues.Count, 2);

  // The mark of the point, as the 2D window shows it while it is edited.
  processing::AnalysisWindowHandOver.DrawEditMark(10, true);
  ASSERT_NE(Picture(1), window_.WorkImages[1]->Image());

  traceProcessing_.RemoveMarker->click();
  traceProcessing_.StringGrid1MouseDown(1, 0);
  EXPECT_EQ(shell::EditValues.Count, 1);
  // The range marks of the trace left lie above the section, outside this picture without axes.
  EXPECT_EQ(Picture(1), window_.WorkImages[1]->Image()) << "the box of trace 10 is gone";
}

// "load pick data" of "static correction" loads a pick file through the 2D window's dialog,
// which makes it the actual picks, and lists them: distance and time, in trace order. A
// cancelled dialog lists the actual picks as they are.
TEST_F(TraceProcessingEditHooksTest, LoadPickDataListsThePicksOfTheChosenFile) {
  platform::CreateFolder(folder_ / "proj/LINEDATA");
  platform::CreateFolder(folder_ / "proj/ASCII");
  const std::string file = folder_.Write("proj/ASCII/delays.txt", "9 8\n2 4\n5 6\n");
  processing::ProcessingWindowGroups = {};
  processing::ProcessingWindowGroups.TraceGroupStatic = true;
  traceProcessing_.FormActivate(nullptr);
  traceProcessing_.StepButton("static correction")->click();
  ASSERT_FALSE(traceProcessing_.LoadPickData->isHidden());
  picks::PickSets.ActLineGraphPointCount = 0;
  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled);
    prompter_.QueueOpenFiles(cancelled ? std::vector<std::string>{} : std::vector<std::string>{file}, 2);
    traceProcessing_.LoadPickData->click();
    EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 3);
    EXPECT_EQ(AnalysisWindow.ActPickFileName, file);
    ASSERT_EQ(shell::EditValues.Count, 3);
    const QTableWidget& grid = *traceProcessing_.StringGrid1;
    const std::vector<std::array<const char*, 2>> rows{{"2", "4"}, {"5", "6"}, {"9", "8"}};
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(grid.item(r, 1)->text().toStdString(), rows[static_cast<size_t>(r - 1)][0]) << r;
      EXPECT_EQ(grid.item(r, 2)->text().toStdString(), rows[static_cast<size_t>(r - 1)][1]) << r;
    }
    EXPECT_EQ(shell::EditValues.TraceNumbers[3], 10) << "the trace at 9 m";
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  }
}

// After a marker interpolation that replaced the actual picks the user is offered to save them.
TEST_F(TraceProcessingEditHooksTest, AMarkerInterpolationsPicksOpenThePickSaveForm) {
  ASSERT_TRUE(processing::AnalysisWindowHandOver.OpenPickSave);
  processing::AnalysisWindowHandOver.OpenPickSave();
  ASSERT_NE(picks::PickForms.PickSave, nullptr);
  EXPECT_TRUE(picks::PickForms.PickSave->isVisible());
}

}  // namespace
}  // namespace analysis
