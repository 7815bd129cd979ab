// The pick panel's "load" and "save": the open dialog with its filters and folders, two files
// loaded at once (the first resets the picks), the crosshole layout, and the save-picks form.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"

namespace analysis {
namespace {

// Loads and saves picks and shows the borehole line through the buttons and menu items of the
// analysis window. File names and yes/no answers are queued in prompter_ before the step that asks
// for them; the requests it recorded are read afterwards. Loaded picks arrive in the global
// picks::PickSets and the forms in picks::PickForms, where the tests inspect them. Each test
// starts with LINE1.00T open and the pick tool on.
class DataAnalysisPickFilesTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::GlobalSettings.PicksColor = platform::RgbColor(255, 0, 0);
    for (const char* sub : {"proj/LINEDATA", "proj/ASCII"}) platform::CreateFolder(folder_ / sub);
    window_.SpeedPick->setChecked(true);
    Open(window_.procdata1, {Profile("LINE1.00T", 20, 40, Flat)});
  }
};

TEST_F(DataAnalysisPickFilesTest, TwoTextFilesLoadAtOnceAndTheDialogRemembersItsFilter) {
  // The rows are out of order on purpose: 9.5, 2 and then 5 from the second file must end up as 2,
  // 5, 9.5.
  const std::string first = folder_.Write("proj/ASCII/a.txt", "9.5 19\n2 10\n");
  const std::string second = folder_.Write("proj/ASCII/b.txt", "5 14\n");
  picks::PickSets.ActLineGraphPointCount = 0;
  prompter_.QueueOpenFiles({first, second}, 2);  // "ASCII-2Colums": format 2
  window_.LoadPick->click();
  const platform::FileDialogRequest& dialog = prompter_.FileDialogs().back();
  EXPECT_TRUE(dialog.multiSelect);
  EXPECT_EQ(dialog.folder, folder_ / "proj/LINEDATA/");
  EXPECT_EQ(dialog.filter,
            "pick data (*.PCK,*.TRV)|*.PCK;*.TRV|ASCII-2Colums (*.*)|*.*|Tomo-coordinates (*.*)|*.TOM|ASCII-free "
            "format (*.PCK)|*.PCK|ASCII-colums (*.PCK)|*.PCK|ASCII-pick diff. (*.PCK)|*.PCK");
  picks::PickSetGlobals& p = picks::PickSets;
  // Two points from the first file and one from the second: only the first file of a load resets
  // the picks. The assertion also guards the indices used below.
  ASSERT_EQ(p.ActLineGraphPointCount, 3);
  // Sorted by trace number after the load, and drawn in the pick colour.
  EXPECT_DOUBLE_EQ(p.ActLineGraph.LineGraphValues[0].Distance, 2);
  EXPECT_DOUBLE_EQ(p.ActLineGraph.LineGraphValues[2].Distance, 9.5);
  EXPECT_EQ(p.ActLineGraph.LineGraphHeader.PickColor, static_cast<int32_t>(platform::RgbColor(255, 0, 0)));
  // The two names differ: the current pick file is the first one loaded, while the save form
  // proposes the name of the last, b.txt, in capitals and without its extension.
  EXPECT_EQ(AnalysisWindow.ActPickFileName, first);
  ASSERT_TRUE(picks::PickForms.PickSave);
  EXPECT_EQ(picks::PickForms.PickSave->FileNameEdit->text(), "B");
  EXPECT_GT(PickPixelsAwayFrom(Picture(1), {-100, -100}, 0), 0);

  // The next load starts in ASCII with the filter last chosen; its first file resets the picks.
  prompter_.QueueOpenFiles({second});
  window_.LoadPick->click();
  // The list is asked again, since `dialog` still refers to the request of the first load.
  EXPECT_EQ(prompter_.FileDialogs().back().folder, folder_ / "proj/ASCII/");
  EXPECT_EQ(prompter_.FileDialogs().back().filterIndex, 2);
  // One point and not four, so the picks of the earlier load are gone.
  EXPECT_EQ(p.ActLineGraphPointCount, 1);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisPickFilesTest, CrossholeModeOffersTomographyFilesOnly) {
  // Set before the click, because the filter and the folder are chosen when the dialog opens.
  shell::Globals.CrossholeMode = true;
  const std::string tomo = folder_.Write("proj/picks.TOM", "5.5 3 0 0 1 4 0 2\n");
  prompter_.QueueOpenFiles({tomo}, 1);
  window_.LoadPick->click();
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "pick data (*.TOM)|*.TOM");
  EXPECT_EQ(prompter_.FileDialogs().back().folder, folder_ / "proj");
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 1);
  EXPECT_EQ(picks::PickSets.ActLineGraph.LineGraphValues[0].TraceNumber, 3);  // second column in crosshole mode
}

TEST_F(DataAnalysisPickFilesTest, SaveShowsTheFormWithTheWindowsPickSource) {
  window_.PickUse3DPicks->setChecked(true);
  window_.SavePick->click();
  ASSERT_TRUE(picks::PickForms.PickSave);
  EXPECT_TRUE(picks::PickForms.PickSave->isVisible());
  EXPECT_EQ(picks::PickSaveShared.PickSaveSource, 1);
  EXPECT_EQ(picks::PickSaveShared.ActPickColor, static_cast<int32_t>(platform::RgbColor(255, 0, 0)));
  // The form is still open from the first click, so the second click has to update the source of a
  // visible form as well.
  window_.PickUse3DPicks->setChecked(false);
  window_.SavePick->click();
  EXPECT_EQ(picks::PickSaveShared.PickSaveSource, 0);
  picks::PickForms.PickSave->close();
}

TEST_F(DataAnalysisPickFilesTest, AutomaticSaveIsOfferedAtAPrimaryLoadAndAtNext) {
  const std::string second = Profile("LINE2.00T", 20, 40, Flat);
  // Creates the form without a click on "save", so that its automatic options are set before the
  // first load asks.
  picks::TPickSave& form = picks::EnsurePickSave(&window_);
  form.AutoSaveCheck->setChecked(true);
  form.AutoSaveSonvexWin->setChecked(true);
  form.MeanVelocityEdit->setText("0.1");
  // Writes two picks straight into the global set. The count is kept apart from the values and
  // must be set with them.
  const auto setPicks = [] {
    picks::PickSetGlobals& p = picks::PickSets;
    p.ActLineGraph.LineGraphValues.assign(2, picks::LineGraphValueRecord{});
    p.ActLineGraph.LineGraphValues[0].TraceNumber = 1;
    p.ActLineGraph.LineGraphValues[1].TraceNumber = 5;
    p.ActLineGraphPointCount = 2;
  };
  // Reads a saved file back and gives its number of picks, or -1 when it cannot be loaded.
  // `failed` starts as true, so a load that never reports success counts as failed.
  const auto savedPicks = [this](const std::string& name) {
    picks::TotalLineGraphRecord set;
    int32_t count = 0;
    bool failed = true;
    std::string file = folder_ / ("proj/LINEDATA/" + name);
    picks::LoadPickFile(count, set, failed, file);
    return failed ? -1 : count;
  };
  setPicks();
  // Queued before Open, because the question comes up during the load.
  prompter_.QueueYesNo(true);
  Open(window_.procdata1, {second});
  EXPECT_EQ(savedPicks("LINE1.PCK"), 2);  // the picks of the profile before the load
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0);

  setPicks();
  prompter_.QueueYesNo(false);
  window_.SpeedButton18->click();
  // After a "no" there is no file to read, hence -1.
  EXPECT_EQ(savedPicks("LINE2.PCK"), -1);
  setPicks();  // the step emptied them
  prompter_.QueueYesNo(true);
  window_.SpeedButton18->click();
  // The step before this one left LINE2 as the current profile, so the same file name is used,
  // this time with "yes".
  EXPECT_EQ(savedPicks("LINE2.PCK"), 2);
  // One question came from the load and two from the steps; the refused one counts too.
  EXPECT_EQ(std::count(prompter_.Questions().begin(), prompter_.Questions().end(),
                       "do you wish to save the actual picks using the automatic filename?"),
            3);
  form.close();
}

TEST_F(DataAnalysisPickFilesTest, BoreholeItemShowsTheChosenLineAndClosesIt) {
  // The 48 blanks put the three numbers in columns 49 to 82 of the line.
  const std::string line = folder_.Write("proj/hole.txt", std::string(48, ' ') + "       0.000       0.000     1.000\r\n");
  // An empty list of files stands for a cancelled dialog.
  prompter_.QueueOpenFiles({});
  window_.Borehole1->trigger();
  EXPECT_TRUE(window_.Borehole1->isChecked());  // cancelled: checked, nothing shown
  EXPECT_EQ(prompter_.FileDialogs().back().folder, folder_ / "proj");
  EXPECT_FALSE(picks::PickForms.BoreholeForm);
  // The cancelled attempt left the item checked, so this trigger only unchecks it; the next one
  // can then ask for a file again.
  window_.Borehole1->trigger();
  EXPECT_FALSE(window_.Borehole1->isChecked());
  prompter_.QueueOpenFiles({line});
  window_.Borehole1->trigger();
  ASSERT_TRUE(picks::PickForms.BoreholeForm);
  EXPECT_TRUE(picks::PickForms.BoreholeForm->isVisible());
  EXPECT_EQ(picks::PickSaveShared.BoreholeLineFileName, line);
  EXPECT_EQ(picks::PickSaveShared.BoreholeViewMode, 0);
  // A replot of window 1 draws it again in the size the user gave it.
  picks::TBoreholeForm& form = *picks::PickForms.BoreholeForm;
  // Differs from the 400 set next, so a replot that went back to the remembered width would show.
  picks::PickSettings.BoreholeWindowWidth = 600;  // remembered from an earlier window
  form.resize(400, 140);
  // A white mark in the corner: finding aqua there afterwards proves that the picture was drawn
  // again.
  form.Image1->Picture().GetCanvas().SetPixel(0, 0, platform::clWhite);
  window_.SpeedButton6Click(nullptr);
  EXPECT_EQ(form.width(), 400);
  EXPECT_EQ(form.Image1->Picture().GetCanvas().Pixel(0, 0), platform::clAqua);
  window_.Borehole1->trigger();
  // Pending events run before the check, so a form that is released in a later event counts as
  // closed too.
  QApplication::processEvents();
  EXPECT_FALSE(picks::PickForms.BoreholeForm);
}

}  // namespace
}  // namespace analysis
