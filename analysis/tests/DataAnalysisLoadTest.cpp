// Loading profiles into the 2D data analysis window through its File menu items, with the file
// dialogs and questions answered by script: which slots fill, how many windows are in use and
// which split the window chooses.
#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "analysis/tests/DataAnalysisFixture.h"
#include "headers/IoState.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/testing/ModalDialogDriver.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace analysis {
namespace {

using platform::testsupport::AnswerNextTextQuestion;
using platform::testsupport::TextQuestion;

class DataAnalysisLoadTest : public testsupport::DataAnalysisTest {};

// The cases run one after the other in the same window. Each loads a primary profile through
// procdata1 and, if asked for, a second one through procdata2, then reads slots, flags and image
// visibility.
TEST_F(DataAnalysisLoadTest, OneFileIntoWindowOneOrTwoSetsSlotsAndSplit) {
  struct Case {
    const char* name;
    const char* plotMode;  // of both profiles
    bool second;           // a second line is loaded
    bool vertical, overlay, secondShown;
  };
  // The plot mode decides how a second line is shown. Overlaid lines share the first image, so
  // image 2 stays hidden there although the second line is loaded.
  const Case cases[] = {
      {"primary only", "Pointmode", false, false, false, false},
      {"second line in point mode splits vertically", "Pointmode", true, true, false, true},
      {"second line in wiggle mode is overlaid", "Wigglemode", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = Profile("LINE1.00T", 20, 30, Flat, c.plotMode);
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    // Flags left by the previous case would hide what this load chose, so each case starts without
    // a split.
    g.VerticalSplit = g.OverlaySplit = g.HorizontalSplit = false;
    Open(window_.procdata1, {first});
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], first);
    // The slot count is 2 even with one file loaded, so it cannot tell whether a second line
    // exists; ShowSecondLine does that.
    EXPECT_EQ(g.DataSlotCount, 2);
    EXPECT_FALSE(g.ShowSecondLine);
    EXPECT_FALSE(window_.Images[1]->isHidden());
    EXPECT_EQ(AnalysisSettings.OldFiles[1], first);
    if (c.second) {
      // 12 traces against 20 in the primary, so the trace count at the end of the loop shows whose
      // header is current.
      const std::string second = Profile("LINE2.00T", 12, 30, Flat, c.plotMode);
      Open(window_.procdata2, {second});
      EXPECT_EQ(shell::FileHeader.DataFileNames[2], second);
      EXPECT_TRUE(g.ShowSecondLine);
      EXPECT_EQ(AnalysisSettings.OldFiles[2], "");  // a second line is no recent file
    }
    EXPECT_EQ(g.VerticalSplit, c.vertical);
    EXPECT_EQ(g.OverlaySplit, c.overlay);
    EXPECT_EQ(!window_.Images[2]->isHidden(), c.secondShown);
    // Slot 1 is the current profile after every load.
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, 20);
  }
  // One dialog for each load: three primaries and two second lines. The front one belongs to the
  // first procdata1 load.
  ASSERT_EQ(prompter_.FileDialogs().size(), 5U);
  const platform::FileDialogRequest& dialog = prompter_.FileDialogs().front();
  EXPECT_EQ(dialog.title, "single file choice");
  EXPECT_EQ(dialog.folder, folder_ / "proj/PROCDATA/");
  EXPECT_EQ(dialog.filter, "procdata(*.??t)|*.??t");
  EXPECT_FALSE(dialog.multiSelect);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(DataAnalysisLoadTest, OneToFourLinesShowsTheFirstFourSortedNames) {
  std::vector<std::string> files;
  // Five names in mixed order for four windows: after sorting, A to D go into slots 1 to 4 and E
  // is left out.
  for (const char* name : {"E.00T", "C.00T", "A.00T", "D.00T", "B.00T"}) files.push_back(Profile(name, 10, 16, Flat));
  Open(window_.procdata14, files);
  // A reference to the live globals, so the checks after the second load see the new values
  // without reading them again.
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  EXPECT_EQ(g.DataSlotCount, 4);
  EXPECT_TRUE(g.ShowSecondLine);
  EXPECT_TRUE(g.VerticalSplit);
  for (int n = 1; n <= 4; ++n) {
    // The expected name comes from the slot number: n = 3 gives 'A' + 2, so C.00T.
    EXPECT_EQ(shell::FileHeader.DataFileNames[static_cast<size_t>(n)], folder_ / ("proj/PROCDATA/" + std::string(1, 'A' + n - 1) + ".00T"));
    EXPECT_FALSE(window_.Images[static_cast<size_t>(n)]->isHidden()) << n;
  }
  EXPECT_TRUE(prompter_.FileDialogs().back().multiSelect);

  // One file: two windows in use, no second line.
  plot::PlotGlobals.VerticalSplit = false;
  // The answer is E.00T, which does not match the *.dat filter. That does not matter here, since
  // the dialog is scripted and just its folder and filter are checked.
  Open(window_.rohdata14, {files[0]});
  EXPECT_EQ(g.DataSlotCount, 2);
  EXPECT_FALSE(g.ShowSecondLine);
  // The flag was cleared by hand before the load, so this shows that one file does not turn the
  // split on, not that it turns an existing one off.
  EXPECT_FALSE(g.VerticalSplit);
  EXPECT_TRUE(window_.Images[3]->isHidden());
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "rohdata(*.dat)|*.dat");
  EXPECT_EQ(prompter_.FileDialogs().back().folder, folder_ / "proj/ROHDATA/");
}

TEST_F(DataAnalysisLoadTest, TheNameFilterQueryGivesTheDialogItsPattern) {
  const std::string file = Profile("LINE1.00T", 10, 16, Flat);
  TextQuestion shown;
  // The answer has to be prepared before Open, because the question comes up while the menu item
  // is being handled, ahead of the file dialog.
  AnswerNextTextQuestion(QStringLiteral("LINE*.00T"), shown);
  Open(window_.procdatafilter1, {file});
  EXPECT_EQ(shown.caption, QStringLiteral("name filter"));
  EXPECT_EQ(shown.prompt, QStringLiteral("enter individual name filter"));
  // The dialog filter is a description and a pattern joined by '|'; the text typed by the user
  // becomes the pattern unchanged.
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "procdata - filter |LINE*.00T");
  EXPECT_EQ(AnalysisWindow.ProcNameFilter, "LINE*.00T");

  // The second line starts from the primary filter; an emptied filter gives the standard one.
  AnswerNextTextQuestion(QString(), shown);
  Open(window_.procdatafilter2, {file});
  // shown.value is the text the question started with, here the pattern typed for the primary
  // file.
  EXPECT_EQ(shown.value, QStringLiteral("LINE*.00T"));
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "procdata(*.??t)|*.??t");
  EXPECT_EQ(AnalysisWindow.SecondOpenKind, "secondprocf");
}

TEST_F(DataAnalysisLoadTest, ARecentFileMakesItsProjectCurrentAndAMissingOneCreatesNoFolders) {
  const std::string file = Profile("a.00T", 10, 16, Flat);
  // Entering the file in the recent list also gives it menu item 1, which is then passed as the
  // sender to load it.
  window_.OldFileAct(file);
  ASSERT_NE(window_.OldFileItems[1], nullptr);
  // A folder that has nothing to do with the file, so the next check can pass only if the load
  // changed it. The project is the parent of the file's folder: proj/PROCDATA/a.00T belongs to
  // proj.
  shell::Globals.ProjectDir = "/elsewhere";
  window_.LoadDataClick(window_.OldFileItems[1]);
  EXPECT_EQ(shell::Globals.ProjectDir, folder_ / "proj");
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], file);
  EXPECT_TRUE(platform::FolderExists(folder_ / "proj/LINEDATA"));  // the missing subfolders made
  EXPECT_FALSE(window_.Images[1]->isHidden());

  // Nothing is written under this path, so neither the file nor its project folder exists.
  const std::string gone = folder_ / "old/PROCDATA/b.00T";
  window_.OldFileAct(gone);
  window_.LoadDataClick(window_.OldFileItems[1]);
  EXPECT_EQ(prompter_.LastMessageText(), "file " + gone + " does not exist");
  // Loading a recent file creates missing project subfolders, so the file's existence has to be
  // settled first. Otherwise a stale entry would leave an empty project behind and make it
  // current.
  EXPECT_FALSE(platform::FolderExists(folder_ / "old"));
  EXPECT_EQ(shell::Globals.ProjectDir, folder_ / "proj");
}

// A profile of four traces along x from (0, 2) to (3, 2) whose receivers all lie at 0, loaded
// as the primary profile: only with the pick tool on and single-shot data is the user asked,
// and only a Yes places the receivers.
TEST_F(DataAnalysisLoadTest, ZeroReceiversOfSingleShotDataMayTakeTheFileHeaderPositions) {
  // Compared with the recorded question as a whole string, so it has to match the window's text
  // letter for letter.
  const std::string question =
      "traceheader receiver geometries are all 0 - automatic acutalizing based on the fileheader coordinates?";
  // Data type 0 stands for the case that is not asked, types 1 and 2 for cases that are. The first
  // row has type 1 but the pick tool off, which alone must prevent the question.
  const struct Case {
    const char* name;
    bool pickTool;
    int32_t dataType;
    bool asked, yes;
  } cases[] = {
      {"pick tool off", false, 1, false, false},
      {"constant offset", true, 0, false, false},
      {"answered no", true, 2, true, false},
      {"answered yes", true, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = Profile("SHOT.00T", 4, 16, Flat);
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.DataFileNames[1] = file;
    // The header written with the profile is read into the globals first, so that the lines below
    // change just the data type and the geometry and the rest goes back as it was.
    shell::ReadListedFileHeader(1);
    h.DataType = c.dataType;
    h.ProfileDirection = "X";
    h.ProfileConstant = "Y";
    h.XStart = 0;
    h.XEnd = 3;
    h.YStart = h.YEnd = 2;
    // Start 0 with an increment of 1 puts the four traces at x = 0, 1, 2 and 3, which agrees with
    // XEnd and gives the receiver positions expected after a Yes.
    h.TraceIncrement = 1;
    // The output name is set to the name just read, so the changed header replaces the old one and
    // the load below finds it.
    h.OutputHeaderFileName = h.HeaderFileName;
    ASSERT_TRUE(shell::WriteFileHeader(false));
    window_.SpeedPick->setChecked(c.pickTool);
    // Drops what the previous case recorded, because the list of questions is compared as a whole.
    prompter_.Clear();
    // An answer is queued just where a question is expected; the comparison with an empty list
    // covers the other cases.
    if (c.asked) prompter_.QueueYesNo(c.yes);

    Open(window_.procdata1, {file});
    EXPECT_EQ(prompter_.Questions(), c.asked ? std::vector<std::string>{question} : std::vector<std::string>{});
    std::vector<double> receivers;
    // The receivers are read back trace by trace from the file. ForEachTrace leaves each trace
    // header in the global Traces, which the callback copies from, so this checks what was stored
    // on disk.
    shell::ForEachTrace(file, h.NumberOfTraces, [&](int32_t) { receivers.push_back(shell::Traces.TraceHeader.RecX); });
    const std::vector<double> expected = c.yes ? std::vector<double>{0, 1, 2, 3} : std::vector<double>(4, 0.0);
    EXPECT_EQ(receivers, expected);
  }
}

TEST_F(DataAnalysisLoadTest, RecentFilesMoveToTheFrontWithoutRepeats) {
  // After the first four the list is 4, 3, 2, 1. Opening /p/2 again moves it to the front: 2, 4,
  // 3, 1. /p/5 then pushes /p/1 out, and the second /p/5 changes nothing. Entry 0 stays empty, as
  // the entries count from 1.
  for (const char* file : {"/p/1", "/p/2", "/p/3", "/p/4", "/p/2", "/p/5", "/p/5"}) window_.OldFileAct(file);
  EXPECT_EQ(AnalysisSettings.OldFiles, (std::array<std::string, 5>{"", "/p/5", "/p/2", "/p/4", "/p/3"}));
  // The '&' makes the digit the item's keyboard shortcut in Qt, so the caption carries the same
  // number as the entry.
  EXPECT_EQ(window_.OldFileItems[2]->text(), QStringLiteral("&2 /p/2"));
}

TEST_F(DataAnalysisLoadTest, AnUnreadableHeaderShowsItsMessageAndKeepsThePicture) {
  // Amplitudes that rise with the trace number give a picture with a pattern, so a redraw from
  // other data would show in the comparison.
  const std::string good = Profile("LINE1.00T", 20, 30, [](int32_t t, int32_t) { return t * 200.0F; });
  Open(window_.procdata1, {good});
  // copy() makes a deep copy that later drawing into the window's image cannot change.
  const QImage before = Picture(1).copy();
  const std::string noHeader = folder_ / "proj/PROCDATA/LOST.00T";
  // The data file exists, so the load gets beyond the missing-file stage; what is lacking is a
  // header to go with it.
  folder_.Write("proj/PROCDATA/LOST.00T", std::string(1000, '\0'));
  Open(window_.procdata1, {noHeader});
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(Picture(1), before);
  // A failed load must not enter the recent list: the profile that is still shown stays first.
  EXPECT_EQ(AnalysisSettings.OldFiles[1], good);
}

TEST_F(DataAnalysisLoadTest, ACancelledDialogEmptiesTheSlotAndPlotsNothing) {
  const std::string file = Profile("LINE1.00T", 10, 16, Flat);
  Open(window_.procdata1, {file});
  // An empty answer stands for the cancelled dialog. The name loaded just before is dropped from
  // slot 1, and cancelling is no error, so no message appears.
  Open(window_.procdata1, {});
  EXPECT_TRUE(shell::FileHeader.DataFileNames[1].empty());
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(DataAnalysisLoadTest, AnImportResultGoesToItsTargetWindow) {
  const std::string primary = Profile("LINE1.00T", 10, 16, Flat);
  const std::string imported = Profile("NEW.00T", 8, 16, Flat);
  plot::PlotGlobals.VerticalSplit = true;
  Open(window_.procdata1, {primary});
  // The import hands over its result in these globals, a file name and a target window, and
  // import1 as the sender makes LoadDataClick use them instead of opening a file dialog.
  io::ImportResult.ImportResultFileName = imported;
  io::ImportResult.ImportTarget = 2;
  window_.LoadDataClick(window_.import1);
  // Traces are 1 apart starting at 0, so the last of 8 lies at 7 and the shown range reaches half
  // a trace further, to 7.5. The 10 traces of window 1 end at 9.5 in the same way.
  EXPECT_EQ(AnalysisWindow.Win[2].ShownXMax, 7.5);  // the 8 traces of the import
  EXPECT_EQ(AnalysisWindow.Win[1].ShownXMax, 9.5);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 10);  // slot 1 current again
}

TEST_F(DataAnalysisLoadTest, LinesChosenOnTheLineMapAreShownSplitAndAPrintShowsThePrimaryAlone) {
  // The form serves just as the sender that LoadDataClick recognises. The names, the slot count
  // and the second-line flag are set by hand in place of a choice on the map.
  maps::TIntChoiceForm lineChoice;
  maps::IntChoiceForm = &lineChoice;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[1] = Profile("A.00T", 10, 16, Flat);
  h.DataFileNames[2] = Profile("B.00T", 12, 16, Flat);
  h.DataFileNames[3] = Profile("C.00T", 14, 16, Flat);
  g.DataSlotCount = 3;
  g.ShowSecondLine = true;
  // A zoom left from earlier work; loading from the line map has to bring it back to 1.
  g.XScale = 3;
  window_.LoadDataClick(&lineChoice);
  EXPECT_TRUE(g.VerticalSplit);  // point mode
  EXPECT_EQ(g.XScale, 1.0F);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(window_.Images[static_cast<size_t>(n)]->isHidden()) << n;
  EXPECT_TRUE(window_.Images[4]->isHidden());
  // Three different trace counts tell the windows apart: the 14 traces of C.00T end at 13 + 0.5.
  EXPECT_EQ(AnalysisWindow.Win[3].ShownXMax, 13.5);
  EXPECT_EQ(AnalysisSettings.OldFiles[1], h.DataFileNames[1]);
  EXPECT_EQ(window_.SpeedButton8->text(), QStringLiteral("int."));
  EXPECT_EQ(g.DataSlotCount, 3);

  // Same handler, other sender: for a print the second line and the split are switched off,
  // although three slots were in use a moment before.
  window_.LoadDataClick(window_.print1);
  EXPECT_FALSE(g.ShowSecondLine);
  EXPECT_FALSE(g.VerticalSplit);
  EXPECT_FALSE(window_.Images[1]->isHidden());
  // With the split gone the first image has to fill the whole space from its top down to its
  // scroll bar.
  EXPECT_EQ(window_.Images[1]->height(), window_.HorScrollBars[1]->y() - window_.Images[1]->y());
  // lineChoice ends with this test. The checks above are all EXPECT, so this line is reached even
  // when one of them fails.
  maps::IntChoiceForm = nullptr;
}

}  // namespace
}  // namespace analysis
