// The layer-show panel's "create", "create report" and "create velocity": each shows the
// layer-show dialog modally in its mode and is released when the dialog closes; a created layer
// show becomes the window's layer show.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/forms/LayerShowForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/FileSystem.h"

namespace analysis {
namespace {

// Drives the layer-show dialog through its three modes in one test on one opened profile. Each
// step hands a callback to `PressAndDrive`, which runs it inside the dialog's own modal loop and
// then closes the dialog. The steps build on each other: a saved pick file feeds the create step,
// and the report and velocity steps name no input of their own, so they have to come after it.
class DataAnalysisLayerShowDialogTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // LINEDATA receives the layer show, ASCII the report and the velocity file checked below.
    for (const char* sub : {"proj/LINEDATA", "proj/ASCII"}) platform::CreateFolder(folder_ / sub);
    Open(window_.procdata1, {Profile("LINE1.00T", 20, 30, Flat)});
    // `setChecked` emits no `clicked` signal, so the handler is called separately, after the state
    // it is to find is set.
    window_.SpeedLayerShow->setChecked(true);
    window_.SpeedLayerShowClick(window_.SpeedLayerShow);
  }

  // Presses `button`, runs its handler and, while the dialog is shown, `drive` on it before it
  // is closed.
  void PressAndDrive(QToolButton* button, void (TDataAnalysis::*click)(),
                     const std::function<void(picks::TLayerShowForm&)>& drive) {
    bool driven = false;
    // Queued before the click because the handler blocks while the dialog is modal; the timer
    // fires in the dialog's event loop.
    QTimer::singleShot(0, [&] {
      picks::TLayerShowForm* form = picks::PickForms.LayerShowForm;
      // The form object can outlive an earlier press, so a non-null pointer alone does not show
      // that the dialog is open.
      if (form != nullptr && form->isVisible()) {
        drive(*form);
        driven = true;
        form->CloseButtonClick();
      } else if (QWidget* modal = QApplication::activeModalWidget()) {
        // Some other modal dialog came up: closing it lets the handler return, and `driven` stays
        // false, so the test fails instead of hanging.
        modal->close();
      }
    });
    button->setChecked(true);
    (window_.*click)();
    EXPECT_TRUE(driven);
    EXPECT_FALSE(button->isChecked());
  }

  std::string Project(const std::string& name) const { return folder_ / ("proj/" + name); }
};

TEST_F(DataAnalysisLayerShowDialogTest, TheThreeButtonsShowTheDialogInTheirModes) {
  ASSERT_FALSE(window_.CreateButton->isHidden());
  picks::TotalLineGraphRecord set;
  set.LineGraphHeader.LayerNumber = 1;
  set.LineGraphHeader.LayerVelocity = 0.1F;
  for (int32_t t = 1; t <= 20; ++t) {
    picks::LineGraphValueRecord pick;
    // Distances run from 0 (t = 1) to 19 (t = 20), all at time 10, which gives a level boundary.
    pick.Distance = t - 1;
    pick.Time = 10;
    pick.Amplitude = 1;
    set.LineGraphValues.push_back(pick);
  }
  // Matches the 20 values pushed above.
  int32_t count = 20;
  bool failed = false;
  picks::SavePickFile(count, set, failed, "LAYER1");
  ASSERT_FALSE(failed);
  const std::string pickFile = picks::PickSets.LastPickFileName;

  PressAndDrive(window_.CreateButton, &TDataAnalysis::CreateButtonClick, [&](picks::TLayerShowForm& form) {
    EXPECT_EQ(form.Mode(), picks::LayerShowMode::Create);
    EXPECT_EQ(form.windowTitle(), "layer show");
    // The answer must be queued before the click that opens the file question.
    prompter_.QueueOpenFiles({pickFile});
    form.PickFileChoiceClick(form.PickFileChoice);
    form.FileNameEdit->setText("LINE1");
    form.StartButtonClick();
  });
  EXPECT_EQ(AnalysisWindow.LayerShowFileName, Project("LINEDATA/LINE1.LAY"));
  EXPECT_TRUE(platform::FileExists(AnalysisWindow.LayerShowFileName));
  EXPECT_EQ(picks::PickForms.LayerShowForm->parent(), &window_);

  PressAndDrive(window_.CreateLayerReport, &TDataAnalysis::CreateLayerReportClick, [&](picks::TLayerShowForm& form) {
    EXPECT_EQ(form.Mode(), picks::LayerShowMode::Report);
    // The same number as the `LayerNumber` of the saved picks; the test enters none here.
    EXPECT_EQ(form.ReportLayerEdit->text(), "1");
    form.StartButtonClick();
  });
  std::string report;
  ASSERT_EQ(platform::ReadWholeFile(Project("ASCII/LINE1.REP"), report), 0);
  EXPECT_NE(report.find("layer depths and mean velocities to layer boundary"), std::string::npos);

  PressAndDrive(window_.CreateLayerVelocity, &TDataAnalysis::CreateLayerVelocityClick,
                [&](picks::TLayerShowForm& form) {
                  EXPECT_EQ(form.Mode(), picks::LayerShowMode::Velocity);
                  form.StartButtonClick();
                });
  EXPECT_TRUE(platform::FileExists(Project("ASCII/LINE1.VLA")));
}

}  // namespace
}  // namespace analysis
