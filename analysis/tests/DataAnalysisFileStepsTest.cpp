// The next and previous file of the folder and the exchange of the primary and secondary
// profile in the 2D data analysis window, and the quick-2D edition's save as a profile of this
// program.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/testing/ModalDialogDriver.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace analysis {
namespace {

using platform::testsupport::AnswerNextTextQuestion;
using platform::testsupport::TextQuestion;

// Steps through and swaps real files on disk, then checks both the file names in the header
// globals and the pictures drawn from them. SetUp writes three profiles into one folder; tests
// that need independent stepping in window 2 copy some of them into a second folder. DataFileNames
// says which file each window should show, and the flat or ramped samples prove that the drawing
// followed. The quick-2D test instead compares the saved pair and the folder's contents.
class DataAnalysisFileStepsTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // LINE2 is flat and its neighbours are ramps, so each step to the next or previous line
    // changes what WindowShowsFlatProfile returns.
    for (int i = 1; i <= 3; ++i) lines_.push_back(Profile("LINE" + std::to_string(i) + ".00T", 6, 8, i == 2 ? Flat : Ramp));
  }
  // A copy of `profile` (with its header) in folder proj/SECOND as `name`.
  std::string SecondFolderCopy(const std::string& profile, const std::string& name) {
    // The second line gets a folder of its own because stepping goes through the files beside the
    // loaded one. A profile is a data file with a header file, so both are copied.
    platform::CreateFolder(folder_ / "proj/SECOND");
    const std::string copy = folder_ / ("proj/SECOND/" + name);
    std::filesystem::copy_file(profile, copy);
    std::filesystem::copy_file(shell::HeaderFileNameFor(profile), shell::HeaderFileNameFor(copy));
    return copy;
  }
  // Slot 0 is skipped, as windows count from 1: Shown(2) returns the names in slots 1 and 2.
  std::vector<std::string> Shown(int32_t windows) const {
    const auto& names = shell::FileHeader.DataFileNames;
    return {names.begin() + 1, names.begin() + 1 + windows};
  }
  // A flat profile draws one colour over its whole section, a ramp does not.
  bool WindowShowsFlatProfile(int32_t window) const {
    // The first and last cells of a 6 x 8 profile are compared, so this fits profiles of that
    // size. For a ramp they hold 150 - 40 = 110 and 900 - 320 = 580, which give different colours.
    return Picture(window).pixel(PixelOf(window, 1, 1)) == Picture(window).pixel(PixelOf(window, 6, 8));
  }
  static std::vector<float> Samples(const std::string& dataFile) { return shell::testprofile::ReadProfileSamples(dataFile); }

  std::vector<std::string> lines_;
};

TEST_F(DataAnalysisFileStepsTest, AtTheEndOfTheFolderTheFileIsKeptAndShownAgain) {
  Open(window_.procdata1, {lines_[2]});
  window_.SpeedButton18->click();  // "next" after the last file
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], lines_[2]);
  EXPECT_TRUE(window_.Images[1]->isVisible());
  EXPECT_FALSE(WindowShowsFlatProfile(1));
  window_.SpeedButton19->click();  // "prev."
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], lines_[1]);
  EXPECT_TRUE(WindowShowsFlatProfile(1));
  window_.SpeedButton19->click();
  // The first click goes from LINE2 to LINE1; this one has no earlier file to go to, so LINE1
  // stays and no message appears.
  window_.SpeedButton19->click();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], lines_[0]);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  shell::FileHeader.DataFileNames[1].clear();  // nothing loaded: nothing happens
  window_.SpeedButton18->click();
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], "");
}

TEST_F(DataAnalysisFileStepsTest, TheModesStepTheSecondLinesWithTheFirstOrAlone) {
  // S1 copies LINE2 and S2 copies LINE1, so the pairs run LINE1/S1, LINE2/S1, LINE3/S2 and, with
  // the second line stepped back alone, LINE3/S1.
  const std::string s1 = SecondFolderCopy(lines_[1], "S1.00T");
  const std::string s2 = SecondFolderCopy(lines_[0], "S2.00T");
  Open(window_.procdata1, {lines_[0]});
  Open(window_.procdata2, {s1});
  ASSERT_TRUE(plot::PlotGlobals.ShowSecondLine);

  window_.SpeedButton18->click();  // neither mode: window 1 alone
  EXPECT_EQ(Shown(2), (std::vector<std::string>{lines_[1], s1}));
  window_.SpeedButton22->click();  // "1/2."
  window_.SpeedButton18->click();
  EXPECT_EQ(Shown(2), (std::vector<std::string>{lines_[2], s2}));
  // S2 is the last of its folder: neither window moves, so that they stay in step.
  window_.SpeedButton18->click();
  EXPECT_EQ(Shown(2), (std::vector<std::string>{lines_[2], s2}));
  window_.SpeedButton23->click();  // "2.": the second line alone
  // The two stepping modes exclude each other: choosing "2." releases "1/2.".
  EXPECT_FALSE(window_.SpeedButton22->isChecked());
  window_.SpeedButton19->click();
  EXPECT_EQ(Shown(2), (std::vector<std::string>{lines_[2], s1}));
  EXPECT_TRUE(WindowShowsFlatProfile(2));  // S1 is a copy of the flat LINE2
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisFileStepsTest, PicksAndCoresOfTheNewFileAreLoadedAndTheKeptZoomStays) {
  platform::CreateFolder(folder_ / "proj/LINEDATA");
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.resize(2);
  for (int32_t k = 0; k < 2; ++k) {
    // The points lie on traces 2 and 3 at distances 1 and 2, matching the fixture's rule that a
    // trace's distance is its number less one.
    set.LineGraphValues[static_cast<size_t>(k)].TraceNumber = k + 2;
    set.LineGraphValues[static_cast<size_t>(k)].Distance = k + 1;
    set.LineGraphValues[static_cast<size_t>(k)].Time = 3;
  }
  int32_t count = 2;
  // Starting from true means the assertion passes only if the save itself reports success.
  bool failed = true;
  picks::SavePickFile(count, set, failed, "LINE2");  // into the project's LINEDATA
  ASSERT_FALSE(failed);
  platform::CreateFolder(folder_ / "proj/ASCII");
  // Picks and cores are found by the profile's name, so both files are called LINE2 while LINE1 is
  // the one opened first.
  folder_.Write("proj/ASCII/LINE2.COR", "CORE A\r\n2\r\n1 1.0 1 0 0.1\r\n");
  window_.SpeedPick->click();
  window_.PickAutoLoad->setChecked(true);
  window_.CoreDataAuto->setChecked(true);
  Open(window_.procdata1, {lines_[0]});
  window_.SpeedButton12->click();  // zoomed in, the zoom kept
  const float zoom = plot::PlotGlobals.XScale;
  // The scale must really have changed, or the later checks that it stays equal would pass even if
  // each step reset the zoom.
  ASSERT_GT(zoom, 1);
  window_.SpeedButton20->setChecked(true);

  window_.SpeedButton18->click();
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 2);
  EXPECT_TRUE(window_.Coredata1->isChecked());
  EXPECT_EQ(AnalysisWindow.CoreFileName, folder_ / "proj/ASCII/LINE2.COR");
  EXPECT_EQ(plot::PlotGlobals.XScale, zoom);
  window_.SpeedButton18->click();  // LINE3 has neither
  // The picks of LINE2 must not linger on a file that has none, so the count falls back to 0 and
  // the core display is switched off.
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 0);
  EXPECT_FALSE(window_.Coredata1->isChecked());
  EXPECT_EQ(plot::PlotGlobals.XScale, zoom);
}

TEST_F(DataAnalysisFileStepsTest, TheSecondLineBecomesThePrimaryOrTheyExchange) {
  Open(window_.procdata1, {lines_[0]});
  Open(window_.procdata2, {lines_[1]});
  window_.SpeedButton15->click();  // "2<->1"
  EXPECT_EQ(Shown(2), (std::vector<std::string>{lines_[1], lines_[0]}));
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_TRUE(WindowShowsFlatProfile(1));
  EXPECT_EQ(window_.InfoLabels[1]->text().toStdString(), "1. " + lines_[1] + " / traces: 6 / samples: 8");
  // The second window's label has the number and name but no trace or sample counts, and the next
  // check keeps it within its picture's width.
  EXPECT_EQ(window_.InfoLabels[2]->text().toStdString(), "2. " + lines_[0]);
  EXPECT_LE(window_.InfoLabels[2]->width(), window_.Images[2]->width());

  // After the exchange LINE1 is the second line, so it is LINE1 that moves into window 1.
  window_.SpeedButton4->click();  // "2.->1.": the second line is the primary one, shown alone
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], lines_[0]);
  EXPECT_FALSE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_FALSE(WindowShowsFlatProfile(1));

  // Three windows ("2.->1." is disabled then): the names rotate by one.
  prompter_.QueueOpenFiles(lines_);
  window_.LoadDataClick(window_.procdata14);
  ASSERT_EQ(plot::PlotGlobals.DataSlotCount, 3);
  EXPECT_FALSE(window_.SpeedButton4->isEnabled());
  // The first name goes to the end and the others move up: 1, 2, 3 becomes 2, 3, 1. With two
  // windows the same move is a plain exchange.
  window_.SpeedButton15->click();
  EXPECT_EQ(Shown(3), (std::vector<std::string>{lines_[1], lines_[2], lines_[0]}));
  EXPECT_TRUE(WindowShowsFlatProfile(1));
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisFileStepsTest, TheQuick2DSaveProposesTheLoadedFileAndRefusesNamesWithFolders) {
  shell::Globals.Quick2DMode = true;
  Open(window_.procdata1, {lines_[0]});
  // The proposed name comes from this path without folder and extension and in capitals:
  // "/data/survey1.dzt" gives "SURVEY1".
  shell::Globals.AutoImportFileName = "/data/survey1.dzt";
  TextQuestion shown;
  AnswerNextTextQuestion(QStringLiteral("SURVEY1"), shown);
  window_.SecondToPrimary->trigger();
  EXPECT_EQ(shown.caption.toStdString(), "name filter");
  EXPECT_EQ(shown.prompt.toStdString(), "enter Sonvexw file name");
  EXPECT_EQ(shown.value.toStdString(), "SURVEY1");
  const std::string saved = folder_ / "proj/PROCDATA/SURVEY1.dat";
  EXPECT_EQ(Samples(saved), Samples(lines_[0]));
  EXPECT_TRUE(platform::FileExists(folder_ / "proj/PROCDATA/SURVEY1.par"));

  // The first name would climb out of PROCDATA and the second would go below it. Both must be
  // refused with the name as typed; the check after the loop looks for the file that the first
  // would have left in proj.
  for (const char* name : {"../SURVEY2", "sub/SURVEY2"}) {
    SCOPED_TRACE(name);
    prompter_.Clear();
    AnswerNextTextQuestion(QString::fromLatin1(name), shown);
    window_.SecondToPrimary->trigger();
    EXPECT_EQ(prompter_.LastMessageText(), std::string("the file name must be a name without folder: ") + name);
  }
  EXPECT_FALSE(platform::FileExists(folder_ / "proj/SURVEY2.dat"));

  // A primary file shorter than its header says: the copy fails and the saved pair stays.
  const std::string before = Contents(saved);
  // The header still promises 6 x 8 samples while half the data is gone, so the copy runs out of
  // data partway, after the question has been answered with an existing name.
  std::filesystem::resize_file(lines_[0], std::filesystem::file_size(lines_[0]) / 2);
  prompter_.Clear();
  AnswerNextTextQuestion(QStringLiteral("SURVEY1"), shown);
  window_.SecondToPrimary->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing " + saved + " - the file is unchanged");
  EXPECT_EQ(Contents(saved), before);
  std::vector<std::string> names = platform::FindEntries(folder_ / "proj/PROCDATA", "*");
  std::sort(names.begin(), names.end());
  // The full listing also proves that the failed copy left no partial or temporary file behind. It
  // is sorted first so that the order in which entries are found does not matter.
  EXPECT_EQ(names, (std::vector<std::string>{"LINE1.00R", "LINE1.00T", "LINE2.00R", "LINE2.00T", "LINE3.00R",
                                             "LINE3.00T", "SURVEY1.dat", "SURVEY1.par"}));
}

}  // namespace
}  // namespace analysis
