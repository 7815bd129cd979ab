// The File menu's trace header dialog of the 2D data analysis window and the three-component
// numbering that its "3-comp" button asks of the dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "analysis/tests/DataAnalysisFixture.h"
#include "headers/IoState.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace analysis {
namespace {

class DataAnalysisTraceHeaderDialogTest : public testsupport::DataAnalysisTest {
 protected:
  void TearDown() override {
    delete io::TraceHeaderForm;
    testsupport::DataAnalysisTest::TearDown();
  }
};

TEST_F(DataAnalysisTraceHeaderDialogTest, TheMenuItemShowsTheTraceHeadersOfThePrimaryProfile) {
  window_.TraceHeaderMenu1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "no file loaded");
  EXPECT_EQ(io::TraceHeaderForm, nullptr);

  const std::string line = Profile("LINE1.00T", 7, 8, Flat, "Pointmode", 0, [](int32_t t, shell::TTraceRecord& h) {
    h.RecX = 2.5 * t;
  });
  Open(window_.procdata1, {line});
  window_.TraceHeaderMenu1->trigger();
  EXPECT_EQ(window_.TraceHeaderMenu1->text(), QStringLiteral("TraceHeaderMenu"));
  ASSERT_NE(io::TraceHeaderForm, nullptr);
  io::TTraceHeaderForm& dialog = *io::TraceHeaderForm;
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(io::TraceHeaderDialog.TraceHeaderFileName, line);
  EXPECT_EQ(io::TraceHeaderDialog.TraceHeaderEditable, 0);
  EXPECT_EQ(dialog.RecXEdit->text(), QStringLiteral("2.5"));

  // The "3-comp" button numbers components and ensembles of the file through the dialog.
  dialog.Create3DButtonClick(window_.Speed3Comp);
  std::vector<int32_t> components, ensembles;
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(line);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  shell::ForEachTrace(line, 7, [&](int32_t) {
    components.push_back(shell::Traces.TraceHeader.FieldRecordNumber);
    ensembles.push_back(shell::Traces.TraceHeader.EnsembleNumber);
  });
  EXPECT_EQ(components, (std::vector<int32_t>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(ensembles, (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 3}));
}

}  // namespace
}  // namespace analysis
