// A pick file whose trace numbers do not fit the profile asks the query dialog on loading, and
// each of its buttons repairs the loaded set or leaves it.
#include "app/forms/PickTraceQuery.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "app/forms/QueryDialog.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

// Fixture with a saved one-pick file whose distance and trace number contradict each other on the
// current profile, which is what makes the loader ask.
class PickTraceQueryTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    Globals.ProjectDir = folder_.Path();
    std::filesystem::create_directory(folder_ / "LINEDATA");
    // Trace n lies at 10 + (n - 1) * 0.5. The saved trace 4 therefore belongs at 11.5, while the
    // saved distance 11.25 gives 3.5 and counts as trace 3.
    FileHeader.ProfileStart = 10;
    FileHeader.TraceIncrement = 0.5F;
    picks::TotalLineGraphRecord saved;
    saved.LineGraphValues.resize(1);
    saved.LineGraphValues[0].Distance = 11.25;  // trace 3 on this profile
    saved.LineGraphValues[0].TraceNumber = 4;
    int32_t count = 1;
    bool failed = true;
    picks::SavePickFile(count, saved, failed, "OFF");
    // Connects the loader's trace check with the dialog; it has to be in place before the first
    // load.
    InstallPickTraceQuery();
  }
  // Loads the file with the trace check, answering the query with `button`.
  picks::LineGraphValueRecord LoadAnswering(QPushButton* TInputQueryForm::*button) {
    bool asked = false;
    // Registered before the load, because the modal dialog blocks LoadPickFile until a button is
    // clicked.
    platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
      auto* dialog = qobject_cast<TInputQueryForm*>(widget);
      ASSERT_NE(dialog, nullptr);
      EXPECT_TRUE(dialog->PickTraceCheck->isVisibleTo(dialog));
      asked = true;
      (dialog->*button)->click();
    });
    std::string file = folder_ / "LINEDATA/OFF.PCK";
    int32_t count = 0;
    bool failed = true;
    picks::LoadPickFile(count, loaded_, failed, file, {.Format = 0, .CheckTraces = true});
    // Without this, a load that never opened the dialog could pass unnoticed.
    EXPECT_TRUE(asked);
    // The dialog and its answer must be gone after each load, or the next one would start with an
    // old choice.
    EXPECT_EQ(InputQueryForm, nullptr);
    EXPECT_FALSE(InputQueryShared.RecalcPickTraceNumbers);
    return loaded_.LineGraphValues.at(0);
  }

  platform::testsupport::TempFolder folder_;
  picks::TotalLineGraphRecord loaded_;
};

// Each call reads the same unchanged file, so the three answers are independent: renumbering gives
// 3 at 11.25, replacing the distance gives 4 at 11.5, and cancelling keeps 4 at 11.25.
TEST_F(PickTraceQueryTest, ButtonsRenumberReplaceOrKeepThePicks) {
  picks::LineGraphValueRecord pick = LoadAnswering(&TInputQueryForm::PickTraceCheckUpdateTraceNo);
  EXPECT_EQ(pick.TraceNumber, 3);
  EXPECT_EQ(pick.Distance, 11.25);
  pick = LoadAnswering(&TInputQueryForm::PickTraceCheckUpdateDistance);
  EXPECT_EQ(pick.TraceNumber, 4);
  EXPECT_EQ(pick.Distance, 11.5);
  pick = LoadAnswering(&TInputQueryForm::PickTraceCheckCancel);
  EXPECT_EQ(pick.TraceNumber, 4);
  EXPECT_EQ(pick.Distance, 11.25);
}

}  // namespace
}  // namespace shell
