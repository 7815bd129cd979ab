// The travel-time window's single-shot pick files question: the query dialog's group with the
// scaling "1"; "start" hands back its entries, "cancel" nothing.
#include "app/forms/SingleShotPickFilesQuery.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/forms/QueryDialog.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/SharedStateTest.h"

namespace shell {
namespace {

// Both answers go through one helper here, so start and cancel are tested on identical edits in
// the dialog.
class SingleShotPickFilesQueryTest : public platform::testsupport::SharedStateTest {
 protected:
  // The member pointer picks the button that ends the dialog. The handler has to be registered
  // before the question is asked, since the modal call does not return until a button is pressed
  // inside it.
  bool AskAnswering(QPushButton* TInputQueryForm::*button, modelling::SingleShotFilesQuestion& question) {
    platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
      auto* dialog = qobject_cast<TInputQueryForm*>(widget);
      // A failed assertion here leaves only the lambda, not the test, and then no button is
      // clicked.
      ASSERT_NE(dialog, nullptr);
      EXPECT_TRUE(dialog->GenerateSinglePickFiles->isVisibleTo(dialog));
      EXPECT_EQ(dialog->PickFileNameScaling->text(), QStringLiteral("1"));
      dialog->PickFileNameScaling->setText(QStringLiteral("10"));
      dialog->PickFileIgnoreZeroTraveltimes->setChecked(false);
      (dialog->*button)->click();
    });
    const bool started = AskSingleShotPickFiles(nullptr, question);
    // The form variable must be null again after either answer, so the next question starts with a
    // new dialog.
    EXPECT_EQ(InputQueryForm, nullptr);
    return started;
  }
};

TEST_F(SingleShotPickFilesQueryTest, StartHandsBackTheEntriesAndCancelNothing) {
  modelling::SingleShotFilesQuestion question;
  ASSERT_TRUE(AskAnswering(&TInputQueryForm::StartGeneratePickfile, question));
  EXPECT_EQ(question.Scaling, "10");
  EXPECT_EQ(question.Naming, 0);
  EXPECT_FALSE(question.IgnoreZero);
  // A fresh question shows the defaults. The dialog was edited to "10" and unchecked before
  // cancel, yet "1" and true must remain.
  modelling::SingleShotFilesQuestion cancelled;
  EXPECT_FALSE(AskAnswering(&TInputQueryForm::CancelGeneratePickfile, cancelled));
  EXPECT_EQ(cancelled.Scaling, "1");
  EXPECT_TRUE(cancelled.IgnoreZero);
}

}  // namespace
}  // namespace shell
