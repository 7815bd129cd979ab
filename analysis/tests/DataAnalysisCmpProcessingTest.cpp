// CMP processing of a multi-offset line in the 2D data analysis window: the "CMP" switch
// numbers the line and writes its index file, the trace header dialog's "apply" numbers it
// again, and the extracted ensembles are shown in the window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <cstdlib>
#include <cstring>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "velocity/EnsembleExtraction.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

class DataAnalysisCmpProcessingTest : public testsupport::DataAnalysisTest {
 protected:
  void TearDown() override {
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
          const double shots[] = {1, 3, 2, 0, 0}, receivers[] = {9, 7, 8, 1, 2};
          h.ShotX = shots[t - 1];
          h.RecX = receivers[t - 1];
        });
    Open(window_.procdata1, {line_});
    window_.SpeedCMPProcessing->click();
  }

  // The dialog in the edit mode of the CMP panel's "edit single traces", on trace 4 with its
  // shot x typed as 10.
  io::TTraceHeaderForm& EditShotOfTrace4() {
    io::ShowTraceHeaderDialog(line_, &window_, &editSingleTraces_);
    io::TTraceHeaderForm& dialog = *io::TraceHeaderForm;
    dialog.TraceNumberSpinEdit->setValue(4);
    dialog.ShotXEdit->setText(QStringLiteral("10"));
    dialog.DistanceEditKeyUp();
    return dialog;
  }

  QRgb At(int32_t t, int32_t s) const { return Picture(1).pixel(PixelOf(1, t, s)); }

  std::string line_;
  QToolButton editSingleTraces_;
};

TEST_F(DataAnalysisCmpProcessingTest, TheCmpSwitchWritesTheIndexFileOfTheLine) {
  OpenLineWithCmpOn();
  EXPECT_EQ(prompter_.LastMessageText(), "index file has been automatically defined");
  std::string index;
  ASSERT_EQ(platform::ReadWholeFile(folder_ / "proj/PROCDATA/LINE.IN1", index), 0);
  ASSERT_EQ(index.size(), 4u + 5 * 20);
  const int32_t receivers[] = {5, 3, 4, 1, 2}, cmps[] = {3, 3, 3, 1, 2};
  for (size_t i = 0; i < 5; ++i) {
    int32_t receiver = 0, cmp = 0;
    std::memcpy(&receiver, index.data() + 4 + 20 * i + 8, 4);
    std::memcpy(&cmp, index.data() + 4 + 20 * i + 12, 4);
    EXPECT_EQ(receiver, receivers[i]) << i;
    EXPECT_EQ(cmp, cmps[i]) << i;
  }
  window_.SpeedCMPProcessing->click();
  EXPECT_FALSE(io::TraceHeaderDialogWindows.ApplyCmpGeometry) << "switched off, nothing is numbered on apply";
}

TEST_F(DataAnalysisCmpProcessingTest, ApplyInTheTraceHeaderDialogNumbersTheEditedTraceAgain) {
  OpenLineWithCmpOn();
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  editSingleTraces_.setObjectName(QStringLiteral("ShowSingleTrace"));
  editSingleTraces_.setCheckable(true);
  EXPECT_EQ(g.ShotNumbers[4], 1);

  EditShotOfTrace4().FormKeyPress(Qt::Key_Escape);
  EXPECT_EQ(g.GeometryShotX[4], 10);
  EXPECT_EQ(g.ShotNumbers[4], 1) << "Escape does not number";
  EXPECT_FALSE(g.GeometryChanged);

  EditShotOfTrace4().ApplyButtonClick();
  EXPECT_EQ(g.ShotNumbers[4], 5);
  EXPECT_EQ(g.ShotNumbers[5], 1);
  EXPECT_EQ(g.LastShot, 5);
  EXPECT_TRUE(g.GeometryChanged);
}

TEST_F(DataAnalysisCmpProcessingTest, AnExtractedEnsembleShowsInTheWindow) {
  OpenLineWithCmpOn();
  bool error = true;
  velocity::ExtractEnsemblesToDummyFile(CMPPanel.CMPDataFileName, {.First = 3, .Last = 3}, error);
  ASSERT_FALSE(error);
  Open(window_.procdata1, {folder_ / "proj/DUMMYDAT.DAT"});
  ASSERT_EQ(shell::FileHeader.NumberOfTraces, 3);
  // The trace of receiver 3 comes first.
  EXPECT_NE(At(1, 20), At(1, 5));
  EXPECT_EQ(At(2, 20), At(1, 5));
  EXPECT_EQ(At(3, 20), At(1, 5));
}

}  // namespace
}  // namespace analysis
