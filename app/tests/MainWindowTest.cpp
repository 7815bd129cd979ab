// The main window driven offscreen: its layout per edition, the start logic of its first
// activation, the module launchers and its global commands.
#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "analysis/forms/DataAnalysis.h"
#include "io/forms/DataImport.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/Application.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "plot/PlotOptionSetup.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/CommandLine.h"
#include "shell/state/GlobalState.h"
#include "shell/state/ShellState.h"
#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DScanForm.h"
#include "app/tests/StartedProgramTest.h"
#include "velocity/forms/SnvNmoForm.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

// Notes the modal window that the code under test shows next and closes it, and any modal window
// it showed as it opened; it is given up with the test, so that it never closes a window of a
// later test.
class ModalCloser {
 public:
  // The zero interval makes the timer fire on each pass of the event loop, including the nested
  // loop a modal window runs. A closer must therefore exist before the call that opens the window,
  // since that call returns only once the window is closed. Ticking goes on until no modal window
  // is left, so stacked windows are closed one after the other.
  ModalCloser() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* shown = QApplication::activeModalWidget();
      if (shown == nullptr) {
        timer_.stop();
        return;
      }
      // Only the first window seen is noted; windows uncovered by closing it are closed as well
      // but leave the record alone. The class name is copied now because the window may be deleted
      // before the test asks for it.
      if (shown_ == nullptr) {
        shown_ = shown;
        shownClass_ = shown->metaObject()->className();
      }
      shown->close();
    });
    timer_.start();
  }
  // The window that was modal (it may be gone by now); nullptr when none was shown.
  const QWidget* Shown() {
    // Gives the timer a turn even if the code under test ran no event loop. With no modal window
    // open, that tick just stops the timer and the result stays nullptr.
    QCoreApplication::processEvents();
    return shown_;
  }
  std::string ShownClass() {
    QCoreApplication::processEvents();
    return shownClass_;
  }

 private:
  // Its destruction with the closer ends the ticking, so the captured this is not used after the
  // closer is gone.
  QTimer timer_;
  // Meant for comparing addresses, not for reading through, as the window may no longer exist.
  const QWidget* shown_ = nullptr;
  std::string shownClass_ = "(none)";
};

using MainWindowTest = StartedProgramTest;

TEST_F(MainWindowTest, DesignedLayoutShowsEveryModuleAsMenuItemAndToggleButton) {
  Start();
  TSonvexWin& w = *SonvexWin;
  const std::vector<std::pair<QMenu*, const char*>> menus = {
      {w.Project1, "&Project"}, {w.modules, "&Modules"}, {w.global1, "&Global"}, {w.Help1, "&Help"}, {w.fonts1, "fonts"}};
  for (const auto& [menu, caption] : menus) {
    EXPECT_EQ(menu->title().toStdString(), caption);
    EXPECT_TRUE(menu->menuAction()->isVisible()) << caption;
  }
  const std::vector<std::pair<QAction*, const char*>> items = {
      {w.ProjectDir1, "&ProjectDir"},
      {w.exit1, "&Exit"},
      {w.N2Ddataanalysis1, "&2D-data-analysis"},
      {w.CMPvelocityanalysis1, "&CMP(1D)-velocity analysis"},
      {w.N3Ddatainterpretation1, "&3D-datainterpretation"},
      {w.modelling1, "&modelling"},
      {w.traveltimeanalysis1, "&traveltime analysis 2D"},
      {w.seismiccrossholetesting1, "seismic crosshole testing"},
      {w.N3Dfixedarray1, "3D-fixed array"},
      {w.Scan3D1, "Scan 3D"},
      {w.printer1, "printersetup"},
      {w.info1, "info"},
      {w.Textfont1, "&Text font"},
      {w.Numberfont1, "&Number font"},
      {w.Symbolfont1, "&Symbol font"},
      {w.ReportFont1, "&ReportFont"},
      {w.globalsettings1, "global settings"},
      {w.About1, "&About"},
      {w.Content1, "&Content"},
      {w.exit3, "&Exit"},
  };
  for (const auto& [item, caption] : items) {
    EXPECT_EQ(item->text().toStdString(), caption);
    EXPECT_TRUE(item->isVisible()) << caption;
  }
  EXPECT_TRUE(w.N1->isSeparator());

  const std::vector<std::pair<QToolButton*, const char*>> buttons = {
      {w.Button2Ddataanalysis, "2D-dataanalysis"},
      {w.ButtonCMPVelAnalysis, "CMP-vel.analysis"},
      {w.Button3Ddatainterpretation, "3D-datainterpretation"},
      {w.ButtonModelling, "modelling"},
      {w.ButtonTravelTimeAnalysis, "traveltime analysis"},
  };
  for (const auto& [button, caption] : buttons) {
    EXPECT_EQ(button->text().toStdString(), caption);
    EXPECT_FALSE(button->isHidden()) << caption;
    EXPECT_TRUE(button->isCheckable()) << caption;
    EXPECT_FALSE(button->isChecked()) << caption;
  }
  EXPECT_EQ(w.SonvexwGroupBox->title().toStdString(), "Sonvexw_Modules");
  EXPECT_GE(w.SonvexwGroupBox->width(), 112);  // wider where the button captions need it
  EXPECT_TRUE(w.Borelink_StartBox->isHidden());
  EXPECT_TRUE(w.dpb->isHidden());
  EXPECT_FALSE(Globals.Quick2DMode);
  EXPECT_FALSE(Globals.CrossholeMode);
  // The frame height is whatever the window has beyond its image area, so it must be computed
  // again whenever either height changes; the same sum is checked after the resize below.
  EXPECT_EQ(Globals.MainWindowFrameHeight, w.height() - w.Image1->height());

  // On every resize the version memo goes 5 pixels from the right and bottom edges of the
  // client area.
  Globals.FirstActivation = false;  // showing activates the window
  w.show();
  w.resize(700, 500);
  const QWidget* client = w.centralWidget();
  // QRect::right() is left + width - 1, hence the + 1. In a client area 700 wide, right() is 694
  // and 694 + 1 + 5 gives 700. bottom() works the same way.
  EXPECT_EQ(w.Memo1->geometry().right() + 1 + 5, client->width());
  EXPECT_EQ(w.Memo1->geometry().bottom() + 1 + 5, client->height());
  // It shows its whole text in the font in use, without scrolling.
  QTextCursor end(w.Memo1->document());
  // The cursor rectangle at the end of the text is relative to the viewport, so a bottom within
  // the viewport height means the last line is visible without scrolling.
  end.movePosition(QTextCursor::End);
  const QWidget* memoView = w.Memo1->viewport();
  EXPECT_LE(w.Memo1->cursorRect(end).bottom(), memoView->height());
  // The document keeps this margin on both sides of the text, so it counts twice in the width each
  // line needs.
  const int textMargin = static_cast<int>(w.Memo1->document()->documentMargin());
  for (const QString& line : w.Memo1->toPlainText().split(QLatin1Char('\n'))) {
    EXPECT_LE(w.Memo1->fontMetrics().horizontalAdvance(line) + 2 * textMargin, memoView->width()) << line.toStdString();
  }
  EXPECT_EQ(Globals.MainWindowClientHeight, w.Image1->height());
  EXPECT_EQ(Globals.MainWindowFrameHeight, w.height() - w.Image1->height());
  w.hide();
}

TEST_F(MainWindowTest, Quick2DEditionHalvesTheWindowHidesTheMenusAndShowsThe2DWindowOnEveryActivation) {
  Start("Sonvex2DQuick");
  TSonvexWin& w = *SonvexWin;
  EXPECT_TRUE(Globals.Quick2DMode);
  // Integer division: 527 / 2 is 263.
  EXPECT_EQ(w.width(), 527 / 2);
  EXPECT_TRUE(w.SonvexwGroupBox->isHidden());
  EXPECT_TRUE(w.Memo1->isHidden());
  for (QMenu* menu : {w.modules, w.Project1, w.global1, w.Help1}) {
    EXPECT_FALSE(menu->menuAction()->isVisible()) << menu->title().toStdString();
  }
  EXPECT_EQ(application_->HelpFile(), Globals.ProgramDir + "/Sonvex2DQuick.CHM");

  TempFolder program;
  // Redirects the program folder before the activation, because this edition makes it the project
  // folder and creates PROCDATA and ROHDATA in it.
  Globals.ProgramDir = program.Path();
  // The second round runs with FirstActivation already cleared and must still show the 2D window,
  // unlike the normal edition, where later activations do nothing.
  for (int activation = 1; activation <= 2; ++activation) {
    ModalCloser closer;
    w.FormActivate();
    EXPECT_EQ(closer.Shown(), analysis::DataAnalysis) << "activation " << activation;
  }
  EXPECT_EQ(Globals.ProjectDir, program.Path());
  EXPECT_TRUE(platform::FolderExists(program / "PROCDATA"));
  EXPECT_TRUE(platform::FolderExists(program / "ROHDATA"));
  EXPECT_FALSE(Globals.FirstActivation);
}

TEST_F(MainWindowTest, CrossholeEditionShowsTheStartBoxWhoseChoiceStartsTheEdition) {
  Start("Tandemshaftsurvey");
  TSonvexWin& w = *SonvexWin;
  EXPECT_TRUE(Globals.CrossholeMode);
  EXPECT_FALSE(Globals.CrossholeProjectTree);
  EXPECT_FALSE(w.Borelink_StartBox->isHidden());
  EXPECT_TRUE(w.Image1->isHidden());
  EXPECT_TRUE(w.SonvexwGroupBox->isHidden());
  EXPECT_EQ(w.width(), 527 / 2);
  // Image1 is hidden in this edition, so the start box takes its place as the area subtracted from
  // the window height.
  EXPECT_EQ(Globals.MainWindowFrameHeight, w.height() - w.Borelink_StartBox->height());
  EXPECT_EQ(w.Borelink_2DQuick_Choice->Items(), (QStringList{"Bore_link", "Sonvex2DQuick"}));
  {
    ModalCloser closer;
    w.FormActivate();
    EXPECT_EQ(closer.Shown(), nullptr) << "the first activation in crosshole mode waits for the choice";
  }

  // A value that differs from the program folder, so that the check below can tell that the choice
  // set ProjectDir anew.
  Globals.ProjectDir = "/elsewhere";
  {
    ModalCloser closer;
    // Index 1 is "Sonvex2DQuick". Setting it runs the choice at once, and the 2D window opens
    // modally inside this call, so the closer has to be in place already.
    w.Borelink_2DQuick_Choice->SetItemIndex(1);
    EXPECT_EQ(closer.Shown(), analysis::DataAnalysis);
  }
  EXPECT_TRUE(Globals.Quick2DMode);
  EXPECT_FALSE(Globals.CrossholeMode);
  EXPECT_EQ(application_->Title(), "Sonvex2DQuick");
  EXPECT_EQ(application_->HelpFile(), Globals.ProgramDir + "/Sonvex2DQuick.CHM");
  EXPECT_EQ(Globals.ProjectDir, Globals.ProgramDir);
  EXPECT_FALSE(Globals.FirstActivation);

  {
    ModalCloser closer;
    // Choosing again after the start has to work as well: index 0 switches both mode flags back
    // and exchanges the help file, not just the title of the first choice.
    w.Borelink_2DQuick_Choice->SetItemIndex(0);
    EXPECT_EQ(closer.Shown(), analysis::DataAnalysis);
  }
  EXPECT_FALSE(Globals.Quick2DMode);
  EXPECT_TRUE(Globals.CrossholeMode);
  EXPECT_EQ(application_->HelpFile(), Globals.ProgramDir + "/SonvexW.CHM");
}

TEST_F(MainWindowTest, FirstActivationDispatchesTheCommandLineFileByItsExtension) {
  struct Case {
    const char* file;
    // The expected StartupImportFormat; 0 for the program's own profiles, which need no
    // conversion.
    int32_t importFormat;
    // The expected kind of an own profile: 1 for .DAT in ROHDATA, 2 for the PROCDATA files ending
    // in digits and T; 0 for foreign files. In each case exactly one of the two numbers is
    // nonzero.
    int32_t dataFileKind;
    bool displayFilters;  // dewow and energy decay switched on
  };
  // The mixed capitals show that case does not matter in an extension, and .dt against .Dt1 that
  // the whole extension counts: 19 for one, 5 for the other.
  const Case cases[] = {
      {"data/line1.dzt", 1, 0, false}, {"data/LINE1.RD3", 8, 0, true}, {"data/line1.Dt1", 5, 0, true},
      {"data/line1.dt", 19, 0, true},  {"data/line1.HDR", 14, 0, true}, {"data/shot.sgy", 20, 0, false},
      {"data/shot.SG2", 21, 0, false}, {"p/ROHDATA/a.DAT", 0, 1, false}, {"p/PROCDATA/a.00T", 0, 2, false},
      {"p/PROCDATA/a.12t", 0, 2, false},
  };
  // The files do not exist: a foreign file's conversion reports that and leaves the folders alone.
  TempFolder gone;
  const std::string missing = gone / "missing/";
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string file = missing + c.file;
    SetCommandLineArguments({"Sonvexw", file});
    // Each activation clears this flag, so it is raised again for every case; otherwise only the
    // first file would be dispatched.
    Globals.FirstActivation = true;
    // The filters are global and stay on after a case that sets them. Without this reset, shot.sgy
    // would inherit them from line1.HDR and fail its check for false.
    plot::PlotGlobals.Dewow = plot::PlotGlobals.EnergyDecay = false;
    plot::PlotGlobals.DewowWindow = 0;
    // A PulseEkko line without its header file asks whether to go on: no.
    if (c.importFormat == 5) prompter_.QueueYesNo(false);
    ModalCloser closer;
    SonvexWin->FormActivate();
    // A foreign file's import window opens over the 2D window.
    EXPECT_EQ(closer.ShownClass(), c.importFormat != 0 ? "io::TDataImport" : "analysis::TDataAnalysis");
    EXPECT_EQ(Globals.StartupImportFormat, c.importFormat);
    // The 2D window has taken a profile as its primary profile and cleared the kind.
    EXPECT_EQ(Globals.StartupDataFileKind, 0);
    // An own profile lands in slot 1 under its full path; for a foreign file the slot stays empty,
    // since nothing was converted.
    EXPECT_EQ(FileHeader.DataFileNames[1], c.dataFileKind != 0 ? file : "");
    EXPECT_EQ(plot::PlotGlobals.Dewow, c.displayFilters);
    EXPECT_EQ(plot::PlotGlobals.EnergyDecay, c.displayFilters);
    // Switching the filters on also turns a window of 0 into 2; without them it stays 0.
    EXPECT_EQ(plot::PlotGlobals.DewowWindow, c.displayFilters ? 2.0F : 0.0F);
    EXPECT_FALSE(Globals.FirstActivation);
  }
  EXPECT_FALSE(platform::FolderExists(gone / "missing"));

  // A dewow window already set stays.
  SetCommandLineArguments({"Sonvexw", missing + "data/line1.rd3"});
  Globals.FirstActivation = true;
  plot::PlotGlobals.DewowWindow = 5;
  ModalCloser closer;
  SonvexWin->FormActivate();
  EXPECT_EQ(closer.Shown(), io::DataImport);
  EXPECT_EQ(plot::PlotGlobals.DewowWindow, 5.0F);
}

TEST_F(MainWindowTest, ARadarOrSegyFileOnTheCommandLineOfAFirstStartIsConvertedIntoItsProjectAndShown) {
  const std::filesystem::path fixtures =
      std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "io/import/tests/data";
  ASSERT_FALSE(platform::FileExists(ProgramDirOf(platform::ExecutablePath()) + "/Sonvexw.Ini"))
      << "a settings file beside the test program makes this start no first start";
  struct Case {
    const char* fixture;
    const char* file;
    const char* output;
  };
  // The output name is the input's base name filled up with underscores to eight characters: LINE1
  // gets three, X gets seven.
  for (const Case& c : {Case{"RADAN16.DZT", "LINE1.DZT", "LINE1___.DAT"}, Case{"segy_5_big.sgy", "X.SGY", "X_______.DAT"}}) {
    SCOPED_TRACE(c.file);
    // Ends the current fixture state and starts a fresh one, so the second file also meets a first
    // start. The pair stays balanced with the SetUp before the test body and the TearDown after
    // it.
    TearDown();
    SetUp();
    TempFolder project;
    // The input lies in a subfolder, so the later check on ProjectDir shows that the project is
    // the folder above ASCII and not the one holding the file.
    platform::CreateFolder(project / "ASCII");
    const std::string input = project / (std::string("ASCII/") + c.file);
    const std::string output = project / (std::string("ROHDATA/") + c.output);
    std::filesystem::copy_file(fixtures / c.fixture, input);
    // The settings of a start without a settings file, as the program reads them.
    Start();
    SetCommandLineArguments({"Sonvexw", input});
    Globals.FirstActivation = true;

    // The import window converts as it opens, over the 2D window; a mouse movement closes it.
    bool importShown = false;
    // Sampled on the first sight of the import window and before the mouse event, so it is true
    // only if the conversion needed no user action.
    bool convertedFirst = false;
    bool closedByTheMouse = false;
    QTimer driver;
    driver.setInterval(0);
    // Drives two nested modal windows from inside their event loops. The first phase meets the
    // import window and closes it by a mouse movement; a later tick finds the 2D window active
    // again and closes it, which lets FormActivate return. ModalCloser would not do here, as it
    // closes windows directly.
    QObject::connect(&driver, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      // Keeps ticking while no window is modal, because the 2D window may not be up yet.
      if (modal == nullptr) return;
      if (modal == io::DataImport) {
        importShown = true;
        convertedFirst = platform::FileExists(output);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the visibility can be read on the
        // next line.
        QApplication::sendEvent(io::DataImport, &move);
        closedByTheMouse = !io::DataImport->isVisible();
        return;
      }
      if (!importShown) return;  // the import starts once the 2D window is up
      // Stopped before the close, so no further tick can act on another window.
      driver.stop();
      modal->close();
    });
    driver.start();
    SonvexWin->FormActivate();

    EXPECT_TRUE(importShown);
    EXPECT_TRUE(convertedFirst);
    EXPECT_TRUE(closedByTheMouse);
    EXPECT_EQ(Globals.ProjectDir, project.Path());
    EXPECT_EQ(FileHeader.DataFileNames[1], output);
    EXPECT_EQ(FileHeader.DistanceDimension, "METER");
    EXPECT_TRUE(platform::FolderExists(project / "PROCDATA"));
    // No file dialog and no message: the conversion ran from the command line alone, without
    // asking for a name or a folder.
    EXPECT_TRUE(prompter_.FileDialogs().empty());
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  }
}

TEST_F(MainWindowTest, TheChannelsOfAConvertedCommandLineFileShowInWindowsOneAndTwoUnderTheirNames) {
  const std::filesystem::path fixtures =
      std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "io/import/tests/data";
  TempFolder project;
  platform::CreateFolder(project / "ASCII");
  const std::string input = project / "ASCII/LINE1.DZT";
  // The copy gets a plain name in the project's ASCII folder; this fixture holds two channels, and
  // the conversion writes one .DAT file for each.
  std::filesystem::copy_file(fixtures / "RADANMIX.DZT", input);
  Start();
  SetCommandLineArguments({"Sonvexw", input});
  Globals.FirstActivation = true;
  bool importShown = false;
  QTimer driver;
  driver.setInterval(0);
  // Same two phases as in the previous test: a mouse movement closes the import window, then the
  // 2D window is closed once it is the active one again.
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (modal == io::DataImport) {
      importShown = true;
      QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(io::DataImport, &move);
      return;
    }
    if (!importShown) return;
    driver.stop();
    modal->close();
  });
  driver.start();
  SonvexWin->FormActivate();
  ASSERT_TRUE(importShown);

  std::vector<std::string> outputs;
  for (const auto& entry : std::filesystem::directory_iterator(project / "ROHDATA")) {
    // Other files in ROHDATA are passed over, so the count below is that of the profiles alone.
    if (GetFileExtension(entry.path()) == "DAT") outputs.push_back(entry.path());
  }
  // A directory iterator returns entries in no fixed order. Sorting makes the first name belong to
  // window 1 and the second to window 2.
  std::sort(outputs.begin(), outputs.end());
  ASSERT_EQ(outputs.size(), 2U);
  const analysis::TDataAnalysis& window = *analysis::DataAnalysis;
  // Windows and file slots count from 1, the vector from 0, hence outputs[n - 1].
  for (size_t n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(FileHeader.DataFileNames[n], outputs[n - 1]);
    const std::string label = window.InfoLabels[n]->text().toStdString();
    // The label is searched for the bare file name, so text around it, such as a folder, does not
    // matter.
    EXPECT_NE(label.find(platform::FileNameOfPath(outputs[n - 1])), std::string::npos) << label;
    EXPECT_FALSE(window.Images[n]->isHidden());
  }
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  // The windows are laid out for the split: one above the other, not window 1 over both.
  EXPECT_FALSE(window.Images[1]->geometry().intersects(window.Images[2]->geometry()))
      << window.Images[1]->height() << " " << window.Images[2]->y();
  EXPECT_EQ(Globals.ProjectDir, project.Path());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

// Runs once without a file and once with a .txt file, which is no known data extension and must be
// treated like no file at all.
TEST_F(MainWindowTest, WithoutADataFileTheFirstActivationAsksForTheProjectOnce) {
  Start();
  for (const std::vector<std::string>& commandLine :
       {std::vector<std::string>{"Sonvexw"}, std::vector<std::string>{"Sonvexw", "/data/notes.txt"}}) {
    SCOPED_TRACE(commandLine.size());
    SetCommandLineArguments(commandLine);
    // Raised again because the previous round cleared it; the second activation in each round
    // leaves it cleared on purpose.
    Globals.FirstActivation = true;
    {
      ModalCloser closer;
      SonvexWin->FormActivate();
      EXPECT_EQ(closer.ShownClass(), "shell::TProjectdirectory");
    }
    EXPECT_EQ(Globals.StartupImportFormat, 0);
    EXPECT_EQ(Globals.StartupDataFileKind, 0);
    EXPECT_FALSE(Globals.FirstActivation);
    ModalCloser closer;
    SonvexWin->FormActivate();
    EXPECT_EQ(closer.Shown(), nullptr) << "later activations do nothing";
  }
}

TEST_F(MainWindowTest, EachLauncherOpensItsWindowOnceAndTheWindowReleasesItsButtonWhenClosed) {
  Start();
  TSonvexWin& w = *SonvexWin;
  // One row per module, so that every launcher goes through the same steps: open, open again while
  // minimised, close, open once more. Differences between the modules are fields here and not
  // branches for single windows.
  struct Launcher {
    std::function<void()> launch;
    // A function and not a pointer, because the window variable may be empty when the table is
    // built and may hold another window after a relaunch.
    std::function<QWidget*()> window;
    QToolButton* button;  // nullptr: the module has none
    const char* caption;  // nullptr: the tests of the window's own subsystem check it
    bool ownedByMainWindow;
    bool restoresMinimised;  // a shown, minimised window comes back to its normal size
    bool freedOnClose = false;  // closing frees the window; the next launch makes a new one
  };
  // Captures the window variable by reference and reads it at each call; the return type turns the
  // differing form pointers into QWidget*.
  auto var = [](auto*& variable) { return std::function<QWidget*()>([&variable] { return variable; }); };
  const std::vector<Launcher> launchers = {
      {[&w] { w.N2Ddataanalysis1->trigger(); }, var(analysis::DataAnalysis), w.Button2Ddataanalysis, nullptr,
       false, true},
      {[&w] { w.ButtonCMPVelAnalysis->click(); }, var(velocity::SnvNmoForm), w.ButtonCMPVelAnalysis,
       "Sonvexw-CMP velocity analysis", true, true},
      {[&w] { w.N3Ddatainterpretation1->trigger(); }, var(threed::Snv3DAnalysis), w.Button3Ddatainterpretation,
       "Sonvexw - 3D-datainterpretation", true, true},
      {[&w] { w.ButtonModelling->click(); }, var(modelling::ModellingForm), w.ButtonModelling, nullptr, true, true,
       true},
      {[&w] { w.traveltimeanalysis1->trigger(); }, var(modelling::TravelTimeAnalysisForm), w.ButtonTravelTimeAnalysis,
       nullptr, true, true},
      {[&w] { w.N3Dfixedarray1->trigger(); }, var(threed::FixedArray3D_Form), nullptr, "FixedArray3D_Form", false, true},
      {[&w] { w.Scan3D1->trigger(); }, var(threed::Snv3DScanForm), nullptr, "Sonvex 3D-GPR_Scan", true, false},
  };
  for (size_t i = 0; i < launchers.size(); ++i) {
    const Launcher& l = launchers[i];
    l.launch();
    QWidget* window = l.window();
    ASSERT_NE(window, nullptr) << "launcher " << i + 1;
    SCOPED_TRACE(window->metaObject()->className());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    if (l.caption != nullptr) {
      EXPECT_EQ(window->windowTitle().toStdString(), l.caption);
    }
    // Compares both ways: a window marked false must not have the main window as its parent.
    EXPECT_EQ(window->parentWidget() == &w, l.ownedByMainWindow);
    if (l.button != nullptr) {
      EXPECT_TRUE(l.button->isChecked());
    }

    // A second launch shows the same window.
    window->showMinimized();
    l.launch();
    EXPECT_EQ(l.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->isMinimized(), !l.restoresMinimised);

    window->close();
    if (l.button != nullptr) {
      EXPECT_FALSE(l.button->isChecked());
    }
    if (l.freedOnClose) {
      // A window freed by deleteLater goes only when its deferred delete event is handled, so that
      // event is forced here. The pointer is then dropped, because comparing it would prove
      // nothing: a new window may get the same address.
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      window = nullptr;
    }
    l.launch();
    if (window != nullptr) {
      EXPECT_EQ(l.window(), window);
    }
    // Read again, since after a freeing close the old pointer no longer names the window that is
    // open.
    window = l.window();
    if (l.button != nullptr) {
      EXPECT_TRUE(l.button->isChecked());
    }
    window->close();
  }

  // The CMP window enables its menu item again when it closes; the modelling launcher asks for
  // a plain opening.
  w.CMPvelocityanalysis1->setEnabled(false);
  w.CMPvelocityanalysis1Click();
  velocity::SnvNmoForm->close();
  EXPECT_TRUE(w.CMPvelocityanalysis1->isEnabled());
  // Any value but 0 would serve; it proves that the launcher resets the mode and does not just
  // find it at 0.
  modelling::ModellingOpenMode = 2;
  w.modelling1Click();
  EXPECT_EQ(modelling::ModellingOpenMode, 0);
  modelling::ModellingForm->close();

  w.globalsettings1->trigger();
  EXPECT_TRUE(GlobalSettingsForm->isVisible());
  GlobalSettingsForm->close();
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(MainWindowTest, CrossholeTestingRunsThe2DWindowModallyAndReplacesIt) {
  Start();
  TSonvexWin& w = *SonvexWin;
  // Opens the 2D window first, since the crosshole start must refuse while it is open: a message,
  // no modal window, and the mode and window unchanged.
  w.N2Ddataanalysis1Click();
  analysis::TDataAnalysis* first = analysis::DataAnalysis;
  {
    ModalCloser closer;
    w.seismiccrossholetesting1->trigger();
    EXPECT_EQ(closer.Shown(), nullptr);
  }
  const std::vector<platform::ShownMessage> refused = {
      {platform::MessageKind::Information, "2D-datanalysis menu must be first closed"}};
  EXPECT_EQ(prompter_.Messages(), refused);
  EXPECT_EQ(analysis::DataAnalysis, first);
  EXPECT_FALSE(Globals.CrossholeMode);

  first->close();  // releases the 2D button
  {
    ModalCloser closer;
    w.seismiccrossholetesting1Click();
    // Only the address is compared. The call has put another window in place of this one, so first
    // must not be read through from here on.
    EXPECT_EQ(closer.Shown(), first);
  }
  ASSERT_NE(analysis::DataAnalysis, nullptr);
  EXPECT_TRUE(analysis::DataAnalysis->isWindow());
  // The replacement is a child of the main window, whereas the 2D window in place after the start
  // has no such parent, as the launcher table shows with ownedByMainWindow false.
  EXPECT_EQ(analysis::DataAnalysis->parentWidget(), &w);
  EXPECT_FALSE(analysis::DataAnalysis->isVisible());
  // The mode holds only while the modal window runs, but CrossholeProjectTree stays set after it.
  EXPECT_FALSE(Globals.CrossholeMode);
  EXPECT_TRUE(Globals.CrossholeProjectTree);

  // The new window serves the 2D launcher as the old one did.
  w.N2Ddataanalysis1Click();
  EXPECT_TRUE(analysis::DataAnalysis->isVisible());
  EXPECT_TRUE(w.Button2Ddataanalysis->isChecked());
  analysis::DataAnalysis->close();
  EXPECT_FALSE(w.Button2Ddataanalysis->isChecked());
  // The one message is the earlier refusal; neither the crosshole run nor the relaunch added
  // another.
  EXPECT_EQ(prompter_.Messages().size(), 1u);
}

TEST_F(MainWindowTest, ClosingTheMainWindowWritesTheSettingsFile) {
  Start();
  TempFolder program;
  // Sends the settings file into the temporary folder, so that it is not written beside the test
  // program, where it would turn later starts into starts with settings.
  Globals.ProgramDir = program.Path();
  SonvexWin->exit1->trigger();
  EXPECT_TRUE(platform::FileExists(program / "Sonvexw.Ini"));
  EXPECT_NE(program.Read("Sonvexw.Ini").find("[fonts]"), std::string::npos);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(MainWindowTest, PrinterSetupRunsOnTheProgramsPrinter) {
  Start();
  QPrinter* shownPrinter = nullptr;
  // Queued before the trigger, because the trigger blocks in the dialog's own event loop and the
  // timer fires there. If no print dialog is active, shownPrinter stays nullptr and the check
  // fails.
  QTimer::singleShot(0, [&shownPrinter] {
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      shownPrinter = dialog->printer();
      dialog->reject();
    }
  });
  SonvexWin->printer1->trigger();
  // Compares addresses: the dialog must work on the shared printer itself, so that its settings
  // hold for later printing, and not on an equal copy.
  EXPECT_EQ(shownPrinter, &platform::ProgramPrinter());
}

TEST_F(MainWindowTest, FontItemsCopyTheConfirmedFontIntoTheGlobalFont) {
  Start();
  TSonvexWin& w = *SonvexWin;
  // The dialog's font carries no colour, so red must survive while name, size and style are
  // replaced.
  Globals.TextFont.color = platform::clRed;
  QFont chosen = w.font();
  chosen.setPointSize(13);
  chosen.setBold(true);
  chosen.setItalic(true);
  // The timer acts inside the modal dialog: it sets the font as a user would and confirms it. The
  // font is captured by value and does not depend on the local variable.
  QTimer::singleShot(0, [&w, chosen] {
    w.FontDialog1->setCurrentFont(chosen);
    w.FontDialog1->accept();
  });
  w.Textfont1->trigger();
  // The dialog confirms the nearest font the system has.
  const QFont selected = w.FontDialog1->selectedFont();
  EXPECT_EQ(Globals.TextFont.name, selected.family().toStdString());
  EXPECT_EQ(Globals.TextFont.size, 13);
  // Bold and italic are compared with what the dialog confirmed and not with the request, as the
  // system may lack a font with that style.
  EXPECT_EQ(Globals.TextFont.HasStyle(platform::fsBold), selected.bold());
  EXPECT_EQ(Globals.TextFont.HasStyle(platform::fsItalic), selected.italic());
  EXPECT_FALSE(Globals.TextFont.HasStyle(platform::fsUnderline));
  EXPECT_EQ(Globals.TextFont.color, platform::clRed);

  // Cancelled: the report font stays.
  const platform::Font report = Globals.ReportFont;
  QTimer::singleShot(0, [&w] {
    w.FontDialog1->setCurrentFont(QFont(w.font().family(), 30));
    w.FontDialog1->reject();
  });
  w.ReportFont1Click();
  EXPECT_EQ(Globals.ReportFont, report);
}

TEST_F(MainWindowTest, InfoTellsTheMemoryInUse) {
  Start();
  SonvexWin->info1->trigger();
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].kind, platform::MessageKind::Plain);
  const std::string text = prompter_.LastMessageText();
  const std::string prefix = "used memory: ";
  // rfind with start position 0 can match only at the beginning, so the result 0 means that the
  // text starts with the prefix.
  ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
  const std::string bytes = text.substr(prefix.size());
  EXPECT_FALSE(bytes.empty());
  // npos means digits only, but an empty string would give npos too, which is why emptiness is
  // checked first.
  EXPECT_EQ(bytes.find_first_not_of("0123456789"), std::string::npos) << text;
}

TEST_F(MainWindowTest, AboutShowsTheAboutBoxModally) {
  Start();
  ModalCloser closer;
  SonvexWin->About1->trigger();
  // Asked by class name, which was copied while the box was open and stays valid even if the box
  // is deleted on closing.
  EXPECT_EQ(closer.ShownClass(), "shell::TAboutBox");
}

TEST_F(MainWindowTest, AppPaletteTakesTheColourTableBetweenTheFixedColours) {
  Start();
  plot::TColorTable& table = plot::Palettes.ColorTable;
  // Gives each entry its own colour with differing channels, so a shifted index or swapped
  // channels would show. Entry 100, for example, is (100, 155, 50) and must arrive at palette
  // index 110.
  for (int i = 0; i < plot::ColorTableSize; ++i) table.SetEntry(i, platform::RgbColor(i, 255 - i, i / 2));

  std::optional<platform::TPalette> palette;
  SonvexWin->CreateAppPalette(palette, 0);
  ASSERT_TRUE(palette.has_value());
  const platform::PaletteTable& entries = palette->LogPalette;
  // Index 0 is a fixed white, not the system's entry; the system colours fill 1 to 9 and 246 to
  // 255 around the colour table.
  EXPECT_EQ(entries[0], (platform::PaletteEntry{255, 255, 255, 1}));
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(entries[i], platform::SystemPaletteEntry(i)) << i;
  for (int i = 246; i <= 255; ++i) EXPECT_EQ(entries[i], platform::SystemPaletteEntry(i)) << i;
  // The 236 places from 10 to 245 take table entries 0 to 235 in order. The first mismatch ends
  // the test, so that a shift does not report every index.
  for (int i = 10; i <= 245; ++i) {
    const int c = i - 10;
    ASSERT_EQ(entries[i], (platform::PaletteEntry{uint8_t(c), uint8_t(255 - c), uint8_t(c / 2), 1})) << i;
  }
  // The call also hands the finished palette to the drawing surface, which must hold the same 256
  // entries.
  EXPECT_EQ(SonvexWin->dpb->DIBSurface().Palette(), entries);

  // A second call builds a new palette from the table as it is then.
  table.SetEntry(0, platform::clBlack);
  SonvexWin->CreateAppPalette(palette, 0);
  EXPECT_EQ(palette->LogPalette[10], (platform::PaletteEntry{0, 0, 0, 1}));
}

}  // namespace
}  // namespace shell
