// The File menu's trace-header table of the 2D data analysis window.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QTableView>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "platform/testing/ModalDialogDriver.h"

namespace analysis {
namespace {

using DataAnalysisTraceHeaderTableTest = testsupport::DataAnalysisTest;

// The values are read while the dialog is open and checked after it has closed, so the handler
// copies them into locals.
TEST_F(DataAnalysisTraceHeaderTableTest, TheMenuItemShowsTheTableOfThePrimaryProfileModally) {
  const std::string line = Profile("LINE1.00T", 6, 8, Flat, "Pointmode", 0, [](int32_t t, shell::TTraceRecord& h) {
    h.RecX = 2.5 * t;
  });
  Open(window_.procdata1, {line});
  ASSERT_EQ(shell::FileHeader.DataFileNames[1], line);
  // Each local starts at a value the checks below reject, so the test fails if the handler never
  // runs.
  bool modal = false, updateShown = false, fromHeaderShown = true;
  int rows = 0;
  QString recX;
  // Registered before the trigger, because the modal dialog runs inside that call, which returns
  // once the handler has closed the dialog.
  platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
    auto* table = qobject_cast<io::TTraceHeaderTabellaForm*>(dialog);
    ASSERT_NE(table, nullptr);
    modal = table->isModal();
    updateShown = table->ActualizeFileHeader->isVisibleTo(table);
    fromHeaderShown = table->ActualizeFromFileheader->isVisibleTo(table);
    rows = table->Table.TraceCount();
    // Row 5 is the sixth and last trace, since model rows count from 0 and t from 1: 2.5 * 6 gives
    // the expected 15.
    recX = table->StringGrid1->model()->index(5, 5).data().toString();
    table->CloseButtonClick();
  });
  window_.TraceHeaderTabella1->trigger();
  EXPECT_EQ(window_.TraceHeaderTabella1->text(), QStringLiteral("TraceHeaderTabella"));
  EXPECT_TRUE(modal);
  EXPECT_EQ(io::TabellaMode, 2);
  EXPECT_TRUE(updateShown);
  EXPECT_FALSE(fromHeaderShown);
  EXPECT_EQ(rows, 6);
  EXPECT_EQ(recX, QStringLiteral("15"));
  EXPECT_TRUE(prompter_.Messages().empty());
  // The form outlives its closing and is held by a global pointer, so the test deletes it after
  // its last check.
  delete io::TraceHeaderTabellaForm;
}

}  // namespace
}  // namespace analysis
