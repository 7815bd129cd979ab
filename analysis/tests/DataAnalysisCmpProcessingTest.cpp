// CMP processing of a multi-offset line in the 2D data analysis window: the "CMP" switch
// numbers the line and writes its index file, the trace header dialog's "apply" numbers it
// again, and the extracted ensembles are shown in the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <cstdlib>
#include <cstring>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "pickfiles/PickState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "velocity/EnsembleExtraction.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// A test opens its line through OpenLineWithCmpOn before it touches a CMP control, because that
// step fills the geometry arrays and sets up the panel. Results are then read from global state
// such as velocity::CMPGeometryArrays, shell::FileHeader and AnalysisWindow, which a later step in
// the same test may overwrite.
class DataAnalysisCmpProcessingTest : public testsupport::DataAnalysisTest {
 protected:
  void TearDown() override {
    // The dialog is reached through a global pointer and is deleted before the base class takes
    // down the window it was opened for. In tests that never open it the pointer is null, and
    // deleting null does nothing.
    delete io::TraceHeaderForm;
    testsupport::DataAnalysisTest::TearDown();
  }

  // LINE.00T, five traces: three of one midpoint at x = 5 whose receivers (at 9, 7 and 8) are
  // numbered 5, 3 and 4 behind the receivers at 1 and 2 of the two others; the trace of
  // receiver 3 carries a spike around sample 20.
  void OpenLineWithCmpOn() {
    line_ = Profile(
        "LINE.00T", 5, 40, [](int32_t t, int32_t s) { return t == 2 && std::abs(s - 20) <= 1 ? 30000.0F : 0.0F; },
        "Pointmode", 0, [](int32_t t, shell::TTraceRecord& h) {
          // The midpoints are (1+9)/2 = 5, (3+7)/2 = 5, (2+8)/2 = 5, 0.5 and 1, which in rising
          // order give the CMP numbers 3, 3, 3, 1 and 2. The offsets are 8, 4, 6, 1 and 2. Traces
          // count from 1, hence t - 1.
          const double shots[] = {1, 3, 2, 0, 0}, receivers[] = {9, 7, 8, 1, 2};
          h.ShotX = shots[t - 1];
          h.RecX = receivers[t - 1];
        });
    Open(window_.procdata1, {line_});
    // The click comes after the line is open, since it numbers the traces of the primary profile.
    window_.SpeedCMPProcessing->click();
  }

  // The dialog in the edit mode of the CMP panel's "edit single traces", on trace 4 with its
  // shot x typed as 10.
  io::TTraceHeaderForm& EditShotOfTrace4() {
    // The button is passed as the sender of the request, and the dialog can be reached through
    // io::TraceHeaderForm only after this call.
    io::ShowTraceHeaderDialog(line_, &window_, &editSingleTraces_);
    io::TTraceHeaderForm& dialog = *io::TraceHeaderForm;
    dialog.TraceNumberSpinEdit->setValue(4);
    dialog.ShotXEdit->setText(QStringLiteral("10"));
    // setText sends no key event, so the key handler is called by hand to make the dialog take
    // over the typed shot x.
    dialog.DistanceEditKeyUp();
    return dialog;
  }

  // Colour of window 1's picture at trace t and sample s. The tests compare it with sample 5,
  // which lies outside the spike (samples 19 to 21) and so gives the background colour.
  QRgb At(int32_t t, int32_t s) const { return Picture(1).pixel(PixelOf(1, t, s)); }

  // Full path of the profile, as it must appear again in DataFileNames[1] when the source is
  // shown.
  std::string line_;
  QToolButton editSingleTraces_;
};

TEST_F(DataAnalysisCmpProcessingTest, TheCmpSwitchWritesTheIndexFileOfTheLine) {
  OpenLineWithCmpOn();
  EXPECT_EQ(prompter_.LastMessageText(), "index file has been automatically defined");
  std::string index;
  ASSERT_EQ(platform::ReadWholeFile(folder_ / "proj/PROCDATA/LINE.IN1", index), 0);
  // The file is 4 bytes of head and 20 bytes for each trace, 104 in all. The check has to stop the
  // test on a mismatch, because the loop below reads at fixed positions up to byte 100.
  ASSERT_EQ(index.size(), 4u + 5 * 20);
  const int32_t receivers[] = {5, 3, 4, 1, 2}, cmps[] = {3, 3, 3, 1, 2};
  for (size_t i = 0; i < 5; ++i) {
    int32_t receiver = 0, cmp = 0;
    // The receiver number lies 8 bytes into a record and the CMP number 12. For trace 2 (i = 1)
    // that is byte 32 and byte 36. memcpy reads them without any demand on alignment.
    std::memcpy(&receiver, index.data() + 4 + 20 * i + 8, 4);
    std::memcpy(&cmp, index.data() + 4 + 20 * i + 12, 4);
    EXPECT_EQ(receiver, receivers[i]) << i;
    EXPECT_EQ(cmp, cmps[i]) << i;
  }
  // The second click switches CMP off again.
  window_.SpeedCMPProcessing->click();
  EXPECT_FALSE(io::TraceHeaderDialogWindows.ApplyCmpGeometry) << "switched off, nothing is numbered on apply";
}

TEST_F(DataAnalysisCmpProcessingTest, ApplyInTheTraceHeaderDialogNumbersTheEditedTraceAgain) {
  OpenLineWithCmpOn();
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  // The name and the checkable state are set before EditShotOfTrace4 hands the button to the
  // dialog.
  editSingleTraces_.setObjectName(QStringLiteral("ShowSingleTrace"));
  editSingleTraces_.setCheckable(true);
  // The arrays are indexed by trace number from 1. Trace 4 has its shot at 0, the lowest of the
  // positions 0, 1, 2 and 3, and so shot number 1.
  EXPECT_EQ(g.ShotNumbers[4], 1);

  // On Escape the typed position is already in the geometry array, while the shot numbers and the
  // changed flag stay as they were.
  EditShotOfTrace4().FormKeyPress(Qt::Key_Escape);
  EXPECT_EQ(g.GeometryShotX[4], 10);
  EXPECT_EQ(g.ShotNumbers[4], 1) << "Escape does not number";
  EXPECT_FALSE(g.GeometryChanged);

  // With trace 4 moved to 10 the shots lie at 0, 1, 2, 3 and 10. Trace 4 therefore becomes shot 5,
  // and trace 5, still at 0, keeps number 1. The last shot number rises from 4 to 5.
  EditShotOfTrace4().ApplyButtonClick();
  EXPECT_EQ(g.ShotNumbers[4], 5);
  EXPECT_EQ(g.ShotNumbers[5], 1);
  EXPECT_EQ(g.LastShot, 5);
  EXPECT_TRUE(g.GeometryChanged);
}

TEST_F(DataAnalysisCmpProcessingTest, AnExtractedEnsembleShowsInTheWindow) {
  OpenLineWithCmpOn();
  // Starts as true, so that the assertion also proves that the extraction cleared it.
  bool error = true;
  velocity::ExtractEnsemblesToDummyFile(CMPPanel.CMPDataFileName, {.First = 3, .Last = 3}, error);
  ASSERT_FALSE(error);
  // The extracted file is opened like any other profile and replaces the line in window 1.
  Open(window_.procdata1, {folder_ / "proj/DUMMYDAT.DAT"});
  ASSERT_EQ(shell::FileHeader.NumberOfTraces, 3);
  // The trace of receiver 3 comes first.
  EXPECT_NE(At(1, 20), At(1, 5));
  EXPECT_EQ(At(2, 20), At(1, 5));
  EXPECT_EQ(At(3, 20), At(1, 5));
}

// The line's CMP numbers run 1..3 (CMP 3 holds traces 1-3); its shots at 0, 1, 2 and 3 are 1..4.
TEST_F(DataAnalysisCmpProcessingTest, TheSortingChoiceSetsTheRangeAndNextKeepsItInside) {
  OpenLineWithCmpOn();
  EXPECT_EQ(window_.CMPSortingGroup->ItemIndex(), -1) << "nothing is chosen when the mode starts";
  // The choices used here are 0 for CMP, 1 for shot and 3 for offset ensembles. Choosing one
  // rewrites the range labels and also moves the second axis.
  window_.CMPSortingGroup->SetItemIndex(0);
  EXPECT_EQ(window_.MinEnsembleLabel->text(), QStringLiteral("1. CMP (>=1)"));
  EXPECT_EQ(window_.MaxEnsembleLabel->text(), QStringLiteral("last CMP (<=3)"));
  EXPECT_EQ(window_.ShowSecondAxis->ItemIndex(), 0);
  EXPECT_FALSE(window_.MeanCMPIncrementLabel->isHidden());

  window_.MinEnsembleEdit->setText(QStringLiteral("2"));
  window_.MaxEnsembleEdit->setText(QStringLiteral("3"));
  // From 2 to 3, the first number can still move on to 3, while the last one is held at the
  // highest CMP.
  window_.CMPNext->click();
  EXPECT_EQ(window_.MinEnsembleEdit->text(), QStringLiteral("3")) << "the first one moves";
  EXPECT_EQ(window_.MaxEnsembleEdit->text(), QStringLiteral("3")) << "the last one stays at the last CMP";
  // The range is 3 to 3 by now. Three clicks are more than the way down to 1 needs, so they also
  // show that the range stops there.
  window_.CMPPrevious->click();
  window_.CMPPrevious->click();
  window_.CMPPrevious->click();
  EXPECT_EQ(window_.MinEnsembleEdit->text(), QStringLiteral("1"));
  EXPECT_EQ(window_.MaxEnsembleEdit->text(), QStringLiteral("1"));

  window_.CMPSortingGroup->SetItemIndex(3);
  // Just the fixed beginning is compared, as an offset value follows the bracket.
  EXPECT_EQ(window_.MinEnsembleLabel->text().left(11), QStringLiteral("1. offset ("));
  EXPECT_TRUE(window_.MeanCMPIncrementLabel->isHidden()) << "no mean increments for offset ensembles";
  window_.CMPSortingGroup->SetItemIndex(1);
  EXPECT_EQ(window_.MaxEnsembleLabel->text(), QStringLiteral("last shot (<=4)"));
}

TEST_F(DataAnalysisCmpProcessingTest, ShowPutsTheEnsembleIntoWindow1AndTheGeometryTabPutsTheSourceBack) {
  OpenLineWithCmpOn();
  window_.CMPSortingGroup->SetItemIndex(0);
  window_.MinEnsembleEdit->setText(QStringLiteral("3"));
  window_.MaxEnsembleEdit->setText(QStringLiteral("3"));
  for (int pass = 0; pass < 2; ++pass) {  // the second show extracts from the source again
    window_.ShowCMP->click();
    ASSERT_EQ(shell::FileHeader.NumberOfTraces, 3) << pass;
    // Window 1 now reads the extracted file with its three traces. The second pass would fail if
    // the ensembles were looked up in that file and not in the line.
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], std::string(folder_ / "proj/DUMMYDAT.DAT"));
    // Traces 2, 3 and 1 by their receivers 3, 4 and 5; the spike of trace 2 comes first.
    EXPECT_NE(At(1, 20), At(1, 5)) << pass;
    EXPECT_EQ(At(2, 20), At(1, 5)) << pass;
  }
  EXPECT_TRUE(AnalysisWindow.CMPDisplayActive);
  // Element 0 is unused. Shown trace 1 is trace 2 of the line, shown trace 2 is trace 3 and shown
  // trace 3 is trace 1.
  const std::vector<int32_t> order{0, 2, 3, 1};
  EXPECT_EQ(picks::PickSets.CMPTraceOrder, order);
  // Offsets in the shown order, again from index 1: 7 - 3 = 4, 8 - 2 = 6 and 9 - 1 = 8.
  const std::vector<float> offsets{0, 4, 6, 8};
  EXPECT_EQ(AnalysisWindow.CMPTraceOffsets, offsets);
  EXPECT_EQ(window_.MeanCMPIncrementLabel->text().left(15), QStringLiteral("mean CMP-incr.:"));

  // Tab 1 is the geometry tab. Changing to it ends the ensemble display, so the file, the trace
  // count and the trace order must all go back to the line.
  window_.TabControl2->setCurrentIndex(1);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], line_);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 5);
  EXPECT_FALSE(AnalysisWindow.CMPDisplayActive);
  EXPECT_TRUE(picks::PickSets.CMPTraceOrder.empty());
  EXPECT_TRUE(window_.CMPSortingPanel->isHidden());
  EXPECT_FALSE(window_.StandardGeometryBox->isHidden());
  ASSERT_FALSE(window_.EditStringGrid1->isHidden());
  EXPECT_EQ(window_.EditStringGrid1->item(0, 0)->text(), QStringLiteral("shot no"));
  EXPECT_EQ(window_.EditStringGrid1->rowCount(), 5) << "a heading and four shots";

  window_.TabControl2->setCurrentIndex(0);
  // The ensembles are shown once more, so that the CMP switch is turned off while a display is
  // active.
  window_.ShowCMP->click();
  window_.SpeedCMPProcessing->click();
  EXPECT_FALSE(AnalysisWindow.CMPDisplayActive) << "switching CMP off empties the display state";
  EXPECT_TRUE(AnalysisWindow.CMPTraceOffsets.empty());
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], line_);
}

TEST_F(DataAnalysisCmpProcessingTest, TheCmpPanelAndItsTabsFitTheScreen) {
  OpenLineWithCmpOn();
  for (int tab : {1, 0}) {
    window_.TabControl2->setCurrentIndex(tab);
    platform::testsupport::ExpectFitsSmallestScreen(window_);
    platform::testsupport::ExpectFitsWithWholeCaptions(*window_.CMPProcessingPanel);
    // The pictures are written only when SV_SHOTS_DIR is set. No check depends on them.
    if (const char* shots = std::getenv("SV_SHOTS_DIR")) {
      window_.grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("cmp-tab%1.png").arg(tab)));
    }
  }
}

// Shown by CMP 1..3: CMP 1 is trace 1, CMP 2 trace 2 and CMP 3 traces 3-5 of the window.
TEST_F(DataAnalysisCmpProcessingTest, TheEnsembleAxisTicksWhereTheEnsembleChanges) {
  OpenLineWithCmpOn();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The axis has to be on before "show" draws the picture that is examined.
  g.ShowAxis = true;
  window_.CMPSortingGroup->SetItemIndex(0);
  window_.ShowCMP->click();
  ASSERT_EQ(shell::FileHeader.NumberOfTraces, 5);
  const QImage picture = Picture(1);
  // A row inside the ticks, which stand on the plot's upper edge. With a top margin of 40 it is
  // row 40 - 5 - 2 = 33.
  const int above = g.PlotMarginTop - 5 - g.PlotMarginTop / 20;
  // The division is in whole numbers, so a margin below 20 would leave no tick height to look at.
  ASSERT_GT(g.PlotMarginTop / 20, 0);
  // PixelOf does not include the left margin of the axis, so it is added here.
  const auto xOf = [&](int32_t t) { return g.PlotMarginLeft + PixelOf(1, t, 1).x(); };
  // Traces 2 and 3 begin CMP 2 and CMP 3, and trace 5 is the last one shown. Trace 4 lies inside
  // CMP 3.
  for (int32_t t : {2, 3, 5}) EXPECT_EQ(picture.pixel(xOf(t), above), qRgb(0, 0, 0)) << "a tick at trace " << t;
  EXPECT_EQ(picture.pixel(xOf(4), above), qRgb(255, 255, 255)) << "no tick within an ensemble";
  if (const char* shots = std::getenv("SV_SHOTS_DIR")) {
    picture.save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("cmp-axis.png")));
  }
}

}  // namespace
}  // namespace analysis
