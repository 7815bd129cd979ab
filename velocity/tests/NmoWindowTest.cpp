// The CMP velocity analysis window: its edits and values, its layout and showing, the loading
// of gathers, second lines, travel times and recent files, the walk through the ensemble files,
// its drawing and its closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "velocity/forms/NmoTravelTimes.h"
#include "velocity/tests/NmoWindowFixture.h"

namespace velocity {
namespace {

using testsupport::NmoWindowTest;

TEST_F(NmoWindowTest, FitsTheSmallestScreenWithWholeCaptions) {
  platform::testsupport::ExpectFitsWithWholeCaptions(Window());
  EXPECT_EQ(Window().objectName().toStdString(), "SnvNmoForm");
  EXPECT_EQ(Window().windowTitle().toStdString(), "Sonvexw-CMP velocity analysis");
}

// --- Edits -----------------------------------------------------------------------------------------

TEST_F(NmoWindowTest, PanelEditsAreReadByTabAndKeepTheirValuesWhenEmptyOrADash) {
  // The same edits are read differently by tab: the rows show MinVelocityEdit feeding MinVelocity
  // on tabs 0 and 5, and MinVelocity1 feeding AnalysisMinVelocity on tab 1. The edit that does not
  // belong to the open tab is left unread, whatever it holds.
  TSnvNmoForm& w = Window();
  NmoWindowState& s = NmoWindow;
  struct Case {
    int tab;
    const char* minVelocity;   // MinVelocityEdit
    const char* minVelocity1;  // MinVelocity1
    float expectedMin, expectedAnalysisMin;
  };
  // The expected 7 and 1 are the values seeded below, so they mean "untouched". On tab 0 the text
  // "0.05" replaces the 7, while "-" and an empty edit keep it; on tab 1 the same "0.05" is passed
  // over and "0.2" replaces the 1.
  for (const Case& c : std::vector<Case>{{0, "0.05", "0.2", 0.05F, 1},
                                         {0, "-", "0.2", 7, 1},
                                         {0, "", "", 7, 1},
                                         {1, "0.05", "0.2", 7, 0.2F},
                                         {5, "0.06", "0.3", 0.06F, 1}}) {
    // Seeded again for each row: the first row leaves 0.05 in MinVelocity, and the second could
    // then not show that a dash keeps the 7.
    s.MinVelocity = 7;
    s.AnalysisMinVelocity = 1;
    {
      // Changing the tab normally runs the window's tab handling, which can warn and switch back
      // to tab 0. With the signals blocked only the index changes, and that is what ReadPanelEdits
      // goes by here.
      const QSignalBlocker quiet(w.TabControl2);
      w.TabControl2->setCurrentIndex(c.tab);
    }
    w.MinVelocityEdit->setText(QString::fromLatin1(c.minVelocity));
    w.MinVelocity1->setText(QString::fromLatin1(c.minVelocity1));
    EXPECT_TRUE(w.ReadPanelEdits()) << c.tab << " " << c.minVelocity;
    EXPECT_FLOAT_EQ(s.MinVelocity, c.expectedMin) << c.tab << " " << c.minVelocity;
    EXPECT_FLOAT_EQ(s.AnalysisMinVelocity, c.expectedAnalysisMin) << c.tab << " " << c.minVelocity1;
  }
  // A lone dash or an empty edit counts as "no entry yet", not as a conversion error, so five
  // readings raise no message.
  EXPECT_TRUE(prompter_.Messages().empty());

  // The groups set exactly one flag each.
  w.UpperLowerGroupBox->SetItemIndex(0);
  // Item 0 of the first group stands for ModifyUpper and item 2 of this one for AdaptRemove. The
  // other flags are checked as well, since a flag left over from an earlier choice would make two
  // modes active at once.
  w.ChangeGroupBox->SetItemIndex(2);
  ASSERT_TRUE(w.ReadPanelEdits());
  EXPECT_TRUE(s.ModifyUpper && !s.ModifyLower && !s.ModifyAtBoundary && !s.ModifyInLayer);
  EXPECT_TRUE(!s.AdaptChange && !s.AdaptInsert && s.AdaptRemove);
}

TEST_F(NmoWindowTest, AnEditThatIsNoNumberStopsTheReadingWithTheConversionMessage) {
  TSnvNmoForm& w = Window();
  NmoWindowState& s = NmoWindow;
  // The four edits lie on both sides of the bad one in reading order: the shot position before
  // MinDepthEdit, the largest depth and the first trace after it.
  w.ShotPositionEdit->setText(QStringLiteral("3"));
  w.MinDepthEdit->setText(QStringLiteral("abc"));
  w.MaxDepthEdit->setText(QStringLiteral("40"));
  w.FirstTraceEdit->setText(QStringLiteral("2"));
  // These seeds differ from the typed 40 and 2, so the checks below can tell "not read" from
  // "read".
  s.MaxDepth = 11;
  s.AnalysisFirstTrace = 9;
  EXPECT_FALSE(w.ReadPanelEdits());
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'abc' is not a valid floating point value"});
  // The reading is not rolled back on failure: values taken before the bad edit stay in the state,
  // so a caller that gets false finds it partly updated.
  EXPECT_FLOAT_EQ(s.CurveShotPosition, 3);  // read before it
  EXPECT_FLOAT_EQ(s.MaxDepth, 11);          // not read after it
  EXPECT_EQ(s.AnalysisFirstTrace, 9);
}

TEST_F(NmoWindowTest, ATypedNumberIsTakenWhenItsEditIsLeft) {
  TSnvNmoForm& w = Window();
  w.MinDepthEdit->setFocus();
  platform::testsupport::TypeKeyByKey(*w.MinDepthEdit, "ab");
  // Half-typed text is not judged while the keys come in; the conversion runs when the edit is
  // left.
  EXPECT_TRUE(prompter_.Messages().empty());  // nothing at the keys
  platform::testsupport::LeaveEdit(*w.MinDepthEdit);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'ab' is not a valid floating point value"});
  platform::testsupport::TypeKeyByKey(*w.MinDepthEdit, "12.5");
  // The text is complete, but the state still holds its old 0 until the focus goes.
  EXPECT_FLOAT_EQ(NmoWindow.MinDepth, 0);
  platform::testsupport::LeaveEdit(*w.MinDepthEdit);
  EXPECT_FLOAT_EQ(NmoWindow.MinDepth, 12.5F);
  // Still the one message from "ab": leaving the edit with a valid number adds none.
  EXPECT_EQ(prompter_.Messages().size(), 1U);
}

TEST_F(NmoWindowTest, WrittenEditsShowSevenSignificantDigitsWhileFillingEditsIsSet) {
  TSnvNmoForm& w = Window();
  NmoWindowState& s = NmoWindow;
  // Both values carry more digits than are shown: 0.123456789 is rounded to 0.1234568 and
  // 1234.5678 to 1234.568. Leading zeros do not count, so the number of decimals varies with the
  // size of the value.
  s.MinVelocity = 0.123456789F;
  s.MaxDepth = 1234.5678F;
  s.AnalysisLastTrace = 24;
  NmoModel.ModelPosition = 12.5F;
  bool fillingSeen = false;
  // The flag is sampled in the middle of the writing, from inside a change signal. QLineEdit emits
  // textChanged only when the text really differs, so the model position has to be a value the
  // edit does not show yet.
  QObject::connect(w.ModelPositionEdit, &QLineEdit::textChanged, [&] { fillingSeen = s.FillingEdits; });
  w.WritePanelEdits();
  EXPECT_TRUE(fillingSeen);
  // The flag must be down again afterwards, or edits typed later would still pass for ones the
  // program fills in.
  EXPECT_FALSE(s.FillingEdits);
  EXPECT_EQ(w.MinVelocityEdit->text().toStdString(), "0.1234568");
  EXPECT_EQ(w.MaxDepthEdit->text().toStdString(), "1234.568");
  EXPECT_EQ(w.LastTraceEdit->text().toStdString(), "24");
  EXPECT_EQ(w.ModelPositionEdit->text().toStdString(), "12.5");
  w.RasterXPointsEdit->setText(QStringLiteral("77"));
  w.WritePanelEdits();
  EXPECT_EQ(w.RasterXPointsEdit->text().toStdString(), "77");  // the raster points are not written back
}

TEST_F(NmoWindowTest, SavedPlotOptionsComeBackAfterADrawingChangedThem) {
  TSnvNmoForm& w = Window();
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.PlotMode = "Wigglemode";
  h.PlotScale = 2.5F;
  h.WiggleClip = 40;
  h.InputScaling = 3;
  plot::PlotGlobals.NthTrace = 3;
  w.SavePlotOptionsState();
  // Every saved value is overwritten with a different one, so a field that either the saving or
  // the restoring forgets shows up below.
  h.PlotMode = "Pointmode";
  h.PlotScale = 9;
  h.WiggleClip = 1;
  h.InputScaling = 0;
  plot::PlotGlobals.NthTrace = 1;
  w.RestorePlotOptionsState();
  EXPECT_EQ(h.PlotMode, "Wigglemode");
  EXPECT_FLOAT_EQ(h.PlotScale, 2.5F);
  EXPECT_EQ(h.WiggleClip, 40);
  EXPECT_FLOAT_EQ(h.InputScaling, 3);
  EXPECT_EQ(plot::PlotGlobals.NthTrace, 3);
}

// --- Layout and showing ------------------------------------------------------------------------------

TEST_F(NmoWindowTest, LayoutPlacesTheBoxesAndTab0WithoutAnAnalysisViewHidesTheAnalysisImage) {
  shell::GlobalSettings.CMPDisplayScale = 0.4F;
  TSnvNmoForm& w = Window();
  const NmoWindowState& s = NmoWindow;
  // The checked button gives tab 0 an analysis view, which keeps the image visible. Unchecking it
  // and arranging again must hide the image, so the layout depends on the button's state at the
  // time of the call.
  w.SemblanceButton->setChecked(true);
  w.ArrangeWindowLayout(true);
  EXPECT_TRUE(w.AnalysisImageScrollBox->isVisible());
  w.SemblanceButton->setChecked(false);
  w.ArrangeWindowLayout(true);
  EXPECT_FALSE(w.AnalysisImageScrollBox->isVisible());
  const QRect model = w.ModelScrollbox->geometry();
  EXPECT_EQ(model.left(), 1);
  // The model box takes the display scale times half the layout width, rounded to the nearest
  // pixel: at 0.4 and a layout width of 1000 that is 200.
  EXPECT_EQ(model.width(), static_cast<int>(std::nearbyint(0.4 * 0.5 * s.LayoutWidth)));
  // QRect::bottom() is the last row inside the rectangle, so bottom() + 1 is the first row below
  // the panel; the box starts 20 pixels further down.
  EXPECT_EQ(model.top(), w.Panel1->geometry().bottom() + 1 + 20);
  // Again with the inclusive edge: right() + 1 equals the scroll bar's left, so the two touch
  // without gap or overlap.
  EXPECT_EQ(w.DataImage1ScrollBox->geometry().right() + 1, w.VerScrollBar2->geometry().left());
  // The shown picture and its work bitmap must both follow the box's width.
  EXPECT_EQ(w.DataImage1->Picture().Width(), w.DataImage1ScrollBox->width());
  EXPECT_EQ(w.DataImage1Work.Width(), w.DataImage1ScrollBox->width());
  // The images' room lies inside the window.
  EXPECT_LE(w.WorkingInfo->geometry().bottom(), w.centralWidget()->height());
}

TEST_F(NmoWindowTest, AStoredSizeBeyondTheLargestIsClippedAndMaximised) {
  // Set before the first call of Window(), because the window takes its size and reflection type
  // from the settings when it comes up.
  VelocitySettings.SnvNmoWindowWidth = 5000;
  VelocitySettings.SnvNmoWindowHeight = 5000;
  VelocitySettings.ReflectionType = 1;
  TSnvNmoForm& w = Window();
  EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(w.ReflectionTypeGroupBox->ItemIndex(), 1);
  platform::testsupport::ExpectFrameFitsFreeArea(w);
}

TEST_F(NmoWindowTest, BelowFiftyPixelsOfImageTheWindowGrowsFifty) {
  TSnvNmoForm& w = Window();
  const int32_t decoration = NmoWindow.DecorationHeight;
  // 40 pixels are below the limit of 50, so the window adds 50 to its own height. With a
  // decoration height of 200 it is set to 260 and ends at 310.
  w.resize(w.width(), decoration + 40 + 20);
  // The window's reaction to the new size may come through the event queue, so pending events are
  // run before the height is checked.
  QApplication::processEvents();
  EXPECT_EQ(w.height(), decoration + 40 + 20 + 50);
}

TEST_F(NmoWindowTest, TheCorrespondingModelIsOfferedOnlyWithAModelLoadedAndItsFileThere) {
  TSnvNmoForm& w = Window();
  // The model's path is formed from this name: the current project's ROHDATA folder, the data name
  // and ".VEL".
  CmpWalk.CurrentDataName = "CMP_0001";
  const std::string candidate = project_ + "/ROHDATA/CMP_0001.VEL";
  struct Case {
    std::string loadedModel;
    bool fileThere;
    bool answer;
    bool asked;
    std::string modelAfter;
  };
  // Without a loaded model the matching one is taken at once. With one loaded, a missing file
  // leaves it alone and asks nothing; an existing file brings the question, and only "yes"
  // replaces the loaded name.
  for (const Case& c : std::vector<Case>{{"", true, false, false, candidate},
                                         {"/old.VEL", false, false, false, "/old.VEL"},
                                         {"/old.VEL", true, false, true, "/old.VEL"},
                                         {"/old.VEL", true, true, true, candidate}}) {
    prompter_.Clear();
    // Removed at the start of each row, since the first row writes the file and the second needs
    // it to be absent.
    platform::DeleteFile(candidate);
    if (c.fileThere) std::ofstream(candidate) << "model\n";
    // An answer is queued only where a question is due, so none is left over for a later row.
    if (c.asked) prompter_.QueueYesNo(c.answer);
    NmoModel.ModelFileName = c.loadedModel;
    // A null sender takes the path that may ask; the sender alone tells it from the "reset" action
    // used further down.
    w.LoadModelOfCurrentCMP(nullptr);
    EXPECT_EQ(prompter_.Questions().size(), c.asked ? 1U : 0U) << c.loadedModel << c.fileThere;
    EXPECT_EQ(NmoModel.ModelFileName, c.modelAfter) << c.loadedModel << c.fileThere;
  }
  // The prompter is cleared in every row, so this list holds just the question of the last one.
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"do you wish to load the corresponding model file"});
  // "reset" loads it without asking.
  prompter_.Clear();
  NmoModel.ModelFileName = "/old.VEL";
  w.LoadModelOfCurrentCMP(w.ResetModel);
  EXPECT_TRUE(prompter_.Questions().empty());
  EXPECT_EQ(NmoModel.ModelFileName, candidate);
}

// --- Loading ---------------------------------------------------------------------------------------

TEST_F(NmoWindowTest, FromTheMainWindowTheWalkIsOffAndAnOffsetIsOfferedToBeClearedOncePerLoad) {
  // The header gets an offset of 2, because the question comes up only for a distance other than
  // 0.
  const std::string gather = RawGather("LINE1.DAT", [](shell::FileHeaderGlobals& h) { h.SRDistance = 2; });
  TSnvNmoForm& w = Window();
  EXPECT_FALSE(w.NextCMP->isEnabled());
  EXPECT_FALSE(w.LastCMP->isEnabled());
  // The first answer is "no", which leaves the 2 in the header file, so loading the same gather
  // again has to ask again. The "yes" that follows writes the 0.
  prompter_.QueueYesNo(false);
  Load(w.rohdata1, gather);
  prompter_.QueueYesNo(true);
  Load(w.rohdata1, gather);
  EXPECT_EQ(prompter_.Questions(), (std::vector<std::string>{
                                       "S/R-distance (= lateral offset) <> 0 - do you wish to set to zero?",
                                       "S/R-distance (= lateral offset) <> 0 - do you wish to set to zero?"}));
  ASSERT_EQ(prompter_.FileDialogs().size(), 2U);
  EXPECT_EQ(prompter_.FileDialogs()[0].title, "single file choice");
  EXPECT_EQ(prompter_.FileDialogs()[0].folder, project_ + "/ROHDATA/");
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "rohdata(*.dat)|*.dat");
  // The header file now holds 0.
  shell::FileHeader.SRDistance = 5;
  // The 5 put into the global header is wrong on purpose: a 0 after the reading can then only come
  // from the file.
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(gather);
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  EXPECT_FLOAT_EQ(shell::FileHeader.SRDistance, 0);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 8);  // the rest of the header as it was
  EXPECT_EQ(shell::FileHeader.PlotMode, "Pointmode");
  EXPECT_EQ(shell::FileHeader.TimeDimension, "ms");
  // The two entries are the gather and its header file. A temporary file left by rewriting the
  // header would make it three.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project_ + "/ROHDATA"), {}), 2);  // no scratch left
  EXPECT_EQ(CmpWalk.CurrentDataName, "LINE1");
  // Slot 8 of DataFileNames holds the gather in the first data image; a second line goes to slot
  // 9.
  EXPECT_EQ(shell::FileHeader.DataFileNames[8], gather);
}

TEST_F(NmoWindowTest, TheWalkLoadsTheFirstEnsembleWithoutTheOffsetQuestionAndStepsThroughTheList) {
  for (const char* name : {"CMP_0001.DAT", "CMP_0002.DAT", "CMP_0003.DAT"}) {
    // Each gather has an offset that would bring up the question outside the walk, so the empty
    // question list below proves that the walk suppresses it.
    RawGather(name, [](shell::FileHeaderGlobals& h) { h.SRDistance = 2; });
  }
  // The list counts from 1: entry 0 is an unused empty string, and the file count of 3 leaves it
  // out. EnsembleIndex therefore runs from 1 to 3.
  CmpWalk.EnsembleFileList = {"", "CMP_0001", "CMP_0002", "CMP_0003"};
  CmpWalk.EnsembleFileCount = 3;
  // A loaded model would normally lead to a question about replacing it. During the walk the name
  // simply follows the gather, as the check for CMP_0003.VEL shows.
  NmoModel.ModelFileName = "/some.VEL";
  TSnvNmoForm& w = Window();
  QObject button;
  // FormShow recognises the walk by the sender's object name, so a bare QObject with that name is
  // enough to start it.
  button.setObjectName(QStringLiteral("CMPVelocityAnalysis"));
  w.FormShow(&button);
  EXPECT_TRUE(w.NextCMP->isEnabled());
  EXPECT_TRUE(w.LastCMP->isEnabled());
  EXPECT_EQ(CmpWalk.EnsembleIndex, 1);
  EXPECT_EQ(shell::FileHeader.DataFileNames[8], project_ + "/ROHDATA/CMP_0001.DAT");
  EXPECT_TRUE(prompter_.Questions().empty());

  // One handler serves both buttons and takes the direction from the sender; LastCMP means one
  // step back, not a jump to the last gather.
  w.NextCMPClick(w.LastCMP);  // "back" on the first does nothing
  EXPECT_EQ(CmpWalk.EnsembleIndex, 1);
  w.NextCMPClick(w.NextCMP);
  w.NextCMPClick(w.NextCMP);
  EXPECT_EQ(CmpWalk.EnsembleIndex, 3);
  EXPECT_EQ(CmpWalk.CurrentDataName, "CMP_0003");
  EXPECT_EQ(shell::FileHeader.DataFileNames[8], project_ + "/ROHDATA/CMP_0003.DAT");
  EXPECT_EQ(NmoModel.ModelFileName, project_ + "/ROHDATA/CMP_0003.VEL");
  w.NextCMPClick(w.NextCMP);  // "next" on the last does nothing
  EXPECT_EQ(CmpWalk.EnsembleIndex, 3);
  // From index 3 one step back leads to the second ensemble.
  w.NextCMPClick(w.LastCMP);
  EXPECT_EQ(CmpWalk.CurrentDataName, "CMP_0002");
  // A gather loaded from the menu during the walk asks nothing either.
  Load(w.rohdata1, project_ + "/ROHDATA/CMP_0001.DAT");
  EXPECT_TRUE(prompter_.Questions().empty());
}

TEST_F(NmoWindowTest, RecentFilesFollowTheLoadsAndShowAfterExitNumberedFromOne) {
  std::vector<std::string> gathers;
  for (const char* name : {"A.DAT", "B.DAT", "C.DAT", "D.DAT", "E.DAT"}) gathers.push_back(RawGather(name));
  TSnvNmoForm& w = Window();
  // Goes through Window() on every call rather than through w, because the window is deleted
  // further down and w would then refer to a dead object.
  const auto captions = [this] {
    std::vector<std::string> texts;
    for (QAction* item : Window().RecentFileItems()) texts.push_back(item->text().toStdString());
    return texts;
  };
  // Loading the same file twice must leave one entry, not two.
  Load(w.rohdata1, gathers[0]);
  Load(w.rohdata1, gathers[0]);
  EXPECT_EQ(captions(), std::vector<std::string>{"&1 " + gathers[0]});
  // The list holds four files, newest first: after A to E it reads E, D, C, B.
  for (int i = 1; i <= 4; ++i) Load(w.rohdata1, gathers[static_cast<size_t>(i)]);  // the fifth drops A
  EXPECT_EQ(captions(), (std::vector<std::string>{"&1 " + gathers[4], "&2 " + gathers[3], "&3 " + gathers[2],
                                                  "&4 " + gathers[1]}));
  // A file already listed is moved, not added: E, D, C, B becomes C, E, D, B, and nothing drops
  // out.
  Load(w.rohdata1, gathers[2]);  // entry 3 moves to 1
  EXPECT_EQ(captions(), (std::vector<std::string>{"&1 " + gathers[2], "&2 " + gathers[4], "&3 " + gathers[3],
                                                  "&4 " + gathers[1]}));
  // A new window builds the items from the list kept for the program's run.
  delete window_;
  // With the pointer cleared, the next Window() call builds a new window; from here on w must not
  // be used.
  window_ = nullptr;
  EXPECT_EQ(captions().size(), 4U);
}

TEST_F(NmoWindowTest, ARecentFileMakesItsProjectCurrentAndOneThatIsGoneIsDropped) {
  const std::string other = folder_ / "other";
  platform::CreateFolder(other);
  // Only PROCDATA is created here. The ROHDATA folder found later must have been added when the
  // project was made current.
  platform::CreateFolder(other + "/PROCDATA");
  const std::string line = Gather("other/PROCDATA/line1.00T", 8, 50, [](int32_t, int32_t) { return 1.0F; });
  const std::string gone = RawGather("GONE.DAT");
  TSnvNmoForm& w = Window();
  // The order of loading sets the places in the list: the processed line, loaded last, becomes
  // item 0 and this gather item 1.
  Load(w.rohdata1, gone);
  Load(w.procdata1, line);
  ASSERT_EQ(w.RecentFileItems().size(), 2U);

  w.OpenRecentFileClick(w.RecentFileItems()[0]);
  // The project is the folder above the one that holds the file: other/PROCDATA/line1.00T belongs
  // to "other".
  EXPECT_EQ(shell::Globals.ProjectDir, other);
  EXPECT_TRUE(platform::FolderExists(other + "/ROHDATA"));
  EXPECT_EQ(shell::FileHeader.DataFileNames[8], line);

  // The project folder of a file that has gone is neither made current nor filled.
  platform::DeleteFile(gone);
  platform::DeleteFile(shell::HeaderFileNameFor(gone));
  // Taken away so that filling in the project's folders would be noticed. filesystem::remove
  // deletes a directory only when it is empty.
  std::filesystem::remove(project_ + "/LINEDATA");
  prompter_.Clear();
  w.OpenRecentFileClick(w.RecentFileItems()[1]);
  // The file's existence has to be checked before its project is switched to; otherwise the
  // current folder would change for a file that cannot be loaded.
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"file " + gone + " does not exist"});
  EXPECT_EQ(shell::Globals.ProjectDir, other);
  EXPECT_FALSE(platform::FolderExists(project_ + "/LINEDATA"));
  ASSERT_EQ(w.RecentFileItems().size(), 1U);
  // The remaining entry moves up, and the numbering starts at 1 again.
  EXPECT_EQ(w.RecentFileItems()[0]->text().toStdString(), "&1 " + line);
}

TEST_F(NmoWindowTest, ANameFilterChoosesProcessedGathersAndASecondLineSharesTheDataBox) {
  const std::string gather = Gather("proj/PROCDATA/CMP1.00T", 8, 50, [](int32_t t, int32_t) { return 1.0F * t; });
  const std::string second = RawGather("LINE2.DAT");
  TSnvNmoForm& w = Window();
  platform::testsupport::TextQuestion shown;
  // The answer has to be arranged before the load, because the question is modal and holds up the
  // call until it is answered. What it showed is kept in "shown" for the checks.
  platform::testsupport::AnswerNextTextQuestion(QStringLiteral("CMP*.00T"), shown);
  Load(w.procdatafilter1, gather);
  EXPECT_EQ(shown.caption.toStdString(), "name filter");
  EXPECT_EQ(shown.prompt.toStdString(), "enter individual name filter");
  EXPECT_EQ(prompter_.FileDialogs().back().folder, project_ + "/PROCDATA/");
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "procdata - filter |CMP*.00T");
  EXPECT_EQ(NmoWindow.ProcNameFilter, "CMP*.00T");
  // Measured while one line is loaded, as the reference for the halved height below.
  const int fullHeight = w.DataImage1ScrollBox->height();

  Load(w.rohdata2, second);
  EXPECT_TRUE(NmoWindow.SecondLineLoaded);
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_EQ(shell::FileHeader.DataFileNames[9], second);
  EXPECT_EQ(shell::FileHeader.DataFileNames[8], gather);
  EXPECT_TRUE(w.DataImage2ScrollBox->isVisible());
  EXPECT_EQ(w.DataImage1ScrollBox->height(), fullHeight / 2);
  // bottom() is the last row inside the upper box, so + 2 leaves exactly one pixel row free
  // between the two boxes.
  EXPECT_EQ(w.DataImage2ScrollBox->geometry().top(), w.DataImage1ScrollBox->geometry().bottom() + 2);
}

TEST_F(NmoWindowTest, ACancelledDialogLeavesWindowEightEmpty) {
  const std::string gather = RawGather("LINE1.DAT");
  TSnvNmoForm& w = Window();
  Load(w.rohdata1, gather);
  // An empty list stands for a cancelled dialog. The gather loaded before is not kept: slot 8 is
  // empty afterwards, so code that uses it has to allow for an empty name.
  prompter_.QueueOpenFiles({});
  w.LoadDataClick(w.procdata1);
  EXPECT_TRUE(shell::FileHeader.DataFileNames[8].empty());
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "procdata(*.??t)|*.??t");
}

TEST_F(NmoWindowTest, TravelTimesAloneFromA2DTomographyFileAskTheUnitAndSpanTheirRanges) {
  // time, code, source x/y, receiver x/y
  const std::string picksFile = folder_.Write("proj/LINEDATA/first.txt",
                                              "10 1 0 0 20 0\n30 1 0 0 60 0\n20 1 0 0 40 0\n");
  int asked = 0;
  // Stands in for the unit question and counts its calls; the answer 1 leads to "ns" in the picks'
  // header.
  NmoHooks.AskPicksTimeDimension = [&asked] {
    ++asked;
    return 1;
  };
  TSnvNmoForm& w = Window();
  prompter_.QueueOpenFiles({picksFile}, 4);
  w.LoadDataClick(w.loadtraveltimes1);
  EXPECT_EQ(asked, 1);
  const NmoWindowState& s = NmoWindow;
  ASSERT_EQ(s.TravelTimePickCount, 3);
  EXPECT_EQ(s.LoadedTravelTimes.LineGraphHeader.TimeDimension, "ns");
  EXPECT_EQ(CmpWalk.CurrentDataName, "FIRST");
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The distances are receiver x minus source x: 20, 60 and 40. Their span of 40 gives a margin of
  // 2, so the axis runs from 18 to 62.
  EXPECT_FLOAT_EQ(g.XMinValues[8], 20 - 2);  // 5 % of the span 40 a side
  EXPECT_FLOAT_EQ(g.XMaxValues[8], 60 + 2);
  EXPECT_FLOAT_EQ(g.YMinValues[8], 0);
  // The time axis starts at 0 and goes past the latest pick by 0.4 of the time span: the picks run
  // from 10 to 30, so it ends at 30 + 8 = 38.
  EXPECT_FLOAT_EQ(g.YMaxValues[8], 30 + 0.4F * 20);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 512);
  // Without a gather the header gets 512 samples spread over the latest pick time, 30, and not
  // over the longer axis of 38.
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 30.0F / 512);
  EXPECT_TRUE(shell::FileHeader.DataFileNames[8].empty());
  EXPECT_FLOAT_EQ(s.GatherTimeEnd, g.YMaxValues[8]);
  // A cancelled pick dialog leaves the window without picks.
  prompter_.QueueOpenFiles({});
  // The three picks of the first load must be gone, not left standing after the cancel.
  w.LoadDataClick(w.loadtraveltimes1);
  EXPECT_EQ(NmoWindow.TravelTimePickCount, 0);
}

TEST_F(NmoWindowTest, TravelTimesAloneDrawAFrameWithAxesAndTheirPicks) {
  plot::PlotGlobals.ShowAxis = true;
  const std::string picksFile = folder_.Write("proj/LINEDATA/two.txt", "10 5\n30 15\n50 25\n");
  TSnvNmoForm& w = Window();
  prompter_.QueueOpenFiles({picksFile}, 2);
  w.LoadDataClick(w.loadtraveltimes1);
  ASSERT_EQ(NmoWindow.TravelTimePickCount, 3);
  const QImage& image = Picture(w.DataImage1);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The scale is a divisor in the pixel positions below, so the test stops here if the drawing has
  // not set it.
  ASSERT_GT(g.XUnitsPerPixel[8], 0);
  int red = 0, black = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The mask drops the alpha byte, so the colours compare by red, green and blue alone.
      const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
      red += pixel == 0xFF0000 ? 1 : 0;
      black += pixel == 0 ? 1 : 0;
    }
  }
  EXPECT_GT(red, 0);    // the picks
  EXPECT_GT(black, 0);  // axes and labels
  // The middle pick lies at its pixel: distance 30 across, time 15 down.
  const int x = g.PlotMarginLeft + static_cast<int>(std::nearbyint((30 - g.XMinValues[8]) / g.XUnitsPerPixel[8]));
  // A value becomes a pixel by its distance from the axis start over the units per pixel, plus the
  // margin. With a start of 0 and 0.1 units per pixel, time 15 lies 150 rows below the top margin.
  const int y = g.PlotMarginTop + static_cast<int>(std::nearbyint((15 - g.YMinValues[8]) / g.YUnitsPerPixel[8]));
  int nearPick = 0;
  // A square of 7 by 7 pixels is searched, so the check does not depend on the marker's exact
  // shape or on rounding by one pixel.
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) nearPick += (image.pixel(x + dx, y + dy) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
  }
  EXPECT_GT(nearPick, 0);
  // The plot area away from the picks is white.
  EXPECT_EQ(image.pixel(image.width() - 5, image.height() - 5) & 0xFFFFFF, 0xFFFFFFU);
}

TEST(NmoTravelTimes, VspPicksStoredInXAreExchangedAndNonPositiveOnesNegatedAndReversed) {
  picks::TotalLineGraphRecord set;
  for (const double x : {-3.0, -2.0, -1.0}) {
    picks::LineGraphValueRecord pick;
    pick.ReceiverX = x;  // the depths, stored in x
    pick.ReceiverY = 0;
    pick.SourceX = 0;
    pick.SourceY = -5;
    pick.Distance = x;
    pick.Time = -x;
    set.LineGraphValues.push_back(pick);
  }
  // The first entry goes in with receiver (-3, 0) and source (0, -5). The exchange gives (0, -3)
  // and (-5, 0); the negation turns the depth into 3, and the reversal puts that entry last. The
  // source's -5 is exchanged but keeps its sign.
  NormaliseVspTravelTimes(set, 3, false);
  // Exchanged (depths in y), then negated (no positive distance or x) and reversed.
  const auto& v = set.LineGraphValues;
  EXPECT_DOUBLE_EQ(v[0].ReceiverY, 1.0);
  EXPECT_DOUBLE_EQ(v[1].ReceiverY, 2.0);
  EXPECT_DOUBLE_EQ(v[2].ReceiverY, 3.0);
  EXPECT_DOUBLE_EQ(v[0].ReceiverX, 0.0);
  EXPECT_DOUBLE_EQ(v[0].SourceX, -5.0);
  EXPECT_DOUBLE_EQ(v[0].SourceY, 0.0);
  EXPECT_DOUBLE_EQ(v[0].Distance, 1.0);
  EXPECT_DOUBLE_EQ(v[2].Distance, 3.0);
  // The times were 3, 2, 1 before the reversal. A 1 in front shows that time travels with its
  // depth and is not negated.
  EXPECT_DOUBLE_EQ(v[0].Time, 1.0);  // whole entries move

  // Positive distances are left as they are.
  picks::TotalLineGraphRecord positive;
  // Given in falling order on purpose: 5 still being first shows that the set was neither reversed
  // nor sorted.
  for (const double d : {5.0, 2.0}) {
    picks::LineGraphValueRecord pick;
    pick.Distance = d;
    pick.ReceiverZ = d;
    positive.LineGraphValues.push_back(pick);
  }
  NormaliseVspTravelTimes(positive, 2, true);
  EXPECT_DOUBLE_EQ(positive.LineGraphValues[0].Distance, 5.0);
  EXPECT_DOUBLE_EQ(positive.LineGraphValues[0].ReceiverZ, 5.0);
}

// --- Drawing, tabs and closing ----------------------------------------------------------------------

TEST_F(NmoWindowTest, TheInfoLabelNamesTheFileWithItsTracesAndSamplesWhenTheFileInfoIsOn) {
  const std::string gather = RawGather("LINE1.DAT");
  bool infoOn = false;
  // The hook reads the variable by reference, so setting it later changes the answer for the next
  // drawing.
  NmoHooks.DataFileInfoShown = [&infoOn] { return infoOn; };
  TSnvNmoForm& w = Window();
  Load(w.rohdata1, gather);
  EXPECT_TRUE(w.DataImage1Info->text().isEmpty());
  infoOn = true;
  // Switching the file info on does not change the label by itself; the text appears once the
  // window is drawn again.
  w.Reset1Click();
  EXPECT_EQ(w.DataImage1Info->text().toStdString(), gather + " / traces: 8 / samples: 50");
}

TEST_F(NmoWindowTest, TheWindowPaletteCarriesTheColourTableAndWhiteAroundIt) {
  TSnvNmoForm& w = Window();
  plot::PaletteGlobals& p = plot::Palettes;
  p.ColorPaletteIndex = 1;  // Rainbow1
  // The sender Reset1 makes LoadDataClick rebuild the window's palette from the chosen colour
  // table, so the index has to be set before this call.
  w.LoadDataClick(w.Reset1);
  ASSERT_TRUE(w.WindowPalette.has_value());
  const platform::PaletteTable& entries = w.WindowPalette->LogPalette;
  // Of the 256 entries the first ten and the last ten are white. The indices tested are the outer
  // and inner ends of both ranges.
  for (int i : {0, 9, 246, 255}) {
    EXPECT_EQ(entries[static_cast<size_t>(i)], (platform::PaletteEntry{255, 255, 255, 1})) << i;
  }
  // The colour table fills entries 10 to 245, shifted by ten: entry 10 takes colour 0, entry 100
  // colour 90 and entry 245 colour 235.
  for (int i : {10, 100, 245}) {
    const size_t table = static_cast<size_t>(i - 10);
    EXPECT_EQ(entries[static_cast<size_t>(i)],
              (platform::PaletteEntry{p.ColorTable.Red[table], p.ColorTable.Green[table], p.ColorTable.Blue[table], 1}))
        << i;
  }
}

TEST_F(NmoWindowTest, AnalysisTabsOutsideReflectionsWarnAndReturnToTheFirstTab) {
  TSnvNmoForm& w = Window();
  w.ReflectionTypeGroupBox->SetItemIndex(1);  // refraction
  // The change signal runs the tab handling inside this call, so the warning has been given and
  // the tab set back to 0 by the time it returns.
  w.TabControl2->setCurrentIndex(2);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"semblance, unnormalized corr. and const.velocity moveaout only availabe for the "
                                     "adaption of reflections"});
  EXPECT_EQ(w.TabControl2->currentIndex(), 0);
  EXPECT_TRUE(w.AdaptationPanel->isVisible());
  // Tab 5 is open to refractions too: its panel appears, and the message count stays at the one
  // warning from before.
  w.TabControl2->setCurrentIndex(5);
  EXPECT_TRUE(w.TwoDModelPanel->isVisible());
  EXPECT_EQ(w.WorkingInfo->text().toStdString(), "create/load a 2D-velocity model");
  EXPECT_EQ(prompter_.Messages().size(), 1U);

  w.ReflectionTypeGroupBox->SetItemIndex(0);
  // With reflections chosen, an analysis tab stays open, and the analysis image is shown with it.
  w.TabControl2->setCurrentIndex(1);
  EXPECT_TRUE(w.SemblancePanel->isVisible());
  EXPECT_TRUE(w.TimeWindowEdit->isEnabled());
  EXPECT_FALSE(w.TraceIncrementEdit->isEnabled());
  EXPECT_TRUE(w.AnalysisImageScrollBox->isVisible());
}

TEST_F(NmoWindowTest, ClosingStoresSizeAndReflectionTypeAndFreesTheWindow) {
  TSnvNmoForm& w = Window();
  bool released = false;
  NmoHooks.ReleaseVelocityAnalysisButton = [&released] { released = true; };
  w.resize(1100, 650);
  w.ReflectionTypeGroupBox->SetItemIndex(2);
  // The window deletes itself after closing, so the fixture's pointer is cleared when that happens
  // and cannot be left dangling.
  QObject::connect(&w, &QObject::destroyed, [this] { window_ = nullptr; });
  w.close();
  // The settings are written during close() itself, while the window still exists.
  EXPECT_EQ(VelocitySettings.SnvNmoWindowWidth, 1100);
  EXPECT_EQ(VelocitySettings.SnvNmoWindowHeight, 650);
  EXPECT_EQ(VelocitySettings.ReflectionType, 2);
  EXPECT_TRUE(released);
  // Deferred deletion normally waits for the event loop, which does not run here, so these events
  // are sent by hand. After this call w is no longer valid.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window_, nullptr);
}

}  // namespace
}  // namespace velocity
