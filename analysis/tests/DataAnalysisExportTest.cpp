// The File menu's "e&xport" opens the data export window modally, and the window's run writes
// the chosen profile; afterwards the window is gone and the active profile is shown again.
#include <gtest/gtest.h>

#include <QPushButton>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/IoState.h"
#include "io/forms/DataExport.h"
#include "platform/testing/ModalDialogDriver.h"

namespace analysis {
namespace {

class DataAnalysisExportTest : public testsupport::DataAnalysisTest {};

TEST_F(DataAnalysisExportTest, TheMenuItemShowsTheExportWindowModallyAndFreesItAfterTheRun) {
  const std::string shown = Profile("SHOWN.00T", 6, 8, [](int32_t, int32_t) { return 0.0F; });
  const std::string exported = Profile("OTHER.00T", 3, 5, [](int32_t, int32_t) { return 0.0F; });
  Open(window_.procdata1, {shown});
  io::ExportSettings.ExportOutputFormat = "SEG2";
  std::vector<std::string> written;
  bool modal = false;
  QString caption;
  platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
    auto* form = qobject_cast<io::TDataExportForm*>(dialog);
    ASSERT_NE(form, nullptr);
    modal = form->isModal() && io::DataExportForm == form;
    caption = form->windowTitle();
    form->Writers.Record = [&written](const std::string& file, int32_t code) {
      written.push_back(std::to_string(code) + " " + file + " -> " + io::ExportRun.OutputFileName);
      return true;
    };
    prompter_.QueueOpenFiles({exported});
    form->StartButton->click();
    form->CloseButton->click();
  });

  window_.export1->trigger();

  EXPECT_TRUE(modal);
  EXPECT_EQ(caption, "DataExport");
  EXPECT_EQ(written, (std::vector<std::string>{"12 " + exported + " -> " + shell::Globals.ProjectDir +
                                               "/ASCII/OTHER.SG2"}));
  EXPECT_EQ(io::DataExportForm, nullptr);
  // The run read the exported file's header; the shown profile's header is back.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 6);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], shown);
}

}  // namespace
}  // namespace analysis
