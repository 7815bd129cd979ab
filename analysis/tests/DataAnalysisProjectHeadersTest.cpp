// The File menu's "Edit se&veral FileHeaders" opens the project file-header table modally and
// frees it when it closes; the shown profile's header is in memory again afterwards.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/ProjectFileHeaders.h"
#include "platform/FileSystem.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"

namespace analysis {
namespace {

class DataAnalysisProjectHeadersTest : public testsupport::DataAnalysisTest {};

TEST_F(DataAnalysisProjectHeadersTest, TheMenuItemShowsTheTableModallyAndFreesIt) {
  const std::string shown = Profile("SHOWN.00T", 6, 8, [](int32_t, int32_t) { return 0.0F; });
  const std::string other = Profile("OTHER.00T", 3, 5, [](int32_t, int32_t) { return 0.0F; });
  Open(window_.procdata1, {shown});
  ASSERT_TRUE(window_.file1->actions().contains(window_.ProjectFileHeaders1));
  EXPECT_EQ(window_.ProjectFileHeaders1->text(), "Edit se&veral FileHeaders");
  bool modal = false;
  int32_t rows = 0;
  platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
    auto* form = qobject_cast<io::TProjectFileHeadersForm*>(dialog);
    ASSERT_NE(form, nullptr);
    modal = form->isModal() && io::ProjectFileHeadersForm == form;
    platform::testsupport::ExpectFitsWithWholeCaptions(*form);
    platform::testsupport::ExpectPlacedOnScreen(*form);
    form->Filepath->setEditText(QStringLiteral("procdata"));
    prompter_.QueueOpenFiles({other});
    form->LoadDataClick();
    rows = io::ImportConversion.ImportFileCount;
    form->CloseButton->click();
  });

  window_.ProjectFileHeaders1->trigger();

  EXPECT_TRUE(modal);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(io::ProjectFileHeadersForm, nullptr);
  // The table read OTHER's header; SHOWN's is back.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 6);
}

}  // namespace
}  // namespace analysis
